/*
 * Gives the comic clip a script on frame 1 that jumps at once to a randomly drawn cover.
 */
#include "clips/ComicCover.h"

#include <algorithm>
#include <cmath>

#include "rt/library.h"
#include "rt/random.h"

namespace slush {

ComicCover::ComicCover() {
  addFrameScript(1, [](rt::MovieClip& clip) { clip.gotoAndStop(coverFor(rt::randomUniform())); });
}

void ComicCover::registerClasses(rt::Library& library) {
  if (!library.hasClipClass(SYMBOL)) library.registerClipClass<ComicCover>(SYMBOL);
}

// A draw of 0.3 gives ceil(1.2) = 2, so frame 3; the clamp lifts a draw of 0 from 1 to 2.
int ComicCover::coverFor(double r) {
  const int pick = 1 + static_cast<int>(std::ceil(r * COVERS));
  return std::clamp(pick, 2, 1 + COVERS);
}

}  // namespace slush

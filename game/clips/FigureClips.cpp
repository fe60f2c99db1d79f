/*
 * Can run again on the same library, since both registrations skip symbols already classed.
 */
#include "clips/FigureClips.h"

#include "clips/ComicCover.h"
#include "clips/FigureRig.h"

namespace slush {

void FigureClips::registerClasses(rt::Library& library) {
  FigureRig::registerClasses(library);
  ComicCover::registerClasses(library);
}

}  // namespace slush

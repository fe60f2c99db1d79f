// customer_comics_113: the comic a reading customer holds up, cover towards
// the viewer. Each time one is made (whenever the figure's book turns to its
// "comics" frame) it shows one of its four covers, frames 2 to 5, with equal
// chances, and stays on it. The cover is 1 + ceil(r * 4) for a uniform draw
// r from [0, 1), except that a draw of exactly 0 also gives the first cover
// (frame 2) rather than the uncovered frame 1.
#pragma once

#include "rt/movieclip.h"

namespace rt {
class Library;
}

namespace slush {

class ComicCover : public rt::MovieClip {
 public:
  static constexpr const char* SYMBOL = "customer_comics_113";
  static constexpr int COVERS = 4;

  ComicCover();
  static void registerClasses(rt::Library& library);
  // The cover frame for a draw r in [0, 1).
  static int coverFor(double r);
};

}  // namespace slush

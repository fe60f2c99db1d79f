// A subtree drawn as one picture (DisplayObject::cacheAsBitmap): what the
// picture shows, summed up as one value the raster cache can key it by.
#pragma once

#include <cstdint>

#include "rt/geom.h"

namespace rt {

class DisplayObject;

struct OnePicture {
  // Changes whenever anything that the subtree's pixels depend on changes,
  // in the subtree's own space: every part's content signature, its place
  // and colour below the root, what is hidden, the masks inside. 0 when
  // some part cannot say what it shows, or is masked by something outside
  // the subtree: such a subtree is painted part by part.
  uint64_t signature = 0;
  // What the parts can touch, in the root's space.
  Rect bounds;
};

OnePicture describeOnePicture(const DisplayObject& root);

}  // namespace rt

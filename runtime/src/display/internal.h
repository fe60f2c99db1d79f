// Helpers shared by the display, timeline and input code.
#pragma once

#include "rt/display_object.h"

namespace rt {

// The drawn-shape test of `o`, whose local-to-global matrix is `toGlobal`,
// at global point `g`.
bool shapeHitAt(const DisplayObject& o, const Matrix& toGlobal, Point g, bool ignoreVisibility);

}  // namespace rt

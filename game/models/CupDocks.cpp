/*
 * Gives the three station interfaces their out-of-line virtual destructors.
 */
#include "models/CupDocks.h"

namespace slush {

BuildDock::~BuildDock() = default;
MixDock::~MixDock() = default;
ToppingDock::~ToppingDock() = default;

}  // namespace slush

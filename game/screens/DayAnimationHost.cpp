/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "screens/DayAnimationHost.h"

namespace slush {

DayAnimationHost::~DayAnimationHost() = default;

}  // namespace slush

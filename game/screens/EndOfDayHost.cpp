/*
 * Anchors the host interface's virtual destructor in one translation unit.
 */
#include "screens/EndOfDayHost.h"

namespace slush {

EndOfDayHost::~EndOfDayHost() = default;

}  // namespace slush

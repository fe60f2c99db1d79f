/*
 * Gives the host interface's virtual destructor its one definition.
 */
#include "screens/StartDayPanelHost.h"

namespace slush {

StartDayPanelHost::~StartDayPanelHost() = default;

}  // namespace slush

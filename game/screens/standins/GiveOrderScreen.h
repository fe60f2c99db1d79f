// Stand-in for the hand-over station (a later subsystem): the station protocol on a
// plain backdrop.
#pragma once

#include "screens/standins/StandInStation.h"

namespace slush {

class GiveOrderScreen : public StandInStation {
 public:
  explicit GiveOrderScreen(GameModule* gameObj);
};

}  // namespace slush

// Stand-in for the take-order station (a later subsystem): the station protocol on a
// plain backdrop.
#pragma once

#include "screens/standins/StandInStation.h"

namespace slush {

class TakeOrderScreen : public StandInStation {
 public:
  explicit TakeOrderScreen(GameModule* gameObj);
};

}  // namespace slush

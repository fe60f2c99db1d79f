// Stand-in for the order station (a later subsystem): the station protocol on a
// plain backdrop.
#pragma once

#include "screens/standins/StandInStation.h"

namespace slush {

class OrderScreen : public StandInStation {
 public:
  explicit OrderScreen(GameModule* gameObj);
};

}  // namespace slush

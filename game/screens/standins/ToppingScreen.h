// Stand-in for the topping station (a later subsystem): the station protocol on a
// plain backdrop.
#pragma once

#include "screens/standins/StandInStation.h"

namespace slush {

class ToppingScreen : public StandInStation {
 public:
  explicit ToppingScreen(GameModule* gameObj);
  // The topping station has no looping sound of its own to restart.
  void restoreSoundAfterAd() { record("restoreSoundAfterAd"); }
};

}  // namespace slush

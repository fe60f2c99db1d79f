// Stand-in for the build station (a later subsystem): the station protocol on a
// plain backdrop.
#pragma once

#include "screens/standins/StandInStation.h"

namespace slush {

class BuildScreen : public StandInStation {
 public:
  explicit BuildScreen(GameModule* gameObj);
  // Stops the station's looping sound and starts "icecream_pour.wav" again, looping at
  // volume 0, keeping the new channel.
  void restoreSoundAfterAd();
};

}  // namespace slush

// Stand-in for the mix station (a later subsystem): the station protocol on a
// plain backdrop.
#pragma once

#include "screens/standins/StandInStation.h"

namespace slush {

class MixScreen : public StandInStation {
 public:
  explicit MixScreen(GameModule* gameObj);
  // Stops the station's looping sound and starts "blender_boosting.wav" again, looping at
  // volume 0, keeping the new channel.
  void restoreSoundAfterAd();
};

}  // namespace slush

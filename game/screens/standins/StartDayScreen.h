// Stand-in for the start-of-day animation (a later subsystem): a day card on
// gameOverlay that lowers the rendering quality while it shows, puts back the
// quality it found and, on its last frame, starts the shift.
#pragma once

#include <string>

#include "screens/standins/StandInCardScreen.h"

namespace slush {

class StartDayScreen : public StandInCardScreen {
 public:
  explicit StartDayScreen(GameModule* gameObj);
  static constexpr int LENGTH = 60;
  std::string qualityFound;
};

}  // namespace slush

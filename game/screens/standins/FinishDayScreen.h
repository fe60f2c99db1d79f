// Stand-in for the closing animation (a later subsystem): a card on gameOverlay;
// on its last frame it sets dayIsOver, ends the day and removes itself.
#pragma once

#include <string>

#include "screens/standins/StandInCardScreen.h"

namespace slush {

class FinishDayScreen : public StandInCardScreen {
 public:
  explicit FinishDayScreen(GameModule* gameObj);
  static constexpr int LENGTH = 60;
};

}  // namespace slush

// Stand-in for the mini-game show (a later subsystem): one card; NEXT DAY ends
// the show as its "end" label would, by setting up the next day.
#pragma once

#include <string>

#include "screens/standins/StandInCardScreen.h"

namespace slush {

class MiniGameScreen : public StandInCardScreen {
 public:
  MiniGameScreen(GameModule* gameObj, std::string forceGame = "");
  std::string forceGame;
};

}  // namespace slush

// Stand-in for the customer parade (a later subsystem): one card; DONE goes back
// to the between-days panel (opened from it) or on to the unlock cards. Like
// the parade, it records the floats the player has now seen.
#pragma once

#include <string>

#include "screens/standins/StandInCardScreen.h"

namespace slush {

class ParadeScreen : public StandInCardScreen {
 public:
  ParadeScreen(GameModule* gameObj, bool fromButton);
  bool fromButton;
};

}  // namespace slush

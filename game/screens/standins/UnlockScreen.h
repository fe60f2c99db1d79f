// Stand-in for the unlock cards (a later subsystem): one card; NEXT opens the
// start-of-day animation and removes the cards.
#pragma once

#include <string>

#include "screens/standins/StandInCardScreen.h"

namespace slush {

class UnlockScreen : public StandInCardScreen {
 public:
  explicit UnlockScreen(GameModule* gameObj);
};

}  // namespace slush

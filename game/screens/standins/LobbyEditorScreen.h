// Stand-in for the lobby editor (a later subsystem): one card; DONE saves, goes
// back to the between-days panel and removes the editor.
#pragma once

#include <string>

#include "screens/standins/StandInCardScreen.h"

namespace slush {

class LobbyEditorScreen : public StandInCardScreen {
 public:
  explicit LobbyEditorScreen(GameModule* gameObj);
};

}  // namespace slush

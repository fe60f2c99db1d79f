// Stand-in for the information menu (a later subsystem): the hosted screen
// of "MainMenu" and "LobbyHelp". Its section buttons retitle the screen;
// "Back to Game >" brings the order station's music back and closes the
// menu; QUIT leaves the day for the title.
#pragma once

#include <memory>
#include <string>

#include "screens/standins/StandInHostedScreen.h"

namespace slush {

class MainMenuScreen : public StandInHostedScreen {
 public:
  MainMenuScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value& params);

  void openSection(const std::string& section);

  std::string section;
  std::string label;
};

}  // namespace slush

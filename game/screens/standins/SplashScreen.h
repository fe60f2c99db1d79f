// Stand-in for the title screen (a later issue): a game-owned screen on
// gameStage. It closes the open save slot, shows the shop picture with the
// version text and PLAY, starts the title music, and offers the two
// display qualities. PLAY shows the menu screen "SlotSelect" and removes
// the title.
#pragma once

#include <memory>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class GameModule;

class SplashScreen {
 public:
  SplashScreen(GameModule* gameObj, bool useIris = true);
  ~SplashScreen();
  SplashScreen(const SplashScreen&) = delete;
  SplashScreen& operator=(const SplashScreen&) = delete;

  void clickPlay();
  void destroy();

  GameModule* gameObj;
  bool useIris;
  std::shared_ptr<rt::MovieClip> clip;

 private:
  void showQuality();
  rt::ListenerBag listeners_;
};

}  // namespace slush

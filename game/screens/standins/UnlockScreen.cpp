/*
 * Silences the music and waits on one button, whose handler opens the next screen before removing
 * this one, using a local game pointer.
 */
#include "screens/standins/UnlockScreen.h"

#include "core/GameModule.h"
#include "managers/SoundManager.h"

namespace slush {

UnlockScreen::UnlockScreen(GameModule* gameObj)
    : StandInCardScreen(gameObj, gameObj->gameOverlay, "UnlockScreen", "Payday and unlocks", "Nothing new today.") {
  switchMusic("none");
  addButton("next_btn", "NEXT", [this] {
    GameModule* game = this->gameObj;
    game->showStartDayScreen();
    game->removeUnlockScreen();
  });
}

}  // namespace slush

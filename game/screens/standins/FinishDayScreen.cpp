/*
 * Shows a card for LENGTH frames, then hands the day over to the module.
 */
#include "screens/standins/FinishDayScreen.h"

#include "core/GameModule.h"
#include "managers/SoundManager.h"

namespace slush {

FinishDayScreen::FinishDayScreen(GameModule* gameObj)
    : StandInCardScreen(gameObj, gameObj->gameOverlay, "FinishDayScreen", "Closing time!",
                        "The last customer of the day has been served.") {
  switchMusic("none");
  after(LENGTH, [this] {
    // The module pointer is copied out first and the removal comes last, so nothing reads this
    // screen once it is removed.
    GameModule* game = this->gameObj;
    game->dayIsOver = true;
    game->startEndOfDay();
    game->removeFinishDayScreen();
  });
}

}  // namespace slush

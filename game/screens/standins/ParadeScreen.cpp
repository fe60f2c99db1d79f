/*
 * Stores the float count while being built, so it is updated even before DONE is pressed.
 */
#include "screens/standins/ParadeScreen.h"

#include "core/GameModule.h"
#include "data/ParadeFloats.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"

namespace slush {

ParadeScreen::ParadeScreen(GameModule* gameObj, bool fromButton)
    : StandInCardScreen(gameObj, gameObj->gameOverlay, "ParadeScreen", "Customer parade",
                        "The parade is getting ready."),
      fromButton(fromButton) {
  // The count needs both the customers and the player's data; if either is missing, the earlier
  // value stays.
  if (gameObj->userData && gameObj->customerData)
    gameObj->userData->seenFloatsInParade =
        ParadeFloats::countFloatsInParade(*gameObj->customerData, *gameObj->userData);
  switchMusic("title");
  addButton("done_btn", "DONE", [this] {
    GameModule* game = this->gameObj;
    // fromButton, fixed at construction, picks the way out; the next screen is shown before this
    // one is removed.
    if (this->fromButton)
      game->showStartDayPanel();
    else
      game->showUnlockScreen();
    game->removeParadeScreen();
  });
}

}  // namespace slush

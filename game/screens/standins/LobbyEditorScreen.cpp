/*
 * Sets up one card with one button on the shared card base.
 */
#include "screens/standins/LobbyEditorScreen.h"

#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"

namespace slush {

LobbyEditorScreen::LobbyEditorScreen(GameModule* gameObj)
    : StandInCardScreen(gameObj, gameObj->gameOverlay, "LobbyEditorScreen", "Decorate the lobby",
                        "The lobby editor opens in a later build.") {
  switchMusic("order");
  addButton("done_btn", "DONE", [this] {
    // The callback works through this local, so it needs nothing from the screen after the
    // removal. The panel is shown before the editor goes.
    GameModule* game = this->gameObj;
    if (game->userData) game->userData->saveData();
    game->showStartDayPanel();
    game->removeLobbyEditorScreen();
  });
}

}  // namespace slush

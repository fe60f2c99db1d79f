/*
 * Connects the two exits of the hosted shop card to the game module.
 */
#include "screens/standins/ShopScreen.h"

#include "core/GameModule.h"
#include "managers/SoundManager.h"

namespace slush {

ShopScreen::ShopScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value&)
    : StandInHostedScreen(gameObj, std::move(container), "ShopScreen", "The shop",
                          "The shelves are being stocked for a later build.") {
  if (gameObj->soundManager) gameObj->soundManager->switchMusic("grill");
  on("clickBackToGame", [this] {
    // The sound goes through this screen, so it is played first; the remaining steps use the local
    // and do not touch the screen after its removal.
    playSound("buttonclick.wav");
    GameModule* game = this->gameObj;
    game->showStartDayPanel();
    game->removeShopScreen();
  });
  on("clickQuit", [this] { this->gameObj->quitToTitle(); });
}

}  // namespace slush

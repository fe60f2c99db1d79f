/*
 * Puts up one card whose button calls setupGame; the callback does not take the card down itself.
 */
#include "screens/standins/MiniGameScreen.h"

#include "core/GameModule.h"
#include "managers/SoundManager.h"

namespace slush {

MiniGameScreen::MiniGameScreen(GameModule* gameObj, std::string forceGame)
    : StandInCardScreen(gameObj, gameObj->gameOverlay, "MiniGameScreen", "Mini-game show",
                        "Tonight's game is still being built."),
      forceGame(std::move(forceGame)) {
  // Runs once at construction; the switch is skipped when there is no sound manager.
  switchMusic("none");
  addButton("nextday_btn", "NEXT DAY", [this] { this->gameObj->setupGame(); });
}

}  // namespace slush

/*
 * Shows the day card for LENGTH frames, then starts the shift and has itself removed. The
 * rendering quality is lowered only after the current one has been stored, so the final step can
 * put it back.
 */
#include "screens/standins/StartDayScreen.h"

#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"
#include "rt/stage.h"

namespace slush {

namespace {
std::string dayText(GameModule* game) {
  return game->userData ? std::to_string(static_cast<long long>(game->userData->currentDay)) : "1";
}
}  // namespace

StartDayScreen::StartDayScreen(GameModule* gameObj)
    : StandInCardScreen(gameObj, gameObj->gameOverlay, "StartDayScreen", "Day " + dayText(gameObj),
                        "The shop opens its doors...") {
  switchMusic("none");
  if (gameObj->soundManager) gameObj->soundManager->playSound("startofday.wav");
  if (rt::Stage* stage = gameObj->displayStage()) {
    qualityFound = stage->quality();
    stage->setQuality("low");
  }
  after(LENGTH, [this] {
    // An empty string means no quality was stored, so there is nothing to put back.
    if (rt::Stage* stage = this->gameObj->displayStage(); stage && !qualityFound.empty())
      stage->setQuality(qualityFound);
    // A local copy, because the last call may destroy this screen along with its captures.
    GameModule* game = this->gameObj;
    game->startGame();
    game->removeStartDayScreen();
  });
}

}  // namespace slush

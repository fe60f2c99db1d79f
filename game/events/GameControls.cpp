/*
 * Runs the shift from two listeners, one for frames on the game stage and one for released keys on
 * the display stage. Both callbacks hold a bare pointer to this object, so they are removed before
 * it goes away. setupGameCycle must be called to start the loop, and the GameModule behind gameObj
 * has to outlive it.
 */
#include "events/GameControls.h"

#include <cmath>
#include <exception>
#include <string>

#include "core/GameModule.h"
#include "managers/CustomerManager.h"
#include "rt/clock.h"
#include "rt/stage.h"
#include "rt/text.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/GiveOrderScreen.h"
#include "screens/MixScreen.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"
#include "screens/ToppingScreen.h"

namespace slush {

GameControls::GameControls(GameModule* gameObj_) : gameObj(gameObj_) {}

GameControls::~GameControls() {
  removeGameCycle();
}

void GameControls::setupGameCycle() {
  // Dropping the old listeners first means a repeated call cannot leave two loops running
  // gameCycle twice a frame.
  removeGameCycle();
  if (gameObj->gameStage)
    cycleListener_ = gameObj->gameStage->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { gameCycle(); });
  resetKeyFocus();
  if (rt::Stage* stage = gameObj->displayStage())
    keyListener_ = stage->listen(rt::EventType::KEY_UP, [this](rt::Event& e) { keyListener(e); });
}

void GameControls::removeGameCycle() {
  cycleListener_.remove();
  keyListener_.remove();
}

void GameControls::destroy() {
  removeGameCycle();
}

void GameControls::resetKeyFocus() {
  if (rt::Stage* stage = gameObj->displayStage()) stage->setFocus(nullptr);
}

void GameControls::gameCycle() {
  GameModule& game = *gameObj;
  if (!game.isGamePaused()) {
    // Counted outside the dayIsOver test, so the timer and the HUD go on after the day has ended.
    ++gameplayTimer;
    if (game.hud) game.hud->updateHUD();
    if (!game.dayIsOver) {
      // Each object is checked, so a day whose set-up stopped half way still runs.
      if (game.customerManager) game.customerManager->updateManager();
      if (game.takeOrderScreen) game.takeOrderScreen->updateScreen();
      if (game.giveOrderScreen) game.giveOrderScreen->updateScreen();
      if (game.orderScreen) game.orderScreen->updateScreen();
      if (game.toppingScreen) game.toppingScreen->updateScreen();
      if (game.mixScreen) game.mixScreen->updateScreen();
      if (game.buildScreen) game.buildScreen->updateScreen();
    }
  }

  // The readout, paused or not. A frame whose clock has not moved on (or
  // went back) is skipped rather than divided by.
  const std::int64_t now = rt::msSinceStart();
  const std::int64_t elapsed = now - lastTime;
  // Stored before the early return, so after a clock that went back the next frame measures from
  // the new reading.
  lastTime = now;
  if (elapsed <= 0) return;
  // A frame of 33 ms gives 1000 / 33 = 30.3, written as "30 fps".
  fpsText = std::to_string(static_cast<long long>(std::lround(1000.0 / static_cast<double>(elapsed)))) + " fps";
  if (game.hud && game.hud->clip) {
    try {
      game.hud->clip->childAs<rt::TextField>("fps_txt")->setText(fpsText);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace slush

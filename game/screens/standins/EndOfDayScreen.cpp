/*
 * Saves the day's scores while the screen is being built, before a button can be pressed. Both
 * buttons then meet in choose(), which keeps the press in chosen, and the closing countdown reads
 * that field to pick the next screen.
 */
#include "screens/standins/EndOfDayScreen.h"

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"

namespace slush {

EndOfDayScreen::EndOfDayScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value&)
    : StandInHostedScreen(gameObj, std::move(container), "EndOfDayScreen", "", "") {
  // Without user data the title falls back to day 1.
  const long long day = gameObj->userData ? static_cast<long long>(gameObj->userData->currentDay) : 1;
  api().setScreenTitle("DAY " + std::to_string(day) + " COMPLETE!", "EndOfDay");
  if (gameObj->soundManager) gameObj->soundManager->switchMusic("other");
  if (gameObj->userData) {
    gameObj->userData->saveScores();
    setMessage("Tips today: " + gameObj->userData->getTipsTodayText() + ". The day is saved.");
  }
  after(REVEAL_FRAMES, [this] { api().enableButtons("EndOfDay"); });
  on("clickContinue", [this] { choose("Continue >"); });
  on("clickQuit", [this] { choose("QUIT"); });
}

void EndOfDayScreen::choose(const std::string& button) {
  // A non-empty chosen means the closing has begun: a second press is dropped, so the first choice
  // stands and one countdown runs.
  if (!chosen.empty()) return;
  chosen = button;
  api().transitionScreenOut("EndOfDay");
  playSound("buttonclick.wav");
  after(CLOSE_FRAMES, [this] {
    if (chosen == "QUIT")
      this->gameObj->showSplashScreen();
    else
      this->gameObj->showMiniGameScreen();
  });
}

}  // namespace slush

/*
 * Builds the in-game buttons and turns presses into changes made later by updateHUD. Station
 * buttons and CLOSE SHOP go through startTransition, which fills pendingStation, and MENU starts
 * menuCountdown; updateHUD reads both, so a station or menu change waits for an update instead of
 * running inside the press. The mute pair acts at once. dayIsOver, held by the game module, blocks
 * the station buttons and CLOSE SHOP once the day has ended.
 */
#include "screens/standins/GameHUD.h"

#include "core/GameModule.h"
#include "managers/SoundManager.h"
#include "rt/library.h"
#include "screens/standins/BuildScreen.h"
#include "screens/GiveOrderScreen.h"
#include "screens/standins/MixScreen.h"
#include "screens/standins/OrderScreen.h"
#include "screens/standins/StandInKit.h"
#include "screens/standins/StandInLog.h"
#include "screens/TakeOrderScreen.h"
#include "screens/standins/ToppingScreen.h"

namespace slush {

GameHUD::GameHUD(GameModule* gameObj) : gameObj(gameObj) {
  StandInLog::record("GameHUD.new");
  clip = StandInKit::clip("standin_hud");
  if (auto fps = clip->findChild("fps_txt")) fps->setVisible(false);

  const double left = gameObj->OFFSCREEN_LEFT, right = gameObj->OFFSCREEN_RIGHT;
  StandInKit::button(
      *clip, "closeshop_btn", "CLOSE SHOP", left + 8, 6,
      [this] {
        // Setting dayIsOver at the first press makes later presses do nothing and stops the
        // station buttons from replacing the pending "ending".
        if (!this->gameObj->dayIsOver) {
          this->gameObj->dayIsOver = true;
          startTransition("ending");
        }
      },
      listeners_);
  StandInKit::button(
      *clip, "menu_btn", "MENU", right - 158, 6, [this] { requestMenu(); }, listeners_);
  // This button and unmute_btn share one position; updateMuteButton shows one and hides the other.
  StandInKit::button(
      *clip, "mute_btn", "SOUND OFF", right - 316, 6,
      [this] {
        if (this->gameObj->soundManager) this->gameObj->soundManager->muteSound();
        updateMuteButton();
      },
      listeners_);
  StandInKit::button(
      *clip, "unmute_btn", "SOUND ON", right - 316, 6,
      [this] {
        if (this->gameObj->soundManager) this->gameObj->soundManager->unmuteSound();
        updateMuteButton();
      },
      listeners_);
  const char* stations[][2] = {{"order", "ORDER"}, {"build", "BUILD"}, {"mix", "MIX"}, {"topping", "TOPPING"}};
  for (int i = 0; i < 4; ++i) {
    // Captured by value below, because the callback outlives this pass of the loop. The buttons
    // stand 158 apart, at x = 8, 166, 324 and 482.
    std::string key = stations[i][0];
    StandInKit::button(
        *clip, key + "_btn", stations[i][1], 8 + i * 158.0, 444,
        [this, key] {
          if (!this->gameObj->dayIsOver) startTransition(key);
        },
        listeners_);
  }
  updateMuteButton();

  // trainingClip stays null outside training or when the art lacks the symbol; showTrainingWarning
  // relies on that to do nothing.
  if (gameObj->training && rt::Library::global()->hasSymbol("trainingMC")) {
    trainingClip = rt::Library::global()->createClip("trainingMC");
    clip->addChild(trainingClip);
    listeners_ +=
        trainingClip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { this->gameObj->animateTraining(); });
  }
  gameObj->gameOverlay->addChild(clip);
}

GameHUD::~GameHUD() {
  // The callbacks capture this, so they must be gone before the object is. The clip is taken off
  // its layer in destroy(), not here.
  listeners_.removeAll();
}

void GameHUD::startHUD() {
  StandInLog::record("GameHUD.startHUD");
  updateMuteButton();
  startTransition("order");
}

void GameHUD::startTransition(const std::string& station) {
  // Holds one request: a later call before the next update replaces it.
  pendingStation = station;
}

void GameHUD::requestMenu() {
  // A press during a running countdown leaves it alone, so repeated presses cannot postpone the
  // menu.
  if (menuCountdown < 0) menuCountdown = MENU_DELAY;
}

void GameHUD::updateHUD() {
  StandInLog::record("GameHUD.updateHUD");
  if (!pendingStation.empty()) {
    std::string next;
    // The request is emptied before the switch runs, so a startTransition made during the switch
    // is kept for the next update.
    next.swap(pendingStation);
    switchStation(next);
  }
  // With MENU_DELAY at 2, the first update lowers the count to 1 and the second to 0, which opens
  // the menu. Going back to -1 lets requestMenu accept a new press.
  if (menuCountdown > 0 && --menuCountdown == 0) {
    menuCountdown = -1;
    if (auto* sound = gameObj->soundManager.get()) {
      // The tracks are turned down to 0, not stopped; a track that is not set is skipped.
      for (auto* track : {&sound->track_boombox, &sound->track_jukebox, &sound->track_phonograph})
        if (*track) (*track)->setVolume(0);
    }
    gameObj->showMenuScreen();
  }
}

void GameHUD::switchStation(const std::string& station) {
  // "ending" is not a station: the early return leaves the active station active and
  // currentStation unchanged.
  if (station == "ending") {
    gameObj->showFinishDayScreen();
    return;
  }
  // Every station offers the same protocol; the HUD picks one by its name.
  auto leave = [&](auto* s, const char* key) {
    if (s && s->isActive && key != station) s->deactivateScreen();
  };
  auto enter = [&](auto* s, const char* key) {
    if (s && key == station && !s->isActive) s->activateScreen();
  };
  auto each = [&](auto&& visit) {
    visit(gameObj->orderScreen.get(), "order");
    visit(gameObj->takeOrderScreen.get(), "takeOrder");
    visit(gameObj->giveOrderScreen.get(), "giveOrder");
    visit(gameObj->buildScreen.get(), "build");
    visit(gameObj->mixScreen.get(), "mix");
    visit(gameObj->toppingScreen.get(), "topping");
  };
  // Two full passes, so the old station is deactivated before the new one is activated. From
  // "build" to "mix", the first pass closes build and the second opens mix. Asking for the station
  // already active touches neither its activation nor its sound through these calls, and a missing
  // screen is skipped.
  each(leave);
  each(enter);
  currentStation = station;
  // The two counter screens hide the station buttons; a change to another station shows them
  // again, which also undoes disableStationButtons.
  const bool counter = station == "takeOrder" || station == "giveOrder";
  for (const char* key : {"order_btn", "build_btn", "mix_btn", "topping_btn"})
    if (auto b = clip->findChild(key)) b->setVisible(!counter);
}

void GameHUD::disableStationButtons() {
  for (const char* key : {"order_btn", "build_btn", "mix_btn", "topping_btn"})
    if (auto b = clip->findChild(key)) b->setVisible(false);
}

void GameHUD::updateMuteButton() {
  // Without a sound manager the game counts as not muted, so SOUND OFF is the button shown.
  const bool muted = gameObj->soundManager && gameObj->soundManager->isMute;
  if (auto b = clip ? clip->findChild("mute_btn") : nullptr) b->setVisible(!muted);
  if (auto b = clip ? clip->findChild("unmute_btn") : nullptr) b->setVisible(muted);
}

void GameHUD::showTrainingWarning(const std::string& label) {
  if (!trainingClip) return;
  if (auto warning = trainingClip->findChildAs<rt::MovieClip>("warningMC")) warning->gotoAndPlay(label);
}

void GameHUD::showPhotoPopup() {
  if (gameObj->soundManager) gameObj->soundManager->playSound("takephoto.wav");
}

void GameHUD::destroy() {
  StandInLog::record("GameHUD.destroy");
  // Listeners go first so that no callback meets a missing clip. switchStation and
  // disableStationButtons need the clip, so neither may run after this.
  listeners_.removeAll();
  StandInKit::takeOff(trainingClip);
  trainingClip.reset();
  StandInKit::takeOff(clip);
  clip.reset();
}

}  // namespace slush

/*
 * Connects a cup to the running shift: sounds, HUD, training state, the three kitchen stations and
 * the topper that pours into the cup. Station pointers are looked up again on each call, so a cup
 * sees a station only while the module holds it. The topper calls pass work on to the topper
 * object itself.
 */
#include "core/GameCupHost.h"

#include "core/GameModule.h"
#include "core/GameTopperCup.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"
#include "models/CupTopper.h"
#include "models/PlaceableTopping.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/MixScreen.h"
#include "screens/ToppingScreen.h"

namespace slush {

void GameCupHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}

void GameCupHost::startTransition(const std::string& station) {
  if (game_.hud) game_.hud->startTransition(station);
}

std::string GameCupHost::currentStation() const {
  // "none" stands in for a station name when there is no HUD.
  return game_.hud ? game_.hud->currentStation : "none";
}

void GameCupHost::disableStationButtons() {
  if (game_.hud) game_.hud->disableStationButtons();
}

void GameCupHost::showTrainingWarning(const std::string& label) {
  if (game_.hud) game_.hud->showTrainingWarning(label);
}

bool GameCupHost::training() const {
  return game_.training;
}

bool GameCupHost::isTraining(std::initializer_list<int> steps) const {
  return game_.isTraining(steps);
}

void GameCupHost::finishTrainingStep(int step) {
  game_.finishTrainingStep({step});
}

double GameCupHost::currentDay() const {
  return game_.userData ? game_.userData->currentDay : 1;
}

// The kitchen stations take cups once they are built on the cup's side of
// the hand-offs.
BuildDock* GameCupHost::buildStation() {
  // This pointer and the two below carry no ownership and are null while the screen is absent. The
  // conversion to the dock interface needs the full screen type, hence the screen includes.
  return game_.buildScreen.get();
}

MixDock* GameCupHost::mixStation() {
  return game_.mixScreen.get();
}

ToppingDock* GameCupHost::toppingStation() {
  return game_.toppingScreen.get();
}

rt::EventDispatcher* GameCupHost::pointerReleases() {
  return &game_;
}

// The pour simulation draws into the cup and is fed by the topping station.
std::shared_ptr<CupTopper> GameCupHost::createTopper(Cup& cup) {
  // Null without a topping station. The calls below take the topper by reference, so the caller
  // must test the result before using them.
  return game_.toppingScreen ? makeCupTopper(*game_.toppingScreen, cup) : nullptr;
}

void GameCupHost::stepTopper(CupTopper& topper) {
  topper.screenUpdate();
}

std::vector<std::string> GameCupHost::topperLayerTypes(const CupTopper& topper) const {
  return topper.layerTypes();
}

void GameCupHost::destroyTopper(CupTopper& topper) {
  topper.destroy();
}

std::string GameCupHost::pieceType(const PlaceableTopping& piece) const {
  return piece.type;
}

}  // namespace slush

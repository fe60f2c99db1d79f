/*
 * Connects the heads-up display to the game module without the display knowing the module's type.
 * Layer, flag, training and screen-change calls go straight to the module. Calls to a station, a
 * manager, the profile or the API helper first test the pointer, and a null one turns a command
 * into nothing and a query into false, 0 or, for the day, 1. Stations are addressed by name, and
 * withStation turns that name into the screen object.
 */
#include "core/GameHUDHost.h"

#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "screens/BuildScreen.h"
#include "screens/GiveOrderScreen.h"
#include "screens/MixScreen.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"
#include "screens/ToppingScreen.h"
#include "utils/APIHelper.h"

namespace slush {

namespace {

// Calls fn with the station of that name, when the shift has it.
template <class Fn>
void withStation(GameModule& g, const std::string& name, Fn&& fn) {
  // The names are matched exactly, including case, and an unknown name is ignored just like a
  // station that is null. The stations are passed on as their own types, so fn has to compile for
  // all six of them; a new station needs a branch here.
  if (name == "order") {
    if (g.orderScreen) fn(*g.orderScreen);
  } else if (name == "takeOrder") {
    if (g.takeOrderScreen) fn(*g.takeOrderScreen);
  } else if (name == "giveOrder") {
    if (g.giveOrderScreen) fn(*g.giveOrderScreen);
  } else if (name == "build") {
    if (g.buildScreen) fn(*g.buildScreen);
  } else if (name == "mix") {
    if (g.mixScreen) fn(*g.mixScreen);
  } else if (name == "topping") {
    if (g.toppingScreen) fn(*g.toppingScreen);
  }
}

}  // namespace

std::shared_ptr<rt::Container> GameHUDHost::gameOverlay() {
  return game_.gameOverlay;
}
double GameHUDHost::offscreenLeft() const {
  return game_.OFFSCREEN_LEFT;
}
double GameHUDHost::offscreenRight() const {
  return game_.OFFSCREEN_RIGHT;
}

double GameHUDHost::currentDay() const {
  return game_.userData ? game_.userData->currentDay : 1;
}
bool GameHUDHost::dayIsOver() const {
  return game_.dayIsOver;
}
bool GameHUDHost::training() const {
  return game_.training;
}
bool GameHUDHost::isTraining(int step) const {
  return game_.isTraining(step);
}
void GameHUDHost::finishTrainingStep(std::initializer_list<int> steps) {
  game_.finishTrainingStep(steps);
}
void GameHUDHost::animateTraining() {
  game_.animateTraining();
}

void GameHUDHost::activateStation(const std::string& name) {
  // The generic lambda is compiled once per station type, so the screens need only a method of
  // this name, not a shared base class.
  withStation(game_, name, [](auto& station) { station.activateScreen(); });
}
void GameHUDHost::deactivateStation(const std::string& name) {
  // Takes the same names as activateStation, so a caller switches stations by passing the old name
  // here and the new one there.
  withStation(game_, name, [](auto& station) { station.deactivateScreen(); });
}
void GameHUDHost::registerClickForForcing() {
  if (game_.orderScreen) game_.orderScreen->registerClickForForcing();
}
void GameHUDHost::stopFurniMusic() {
  if (game_.orderScreen) game_.orderScreen->stopFurniMusic();
}
void GameHUDHost::quietBlenders() {
  if (game_.mixScreen) game_.mixScreen->quietSoundWhenPaused();
}
int GameHUDHost::orderLineLength() const {
  // The size is unsigned and is narrowed to the int the interface asks for.
  return game_.customerManager ? static_cast<int>(game_.customerManager->orderline.size()) : 0;
}

void GameHUDHost::showMenuScreen() {
  game_.showMenuScreen();
}
void GameHUDHost::showFinishDayScreen() {
  game_.showFinishDayScreen();
}

bool GameHUDHost::hasRibbon() const {
  return game_.userData && game_.userData->hasRibbon();
}
bool GameHUDHost::hasTrained(const std::string& hint) const {
  // Without a profile each hint counts as not yet trained, and setTrained has nowhere to keep it,
  // so the answer stays false.
  return game_.userData && game_.userData->hasTrained(hint);
}
void GameHUDHost::setTrained(const std::string& hint) {
  if (game_.userData) game_.userData->setTrained(hint);
}
bool GameHUDHost::hasBonus(const std::string& upgrade) const {
  return game_.userData && game_.userData->hasBonus(upgrade);
}

void GameHUDHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}
void GameHUDHost::muteSound() {
  if (game_.soundManager) game_.soundManager->muteSound();
}
void GameHUDHost::unmuteSound() {
  if (game_.soundManager) game_.soundManager->unmuteSound();
}
bool GameHUDHost::isMute() const {
  // With no sound manager this reports false, meaning "not muted", although nothing can be heard.
  return game_.soundManager && game_.soundManager->isMute;
}

bool GameHUDHost::canTakeScreenshots() const {
  return game_.apiHelper && game_.apiHelper->canTakeScreenshots();
}

}  // namespace slush

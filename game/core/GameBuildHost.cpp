/*
 * Gives the cup-building code access to the running game without tying it to the managers. Each
 * call is passed to the part of the GameModule that handles it, and most of those parts are looked
 * up and tested at every call, since they may be absent. An absent part makes an action do nothing
 * and a question return a neutral answer: false, 0, null or "none". Nothing is cached here, so
 * answers follow the game's current state.
 */
#include "core/GameBuildHost.h"

#include "core/GameCupHost.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/ChallengeManager.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "models/Cup.h"
#include "models/CupRegistry.h"
#include "screens/GameHUD.h"

namespace slush {

std::shared_ptr<rt::Container> GameBuildHost::gameStage() {
  return game_.gameStage;
}

void GameBuildHost::runGarbageCollection() {
  game_.runGarbageCollection();
}

void GameBuildHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}

rt::SoundChannelPtr GameBuildHost::playSound(const std::string& name) {
  return game_.soundManager ? game_.soundManager->playSound(name) : nullptr;
}

// Shares playSound() with the one-shot sounds; the true asks for looping. Null means there is no
// sound manager or it gave no channel.
rt::SoundChannelPtr GameBuildHost::playLoop(const std::string& name, double volume) {
  return game_.soundManager ? game_.soundManager->playSound(name, true, volume) : nullptr;
}

bool GameBuildHost::training() const {
  return game_.training;
}

bool GameBuildHost::isTraining(std::initializer_list<int> steps) const {
  return game_.isTraining(steps);
}

// The module takes a list of steps, so the single step is wrapped in one.
void GameBuildHost::finishTrainingStep(int step) {
  game_.finishTrainingStep({step});
}

bool GameBuildHost::hasTopping(const std::string& id) const {
  return game_.userData && game_.userData->hasTopping(id);
}

bool GameBuildHost::hasBonus(const std::string& upgrade) const {
  return game_.userData && game_.userData->hasBonus(upgrade);
}

bool GameBuildHost::hasTrained(const std::string& hint) const {
  return game_.userData && game_.userData->hasTrained(hint);
}

void GameBuildHost::setTrained(const std::string& hint) {
  if (game_.userData) game_.userData->setTrained(hint);
}

double GameBuildHost::meterAward(const std::string& kind) const {
  return game_.userData ? game_.userData->getMeterAward(kind) : 0;
}

void GameBuildHost::addTodayTips(double cents) {
  if (game_.userData) game_.userData->todayTips += cents;
}

namespace {

// Maps a machine name to its counter inside the user data, so that reading and counting cannot
// disagree on the field. Note that "mixable" is kept in todayMeterTopping. An unknown name gives
// null, which the callers read as 0 or skip.
double* meterCount(UserData& u, const std::string& machine) {
  if (machine == "icecream") return &u.todayMeterIceCream;
  if (machine == "mixable") return &u.todayMeterTopping;
  if (machine == "syrup") return &u.todayMeterSyrup;
  return nullptr;
}

}  // namespace

double GameBuildHost::todayMeterAwards(const std::string& machine) const {
  const double* count = game_.userData ? meterCount(*game_.userData, machine) : nullptr;
  return count ? *count : 0;
}

// Adds one to the day's count only; recordMeterAward() reports to the challenges separately, so
// neither call implies the other.
void GameBuildHost::countTodayMeterAward(const std::string& machine) {
  if (double* count = game_.userData ? meterCount(*game_.userData, machine) : nullptr) *count += 1;
}

void GameBuildHost::recordMeterAward(const std::string& machine, const std::string& kind) {
  if (game_.challengeManager) game_.challengeManager->recordMeterAward(machine, kind);
}

// Counts the customers in the lineup at this moment, as a double to fit the interface.
double GameBuildHost::lineupSize() const {
  return game_.customerManager ? static_cast<double>(game_.customerManager->customerLineup.size()) : 0;
}

void GameBuildHost::showContextTraining(const std::string& hint) {
  if (game_.hud) game_.hud->showContextTraining(hint);
}

void GameBuildHost::removeContextTraining() {
  if (game_.hud) game_.hud->removeContextTraining();
}

// Without a HUD the answer is the word "none", not an empty string, so callers should compare
// against that.
std::string GameBuildHost::whichContextTraining() const {
  return game_.hud ? game_.hud->whichContextTraining : "none";
}

void GameBuildHost::showTrainingWarning(const std::string& label) {
  if (game_.hud) game_.hud->showTrainingWarning(label);
}

// Returns null when the cup registry does not exist, so callers must test the result. Otherwise
// the registry makes the cup and is given the game's cup host for it.
std::shared_ptr<Cup> GameBuildHost::createCup(std::shared_ptr<rt::Container> container, const std::string& size,
                                              double x, double y) {
  if (!game_.cups) return nullptr;
  return game_.cups->createCup(game_.cupHost(), std::move(container), size, x, y);
}

}  // namespace slush

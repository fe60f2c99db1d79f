/*
 * Gives the mix station its view of the game module. Stage, pointer, clean-up and training calls
 * go directly to the module, while sound, HUD and profile calls test for a null part first and
 * then do nothing or return a fixed value. Hints use two of these parts: the HUD shows and removes
 * them, and the profile remembers which ones were trained.
 */
#include "core/GameMixHost.h"

#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"
#include "screens/GameHUD.h"

namespace slush {

std::shared_ptr<rt::Container> GameMixHost::gameStage() {
  return game_.gameStage;
}

rt::EventDispatcher* GameMixHost::pointerReleases() {
  // The module is itself the event dispatcher, so the station listens on it directly. The pointer
  // is borrowed and must not be deleted.
  return &game_;
}

void GameMixHost::runGarbageCollection() {
  game_.runGarbageCollection();
}

void GameMixHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}

rt::SoundChannelPtr GameMixHost::playSound(const std::string& name, bool loop, double volume) {
  // Returns a null channel when there is no sound manager.
  return game_.soundManager ? game_.soundManager->playSound(name, loop, volume) : nullptr;
}

void GameMixHost::showTimerAlert(int blender) {
  if (game_.hud) game_.hud->showTimerAlert(blender);
}

void GameMixHost::hideTimerAlerts() {
  if (game_.hud) game_.hud->hideTimerAlerts();
}

bool GameMixHost::menuRequestPending() const {
  // Only reads the HUD's flag; asking does not clear the request.
  return game_.hud && game_.hud->waitingToOpenMenu;
}

std::string GameMixHost::contextHint() const {
  // The word "none" stands for a missing HUD, so compare with that rather than with an empty
  // string.
  return game_.hud ? game_.hud->whichContextTraining : "none";
}

void GameMixHost::showContextTraining(const std::string& hint) {
  if (game_.hud) game_.hud->showContextTraining(hint);
}

void GameMixHost::removeContextTraining() {
  if (game_.hud) game_.hud->removeContextTraining();
}

void GameMixHost::showTrainingWarning(const std::string& label) {
  if (game_.hud) game_.hud->showTrainingWarning(label);
}

bool GameMixHost::training() const {
  return game_.training;
}

bool GameMixHost::isTraining(int step) const {
  return game_.isTraining(step);
}

void GameMixHost::finishTrainingStep(int step) {
  game_.finishTrainingStep(step);
}

double GameMixHost::currentDay() const {
  // Counts as day 1 while no profile is open.
  return game_.userData ? game_.userData->currentDay : 1;
}

bool GameMixHost::hasBonus(const std::string& upgrade) const {
  return game_.userData && game_.userData->hasBonus(upgrade);
}

bool GameMixHost::hasTrained(const std::string& hint) const {
  return game_.userData && game_.userData->hasTrained(hint);
}

void GameMixHost::setTrained(const std::string& hint) {
  if (game_.userData) game_.userData->setTrained(hint);
}

}  // namespace slush

/*
 * Gives the profile and badge code access to the module's data and services, with two ways of
 * treating what is missing. The catalogue, roster, wardrobe and worker look go through required,
 * which throws when they are absent. The profile and challenge manager come back as pointers that
 * may be null, and messages, statistics and sounds are dropped without their helper.
 */
#include "core/GameProfileHost.h"

#include <stdexcept>

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "managers/SoundManager.h"
#include "utils/APIHelper.h"

namespace slush {

namespace {

// Turns a shared pointer into a reference, or throws std::logic_error if it is null. With "roster"
// the text reads "the game module has no roster yet", so asking too early names the absent part.
template <class T>
T& required(const std::shared_ptr<T>& object, const char* what) {
  if (!object) throw std::logic_error(std::string("the game module has no ") + what + " yet");
  return *object;
}

}  // namespace

GameData& GameProfileHost::gameData() {
  return required(game_.gameData, "catalogue");
}
CustomerData& GameProfileHost::customerData() {
  return required(game_.customerData, "roster");
}
ClothingData& GameProfileHost::clothingData() {
  return required(game_.clothingData, "wardrobe");
}
WorkerData& GameProfileHost::workerData() {
  return required(game_.workerData, "worker look");
}
// Null is a normal answer here, so callers test it rather than catch an exception.
UserData* GameProfileHost::userData() {
  return game_.userData.get();
}
ChallengeManager* GameProfileHost::challengeManager() {
  return game_.challengeManager.get();
}
bool GameProfileHost::isCheatMode() const {
  return game_.isCheatMode;
}

void GameProfileHost::showMessageBar(const std::string& text) {
  if (game_.apiHelper && game_.apiHelper->api) game_.apiHelper->api->showMessageBar(text);
}

void GameProfileHost::removeMessageBar() {
  if (game_.apiHelper && game_.apiHelper->api) game_.apiHelper->api->removeMessageBar();
}

void GameProfileHost::submitStats() {
  if (game_.apiHelper) game_.apiHelper->submitStats();
}

void GameProfileHost::trackCustomMetric(const std::string& name, const std::string& category) {
  if (game_.apiHelper && game_.apiHelper->api) game_.apiHelper->api->trackCustomMetric(name, category);
}

void GameProfileHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}

std::shared_ptr<rt::Container> GameProfileHost::badgeOverlay() {
  return game_.badgeOverlay;
}

}  // namespace slush

/*
 * Serves the mini-game show from the game module: data calls hand out references to the module's
 * own objects, which must exist by then, while sound and badge calls tolerate a missing manager.
 */
#include "core/GameMiniGameHost.h"

#include "core/GameModule.h"
#include "managers/ChallengeManager.h"
#include "managers/SoundManager.h"
#include "screens/minigames/MiniGameRegistry.h"

namespace slush {

std::shared_ptr<rt::Container> GameMiniGameHost::gameOverlay() {
  return game_.gameOverlay;
}
UserData& GameMiniGameHost::profile() {
  return *game_.userData;
}
GameData& GameMiniGameHost::gameData() {
  return *game_.gameData;
}
ClothingData& GameMiniGameHost::clothingData() {
  return *game_.clothingData;
}
WorkerData& GameMiniGameHost::workerData() {
  return *game_.workerData;
}
CustomerData& GameMiniGameHost::customerData() {
  return *game_.customerData;
}
rt::SoundChannelPtr GameMiniGameHost::playSound(const std::string& name, bool loop, double volume) {
  // A null channel means that there is no sound manager, so a caller that keeps the channel to
  // stop a loop has to test it.
  return game_.soundManager ? game_.soundManager->playSound(name, loop, volume) : nullptr;
}
void GameMiniGameHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}
void GameMiniGameHost::recordTagged(const std::string& tag, double amount) {
  if (game_.challengeManager) game_.challengeManager->recordTagged(tag, amount);
}
const MiniGameRegistry& GameMiniGameHost::miniGames() {
  // The one answer that does not come from the module: the list belongs to the registry itself.
  return MiniGameRegistry::builtIn();
}
void GameMiniGameHost::setupGame() {
  game_.setupGame();
}

}  // namespace slush

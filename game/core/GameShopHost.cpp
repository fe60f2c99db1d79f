/*
 * Lends the shop the module's own profile, catalogue, wardrobe and worker look, so changes made
 * through these references act on the game's live data. Those four must exist before the shop asks
 * for them. Sounds and metrics are skipped when their manager or helper is missing, and the screen
 * changes are left to the module.
 */
#include "core/GameShopHost.h"

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "data/ClothingData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/SoundManager.h"
#include "utils/APIHelper.h"

namespace slush {

UserData& GameShopHost::profile() {
  return *game_.userData;
}
GameData& GameShopHost::gameData() {
  return *game_.gameData;
}
ClothingData& GameShopHost::clothingData() {
  return *game_.clothingData;
}
WorkerData& GameShopHost::workerData() {
  return *game_.workerData;
}
void GameShopHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}
void GameShopHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}
// Both the helper and the api inside it are tested, since the helper can exist while its api is
// null.
void GameShopHost::trackCustomMetric(const std::string& name, const std::string& category, bool once) {
  if (game_.apiHelper && game_.apiHelper->api) game_.apiHelper->api->trackCustomMetric(name, category, once);
}
void GameShopHost::showStartDayPanel() {
  game_.showStartDayPanel();
}
void GameShopHost::removeShopScreen() {
  game_.removeShopScreen();
}

}  // namespace slush

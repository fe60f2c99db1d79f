/*
 * Forwards the title screen's and slot choice's calls to the members of the game module, keeping
 * no state beyond the reference to it. Values are read from the module at each call, so a change
 * there shows at the next one. The calls differ in what they need: sound and message calls do
 * nothing when their target is absent, profile calls need userData, and the menu library calls
 * need both apiHelper and its api. The promotion calls treat a missing promoLoader as nothing to
 * show.
 */
#include "screens/GameTitleHost.h"

#include <exception>

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "data/ClothingData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/SoundManager.h"
#include "rt/library.h"
#include "rt/net.h"
#include "utils/APIHelper.h"
#include "utils/AppPromoLoader.h"

namespace slush {

std::shared_ptr<rt::Container> GameTitleHost::gameStage() {
  return game_.gameStage;
}
double GameTitleHost::upscaleAmount() const {
  return game_.upscaleAmount;
}
double GameTitleHost::appLeftOffset() const {
  return game_.appLeftOffset;
}
std::string GameTitleHost::defaultQuality() const {
  return game_.defaultQuality;
}
void GameTitleHost::setDefaultStageQuality(const std::string& quality) {
  game_.setDefaultStageQuality(quality);
}
bool GameTitleHost::isCheatMode() const {
  return game_.isCheatMode;
}
void GameTitleHost::setCheatMode(bool on) {
  game_.isCheatMode = on;
}

void GameTitleHost::showSplashScreen(bool useIris) {
  game_.showSplashScreen(useIris);
}
void GameTitleHost::removeSplashScreen() {
  game_.removeSplashScreen();
}
void GameTitleHost::setupGame() {
  game_.setupGame();
}
void GameTitleHost::showIntroScreen() {
  game_.showIntroScreen();
}
void GameTitleHost::showCharacterEditorScreen(int slot) {
  game_.showCharacterEditorScreen(slot);
}

// This and the other save slot calls go straight to userData without a check, so the profile must
// exist before the title screen uses them.
void GameTitleHost::closeSaveSlot() {
  game_.userData->closeSaveSlot();
}
std::optional<TitleHost::SlotLabels> GameTitleHost::loadLabelsForSlot(int slot) {
  return game_.userData->loadLabelsForSlot(slot);
}
std::string GameTitleHost::takeKeptAsideSave(int slot) {
  return game_.userData->takeKeptAsideSave(slot);
}
void GameTitleHost::showMessage(const std::string& text) {
  // Both the helper and its api are tested, since either may be absent; the message is then
  // dropped without notice.
  if (game_.apiHelper && game_.apiHelper->api) game_.apiHelper->api->showMessageBar(text);
}
void GameTitleHost::loadData(int slot) {
  game_.userData->loadData(slot);
}
void GameTitleHost::createNewSlot(int slot, const std::string& name, const std::string& character) {
  game_.userData->createNewSlot(slot, name, character);
}
void GameTitleHost::eraseSlot(int slot) {
  game_.userData->eraseSlot(slot);
}
double GameTitleHost::currentDay() const {
  return game_.userData->currentDay;
}

WorkerData& GameTitleHost::workerData() {
  return *game_.workerData;
}
Worker::Services GameTitleHost::workerServices() {
  // The library and clothing data are dereferenced here and must exist, while the api may be null
  // when there is no helper. The api pointer is borrowed: the helper keeps ownership.
  return {*rt::Library::global(), *game_.clothingData, game_.apiHelper ? game_.apiHelper->api.get() : nullptr};
}

std::shared_ptr<rt::Bitmap> GameTitleHost::rankText(double rank) {
  return game_.gameData->getTextSheet("small", rank);
}

void GameTitleHost::playSound(const std::string& name) {
  // Without a sound manager the sound is skipped, so the screens can call this and the next three
  // methods unconditionally.
  if (game_.soundManager) game_.soundManager->playSound(name);
}
void GameTitleHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}
void GameTitleHost::muteSound() {
  if (game_.soundManager) game_.soundManager->muteSound();
}
void GameTitleHost::unmuteSound() {
  if (game_.soundManager) game_.soundManager->unmuteSound();
}
bool GameTitleHost::isMute() const {
  // A missing sound manager reads as not muted.
  return game_.soundManager && game_.soundManager->isMute;
}

void GameTitleHost::showScreen(const std::string& label) {
  // Unlike showMessage, this and the following api calls have no fallback: apiHelper and its api
  // must be set before the menus are opened.
  game_.apiHelper->api->showScreen(label);
}
void GameTitleHost::removeScreen(const std::string& label) {
  game_.apiHelper->api->removeScreen(label);
}
void GameTitleHost::setScreenTitle(const std::string& title) {
  game_.apiHelper->api->setScreenTitle(title);
}
void GameTitleHost::transitionScreenOut() {
  game_.apiHelper->api->transitionScreenOut();
}
void GameTitleHost::trackCustomMetric(const std::string& name, const std::string& category) {
  game_.apiHelper->api->trackCustomMetric(name, category);
}

std::string GameTitleHost::gameVersion() const {
  return game_.apiHelper->gameVersion;
}
bool GameTitleHost::hasAchievements() const {
  return game_.apiHelper->hasAchievements();
}
void GameTitleHost::showAchievements() {
  game_.apiHelper->showAchievements();
}
void GameTitleHost::showLeaderboard() {
  game_.apiHelper->showLeaderboard();
}
void GameTitleHost::showAppStoreProduct(const std::string& address) {
  game_.apiHelper->showAppStoreProduct(address);
}

bool GameTitleHost::isAllowedLink(const std::string& address) const {
  // The promotion icons' rule: an https address (a store address is taken
  // in its web form) on one of the permitted hosts.
  const auto& loader = game_.apiHelper ? game_.apiHelper->promoLoader : nullptr;
  // With no helper or no loader there is no list of hosts to check against, so every address is
  // refused.
  if (!loader) return false;
  // The address is normalized before the check, so the rule sees the web form. A throw from either
  // call counts as a refusal and does not reach the caller.
  try {
    return loader->isPermittedLink(rt::UrlOpener::normalize(address));
  } catch (const std::exception&) {
    return false;
  }
}

void GameTitleHost::setDefaultPromoURL(int icon, const std::string& address) {
  // The helper itself is required here; only the loader is optional, and without it the address is
  // not stored.
  if (auto& loader = game_.apiHelper->promoLoader) loader->setDefaultPromoURL(icon, address);
}
void GameTitleHost::loadPromoButtonImages() {
  if (auto& loader = game_.apiHelper->promoLoader) loader->loadPromoButtonImages();
}
bool GameTitleHost::areAllIconsAvailable() {
  const auto& loader = game_.apiHelper->promoLoader;
  // No loader gives false, so a caller waiting for the icons does not take them as ready.
  return loader && loader->areAllIconsAvailable();
}
void GameTitleHost::showPromoButton(int icon, const std::shared_ptr<rt::Container>& holder, double x, double y,
                                    double scale) {
  // The holder is handed on as a reference, so it must not be null whenever a loader exists.
  if (auto& loader = game_.apiHelper->promoLoader) loader->showPromoButton(icon, *holder, x, y, scale);
}
void GameTitleHost::removePromoButtons() {
  if (auto& loader = game_.apiHelper->promoLoader) loader->removePromoButtons();
}

}  // namespace slush

/*
 * Forwards the worker editor's requests to the game module and the managers it holds. The adapter
 * stores only the module reference, so each answer depends on what the module has at the moment of
 * the call. Profile, worker data and clothing data go out as references and must exist before they
 * are asked for. Sound, badge and API calls do nothing when their part of the module is absent.
 */
#include "core/GameCharacterEditorHost.h"

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "data/ClothingData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/ChallengeManager.h"
#include "managers/SoundManager.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/stage.h"
#include "utils/APIHelper.h"

namespace slush {

UserData& GameCharacterEditorHost::profile() {
  return *game_.userData;
}
WorkerData& GameCharacterEditorHost::workerData() {
  return *game_.workerData;
}
const ClothingData& GameCharacterEditorHost::clothingData() {
  return *game_.clothingData;
}
// The API entry is a raw pointer passed without ownership, null when there is no helper. Clothing
// data has no such fallback.
Worker::Services GameCharacterEditorHost::workerServices() {
  return {*rt::Library::global(), *game_.clothingData, game_.apiHelper ? game_.apiHelper->api.get() : nullptr};
}
rt::Library& GameCharacterEditorHost::library() {
  return *rt::Library::global();
}
void GameCharacterEditorHost::recordTagged(const std::string& tag) {
  if (game_.challengeManager) game_.challengeManager->recordTagged(tag);
}
// Returns null without game data, so the caller must check before adding the digits to a display
// list.
std::shared_ptr<rt::Bitmap> GameCharacterEditorHost::smallRankText(double rank) {
  return game_.gameData ? game_.gameData->getTextSheet("small", rank) : nullptr;
}
double GameCharacterEditorHost::upscaleAmount() const {
  return game_.upscaleAmount;
}
rt::EventDispatcher* GameCharacterEditorHost::pointerReleases() {
  return &game_;
}
// May be null, since the stage does not always exist; releases come from the module itself and
// have no such case.
rt::EventDispatcher* GameCharacterEditorHost::pointerLeaves() {
  return game_.displayStage();
}
void GameCharacterEditorHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}
void GameCharacterEditorHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}
void GameCharacterEditorHost::broadcastEvent(const std::string& type) {
  if (game_.apiHelper) game_.apiHelper->api->broadcastEvent(type);
}
void GameCharacterEditorHost::showScreen(const std::string& label) {
  if (game_.apiHelper) game_.apiHelper->api->showScreen(label);
}
void GameCharacterEditorHost::removeScreen(const std::string& label) {
  if (game_.apiHelper) game_.apiHelper->api->removeScreen(label);
}
void GameCharacterEditorHost::showIntroScreen() {
  game_.showIntroScreen();
}
void GameCharacterEditorHost::removeCharacterEditorScreen() {
  game_.removeCharacterEditorScreen();
}

}  // namespace slush

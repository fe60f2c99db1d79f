/*
 * Gives the lobby editor its access to the game module. Most calls pass straight through, and
 * where the catalogue, sound, metrics or badge part is null they do nothing or return an empty
 * value. The profile is the exception: the editor cannot work without one, so asking for it then
 * throws. The module also handles leaving the editor, through showStartDayPanel and
 * removeLobbyEditorScreen.
 */
#include "core/GameLobbyEditorHost.h"

#include <stdexcept>

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "managers/ChallengeManager.h"
#include "managers/SoundManager.h"
#include "utils/APIHelper.h"

namespace slush {

std::shared_ptr<rt::Container> GameLobbyEditorHost::gameOverlay() {
  return game_.gameOverlay;
}
double GameLobbyEditorHost::offscreenLeft() const {
  return game_.OFFSCREEN_LEFT;
}
double GameLobbyEditorHost::offscreenRight() const {
  return game_.OFFSCREEN_RIGHT;
}
double GameLobbyEditorHost::upscaleAmount() const {
  return game_.upscaleAmount;
}

UserData& GameLobbyEditorHost::profile() {
  // A reference cannot stand for "no profile", so a missing one stops here with a clear message
  // instead of being dereferenced below.
  if (!game_.userData) throw std::logic_error("the lobby editor opened without a profile");
  return *game_.userData;
}
const FurniData* GameLobbyEditorHost::furniFromTag(const std::string& tag) const {
  // The caller gets a plain pointer that it does not own, and has to test it for null.
  return game_.gameData ? game_.gameData->getFurniFromTag(tag) : nullptr;
}
std::string GameLobbyEditorHost::musicTag(const std::string& kind) const {
  return game_.gameData ? game_.gameData->musicTag(kind) : "";
}

void GameLobbyEditorHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}
void GameLobbyEditorHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}
rt::SoundChannelPtr GameLobbyEditorHost::musicTrack(const std::string& kind) {
  // The channel is null when there is no sound manager, so test it before use.
  return game_.soundManager ? game_.soundManager->musicTrack(kind) : nullptr;
}
bool GameLobbyEditorHost::isMuted() const {
  return game_.soundManager && game_.soundManager->isMute;
}
void GameLobbyEditorHost::muteSound() {
  if (game_.soundManager) game_.soundManager->muteSound();
}
void GameLobbyEditorHost::unmuteSound() {
  if (game_.soundManager) game_.soundManager->unmuteSound();
}

void GameLobbyEditorHost::trackCustomMetric(const std::string& name, const std::string& category, bool unique) {
  // The default of false for unique stands only in the header; this definition has to leave it
  // out, or it will not compile.
  if (game_.apiHelper && game_.apiHelper->api) game_.apiHelper->api->trackCustomMetric(name, category, unique);
}
void GameLobbyEditorHost::recordTagged(const std::string& tag) {
  if (game_.challengeManager) game_.challengeManager->recordTagged(tag);
}

void GameLobbyEditorHost::showStartDayPanel() {
  game_.showStartDayPanel();
}
void GameLobbyEditorHost::removeLobbyEditorScreen() {
  game_.removeLobbyEditorScreen();
}

}  // namespace slush

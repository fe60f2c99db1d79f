/*
 * Hands the parade the module's profile, roster, worker look and overlay, and passes its sound and
 * screen requests back to the module. The data accessors return references to objects that must
 * already exist, while a missing sound manager just makes the sound calls do nothing.
 */
#include "core/GameParadeHost.h"

#include "core/GameModule.h"
#include "data/ClothingData.h"
#include "managers/SoundManager.h"
#include "rt/library.h"
#include "utils/APIHelper.h"

namespace slush {

// The base class's destructor is defined here, so this file must be linked wherever a ParadeHost
// is destroyed, and a second definition elsewhere would clash.
ParadeHost::~ParadeHost() = default;

UserData& GameParadeHost::profile() {
  return *game_.userData;
}
CustomerData& GameParadeHost::customerData() {
  return *game_.customerData;
}
WorkerData& GameParadeHost::workerData() {
  return *game_.workerData;
}
Worker::Services GameParadeHost::workerServices() {
  return {*rt::Library::global(), *game_.clothingData, game_.apiHelper ? game_.apiHelper->api.get() : nullptr};
}
std::shared_ptr<rt::Container> GameParadeHost::gameOverlay() {
  return game_.gameOverlay;
}
double GameParadeHost::offscreenLeft() const {
  return game_.OFFSCREEN_LEFT;
}
double GameParadeHost::offscreenRight() const {
  return game_.OFFSCREEN_RIGHT;
}
void GameParadeHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}
void GameParadeHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}
void GameParadeHost::showStartDayPanel() {
  game_.showStartDayPanel();
}
void GameParadeHost::removeParadeScreen() {
  game_.removeParadeScreen();
}

}  // namespace slush

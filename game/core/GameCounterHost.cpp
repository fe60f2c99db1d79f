/*
 * Gives both counter stations one shared set of answers, written once as a template over the host
 * interface they ask through. Requests go to the module's layers, HUD, managers and profile. Most
 * getters return a neutral value when their source is absent, but the worker look and clothing
 * data are dereferenced directly and must exist first.
 */
#include "core/GameCounterHost.h"

#include "api/DovetackAPI.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "data/ClothingData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "events/GameControls.h"
#include "managers/SoundManager.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "screens/GameHUD.h"
#include "utils/APIHelper.h"

namespace slush {

template <class Host>
std::shared_ptr<rt::Container> GameCounterHost<Host>::gameStage() {
  return game_.gameStage;
}

template <class Host>
void GameCounterHost<Host>::startTransition(const std::string& station) {
  if (game_.hud) game_.hud->startTransition(station);
}

template <class Host>
void GameCounterHost<Host>::runGarbageCollection() {
  game_.runGarbageCollection();
}

template <class Host>
void GameCounterHost<Host>::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}

template <class Host>
rt::SoundChannelPtr GameCounterHost<Host>::playSound(const std::string& name) {
  // Callers get a null channel when there is no sound manager.
  return game_.soundManager ? game_.soundManager->playSound(name) : nullptr;
}

template <class Host>
double GameCounterHost<Host>::gameplayTimer() const {
  // The counter is converted because this interface uses double, while the customer adapter passes
  // the same counter on as a 64-bit integer.
  return game_.controls ? static_cast<double>(game_.controls->gameplayTimer) : 0;
}

template <class Host>
double GameCounterHost<Host>::timePerDay() const {
  return game_.timePerDay;
}

template <class Host>
int GameCounterHost<Host>::skyStartingFrame() const {
  return game_.gameData ? game_.gameData->getSkyStartingFrame() : 1;
}

template <class Host>
double GameCounterHost<Host>::customerStars(int customerIndex) const {
  return game_.userData ? game_.userData->getCustomerStars(customerIndex) : 0;
}

template <class Host>
double GameCounterHost<Host>::customerSeal(int customerIndex) const {
  return game_.userData ? game_.userData->getCustomerSeal(customerIndex) : 0;
}

template <class Host>
WorkerData& GameCounterHost<Host>::workerData() {
  return *game_.workerData;
}

template <class Host>
Worker::Services GameCounterHost<Host>::workerServices() {
  return {*rt::Library::global(), *game_.clothingData, game_.apiHelper ? game_.apiHelper->api.get() : nullptr};
}

template <class Host>
LobbyBackdrop::Picture GameCounterHost<Host>::counterBackdrop() {
  // Without a profile the look keeps its default values.
  LobbyLook look;
  if (const UserData* profile = game_.userData.get())
    look = {profile->lobbyWallpaper, profile->lobbyFlooring, profile->lobbyTrim, profile->lobbyTop};
  // A failed drawing is logged and yields an empty picture, so the exception does not reach the
  // station. Only types derived from std::exception are caught.
  try {
    return LobbyBackdrop::build(LobbyBackdrop::Variant::CounterStation, look, game_.upscaleAmount);
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error drawing the lobby behind the counter: ") + e.what());
    return {};
  }
}

template <class Host>
uint32_t GameCounterHost<Host>::countertopColor() const {
  // The same profile value goes into the backdrop's look, so both follow one setting; white is the
  // fallback.
  return game_.userData ? game_.userData->lobbyTop : 0xFFFFFF;
}

// The header declares these instantiations extern, so the member code is generated here. Another
// host type needs a line in both places, or linking fails.
template class GameCounterHost<TakeOrderHost>;
template class GameCounterHost<GiveOrderHost>;

}  // namespace slush

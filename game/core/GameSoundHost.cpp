/*
 * Connects the sound manager to the menu library's events, the HUD's mute button and the three
 * stations whose sounds are restored after an ad. Standard exceptions from the button or a station
 * stop here, so the sound manager's own work goes on.
 */
#include "core/GameSoundHost.h"

#include <exception>
#include <memory>
#include <string>

#include "api/DovetackAPI.h"
#include "api/utils/Tracer.h"
#include "core/GameModule.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/MixScreen.h"
#include "screens/ToppingScreen.h"
#include "utils/APIHelper.h"

namespace slush {

namespace {

// Each station is handled on its own: a missing or throwing one is logged by name, and the caller
// still moves on to the next.
template <class Station>
void restoreStation(const std::shared_ptr<Station>& station, const char* name) {
  if (!station) {
    Tracer::error(std::string("No ") + name + " Screen to restore its sounds");
    return;
  }
  try {
    station->restoreSoundAfterAd();
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error restoring ") + name + " sounds after ad: " + e.what());
  }
}

}  // namespace

rt::EventDispatcher* GameSoundHost::libraryEvents() {
  return game_.apiHelper ? game_.apiHelper->api.get() : nullptr;
}

void GameSoundHost::updateMuteButtons() {
  try {
    if (game_.hud) game_.hud->updateMuteButton();
  } catch (const std::exception&) {
  }
}

void GameSoundHost::restoreStationSounds() {
  restoreStation(game_.buildScreen, "Build");
  restoreStation(game_.mixScreen, "Mix");
  restoreStation(game_.toppingScreen, "Topping");
}

}  // namespace slush

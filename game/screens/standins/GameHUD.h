// Stand-in for the heads-up display (a later subsystem). It keeps what the
// shell relies on: its clip on gameOverlay with the hidden readout field
// `fps_txt`, the day-one training overlay `trainingMC` (when the art has
// one) driven by GameModule::animateTraining, station switching through
// startTransition, the delayed opening of the information menu, the mute
// buttons, and the "ending" fade that opens the closing animation. Its
// buttons: the four kitchen stations, MENU, the mute pair and CLOSE SHOP,
// which ends the day as the last hand-over would.
#pragma once

#include <memory>
#include <string>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class GameModule;

class GameHUD {
 public:
  // Frames between a press on MENU and the menu opening.
  static constexpr int MENU_DELAY = 2;

  explicit GameHUD(GameModule* gameObj);
  ~GameHUD();
  GameHUD(const GameHUD&) = delete;
  GameHUD& operator=(const GameHUD&) = delete;

  // Refreshes the mute buttons and starts an instant change to the order station.
  void startHUD();
  // Per frame while the game is not paused: station changes and the menu request.
  void updateHUD();
  // A change to a station ("order", "takeOrder", "giveOrder", "build",
  // "mix", "topping") or to "ending", made on the next update.
  void startTransition(const std::string& station);
  // MENU was pressed: the menu opens MENU_DELAY updates later.
  void requestMenu();
  void updateMuteButton();
  // Hides the four station buttons until the next change of station.
  void disableStationButtons();
  // The one-time hints: none show on the stand-in; the name is kept.
  void showContextTraining(const std::string& hint) { whichContextTraining = hint; }
  void removeContextTraining() { whichContextTraining = "none"; }
  void showTrainingWarning(const std::string& label);
  void showPhotoPopup();
  void destroy();

  GameModule* gameObj;
  std::shared_ptr<rt::MovieClip> clip;
  std::shared_ptr<rt::MovieClip> trainingClip;
  std::string currentStation;
  std::string pendingStation;
  std::string whichContextTraining = "none";
  int menuCountdown = -1;

 private:
  void switchStation(const std::string& station);
  rt::ListenerBag listeners_;
};

}  // namespace slush

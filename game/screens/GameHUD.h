// The heads-up display of a shift: the overlay above the six stations. It
// owns the only way of moving between stations, a fade through a cover over
// the whole screen (switching at full cover), the four station buttons with
// their rings, the menu and pause buttons, the mute pair, the door-chime and
// blender alarm alerts, the layer the day's tickets live in, the one-time
// hints of later days and the day-one training overlay.
//
// The station protocol every station offers, and by which the HUD drives
// them at full cover of a fade: activateScreen, deactivateScreen,
// updateScreen (every frame of the shift, shown or not), initStationUpgrades,
// destroy and the field isActive. Stations are addressed by name:
// "order", "takeOrder", "giveOrder", "build", "mix", "topping"; "ending" is
// the target of the day's last fade, "none" the station before the first.
//
// One HUD exists per day, from the day's set-up to its removal.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class GameModule;
class HUDHost;

class GameHUD {
 public:
  static constexpr const char* STATION_NONE = "none";
  static constexpr const char* STATION_ORDER = "order";
  static constexpr const char* STATION_TAKE_ORDER = "takeOrder";
  static constexpr const char* STATION_GIVE_ORDER = "giveOrder";
  static constexpr const char* STATION_BUILD = "build";
  static constexpr const char* STATION_MIX = "mix";
  static constexpr const char* STATION_TOPPING = "topping";
  static constexpr const char* STATION_ENDING = "ending";
  // Frames of the HUD between a menu press and the menu opening.
  static constexpr int MENU_DELAY = 2;

  // A HUD for the game module's shift (the usual way).
  explicit GameHUD(GameModule* gameObj);
  // A HUD over any host (tests).
  explicit GameHUD(std::unique_ptr<HUDHost> host);
  explicit GameHUD(HUDHost& host);
  ~GameHUD();
  GameHUD(const GameHUD&) = delete;
  GameHUD& operator=(const GameHUD&) = delete;

  // Builds the HUD clip on the game overlay (the constructor runs it).
  void setupScreen();
  // Refreshes the mute pair and starts an instant fade to the order station.
  void startHUD();
  // Asks for a fade to a station or to "ending". A request while a fade
  // runs is dropped, except "giveOrder" and "ending", which wait for the
  // running fade to end. Once "ending" was asked for, or the day is over,
  // every other request is refused; a cup's "mix" or "topping" while the
  // customer is at the counter (take-order or hand-over) is left to that
  // station's own fade.
  void startTransition(const std::string& name, bool instant = false);
  // Per frame while the game is not paused: the fade, then the menu wait.
  void updateHUD();
  // Hides the four station buttons (the next switch shows them again).
  void disableStationButtons();
  // A customer came in: the door chime (with the doorbell upgrade).
  void showCustomerAlert();
  // A blender's bell started ringing. A blender number above 0 is counted
  // once until the alerts are hidden again.
  void showTimerAlert(double blender = 0);
  void hideTimerAlerts();
  // The one-time hints, frame labels of the training overlay.
  void showContextTraining(const std::string& hint);
  void removeContextTraining();
  // Plays a warning ("hidden", "garbage", "waitmix", "waitmove") inside the
  // training overlay; nothing without an overlay or a warning on its frame.
  void showTrainingWarning(const std::string& warning);
  // Shows mute_btn while the sound plays, unmute_btn while it is muted.
  void updateMuteButton();

  // Press handlers of the buttons.
  void clickOrder();
  void clickBuild();
  void clickMix();
  void clickTopping();
  void clickMenu();
  void clickPause();
  void clickMute();
  void clickUnmute();
  // Whether a press on a station's button may start a fade: during day-one
  // training only the build button at step 4; otherwise any, until the day
  // is over.
  bool canClickInTraining(const std::string& station) const;

  // Removes every listener, the training overlay and the HUD clip; safe to
  // call twice.
  void destroy();

  std::shared_ptr<rt::MovieClip> clip;
  std::string currentStation = STATION_NONE;
  bool duringTransition = false;
  std::string transitionToScreen = STATION_NONE;
  double transitionSpeed = 0.2;
  bool switchedTransition = false;
  std::shared_ptr<rt::MovieClip> trainingClip;
  std::string whichContextTraining = "none";
  int timersGoingOff = 0;
  bool waitingToOpenMenu = false;
  // Whether the HUD's buttons answer: from the shift's start until the day's closing.
  bool controlsLive() const;
  // Forgets a menu press that has not opened the menu yet.
  void dropMenuRequest();
  int waitingToOpenTimer = 0;

  // Fades waiting for the running one to end ("giveOrder", "ending").
  const std::deque<std::string>& queuedTransitions() const { return queued_; }

 private:
  void stationButton(const std::string& station);
  void switchScreens();
  void finishTransition();
  void showStationButtons(bool show);
  void hideRings();
  void showRing(const std::string& station);
  std::shared_ptr<rt::DisplayObject> part(const char* name) const;
  std::shared_ptr<rt::MovieClip> partClip(const char* name) const;
  void onPress(const char* name, void (GameHUD::*handler)());
  void removeTrainingClip();
  void beginTransition(const std::string& name, bool instant);

  std::unique_ptr<HUDHost> ownedHost_;
  HUDHost& host_;
  rt::ListenerBag buttonListeners_;
  rt::ListenerHandle trainingDriver_;
  std::deque<std::string> queued_;
  std::set<int> blendersRinging_;
  bool endingAsked_ = false;
  bool started_ = false;  // a fade to a station ran: the shift is on
  bool destroyed_ = false;
};

}  // namespace slush

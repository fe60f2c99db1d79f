/*
 * Runs the controls shown during a shift and the fades between stations. Button presses and game
 * events ask for a fade through startTransition, which refuses it, queues it or begins it.
 * Repeated updateHUD calls then darken the cover, switch stations while it is opaque and clear it
 * again, after which finishTransition begins the next queued fade. updateHUD also counts down to
 * the menu after a press. started_ and endingAsked_ mark the span in which the menu answers, and
 * destroyed_ turns later fades and updates into no-ops.
 */
#include "screens/GameHUD.h"

#include <algorithm>
#include <exception>

#include "api/utils/Tracer.h"
#include "core/GameHUDHost.h"
#include "rt/library.h"
#include "rt/text.h"
#include "screens/HUDHost.h"
#include "utils/EdgeAnchors.h"

namespace slush {

namespace {

constexpr const char* STATIONS_WITH_BUTTONS[] = {GameHUD::STATION_ORDER, GameHUD::STATION_BUILD, GameHUD::STATION_MIX,
                                                 GameHUD::STATION_TOPPING};

bool atTheCounter(const std::string& station) {
  return station == GameHUD::STATION_TAKE_ORDER || station == GameHUD::STATION_GIVE_ORDER;
}

}  // namespace

HUDHost::~HUDHost() = default;

GameHUD::GameHUD(GameModule* gameObj) : GameHUD(std::make_unique<GameHUDHost>(*gameObj)) {}

// host_ refers to the object ownedHost_ holds, so ownedHost_ has to be declared first in the
// class: members are initialised in declaration order, whatever the order written here.
GameHUD::GameHUD(std::unique_ptr<HUDHost> host) : ownedHost_(std::move(host)), host_(*ownedHost_) {
  setupScreen();
}

// The caller keeps ownership of this host, which has to outlive the HUD; ownedHost_ stays empty.
GameHUD::GameHUD(HUDHost& host) : host_(host) {
  setupScreen();
}

GameHUD::~GameHUD() {
  destroy();
}

// Gives null once destroy has dropped the clip. Code that uses the result without a check
// therefore has to run while the clip exists.
std::shared_ptr<rt::DisplayObject> GameHUD::part(const char* name) const {
  return clip ? clip->child(name) : nullptr;
}

std::shared_ptr<rt::MovieClip> GameHUD::partClip(const char* name) const {
  return clip ? clip->childAs<rt::MovieClip>(name) : nullptr;
}

// Handlers run when the pointer goes down, not on release. The listeners capture this, so they are
// kept in buttonListeners_ for destroy to remove.
void GameHUD::onPress(const char* name, void (GameHUD::*handler)()) {
  buttonListeners_ +=
      part(name)->listen(rt::EventType::POINTER_DOWN, [this, handler](rt::Event&) { (this->*handler)(); });
}

// ---------------------------------------------------------------- set-up

void GameHUD::setupScreen() {
  clip = rt::Library::global()->createClip("hudMC");
  host_.gameOverlay()->addChild(clip);
  clip->setMouseEnabled(false);

  hideRings();
  onPress("order_btn", &GameHUD::clickOrder);
  onPress("mix_btn", &GameHUD::clickMix);
  onPress("build_btn", &GameHUD::clickBuild);
  onPress("topping_btn", &GameHUD::clickTopping);
  onPress("pause_btn", &GameHUD::clickPause);
  onPress("mute_btn", &GameHUD::clickMute);
  onPress("unmute_btn", &GameHUD::clickUnmute);
  onPress("menu_btn", &GameHUD::clickMenu);
  // The shell offers no screenshots, so the photo button never shows; a
  // build that offered them would take the picture here.
  buttonListeners_ += part("photo_btn")->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) {
    host_.playSound("takephoto.wav");
    part("photopopup")->setVisible(true);
  });
  part("photo_btn")->setVisible(host_.canTakeScreenshots());
  part("photopopup")->setVisible(false);

  updateMuteButton();
  part("pausedBG")->setVisible(false);
  part("pausedBG")->setMouseEnabled(true);
  for (const char* alert : {"doorchime_alert", "blue_timer", "yellow_timer", "red_timer"}) {
    auto a = partClip(alert);
    a->setVisible(false);
    a->stop();
    a->setMouseEnabled(false);
    a->setMouseChildren(false);
  }

  // On day one the host animates the overlay every frame through trainingDriver_. The overlay that
  // showContextTraining creates has no such driver, as its hints are single stopped frames.
  if (host_.currentDay() == 1 && host_.training()) {
    trainingClip = rt::Library::global()->createClip("trainingMC");
    clip->addChild(trainingClip);
    trainingClip->setMouseEnabled(false);
    trainingClip->setMouseChildren(false);
    trainingDriver_ = trainingClip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { host_.animateTraining(); });
  }

  part("fps_txt")->setVisible(false);
  // Positions are offsets from the visible edges, which need not be 0 and 640: with a left edge of
  // -40 the menu button goes to -31, and with a right edge of 680 the pause button goes to 614.
  const double left = host_.offscreenLeft(), right = host_.offscreenRight();
  part("ticketline_left")->setX(left);
  part("ticketline_right")->setX(right);
  part("menu_btn")->setX(left + 9);
  part("photo_btn")->setX(right - 97);
  part("photopopup")->setX(right - 84);
  part("pause_btn")->setX(right - 66);
  part("mute_btn")->setX(right - 35);
  part("unmute_btn")->setX(right - 35);
  // A resized window keeps them against its new edges.
  EdgeAnchors& anchors = EdgeAnchors::instance();
  for (const char* name : {"ticketline_left", "menu_btn"}) anchors.pinLeft(part(name), left);
  for (const char* name : {"ticketline_right", "photo_btn", "photopopup", "pause_btn", "mute_btn", "unmute_btn"})
    anchors.pinRight(part(name), right);
}

void GameHUD::startHUD() {
  dropMenuRequest();  // a press from before the shift began is never carried into it
  updateMuteButton();
  startTransition(STATION_ORDER, true);
}

// ---------------------------------------------------------------- the fade

void GameHUD::startTransition(const std::string& name, bool instant) {
  if (destroyed_) return;
  // The day's last fade closes the shift: nothing may follow it.
  if (endingAsked_) {
    Tracer::debug("The day is ending; no fade to " + name + ".");
    return;
  }
  if (host_.dayIsOver() && name != STATION_ENDING) {
    Tracer::debug("The day is over; no fade to " + name + ".");
    return;
  }
  // A cup arriving at the mix or topping station does not pull the player
  // away from a customer at the counter; that station's own fade decides.
  if ((name == STATION_MIX || name == STATION_TOPPING) &&
      (atTheCounter(currentStation) || (duringTransition && atTheCounter(transitionToScreen)))) {
    // Covers both a player standing at the counter and a fade still on its way there.
    Tracer::debug("Fade to " + name + " left to the counter's own fade.");
    return;
  }
  if (duringTransition) {
    // The fades that must not be lost wait for the running one.
    if (name == STATION_GIVE_ORDER || name == STATION_ENDING) {
      // Asked for again while on its way there already: nothing to wait for.
      if (name == transitionToScreen && !switchedTransition) return;
      // Only two names can wait and neither is added twice, so the queue holds at most two
      // entries. Nothing joins behind the ending, since endingAsked_ turns later requests away.
      // Requests for other stations during a fade are dropped.
      if (std::find(queued_.begin(), queued_.end(), name) == queued_.end()) queued_.push_back(name);
      if (name == STATION_ENDING) endingAsked_ = true;
      Tracer::debug("Fade to " + name + " waits for the fade to " + transitionToScreen + ".");
    }
    return;
  }
  if (name == STATION_ENDING) endingAsked_ = true;
  started_ = true;  // the first fade to a station begins the shift
  beginTransition(name, instant);
}

// Skips the checks in startTransition; a queued name already passed them when it was asked for.
void GameHUD::beginTransition(const std::string& name, bool instant) {
  transitionToScreen = name;
  duringTransition = true;
  switchedTransition = false;
  auto cover = part("transition");
  cover->setVisible(true);
  // An instant fade starts opaque, so the next updateHUD switches stations at once and only the
  // clearing of the cover is seen.
  cover->setAlpha(instant ? 1 : 0);
  if (whichContextTraining != "none") removeContextTraining();
}

void GameHUD::updateHUD() {
  if (destroyed_) return;
  if (duringTransition) {
    auto cover = part("transition");
    // Each call moves the cover by one transitionSpeed. If that were 0.25, a fade from 0 would
    // switch stations on the fourth call and finish on the eighth.
    if (!switchedTransition) {
      const double alpha = cover->alpha() + transitionSpeed;
      if (alpha >= 1) {
        cover->setAlpha(1);
        switchScreens();
        // Set only after the switch, so a give-order request raised while that same station is
        // being activated still counts as on its way and is not queued again.
        switchedTransition = true;
      } else {
        cover->setAlpha(alpha);
      }
    } else {
      const double alpha = cover->alpha() - transitionSpeed;
      if (alpha <= 0) {
        cover->setAlpha(0);
        cover->setVisible(false);
        finishTransition();
      } else {
        cover->setAlpha(alpha);
      }
    }
  }

  // The shift closed before the menu opened: the press dies with it.
  if (waitingToOpenMenu && !controlsLive()) dropMenuRequest();
  if (waitingToOpenMenu) {
    // The delay is counted in updateHUD calls, not in seconds.
    if (++waitingToOpenTimer >= MENU_DELAY) {
      // Each step has its own try block, so a failure with the blenders neither skips the lobby
      // music nor keeps the menu from opening.
      try {
        host_.quietBlenders();
      } catch (const std::exception& e) {
        Tracer::error(std::string("Error silencing the blenders: ") + e.what());
      }
      try {
        host_.stopFurniMusic();
      } catch (const std::exception& e) {
        Tracer::error(std::string("Error stopping the lobby music: ") + e.what());
      }
      part("pausedBG")->setVisible(false);
      // The request is cleared before the menu opens and the call comes last, so nothing in this
      // method touches the HUD after it.
      waitingToOpenMenu = false;
      waitingToOpenTimer = 0;
      host_.showMenuScreen();
    }
  }
}

void GameHUD::finishTransition() {
  duringTransition = false;
  if (queued_.empty()) return;
  // Copied, because pop_front destroys the element it came from.
  const std::string next = queued_.front();
  queued_.pop_front();
  beginTransition(next, false);
}

void GameHUD::switchScreens() {
  const std::string target = transitionToScreen;
  hideRings();
  if (currentStation != STATION_NONE) {
    // An error here is logged and the switch goes on. If it escaped, switchedTransition would stay
    // false and the next updateHUD would run the whole switch again.
    try {
      host_.deactivateStation(currentStation);
    } catch (const std::exception& e) {
      Tracer::error("Error leaving the station " + currentStation + ": " + e.what());
    }
  }
  if (target != STATION_ENDING) {
    try {
      host_.activateStation(target);
    } catch (const std::exception& e) {
      Tracer::error("Error showing the station " + target + ": " + e.what());
    }
    showRing(target);
    // The day-one steps that end when their station is reached.
    if (target == STATION_ORDER)
      host_.finishTrainingStep({3, 25});
    else if (target == STATION_MIX)
      host_.finishTrainingStep({12});
    else if (target == STATION_TOPPING)
      host_.finishTrainingStep({15});
    else if (target == STATION_BUILD)
      host_.finishTrainingStep({4});
  }

  // This comes after beginTransition has removed the previous hint, so the ribbon hint stays until
  // the next fade begins. Marking it as trained keeps it from coming back.
  if (target == STATION_ORDER && host_.hasRibbon() && !host_.hasTrained("ribbon")) {
    showContextTraining("ribbon");
    host_.setTrained("ribbon");
  }

  // The day's last fade leaves them hidden as the hand-over left them.
  showStationButtons(!atTheCounter(target) && target != STATION_ENDING);

  if (target == STATION_ENDING) {
    host_.showFinishDayScreen();
  } else {
    // While the cover clears there is no destination any more, and currentStation alone tells
    // where the player is. After the ending both keep their old values.
    currentStation = target;
    transitionToScreen = STATION_NONE;
  }
}

// ---------------------------------------------------------------- buttons

void GameHUD::hideRings() {
  // The station names double as prefixes of the part names, with "_ring" or "_btn" added. The
  // temporary string lives to the end of the statement, so its c_str() is valid throughout the
  // call.
  for (const char* station : STATIONS_WITH_BUTTONS) part((std::string(station) + "_ring").c_str())->setVisible(false);
}

void GameHUD::showRing(const std::string& station) {
  // The two counter stations are not in the list, so no ring lights up for them.
  for (const char* s : STATIONS_WITH_BUTTONS)
    if (station == s) part((station + "_ring").c_str())->setVisible(true);
}

void GameHUD::showStationButtons(bool show) {
  for (const char* station : STATIONS_WITH_BUTTONS) part((std::string(station) + "_btn").c_str())->setVisible(show);
}

void GameHUD::disableStationButtons() {
  // showStationButtons uses each part unchecked, so a call that comes after destroy has to stop
  // here.
  if (clip) showStationButtons(false);
}

bool GameHUD::canClickInTraining(const std::string& station) const {
  // In training only the build button works, and only during step 4. Otherwise all four work until
  // the day is over.
  if (host_.training()) return station == STATION_BUILD && host_.isTraining(4);
  return !host_.dayIsOver();
}

void GameHUD::stationButton(const std::string& station) {
  // Played before the checks, so a press that leads nowhere still clicks.
  host_.playSound("buttonclick.wav");
  if (station == currentStation || !canClickInTraining(station)) return;
  if (station == STATION_ORDER) host_.registerClickForForcing();
  startTransition(station);
}

void GameHUD::clickOrder() {
  stationButton(STATION_ORDER);
}
void GameHUD::clickBuild() {
  stationButton(STATION_BUILD);
}
void GameHUD::clickMix() {
  stationButton(STATION_MIX);
}
void GameHUD::clickTopping() {
  stationButton(STATION_TOPPING);
}

// True from the first accepted fade until the ending is asked for, even while that ending still
// waits in the queue.
bool GameHUD::controlsLive() const {
  return !destroyed_ && clip && started_ && !endingAsked_;
}

void GameHUD::dropMenuRequest() {
  waitingToOpenMenu = false;
  waitingToOpenTimer = 0;
  if (clip) part("pausedBG")->setVisible(false);
}

// Only records the request; the menu itself is opened by updateHUD, so it never appears if those
// calls stop.
void GameHUD::clickMenu() {
  // Before the shift starts (under the start-of-day screens) and from the
  // day's closing on, the HUD is dead.
  if (waitingToOpenMenu || !controlsLive()) return;
  host_.playSound("buttonclick.wav");
  part("pausedBG")->setVisible(true);
  waitingToOpenMenu = true;
}

void GameHUD::clickPause() {
  clickMenu();
}

void GameHUD::clickMute() {
  host_.muteSound();
  updateMuteButton();
}

void GameHUD::clickUnmute() {
  host_.unmuteSound();
  // Comes after unmuteSound so that it can be heard; clickMute plays no click.
  host_.playSound("buttonclick.wav");
  updateMuteButton();
}

void GameHUD::updateMuteButton() {
  if (!clip) return;
  const bool muted = host_.isMute();
  part("mute_btn")->setVisible(!muted);
  part("unmute_btn")->setVisible(muted);
}

// ---------------------------------------------------------------- alerts

void GameHUD::showCustomerAlert() {
  if (!clip || !host_.hasBonus("doorbell")) return;
  const int waiting = host_.orderLineLength();
  if (waiting < 1) return;
  // At the order station, or on the way to it, the picture is left out but the chime below still
  // sounds.
  if (currentStation != STATION_ORDER && transitionToScreen != STATION_ORDER) {
    auto alert = partClip("doorchime_alert");
    alert->setVisible(true);
    alert->play();
    if (auto num = alert->findChildAs<rt::TextField>("num_txt")) num->setText(std::to_string(waiting));
  }
  host_.playSound("doorchime.wav");
}

void GameHUD::showTimerAlert(double blender) {
  if (!clip || currentStation == STATION_MIX || transitionToScreen == STATION_MIX) return;
  // A bell that was counted already rings on; it is not a new alarm.
  if (blender >= 1 && !blendersRinging_.insert(static_cast<int>(blender)).second) return;
  // Blenders 2, 2 and 3 ringing in turn give blue for the first, nothing for the repeat and yellow
  // for 3; the third alarm and later ones are red. A number below 1 is not remembered, so it
  // counts every time.
  ++timersGoingOff;
  const char* alert = timersGoingOff == 1 ? "blue_timer" : timersGoingOff == 2 ? "yellow_timer" : "red_timer";
  auto a = partClip(alert);
  a->setVisible(true);
  a->play();
}

void GameHUD::hideTimerAlerts() {
  timersGoingOff = 0;
  // Has to be emptied with the counter; a blender left in the set would raise no alert the next
  // time it rings.
  blendersRinging_.clear();
  if (!clip) return;
  for (const char* alert : {"blue_timer", "yellow_timer", "red_timer"}) {
    auto a = partClip(alert);
    a->setVisible(false);
    a->stop();
  }
}

// ---------------------------------------------------------------- hints

void GameHUD::showContextTraining(const std::string& hint) {
  if (!clip) return;
  // An overlay already there is reused. During training none is created, so without one the method
  // stops at the next check.
  if (!trainingClip && !host_.training()) {
    trainingClip = rt::Library::global()->createClip("trainingMC");
    clip->addChild(trainingClip);
    trainingClip->setMouseEnabled(false);
    trainingClip->setMouseChildren(false);
  }
  if (!trainingClip) return;
  // The ticket hint is shifted so that x 640 of the overlay meets the visible right edge: an edge
  // at 700 puts the overlay at x 60.
  if (hint == "ribbon")
    trainingClip->setX(host_.offscreenLeft());
  else if (hint == "ticket")
    trainingClip->setX(host_.offscreenRight() - 640);
  else
    trainingClip->setX(0);
  // Stored even when the label is missing, so the next fade still removes the overlay.
  whichContextTraining = hint;
  if (trainingClip->hasLabel(hint))
    trainingClip->gotoAndStop(hint);
  else
    Tracer::error("The training overlay has no hint named " + hint + ".");
}

void GameHUD::removeContextTraining() {
  // In training the overlay belongs to the running lesson, so it stays and only the hint's name is
  // cleared.
  if (!host_.training()) removeTrainingClip();
  whichContextTraining = "none";
}

void GameHUD::removeTrainingClip() {
  // The driver goes first, so the host is not asked to animate an overlay being removed.
  trainingDriver_.remove();
  if (trainingClip) {
    if (auto* parent = trainingClip->parent()) parent->removeChild(*trainingClip);
    trainingClip.reset();
  }
}

void GameHUD::showTrainingWarning(const std::string& warning) {
  if (!trainingClip) return;
  auto warningClip = trainingClip->findChildAs<rt::MovieClip>("warningMC");
  // An unknown warning is passed over silently, while an unknown hint is logged.
  if (warningClip && warningClip->hasLabel(warning)) warningClip->gotoAndPlay(warning);
}

// ---------------------------------------------------------------- teardown

void GameHUD::destroy() {
  if (destroyed_) return;
  // Set before anything is taken down, so a call that leads back to destroy, startTransition or
  // updateHUD meanwhile returns at once.
  destroyed_ = true;
  buttonListeners_.removeAll();
  removeTrainingClip();
  if (clip) {
    if (auto* parent = clip->parent()) parent->removeChild(*clip);
    clip.reset();
  }
  queued_.clear();
}

}  // namespace slush

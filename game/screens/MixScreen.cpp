/*
 * Runs the four blenders of the mix station: cups come in through a queue, slide one at a time to
 * a waiting spot, are put on a blender and gain blend time in the per-frame update. That update is
 * the engine: it heats the boosted blender first, then steps each blender's cup, meter, alarm,
 * sound level, cooling and smoke. The Cup side calls the placing methods, and blenders are
 * numbered from 1 but stored from index 0. destroyed_ is the shared guard: once destroy() has
 * dropped the clips, methods that would touch them return early.
 */
#include "screens/MixScreen.h"

#include <algorithm>
#include <exception>

#include "api/utils/Tracer.h"
#include "core/GameMixHost.h"
#include "models/Cup.h"
#include "rt/library.h"
#include "screens/MixHost.h"

namespace slush {

namespace {

// These names are also the endings of the timer clips ("timer_chunky") and the values kept in
// blenderTimersSet, so a change here must match both.
constexpr const char* ALARM_KINDS[] = {"chunky", "medium", "smooth"};
// The meter's stages: the share of a full blend, the animation that reaches
// it and the frame on which the meter must stand before it.
struct MeterStage {
  double share;
  const char* label;
  int fromFrame;
};
// The meter moves one stage at a time. A cup that lands at 60 % first plays "go_chunky" from frame
// 1, and only when the bar stands on frame 10 does "go_mediumblend" follow.
constexpr MeterStage METER_STAGES[] = {{0.25, "go_chunky", MixScreen::meterStartFrame},
                                       {0.5, "go_mediumblend", MixScreen::meterChunkyFrame},
                                       {0.75, "go_smooth", MixScreen::meterMediumFrame},
                                       {1, "go_overdone", MixScreen::meterSmoothFrame}};
// The alarm kinds with the share at which each rings.
struct AlarmStage {
  double share;
  const char* kind;
};
constexpr AlarmStage ALARM_STAGES[] = {{0.25, "chunky"}, {0.5, "medium"}, {0.75, "smooth"}};

void takeOff(const std::shared_ptr<rt::DisplayObject>& obj) {
  if (!obj) return;
  if (auto parent = obj->parentShared()) parent->removeChild(*obj);
}

// The channel is dropped even when stop() throws, so a null channel can be read everywhere as "no
// sound held".
void stopChannel(rt::SoundChannelPtr& channel, const char* what) {
  if (!channel) return;
  try {
    channel->stop();
  } catch (const std::exception& e) {
    Tracer::error("Error stopping the ", what, " sound: ", e.what());
  }
  channel.reset();
}

}  // namespace

// ownedHost_ is declared before host in the class and is therefore built first; host would
// otherwise bind to an object that does not exist yet.
MixScreen::MixScreen(GameModule* gameObj) : ownedHost_(std::make_unique<GameMixHost>(*gameObj)), host(*ownedHost_) {
  setupScreen();
}

// Nothing is owned here: the caller's host must outlive the station, which keeps only a reference
// to it.
MixScreen::MixScreen(MixHost& mixHost) : host(mixHost) {
  setupScreen();
}

// The listeners capture this, so they must go before the object does. Stopping sounds and
// destroying held cups is the work of destroy(), not of the destructor.
MixScreen::~MixScreen() {
  buttonListeners_.removeAll();
  trainingPresses_.remove();
  boostRelease_.remove();
}

// ------------------------------------------------------------------ set-up

std::shared_ptr<rt::MovieClip> MixScreen::blender(int n) const {
  return valid(n) ? blenderClips_[at(n)] : nullptr;
}

// The path may reach down through several clips, as in "mixer_top.bar_meter". An n outside 1 to 4
// gives null.
std::shared_ptr<rt::MovieClip> MixScreen::part(int n, const char* path) const {
  auto b = blender(n);
  return b ? b->childAs<rt::MovieClip>(path) : nullptr;
}

void MixScreen::setupScreen() {
  clip = rt::Library::global()->createClip(SYMBOL);
  // The boost loop plays from the start at volume 0; pressing and releasing the booster only
  // changes its volume.
  blenderBoostSound = host.playSound("blender_boosting.wav", true, 0);

  for (int n = 1; n <= BLENDERS; ++n) {
    auto b = clip->childAs<rt::MovieClip>("blender" + std::to_string(n));
    // Stored before anything else is set up, because part() finds the blender through this array.
    blenderClips_[at(n)] = b;
    for (const char* kind : ALARM_KINDS) {
      auto timer = b->childAs<rt::MovieClip>(std::string("timer_") + kind);
      timer->gotoAndStop("off");
      timer->childAs<rt::MovieClip>("bell")->gotoAndStop("off");
      timer->setVisible(false);
      timer->setButtonMode(true);
      timer->setUseHandCursor(true);
      timer->setMouseChildren(false);
      const std::string k = kind;
      buttonListeners_ += timer->listen(rt::EventType::POINTER_DOWN, [this, k, n](rt::Event&) { clickTimer(k, n); });
    }
    part(n, "beater.inside")->gotoAndStop(n);
    part(n, "numberMC")->gotoAndStop(n);
    auto bar = part(n, "mixer_top.bar_meter");
    auto mask = b->child("mixer_top.bar_mask");
    bar->setMask(mask);
    mask->setVisible(false);
    bar->setX(blendMeterX);
    part(n, "boostmeter.flasher")->setVisible(false);
    b->child("mixer_top.bar_overheat")->setVisible(false);
    // The boost button's own blender is the digit that ends its blender's name.
    const std::string name = b->name();
    // "blender3" gives '3' - '0' = 3. An empty name gives 0, which pressBlenderBoost refuses as
    // out of range.
    const int number = name.empty() ? 0 : name.back() - '0';
    buttonListeners_ += b->child("boost_btn")->listen(rt::EventType::POINTER_DOWN, [this, number](rt::Event&) {
      pressBlenderBoost(number);
    });
    auto smoke = part(n, "smokeMC");
    smoke->gotoAndStop(1);
    smoke->setVisible(false);
    smoke->setMouseEnabled(false);
    smoke->setMouseChildren(false);
    // The drop zone takes no presses of its own; the cup standing in it does.
    b->childAs<rt::Container>("cupholder")->setMouseEnabled(false);
  }

  // Whether training runs is asked once, here; the step itself is checked at each press.
  if (host.training())
    trainingPresses_ = clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event& e) { clickScreenInTraining(e); });
  checkForWaitingCup();
}

// Sets visibility only, from the upgrades held at the time of the call, so it has to run again for
// a later purchase to show.
void MixScreen::initStationUpgrades() {
  if (destroyed_) return;
  const bool chunky = host.hasBonus("chunkyalarm");
  const bool medium = host.hasBonus("mediumalarm");
  const bool smooth = host.hasBonus("smoothalarm");
  for (int n = 1; n <= BLENDERS; ++n) {
    auto b = blender(n);
    b->child("timer_chunky")->setVisible(chunky);
    b->child("timer_medium")->setVisible(medium);
    b->child("timer_smooth")->setVisible(smooth);
    const bool booster = host.hasBonus("booster" + std::to_string(n));
    for (const char* name : {"boostmeter", "boost_btn", "boost_burnout", "boost_needle"})
      b->child(name)->setVisible(booster);
  }
}

void MixScreen::restoreSoundAfterAd() {
  if (destroyed_) return;
  stopChannel(blenderBoostSound, "boost");
  blenderBoostSound = host.playSound("blender_boosting.wav", true, 0);
}

// ------------------------------------------------------------------ showing

void MixScreen::activateScreen() {
  if (destroyed_) return;
  // The clip is added only when it is not already on this stage, so activating twice does not add
  // it again.
  if (auto stage = host.gameStage(); stage && clip->parent() != stage.get()) stage->addChild(clip);
  host.hideTimerAlerts();
  host.switchMusic("grill");
  checkForWaitingCup();
  isActive = true;
  // The hint comes back on each activation while any booster is owned, until the first accepted
  // press marks "boost" as trained.
  if (!host.hasTrained("boost")) {
    for (int n = 1; n <= BLENDERS; ++n) {
      if (host.hasBonus("booster" + std::to_string(n))) {
        host.showContextTraining("boost");
        break;
      }
    }
  }
  host.runGarbageCollection();
}

// The clip leaves the stage but stays owned, so updateScreen can go on moving its meters while
// another station is shown. Clearing isActive makes the running sounds drop to volume 0.1 there.
void MixScreen::deactivateScreen() {
  if (clip) takeOff(clip);
  isActive = false;
}

void MixScreen::clickScreenInTraining(rt::Event& e) {
  if (!host.isTraining(14)) return;
  // A press on the cup warns on its own ("waitmove"); the station's warning
  // would only cover it.
  for (auto* obj = dynamic_cast<rt::DisplayObject*>(e.target); obj; obj = obj->parent()) {
    for (int n = 1; n <= BLENDERS; ++n)
      if (obj == blender(n)->child("cupholder").get()) return;
    if (obj == clip->child("backholder").get() || obj == clip->child("topholder").get()) return;
  }
  host.showTrainingWarning("waitmix");
}

// ------------------------------------------------------------------ places

std::shared_ptr<rt::Container> MixScreen::backholder() {
  // The clip is null after destroy(), so this lookup and the ones below answer null or do nothing
  // instead of failing.
  return clip ? clip->childAs<rt::Container>("backholder") : nullptr;
}
std::shared_ptr<rt::Container> MixScreen::topholder() {
  return clip ? clip->childAs<rt::Container>("topholder") : nullptr;
}
std::shared_ptr<rt::DisplayObject> MixScreen::blenderClip(int n) {
  return blender(n);
}
std::shared_ptr<rt::Container> MixScreen::blenderCupholder(int n) {
  auto b = blender(n);
  return b ? b->childAs<rt::Container>("cupholder") : nullptr;
}
std::shared_ptr<rt::DisplayObject> MixScreen::nextTrack() {
  return clip ? clip->child("next_track") : nullptr;
}
std::shared_ptr<rt::DisplayObject> MixScreen::waitTrack() {
  return clip ? clip->child("wait_track") : nullptr;
}
std::shared_ptr<rt::DisplayObject> MixScreen::trashTrack() {
  return clip ? clip->child("trash_track") : nullptr;
}
void MixScreen::launchNextCoaster() {
  if (clip) clip->childAs<rt::MovieClip>("next_coaster")->gotoAndPlay("launch");
}
void MixScreen::launchTrashCoaster() {
  if (clip) clip->childAs<rt::MovieClip>("trash_coaster")->gotoAndPlay("launch");
}

// ------------------------------------------------------------------ queue and waiting spot

void MixScreen::forgetEverywhere(const Cup& cup) {
  // Each call removes one entry, so the loop runs until the cup is gone from the list. Blenders
  // are not searched here.
  while (removeFirstRef(waitingCups, &cup)) {
  }
  while (removeFirstRef(cupsInMotion, &cup)) {
  }
  if (refersTo(newestWaitingCup, &cup)) newestWaitingCup.reset();
}

// A cup already queued keeps its place; a second call does not move it to the back.
void MixScreen::addToWaitingCups(Cup& cup) {
  if (destroyed_ || containsRef(waitingCups, &cup)) return;
  waitingCups.push_back(cup.weak_from_this());
}

Cup* MixScreen::waitingSpotCup() const {
  auto cup = newestWaitingCup.lock();
  return cup && !cup->isDestroyed() ? cup.get() : nullptr;
}

// Changes the record only: the cup is not moved here, and a cup that held the spot before is not
// put back in the queue. Null empties the spot.
void MixScreen::setWaitingSpotCup(Cup* cup) {
  if (!cup) {
    newestWaitingCup.reset();
    return;
  }
  forgetEverywhere(*cup);
  newestWaitingCup = cup->weak_from_this();
}

// The cup is first taken out of the queue, the spot and the outgoing list, so it cannot end up in
// two of them.
void MixScreen::putFirstInQueue(Cup& cup) {
  forgetEverywhere(cup);
  waitingCups.insert(waitingCups.begin(), cup.weak_from_this());
}

// Entries whose cup is gone or destroyed are discarded on the way to the first live one. If none
// is left, the spot stays empty.
void MixScreen::checkForWaitingCup() {
  if (destroyed_ || waitingSpotCup()) return;
  while (!waitingCups.empty()) {
    std::shared_ptr<Cup> first = waitingCups.front().lock();
    waitingCups.erase(waitingCups.begin());
    if (!first || first->isDestroyed()) continue;
    // The spot is taken before the cup starts to move, so a call back into this method during the
    // move finds it occupied and does not bring in a second cup.
    newestWaitingCup = first;
    first->moveToMixStation();
    return;
  }
}

// ------------------------------------------------------------------ blenders

Cup* MixScreen::cupOnBlender(int n) const {
  if (!valid(n)) return nullptr;
  auto cup = blenders[at(n)].lock();
  return cup && !cup->isDestroyed() ? cup.get() : nullptr;
}

// Clears the cup from its former blender first, so it stands on one at most. Whether n is occupied
// is not tested; a cup already recorded there would be replaced, so ask isBlenderFree beforehand.
void MixScreen::putCupOnBlender(Cup& cup, int n) {
  if (!valid(n) || destroyed_) return;
  removeCupFromBlender(cup);
  blenders[at(n)] = cup.weak_from_this();
  auto beater = part(n, "beater");
  // From its first frame the beater plays its rise; from any other frame it jumps straight to the
  // raised pose.
  if (beater->currentFrame() == 1)
    beater->gotoAndPlay("raise");
  else
    beater->gotoAndStop("up");
}

void MixScreen::removeCupFromBlender(Cup& cup) {
  for (auto& ref : blenders)
    if (refersTo(ref, &cup)) ref.reset();
}

// A blender holding the given cup counts as free for that cup, so it can be set back where it came
// from. With a null cup only an empty blender is free.
bool MixScreen::isBlenderFree(int n, const Cup* cup) const {
  if (!valid(n)) return false;
  Cup* on = cupOnBlender(n);
  return !on || on == cup;
}

int MixScreen::getBlendersInUse() const {
  int used = 0;
  for (int n = 1; n <= BLENDERS; ++n)
    if (cupOnBlender(n)) ++used;
  return used;
}

void MixScreen::turnOnBlender(int n, const std::string& size) {
  if (!valid(n) || destroyed_) return;
  part(n, "cupback")->gotoAndStop(size == "small" || size == "medium" || size == "large" ? size : "none");
  // A burnt-out blender shows the cup's back but does not start; restoreBlender calls this again
  // after cooling.
  if (!blendersBurnout[at(n)]) {
    part(n, "beater")->gotoAndPlay("drop");
    part(n, "beater.inside")->play();
    blendersRunning[at(n)] = true;
    // Ends a loop still held for this blender, which would otherwise play on with no channel left
    // to stop it.
    stopChannel(blenderSounds[at(n)], "blender");
    blenderSounds[at(n)] = host.playSound("blender_running.wav", true, 1);
    host.playSound("blender_beater_move.wav", false, -1);
  }
  host.finishTrainingStep(13);
}

// A burnout leaves the cup's back and the chosen alarm in place, since the cup stays on the
// blender. A plain stop clears both. On a blender already burnt out, a plain stop skips the
// beater's rise and the stop sound, which burnoutBlender has dealt with.
void MixScreen::turnOffBlender(int n, bool burnout) {
  if (!valid(n) || destroyed_) return;
  const bool burntOut = blendersBurnout[at(n)];
  if (burnout) {
    part(n, "beater")->gotoAndPlay("raise");
  } else {
    part(n, "cupback")->gotoAndStop("none");
    if (!burntOut) part(n, "beater")->gotoAndPlay("raise");
    setTimer("none", n);
  }
  stopChannel(blenderSounds[at(n)], "blender");
  if (!burntOut) host.playSound("blender_stop.wav", false, -1);
  if (burnout && blenderBoostSound) blenderBoostSound->setVolume(0);
  part(n, "beater.inside")->stop();
  resetMeter(n);
  blendersRunning[at(n)] = false;
}

// Stages advance only from their own starting frame, so the meter has to return to its start
// before the next cup can run through them.
void MixScreen::resetMeter(int n) {
  auto bar = part(n, "mixer_top.bar_meter");
  auto swirl = part(n, "mixer_top.bar_swirl");
  bar->setX(blendMeterX);
  swirl->setPosition(blendMeterX, blendMeterSwirlY);
  bar->gotoAndStop("start");
  swirl->gotoAndStop("start");
}

void MixScreen::rolloverBlender(int n, const Cup* cup) {
  if (!valid(n) || destroyed_ || !isBlenderFree(n, cup)) return;
  auto beater = part(n, "beater");
  const int frame = beater->currentFrame();
  const int last = beater->totalFrames();
  // Frames 2 to 7 are left to play on, so repeated rollover calls do not restart the rise.
  if (frame != 1 && frame <= 7) return;
  if (frame == 1 || frame == last)
    beater->gotoAndPlay("raise");
  else
    beater->gotoAndPlay(std::max(8, last - frame));
}

void MixScreen::rolloutBlender(int n, const Cup* cup) {
  if (!valid(n) || destroyed_ || !isBlenderFree(n, cup)) return;
  auto beater = part(n, "beater");
  const int frame = beater->currentFrame();
  // Turns a started rise around by jumping to the mirrored frame, never below 8. In a clip of 14
  // frames, frame 4 would continue at 10 and frame 7 at 8.
  if (frame >= 2 && frame <= 7) beater->gotoAndPlay(std::max(8, beater->totalFrames() - frame));
}

// ------------------------------------------------------------------ cups on their way out

void MixScreen::addToCupsInMotion(Cup& cup) {
  if (destroyed_) return;
  if (!containsRef(cupsInMotion, &cup)) cupsInMotion.push_back(cup.weak_from_this());
  removeCupFromBlender(cup);
  // The cup must be out of the queue before checkForWaitingCup runs below, or it could be chosen
  // again for the spot it is leaving.
  while (removeFirstRef(waitingCups, &cup)) {
  }
  if (refersTo(newestWaitingCup, &cup)) {
    newestWaitingCup.reset();
    checkForWaitingCup();
  }
}

void MixScreen::removeCupInMotion(Cup& cup) {
  removeFirstRef(cupsInMotion, &cup);
}

// ------------------------------------------------------------------ alarms

void MixScreen::clickTimer(const std::string& kind, int n) {
  setTimer(kind, n);
}

// Only one kind can be set per blender: the matching button goes on and the others off, so "none"
// turns off all three. Clearing ringing_ lets updateBlender ring for the new choice.
void MixScreen::setTimer(const std::string& kind, int n) {
  if (!valid(n) || destroyed_) return;
  for (const char* each : ALARM_KINDS) {
    auto button = part(n, (std::string("timer_") + each).c_str());
    auto bell = button->childAs<rt::MovieClip>("bell");
    if (kind == each) {
      button->gotoAndStop("on");
      bell->gotoAndPlay("set");
    } else {
      button->gotoAndStop("off");
      bell->gotoAndStop("off");
    }
  }
  blenderTimersSet[at(n)] = kind;
  ringing_[at(n)] = false;
  stopChannel(alarmSounds[at(n)], "alarm");
  // "none" makes no sound because turnOffBlender also uses it, without any press on an alarm.
  if (kind != "none") host.playSound("grabtopping.wav", false, -1);
}

void MixScreen::soundAlarm(int n) {
  if (!valid(n) || destroyed_) return;
  const std::string& kind = blenderTimersSet[at(n)];
  if (kind != "none") part(n, ("timer_" + kind + ".bell").c_str())->gotoAndPlay("on");
  host.showTimerAlert(n);
  // Set even if the sound could not play; updateBlender relies on it to start the alarm once and
  // not again in each frame.
  ringing_[at(n)] = true;
  stopChannel(alarmSounds[at(n)], "alarm");
  alarmSounds[at(n)] = host.playSound("timeralarm.wav", true, 0.5);
}

bool MixScreen::isAlarmRinging(int n) const {
  return valid(n) && ringing_[at(n)];
}

// ------------------------------------------------------------------ booster and burnout

void MixScreen::pressBlenderBoost(int n) {
  if (destroyed_) return;
  // A press on a blender that is idle or burnt out gets only a sound; no heat, hint or listener
  // changes.
  if (!valid(n) || !blendersRunning[at(n)] || blendersBurnout[at(n)]) {
    host.playSound("blender_stop.wav", false, -1);
    return;
  }
  whichBlenderBoosting = n;
  // Listening on the game's dispatcher catches a release away from the button. The active() test
  // keeps a second press from adding another listener.
  if (rt::EventDispatcher* releases = host.pointerReleases(); releases && !boostRelease_.active())
    boostRelease_ = releases->listen(rt::EventType::POINTER_UP, [this](rt::Event&) { releaseBlenderBoost(); });
  if (blenderBoostSound) blenderBoostSound->setVolume(1);
  host.playSound("press_machine_button.wav", false, -1);
  host.setTrained("boost");
  if (host.contextHint() == "boost") host.removeContextTraining();
}

// The held state is cleared before the destroyed_ test, so it is reset even when no sound may be
// played any more.
void MixScreen::releaseBlenderBoost() {
  boostRelease_.remove();
  whichBlenderBoosting = 0;
  if (destroyed_) return;
  if (blenderBoostSound) blenderBoostSound->setVolume(0);
  host.playSound("release_button.wav", false, -1);
}

void MixScreen::burnoutBlender(int n) {
  if (!valid(n) || destroyed_) return;
  // Set before turnOffBlender is called at the end, which reads this flag to leave out the normal
  // stop sound.
  blendersBurnout[at(n)] = true;
  // Letting go of the booster is what allows cooling, as updateBlender does not cool the blender
  // being boosted.
  if (whichBlenderBoosting == n) {
    whichBlenderBoosting = 0;
    boostRelease_.remove();
  }
  host.playSound("blender_burnout.wav", false, -1);
  auto smoke = part(n, "smokeMC");
  smoke->setVisible(true);
  smoke->gotoAndPlay(1);
  part(n, "boostmeter.flasher")->setVisible(true);
  blender(n)->child("boost_btn")->setVisible(false);
  blender(n)->child("mixer_top.bar_overheat")->setVisible(true);
  blender(n)->child("mixer_top.bar_swirl")->setVisible(false);
  turnOffBlender(n, true);
}

void MixScreen::restoreBlender(int n) {
  if (!valid(n) || destroyed_) return;
  // Must be cleared before turnOnBlender below, which would otherwise only show the cup's back.
  blendersBurnout[at(n)] = false;
  part(n, "boostmeter.flasher")->setVisible(false);
  blender(n)->child("boost_btn")->setVisible(host.hasBonus("booster" + std::to_string(n)));
  blender(n)->child("mixer_top.bar_overheat")->setVisible(false);
  blender(n)->child("mixer_top.bar_swirl")->setVisible(true);
  // Only a cup standing on the blender starts it again; one in the player's
  // hand or on its way here starts it when it lands.
  Cup* cup = cupOnBlender(n);
  if (cup && cup->isBlending && !cup->isDragging) turnOnBlender(n, cup->size);
}

// ------------------------------------------------------------------ the per-frame update

void MixScreen::updateScreen() {
  if (destroyed_) return;
  // The number is copied because burnoutBlender sets whichBlenderBoosting to 0 while b is still in
  // use.
  if (const int b = whichBlenderBoosting; valid(b)) {
    double& heat = blendersBoostTime[at(b)];
    // At 1 per frame a cold blender reaches the limit of 100 after 100 held frames. In training
    // the heat just stays at 100 and the boost goes on.
    heat += boostAddedPerFrame;
    if (heat >= boostMax) {
      heat = boostMax;
      if (!host.training()) burnoutBlender(b);
    }
  }
  for (int n = 1; n <= BLENDERS; ++n) updateBlender(n);
}

void MixScreen::updateBlender(int n) {
  const size_t i = at(n);
  Cup* cup = cupOnBlender(n);
  if (blendersRunning[i] && cup) {
    const double speed = n == whichBlenderBoosting ? 2 : host.currentDay() == 1 ? 4 : 1;
    cup->updateCupBlending(speed);
    // Capped at 1, so an overdone cup holds the bar at 7 + 80 = 87 instead of pushing it further.
    const double p = std::min(1.0, cup->totalTimeBlended / Cup::TOTAL_TIME_BLENDING);

    auto bar = part(n, "mixer_top.bar_meter");
    auto swirl = part(n, "mixer_top.bar_swirl");
    const double x = blendMeterX + blendMeterWidth * p;
    bar->setX(x);
    swirl->setX(x);
    // The swirl sinks 7 units over the first quarter, stays level, and rises again over the last:
    // at p = 0.1 it is at 152 + 7 * 0.4 = 154.8, at p = 0.8 at 159 - 7 * 0.2 = 157.6.
    if (p <= 0.25)
      swirl->setY(blendMeterSwirlY + blendMeterSwirlHeight * (p / 0.25));
    else if (p > 0.75)
      swirl->setY(blendMeterSwirlY + blendMeterSwirlHeight - blendMeterSwirlHeight * ((p - 0.75) / 0.25));
    else
      swirl->setY(blendMeterSwirlY + blendMeterSwirlHeight);
    swirl->setRotation(swirl->rotation() + 5);

    for (const MeterStage& stage : METER_STAGES) {
      if (p >= stage.share && bar->currentFrame() == stage.fromFrame) {
        bar->gotoAndPlay(stage.label);
        swirl->gotoAndPlay(stage.label);
        break;
      }
    }

    if (!ringing_[i]) {
      for (const AlarmStage& alarm : ALARM_STAGES) {
        // Tests "at or past" the share, not equality, because one frame's blend time can step over
        // it.
        if (p >= alarm.share && blenderTimersSet[i] == alarm.kind) {
          soundAlarm(n);
          break;
        }
      }
    }

    if (blenderSounds[i]) {
      const bool pending = host.menuRequestPending();
      const double target = pending ? 0 : 1;
      double level = blenderVolume;
      if (level < target)
        level = std::min(target, level + 0.01);
      else if (level > target)
        level = std::max(target, level - 0.01);
      // While another station is shown the sound is held at 0.1 and the shared fade level is not
      // stored, so the fade resumes where it was on return.
      if (!isActive) {
        blenderSounds[i]->setVolume(pending ? 0 : 0.1);
      } else {
        blenderVolume = level;
        blenderSounds[i]->setVolume(pending ? 0 : level);
      }
    }
  }

  // Stands outside the cup block, so a blender also cools when it is empty or stopped. From 100 at
  // 0.05 per frame this takes about 2000 frames, and the burnout ends only when the heat falls
  // below 0.
  if (n != whichBlenderBoosting) {
    double& heat = blendersBoostTime[i];
    heat -= boostCooldownPerFrame;
    if (heat < 0) {
      heat = 0;
      if (blendersBurnout[i]) restoreBlender(n);
    }
  }

  // Heat 50 of 100 turns the needle to 80 degrees, half of its range.
  blender(n)->child("boost_needle")->setRotation(blendersBoostTime[i] / boostMax * maxNeedleRotation);

  auto smoke = part(n, "smokeMC");
  // While burnt out, the smoke jumps back to its loop at frame 71. Once the blender has cooled it
  // plays on to its last frame and is hidden there, so it fades out instead of vanishing.
  if (smoke->currentFrame() == checkBurnoutFrame && blendersBurnout[i]) {
    smoke->gotoAndPlay("loopframe");
  } else if (smoke->currentFrame() == smoke->totalFrames()) {
    if (blendersBurnout[i]) {
      smoke->gotoAndPlay(1);
    } else {
      smoke->gotoAndStop(1);
      smoke->setVisible(false);
    }
  }
}

// Channels are muted, not stopped. The next updateBlender of a running blender with a cup sets the
// volume again, keeping it at 0 while the menu request is pending.
void MixScreen::quietSoundWhenPaused() {
  for (auto& channel : blenderSounds)
    if (channel) channel->setVolume(0);
}

// ------------------------------------------------------------------ removal

void MixScreen::stopSounds() {
  for (auto& channel : blenderSounds) stopChannel(channel, "blender");
  for (auto& channel : alarmSounds) stopChannel(channel, "alarm");
  stopChannel(blenderBoostSound, "boost");
}

void MixScreen::destroy() {
  if (destroyed_) return;
  trainingPresses_.remove();
  boostRelease_.remove();
  whichBlenderBoosting = 0;
  stopSounds();
  // Every cup the station holds goes with it.
  std::vector<std::shared_ptr<Cup>> held;
  // Locking keeps each cup alive until the loop below is done, and the search keeps a cup recorded
  // in two places from being destroyed twice.
  auto keep = [&](const CupRef& ref) {
    if (auto cup = ref.lock(); cup && std::find(held.begin(), held.end(), cup) == held.end()) held.push_back(cup);
  };
  for (const auto& ref : blenders) keep(ref);
  for (const auto& ref : waitingCups) keep(ref);
  keep(newestWaitingCup);
  for (const auto& ref : cupsInMotion) keep(ref);
  // Set after the cups are collected but before they are destroyed, so calls they make back into
  // the station meet the guard instead of changing its lists or starting sounds.
  destroyed_ = true;
  for (auto& ref : blenders) ref.reset();
  waitingCups.clear();
  newestWaitingCup.reset();
  cupsInMotion.clear();
  for (auto& cup : held) cup->destroy();
  buttonListeners_.removeAll();
  takeOff(clip);
  clip.reset();
  for (auto& b : blenderClips_) b.reset();
  blendersRunning.fill(false);
  ringing_.fill(false);
  isActive = false;
}

}  // namespace slush

// The mix station, the second of the three kitchen stations. Every cup that
// leaves the build station joins its queue, is shown at the single waiting
// spot and is dragged by the player onto one of four blenders. A blender
// with a cup on it adds blend time to that cup in every frame of the shift,
// shown or not, until the cup is dragged off again: onto the track to the
// topping station, back to the waiting spot, onto another blender or into
// the trash chute. Each blender shows the cup's blend on a meter with four
// stages (chunky, regular, smooth, overdone at 25, 50, 75 and 100 %).
//
// Shop upgrades add alarm bells that ring when a blender's cup reaches the
// chosen stage, and a booster per blender that doubles the speed while held
// but heats the blender: at full heat it burns out and stays out of use
// until it has cooled (2000 frames). Day one blends at four times the
// speed, and its training never burns a blender out.
//
// The station holds its cups by weak reference (the shift's cup registry
// owns them); a cup is in at most one of the queue, the waiting spot and
// the list of cups on their way out, and a cup on its way out is on no
// blender. The cup drives its own moves and drag (models/Cup) and reports
// through the MixDock side of this class.
//
// One per shift; it follows the station protocol (activateScreen,
// deactivateScreen, updateScreen every frame shown or not,
// initStationUpgrades, restoreSoundAfterAd, destroy).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "models/CupDocks.h"
#include "models/CupRegistry.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/sound.h"

namespace slush {

class GameModule;
class MixHost;

class MixScreen : public MixDock {
  // The game module's side of the station, when made with the game module.
  std::unique_ptr<MixHost> ownedHost_;

 public:
  static constexpr const char* SYMBOL = "mixScreenMC";
  static constexpr int BLENDERS = 4;

  // The game module's mix station.
  explicit MixScreen(GameModule* gameObj);
  // A mix station over any game (tests).
  explicit MixScreen(MixHost& host);
  ~MixScreen() override;
  MixScreen(const MixScreen&) = delete;
  MixScreen& operator=(const MixScreen&) = delete;

  // --- the station protocol
  void activateScreen();
  void deactivateScreen();
  void updateScreen();
  // Alarm bells and boosters by the profile's upgrades.
  void initStationUpgrades();
  // A new silent boost loop in place of the old one.
  void restoreSoundAfterAd();
  // The four running sounds to volume 0 (the menu is about to open).
  void quietSoundWhenPaused();
  // Safe to call twice.
  void destroy();

  // --- MixDock: where cups go
  double waitingTargetX() const override { return 52; }
  double waitingTargetY() const override { return 329; }
  double waitingTargetOffscreenX() const override { return -72; }
  double trashTargetX() const override { return 159; }
  double trashTargetY() const override { return 396; }
  double trashTargetOffscreenX() const override { return -72; }
  double nextTargetX() const override { return 430; }
  double nextTargetY() const override { return 396; }
  double nextTargetOffscreenX() const override { return 730; }
  std::shared_ptr<rt::Container> backholder() override;
  std::shared_ptr<rt::Container> topholder() override;
  std::shared_ptr<rt::DisplayObject> blenderClip(int n) override;
  std::shared_ptr<rt::Container> blenderCupholder(int n) override;
  std::shared_ptr<rt::DisplayObject> nextTrack() override;
  std::shared_ptr<rt::DisplayObject> waitTrack() override;
  std::shared_ptr<rt::DisplayObject> trashTrack() override;
  void launchNextCoaster() override;
  void launchTrashCoaster() override;

  // --- MixDock: the queue and the waiting spot
  // Appends an arrived cup to the queue; it is shown only by
  // checkForWaitingCup.
  void addToWaitingCups(Cup& cup) override;
  Cup* waitingSpotCup() const override;
  void setWaitingSpotCup(Cup* cup) override;
  void putFirstInQueue(Cup& cup) override;
  // Slides the first queued cup in when the waiting spot is empty.
  void checkForWaitingCup() override;

  // --- MixDock: blenders (numbers 1 to 4; others are ignored)
  void putCupOnBlender(Cup& cup, int n) override;
  void removeCupFromBlender(Cup& cup) override;
  bool isBlenderFree(int n, const Cup* cup) const override;
  // Blenders with a cup bound for them, standing on them (burnt out too) or
  // being dragged off them.
  int getBlendersInUse() const override;
  void turnOnBlender(int n, const std::string& size) override;
  // A plain stop (the cup was picked up).
  void turnOffBlender(int n) override { turnOffBlender(n, false); }
  void turnOffBlender(int n, bool burnout);
  void rolloverBlender(int n, const Cup* cup) override;
  void rolloutBlender(int n, const Cup* cup) override;

  // --- MixDock: cups on their way out
  void addToCupsInMotion(Cup& cup) override;
  void removeCupInMotion(Cup& cup) override;

  // --- alarms, booster and burnout
  // Sets blender n's alarm ("none", "chunky", "medium", "smooth"); the
  // ringing alarm of that blender stops.
  void setTimer(const std::string& kind, int n);
  void soundAlarm(int n);
  void pressBlenderBoost(int n);
  void releaseBlenderBoost();
  void burnoutBlender(int n);
  void restoreBlender(int n);
  // Whether blender n's alarm rings (kept per blender, whatever the audio).
  bool isAlarmRinging(int n) const;

  // The cup of blender n, or null.
  Cup* cupOnBlender(int n) const;

  // --- fixed values
  static constexpr double boostAddedPerFrame = 1;
  static constexpr double boostCooldownPerFrame = 0.05;
  static constexpr double boostMax = 100;
  static constexpr double maxNeedleRotation = 160;
  static constexpr double blendMeterX = 7;
  static constexpr double blendMeterWidth = 80;
  static constexpr double blendMeterSwirlY = 152;
  static constexpr double blendMeterSwirlHeight = 7;
  static constexpr int meterStartFrame = 1, meterChunkyFrame = 10, meterMediumFrame = 20, meterSmoothFrame = 30,
                       meterOverdoneFrame = 40;
  static constexpr int checkBurnoutFrame = 71;

  MixHost& host;
  std::shared_ptr<rt::MovieClip> clip;
  bool isActive = false;
  std::array<CupRef, BLENDERS> blenders;
  std::array<bool, BLENDERS> blendersRunning{};
  std::array<bool, BLENDERS> blendersBurnout{};
  std::array<double, BLENDERS> blendersBoostTime{};
  std::array<std::string, BLENDERS> blenderTimersSet{"none", "none", "none", "none"};
  int whichBlenderBoosting = 0;
  std::vector<CupRef> waitingCups;
  CupRef newestWaitingCup;
  std::vector<CupRef> cupsInMotion;
  std::array<rt::SoundChannelPtr, BLENDERS> blenderSounds;
  std::array<rt::SoundChannelPtr, BLENDERS> alarmSounds;
  rt::SoundChannelPtr blenderBoostSound;
  // The shared fade level of the running sounds while the station is shown.
  double blenderVolume = 0;

 private:
  void setupScreen();
  void clickScreenInTraining(rt::Event& e);
  void stopSounds();
  void updateBlender(int n);
  void resetMeter(int n);
  // Blender n's clip (n from 1 to 4) and its parts.
  std::shared_ptr<rt::MovieClip> blender(int n) const;
  std::shared_ptr<rt::MovieClip> part(int n, const char* path) const;
  // A press on blender n's alarm button of that kind.
  void clickTimer(const std::string& kind, int n);
  void forgetEverywhere(const Cup& cup);
  static bool valid(int n) { return n >= 1 && n <= BLENDERS; }
  static size_t at(int n) { return static_cast<size_t>(n - 1); }

  std::array<std::shared_ptr<rt::MovieClip>, BLENDERS> blenderClips_;
  rt::ListenerBag buttonListeners_;
  rt::ListenerHandle trainingPresses_;
  rt::ListenerHandle boostRelease_;
  std::array<bool, BLENDERS> ringing_{};
  bool destroyed_ = false;
};

}  // namespace slush

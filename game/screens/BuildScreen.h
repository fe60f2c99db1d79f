// The build station, the first kitchen station an order passes. The player
// picks a cup size (or, in training and while neither small nor large is
// unlocked, is handed a medium cup), and three machines come down over the
// cup one after the other: the ice cream machine, the mix-in machine and
// the syrup machine. Each has a meter whose needle sweeps from side to side
// and slows down as it runs; where the needle stands at the press sets how
// much is poured, and a press near the centre pays a meter award into the
// day's tips (at most one per customer of the day and machine). When the
// syrup's squirt has landed the cup slides out to the right and joins the
// mix station's queue. The trash button throws the cup away and starts
// over (refused during training).
//
// The machines are chained through the pours: the ice cream stream's end
// raises the ice cream machine, which drops the mix-in machine; a settled
// mix-in raises that machine, which drops the syrup machine; a landed
// squirt sends the cup on. The pours run on their own per-frame steps (also
// while the station is hidden or the game is paused); the needle, the
// automatic pour and two training checks run in updateScreen, only while
// the station is shown.
//
// One per shift: the day's set-up makes it, the day's removal destroys it.
// It follows the station protocol (activateScreen, deactivateScreen,
// updateScreen every main-loop frame, initStationUpgrades,
// restoreSoundAfterAd, destroy). The shift's cup registry owns the cups;
// the station holds references.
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

class BuildHost;
class Cup;
class GameModule;

class BuildScreen : public BuildDock {
  // The game module's side of the station, when made with the game module.
  std::unique_ptr<BuildHost> ownedHost_;

 public:
  static constexpr const char* SYMBOL = "buildScreenMC";
  // The cup's spot on the station, the x a finished or trashed cup slides
  // to, and where the pours start (y) and the mix-ins fall from (x).
  static constexpr double CUP_X = 242, CUP_Y = 400, OFFSCREEN_X = 710;
  static constexpr double POUR_Y = 190;
  // The forced medium cup is made this far above the spot.
  static constexpr double FORCED_CUP_DROP = 80;

  // The mix-in buttons, and the syrup buttons with each syrup's spout x.
  static const std::array<const char*, 16> toppingTypes;
  static const std::array<const char*, 12> syrupTypes;
  static const std::array<double, 12> syrupX;

  // The game module's build station.
  explicit BuildScreen(GameModule* gameObj);
  // A build station over any game (tests).
  explicit BuildScreen(BuildHost& host);
  ~BuildScreen() override;
  BuildScreen(const BuildScreen&) = delete;
  BuildScreen& operator=(const BuildScreen&) = delete;

  // --- the station protocol
  void activateScreen();
  void deactivateScreen();
  // The needle, the automatic pour and the training checks (while shown).
  void updateScreen();
  // "autopour": the fill button is hidden and the fill happens by itself.
  void initStationUpgrades();
  // Starts the pour loop again, looping at volume 0.
  void restoreSoundAfterAd();
  // Destroys the station's cups, stops its sounds, takes the clip down and
  // removes every handler; safe to call twice.
  void destroy();

  // --- the cup's side (BuildDock)
  double cupX() const override { return CUP_X; }
  double cupY() const override { return CUP_Y; }
  double offscreenX() const override { return OFFSCREEN_X; }
  bool isCurrentCup(const Cup& cup) const override;
  void cupIsReady(Cup& cup) override;
  void cupLeftStation(Cup& cup) override;
  void removeCupInMotion(Cup& cup) override;
  // The pours' end calls.
  void raiseIceCreamMachine() override { raiseIceCreamMachine(false); }
  void raiseToppingMachine() override { raiseToppingMachine(false); }
  void finishCup() override;
  void raiseSauceMachine() override;

  // --- the player's presses
  // A cup button, by its size id.
  void clickChooseCup(const std::string& size);
  // The ice cream machine's fill button.
  void pressMachineButton();
  void clickToppingButton(const std::string& id);
  void rolloverToppingButton(const std::string& id);
  void rolloutToppingButton(const std::string& id);
  void pressToppingMachineButton();
  void clickSauceButton(const std::string& id);
  void rolloverSauceButton(const std::string& id);
  void rolloutSauceButton(const std::string& id);
  void pressSauceMachineButton();
  void clickTrash();

  // --- the station's steps
  // Raises every machine (none drops the next), with `reset` puts them idle
  // at once, then offers the cup choice or makes the forced medium cup.
  void showCupChoices(bool reset = false);
  void createNewCup(const std::string& size, double x, double y);
  void dropIceCreamMachine();
  void raiseIceCreamMachine(bool cancelNextMachine);
  void dropToppingMachine();
  void raiseToppingMachine(bool cancelNextMachine);
  void dropSauceMachine();
  void resetToppingButtons();
  void resetSyrupButtons();
  // The meter award of a pour press with that meter value (0 to 1).
  void getMeterEffect(double value);
  // Keeps a trashed cup until it has slid off; it is no longer current.
  void addToCupsInMotion(Cup& cup);

  // The cup on the station, or null.
  std::shared_ptr<Cup> currentCup() const { return currentCup_.lock(); }
  // The trashed cups still sliding off.
  const std::vector<CupRef>& cupsInMotion() const { return cupsInMotion_; }

  BuildHost& host;
  std::shared_ptr<rt::MovieClip> clip;
  bool isActive = false;
  bool meterRunningIceCream = false;
  bool meterRunningTopping = false;
  bool meterRunningSauce = false;
  double meterRange = 120;
  double meterMaxSpeed = 10;
  double meterMinSpeed = 2;
  double meterSpeedFrameDecay = 10;
  double meterSpeedFrameTimer = 0;
  double meterCurrentSpeed = 10;
  double meterDirection = 1;
  double meterRunTime = 0;
  double meterEffectRange = 0.05;
  std::string selectedTopping = "none";
  std::string selectedSyrup = "none";
  rt::SoundChannelPtr iceCreamSound;
  rt::SoundChannelPtr iceCreamSound2;
  bool useAutoPour = false;

  // The parts of the station's clip the code drives.
  std::shared_ptr<rt::MovieClip> machine, toppingMachine, sauceMachine, cups, starburst;
  std::shared_ptr<rt::Container> cupholder;
  std::shared_ptr<rt::DisplayObject> trashButton, fillButton;
  std::shared_ptr<rt::DisplayObject> needleIceCream, needleTopping, needleSauce;

 private:
  void setupScreen();
  // The meter restarts: full speed, to the right, its needle at 0.
  void resetMeter(rt::DisplayObject& needle);
  // The machine's ingredient button of that id (null when the art lacks it).
  std::shared_ptr<rt::MovieClip> ingredientButton(rt::MovieClip& machineClip, const std::string& id) const;
  void resetButtons(rt::MovieClip& machineClip, const std::string* ids, size_t count);
  // Shows the chosen button's ring and dims the others.
  void hiliteButton(rt::MovieClip& machineClip, const std::string* ids, size_t count, const std::string& chosen);
  void rollButton(rt::MovieClip& machineClip, const std::string& id, const char* label);
  // Opens the machine's shutter and shows its pour button after a choice.
  void openMachine(rt::MovieClip& machineClip);
  void listenPress(const std::shared_ptr<rt::DisplayObject>& target, std::function<void()> handler);
  void play(const char* sound);
  std::vector<std::string> mixinIds_, syrupIds_;
  CupRef currentCup_;
  std::vector<CupRef> cupsInMotion_;
  rt::ListenerBag listeners_;
  bool destroyed_ = false;
};

}  // namespace slush

/*
 * Runs the build station, where a cup takes ice cream, then a mix-in, then a syrup, each poured at
 * the spot where a moving needle is stopped. Choosing or forcing a size makes the current cup, and
 * its cupIsReady call drops the first machine. updateScreen moves the needle of the running meter,
 * and a press hands its place, as a share from 0 to 1, to the cup and to getMeterEffect for the
 * award. Raising the first or second machine drops the next one while there is a current cup. The
 * three meterRunning flags decide which needle moves, which presses count and which machine earns
 * the award.
 */
#include "screens/BuildScreen.h"

#include <algorithm>
#include <exception>

#include "api/utils/Tracer.h"
#include "core/GameBuildHost.h"
#include "models/Cup.h"
#include "rt/library.h"
#include "screens/BuildHost.h"

namespace slush {

namespace {

// Does nothing for a null object or one without a parent, so it may be called again on a clip that
// is already off.
void takeOff(const std::shared_ptr<rt::DisplayObject>& obj) {
  if (!obj) return;
  if (auto parent = obj->parentShared()) parent->removeChild(*obj);
}

// Makes a clip answer presses as one button (its children take none).
void makeButton(rt::DisplayObject& obj) {
  obj.setMouseEnabled(true);
  if (auto* sprite = dynamic_cast<rt::Sprite*>(&obj)) {
    sprite->setButtonMode(true);
    sprite->setUseHandCursor(true);
  }
  if (auto* container = dynamic_cast<rt::Container*>(&obj)) container->setMouseChildren(false);
}

// These names are the keys under which the host counts the day's awards, so they must match the
// ones listed in BuildHost.
constexpr const char* MACHINE_ICECREAM = "icecream";
constexpr const char* MACHINE_MIXABLE = "mixable";
constexpr const char* MACHINE_SYRUP = "syrup";

}  // namespace

const std::array<const char*, 16> BuildScreen::toppingTypes = {
    "pbcups",        "marshmallows", "birthdaycake", "blackberries", "blueberries", "brownie",
    "cherrycordial", "cinnamonroll", "cookiedough",  "cottonpuffs",  "kiwi",        "mnms",
    "oreobits",      "peach",        "pineapple",    "strawberries"};
const std::array<const char*, 12> BuildScreen::syrupTypes = {
    "bananasyrup",  "bluemoonsyrup",     "chocosyrup",   "mintsyrup",      "neapolitansyrup", "powsiclesyrup",
    "pumpkinsyrup", "purpleburplesyrup", "rainbowsyrup", "redvelvetsyrup", "berrysyrup",      "vanillasyrup"};
// Runs parallel to syrupTypes: entry i is the pour x of syrup i, so "berrysyrup" at index 10 pours
// at 205. Reordering or extending one list means doing the same to the other.
const std::array<double, 12> BuildScreen::syrupX = {276, 252, 228, 252, 252, 228, 252, 228, 228, 276, 205, 252};

// host refers to the object ownedHost_ holds, so ownedHost_ has to be declared before host in the
// class, as members are initialised in declaration order.
BuildScreen::BuildScreen(GameModule* gameObj)
    : ownedHost_(std::make_unique<GameBuildHost>(*gameObj)), host(*ownedHost_) {
  setupScreen();
}

// The host is only borrowed here, so the caller must keep it alive as long as the screen.
BuildScreen::BuildScreen(BuildHost& buildHost) : host(buildHost) {
  setupScreen();
}

BuildScreen::~BuildScreen() {
  destroy();
}

// --- set-up --------------------------------------------------------------------------

void BuildScreen::listenPress(const std::shared_ptr<rt::DisplayObject>& target, std::function<void()> handler) {
  if (!target) return;
  // The handlers capture this. Their handles are gathered in listeners_ so that destroy can drop
  // them all before the screen goes away.
  listeners_ += target->listen(rt::EventType::POINTER_DOWN, [fn = std::move(handler)](rt::Event&) { fn(); });
}

void BuildScreen::setupScreen() {
  mixinIds_.assign(toppingTypes.begin(), toppingTypes.end());
  syrupIds_.assign(syrupTypes.begin(), syrupTypes.end());

  clip = rt::Library::global()->createClip(SYMBOL);
  machine = clip->childAs<rt::MovieClip>("machine");
  toppingMachine = clip->childAs<rt::MovieClip>("toppingmachine");
  sauceMachine = clip->childAs<rt::MovieClip>("saucemachine");
  cups = clip->childAs<rt::MovieClip>("cups");
  cupholder = clip->childAs<rt::Container>("cupholder");
  starburst = clip->childAs<rt::MovieClip>("starburst");
  trashButton = clip->child("trash_btn");
  auto bottom = machine->childAs<rt::Container>("bottom");
  fillButton = bottom->child("fill_btn");
  needleIceCream = bottom->childAs<rt::Container>("meter")->child("needle");
  auto toppingInside = toppingMachine->childAs<rt::Container>("inside");
  auto sauceInside = sauceMachine->childAs<rt::Container>("inside");
  needleTopping = toppingInside->childAs<rt::Container>("meter")->child("needle");
  needleSauce = sauceInside->childAs<rt::Container>("meter")->child("needle");

  // The fill button, the three cup buttons and the trash button.
  listenPress(fillButton, [this] { pressMachineButton(); });
  for (const char* size : {"small", "medium", "large"}) {
    auto button = cups->child(size);
    makeButton(*button);
    // The size is copied into the handler as a string, so it does not depend on the loop variable.
    listenPress(button, [this, s = std::string(size)] { clickChooseCup(s); });
  }
  listenPress(trashButton, [this] { clickTrash(); });

  // Medium is always offered; small and large once unlocked.
  for (const char* size : {"small", "large"}) {
    // A locked size loses both its button and the matching "slide_" clip.
    if (host.hasTopping(size)) continue;
    cups->child(size)->setVisible(false);
    cups->child(std::string("slide_") + size)->setVisible(false);
  }

  auto ingredientButtons = [this](rt::Container& inside, const std::vector<std::string>& ids, bool syrup) {
    for (const std::string& id : ids) {
      auto button = inside.childAs<rt::MovieClip>("icon_" + id);
      makeButton(*button);
      // Locked ingredients get their listeners too. The handlers ask hasTopping again on each
      // event, so an ingredient unlocked later works without being wired up anew.
      button->gotoAndStop(host.hasTopping(id) ? "up" : "disabled");
      button->child("hilite")->setVisible(false);
      button->child("off")->setVisible(false);
      listeners_ += button->listen(rt::EventType::ROLL_OVER, [this, id, syrup](rt::Event&) {
        syrup ? rolloverSauceButton(id) : rolloverToppingButton(id);
      });
      listeners_ += button->listen(rt::EventType::ROLL_OUT, [this, id, syrup](rt::Event&) {
        syrup ? rolloutSauceButton(id) : rolloutToppingButton(id);
      });
      listenPress(button, [this, id, syrup] { syrup ? clickSauceButton(id) : clickToppingButton(id); });
    }
  };
  ingredientButtons(*toppingInside, mixinIds_, false);
  ingredientButtons(*sauceInside, syrupIds_, true);
  listenPress(toppingInside->child("pour_btn"), [this] { pressToppingMachineButton(); });
  listenPress(sauceInside->child("pour_btn"), [this] { pressSauceMachineButton(); });
  // The pour buttons stay hidden until an ingredient is chosen, when openMachine shows them.
  toppingInside->child("pour_btn")->setVisible(false);
  sauceInside->child("pour_btn")->setVisible(false);

  // The pouring loop runs silently from the start. A pour only turns its volume up to 1 and
  // raising the machine turns it back to 0.
  iceCreamSound = host.playLoop("icecream_pour.wav", 0);

  starburst->setMouseEnabled(false);
  starburst->setMouseChildren(false);
  starburst->setVisible(false);
  // No cup yet: nothing to throw away until one is ready.
  trashButton->setVisible(false);
}

// --- entering and leaving ---------------------------------------------------------------

void BuildScreen::activateScreen() {
  if (!clip) return;
  auto stage = host.gameStage();
  if (stage && clip->parent() != stage.get()) stage->addChild(clip);
  host.switchMusic("build");
  isActive = true;
  starburst->setVisible(false);
  // Coming back with a cup in progress leaves that cup and its machines as they were. In training
  // the choice opens only during steps 4 and 5.
  if (!currentCup() && (!host.training() || host.isTraining({4, 5}))) showCupChoices();
  host.runGarbageCollection();
}

// The cup, the meters and the listeners are kept. With isActive false updateScreen returns early,
// so a running needle and its clock stand still until the screen is active again.
void BuildScreen::deactivateScreen() {
  takeOff(clip);
  isActive = false;
}

// With the upgrade there is no fill button to press; updateScreen makes the press itself once the
// machine is down.
void BuildScreen::initStationUpgrades() {
  if (!host.hasBonus("autopour")) return;
  if (fillButton) fillButton->setVisible(false);
  useAutoPour = true;
}

void BuildScreen::restoreSoundAfterAd() {
  if (iceCreamSound) iceCreamSound->stop();
  iceCreamSound = host.playLoop("icecream_pour.wav", 0);
}

// The flag makes a second call harmless, which matters because the destructor calls this again
// after an explicit teardown.
void BuildScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  listeners_.removeAll();
  // Copies: destroying a cup may come back to these lists.
  std::vector<CupRef> moving = cupsInMotion_;
  cupsInMotion_.clear();
  for (const CupRef& ref : moving)
    if (auto cup = ref.lock()) cup->destroy();
  if (auto cup = currentCup()) cup->destroy();
  currentCup_.reset();
  // Each stop has its own try block, so a failing sound is logged and the rest of the teardown,
  // including taking the clip off the stage, still happens.
  try {
    if (iceCreamSound) iceCreamSound->stop();
  } catch (const std::exception&) {
    Tracer::error("Error stopping iceCreamSound");
  }
  try {
    if (iceCreamSound2) iceCreamSound2->stop();
  } catch (const std::exception&) {
    Tracer::error("Error stopping iceCreamSound2");
  }
  iceCreamSound.reset();
  iceCreamSound2.reset();
  isActive = false;
  takeOff(clip);
}

// --- the cup's side ------------------------------------------------------------------------

bool BuildScreen::isCurrentCup(const Cup& cup) const {
  return currentCup().get() == &cup;
}

// A cup thrown away on its way in is no longer current, so its late call cannot bring the machine
// down or show the trash button.
void BuildScreen::cupIsReady(Cup& cup) {
  if (!isCurrentCup(cup)) return;
  trashButton->setVisible(true);
  dropIceCreamMachine();
}

void BuildScreen::cupLeftStation(Cup& cup) {
  if (isCurrentCup(cup)) currentCup_.reset();
}

// Moves a cup from the current slot to the list of travelling cups, adding it at most once.
// Emptying the slot is what lets createNewCup make the next cup, and the list is what lets destroy
// still reach this one.
void BuildScreen::addToCupsInMotion(Cup& cup) {
  if (!containsRef(cupsInMotion_, &cup)) cupsInMotion_.push_back(cup.weak_from_this());
  if (isCurrentCup(cup)) currentCup_.reset();
}

void BuildScreen::removeCupInMotion(Cup& cup) {
  removeFirstRef(cupsInMotion_, &cup);
}

// --- the cup choice ---------------------------------------------------------------------------

void BuildScreen::showCupChoices(bool reset) {
  // Passing true keeps a raise from dropping the next machine, which would otherwise happen while
  // a cup is current.
  raiseIceCreamMachine(true);
  raiseToppingMachine(true);
  raiseSauceMachine();
  // A reset cuts the raise animations short by jumping to frame 1, so it has to come after the
  // raise calls, which would start them playing.
  if (reset)
    for (auto* m : {&machine, &toppingMachine, &sauceMachine}) (*m)->gotoAndStop(1);

  // With nothing to choose, or in training, a medium cup is made at once and the choice is never
  // revealed.
  if (host.training() || (!host.hasTopping("small") && !host.hasTopping("large"))) {
    createNewCup("medium", CUP_X, CUP_Y - FORCED_CUP_DROP);
    return;
  }
  // Marked as seen as soon as it is shown, so the hint comes up only once.
  if (!host.hasTrained("cups")) {
    host.showContextTraining("cups");
    host.setTrained("cups");
  }
  cups->gotoAndPlay("reveal");
  trashButton->setVisible(false);
}

void BuildScreen::clickChooseCup(const std::string& size) {
  if (currentCup()) return;
  auto button = cups->child(size);
  // The button's place is relative to cups, so the place of cups is added: a button at 40 inside
  // cups at 100 starts the cup at 140.
  createNewCup(size, button->x() + cups->x(), button->y() + cups->y());
  cups->gotoAndPlay("choose_" + size);
  // Only the cup hint is removed; another hint on show is left alone.
  if (host.whichContextTraining() == "cups") host.removeContextTraining();
}

void BuildScreen::createNewCup(const std::string& size, double x, double y) {
  if (currentCup()) return;
  std::shared_ptr<Cup> cup = host.createCup(cupholder, size, x, y);
  if (!cup) return;
  // Set before the cup is sent off, because cupIsReady ignores a cup that is not the current one.
  currentCup_ = cup;
  cup->moveToBuildStation();
}

// --- the machines ------------------------------------------------------------------------------

void BuildScreen::resetMeter(rt::DisplayObject& needle) {
  meterCurrentSpeed = meterMaxSpeed;
  meterSpeedFrameTimer = 0;
  needle.setX(0);
  meterDirection = 1;
  meterRunTime = 0;
}

void BuildScreen::play(const char* sound) {
  host.playSound(sound);
}

// There is no ingredient to choose here, so the meter runs from the moment the machine starts to
// drop, and the award clock counts the drop as well.
void BuildScreen::dropIceCreamMachine() {
  machine->gotoAndPlay("drop");
  meterRunningIceCream = true;
  resetMeter(*needleIceCream);
  if (useAutoPour) needleIceCream->setX(meterRange / 2);
}

// Reached from the fill button and, with the autopour upgrade, from updateScreen. The flag test
// makes further presses do nothing once the pour has begun.
void BuildScreen::pressMachineButton() {
  if (!meterRunningIceCream || (host.training() && !host.isTraining({5}))) return;
  std::shared_ptr<Cup> cup = currentCup();
  if (!cup) return;
  const double value = needleIceCream->x() / meterRange;
  cup->addIceCreamStream(value);
  // Must run before the flag is cleared, because getMeterEffect tells the machine from the flag
  // that is still set.
  getMeterEffect(value);
  meterRunningIceCream = false;
  machine->gotoAndPlay("running");
  if (iceCreamSound)
    iceCreamSound->setVolume(1);
  else
    Tracer::error("No iceCreamSound to apply transform (press machine button)");
  host.finishTrainingStep(5);
  // The old channel is stopped before its handle is replaced, as nothing could stop it afterwards.
  if (iceCreamSound2) iceCreamSound2->stop();
  iceCreamSound2 = host.playSound("icecream_pour2.wav");
}

void BuildScreen::raiseIceCreamMachine(bool cancelNextMachine) {
  // Frame 1 is the parked state, so a machine that never dropped does not play its raise.
  if (machine->currentFrame() > 1) {
    machine->gotoAndPlay("raise");
    if (iceCreamSound)
      iceCreamSound->setVolume(0);
    else
      Tracer::error("No iceCreamSound to apply transform (raise machine)");
    if (iceCreamSound2) iceCreamSound2->stop();
    iceCreamSound2.reset();
  }
  // Without a current cup the chain ends here, so no machine comes down over an empty station.
  if (!cancelNextMachine && currentCup()) dropToppingMachine();
  meterRunningIceCream = false;
}

// Gives null when the art lacks the inside or the icon, and the callers skip such a button.
std::shared_ptr<rt::MovieClip> BuildScreen::ingredientButton(rt::MovieClip& machineClip, const std::string& id) const {
  auto inside = machineClip.findChildAs<rt::Container>("inside");
  return inside ? inside->findChildAs<rt::MovieClip>("icon_" + id) : nullptr;
}

void BuildScreen::resetButtons(rt::MovieClip& machineClip, const std::string* ids, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    auto button = ingredientButton(machineClip, ids[i]);
    if (!button) continue;
    // The unlocks are read again on each drop, so a button changes from "disabled" to "up" once
    // its ingredient is available.
    button->gotoAndStop(host.hasTopping(ids[i]) ? "up" : "disabled");
    button->child("hilite")->setVisible(false);
    button->child("off")->setVisible(false);
  }
}

void BuildScreen::resetToppingButtons() {
  resetButtons(*toppingMachine, mixinIds_.data(), mixinIds_.size());
}

void BuildScreen::resetSyrupButtons() {
  resetButtons(*sauceMachine, syrupIds_.data(), syrupIds_.size());
}

// Marks one choice and dims the rest: with "kiwi" chosen from the 16 mix-ins, its "hilite" shows
// and the other 15 show "off".
void BuildScreen::hiliteButton(rt::MovieClip& machineClip, const std::string* ids, size_t count,
                               const std::string& chosen) {
  for (size_t i = 0; i < count; ++i) {
    auto button = ingredientButton(machineClip, ids[i]);
    if (!button) continue;
    button->child("hilite")->setVisible(ids[i] == chosen);
    button->child("off")->setVisible(ids[i] != chosen);
  }
}

void BuildScreen::rollButton(rt::MovieClip& machineClip, const std::string& id, const char* label) {
  // A locked button must stay on its "disabled" frame, so the pointer does not change it.
  if (!host.hasTopping(id)) return;
  if (auto button = ingredientButton(machineClip, id)) button->gotoAndStop(label);
}

void BuildScreen::openMachine(rt::MovieClip& machineClip) {
  auto inside = machineClip.childAs<rt::Container>("inside");
  inside->child("pour_btn")->setVisible(true);
  auto slider = inside->childAs<rt::MovieClip>("slider");
  // Only a slider still on its first frame is opened, so switching to another ingredient does not
  // replay the opening.
  if (slider->currentFrame() == 1) slider->gotoAndPlay("open");
}

void BuildScreen::dropToppingMachine() {
  // "none" makes the pour press return early until an ingredient is picked. The meter also waits
  // for that pick, with its needle at 0.
  selectedTopping = "none";
  toppingMachine->gotoAndPlay("drop");
  auto inside = toppingMachine->childAs<rt::Container>("inside");
  inside->child("pour_btn")->setVisible(false);
  inside->childAs<rt::MovieClip>("slider")->gotoAndStop("closed");
  resetToppingButtons();
  meterRunningTopping = false;
  resetMeter(*needleTopping);
}

void BuildScreen::clickToppingButton(const std::string& id) {
  // Training accepts a single choice here, strawberries during step 7.
  if (host.training() && !(host.isTraining({7}) && id == "strawberries")) return;
  if (!host.hasTopping(id)) return;
  hiliteButton(*toppingMachine, mixinIds_.data(), mixinIds_.size(), id);
  selectedTopping = id;
  // The choice sets the needle going. resetMeter is not called, so changing the choice keeps the
  // needle's place, its speed and the time already counted towards the award.
  meterRunningTopping = true;
  openMachine(*toppingMachine);
  play("press_button.wav");
  host.finishTrainingStep(7);
}

void BuildScreen::rolloverToppingButton(const std::string& id) {
  rollButton(*toppingMachine, id, "over");
}

void BuildScreen::rolloutToppingButton(const std::string& id) {
  rollButton(*toppingMachine, id, "up");
}

void BuildScreen::pressToppingMachineButton() {
  if (selectedTopping == "none" || !meterRunningTopping) return;
  std::shared_ptr<Cup> cup = currentCup();
  if (!cup) return;
  const double value = needleTopping->x() / meterRange;
  // Mix-ins all fall at CUP_X and pass false as the last argument; syrups have their own x and
  // pass true.
  cup->addIngredient(selectedTopping, CUP_X, POUR_Y, value, false);
  // As with the ice cream, the award is worked out while the flag still names the machine.
  getMeterEffect(value);
  meterRunningTopping = false;
  host.finishTrainingStep(8);
  play("pour_build_topping.wav");
}

void BuildScreen::raiseToppingMachine(bool cancelNextMachine) {
  if (toppingMachine->currentFrame() > 1) toppingMachine->gotoAndPlay("raise");
  // Hands the cup on to the syrup machine, unless the caller cancels that or there is no cup.
  if (!cancelNextMachine && currentCup()) dropSauceMachine();
  meterRunningTopping = false;
}

// Works as dropToppingMachine does: the machine comes down closed, with no syrup selected and its
// needle waiting.
void BuildScreen::dropSauceMachine() {
  selectedSyrup = "none";
  sauceMachine->gotoAndPlay("drop");
  auto inside = sauceMachine->childAs<rt::Container>("inside");
  inside->child("pour_btn")->setVisible(false);
  inside->childAs<rt::MovieClip>("slider")->gotoAndStop("closed");
  resetSyrupButtons();
  meterRunningSauce = false;
  resetMeter(*needleSauce);
}

void BuildScreen::clickSauceButton(const std::string& id) {
  if (host.training() && !(host.isTraining({10}) && id == "vanillasyrup")) return;
  if (!host.hasTopping(id)) return;
  hiliteButton(*sauceMachine, syrupIds_.data(), syrupIds_.size(), id);
  selectedSyrup = id;
  meterRunningSauce = true;
  openMachine(*sauceMachine);
  play("press_button.wav");
  host.finishTrainingStep(10);
}

void BuildScreen::rolloverSauceButton(const std::string& id) {
  rollButton(*sauceMachine, id, "over");
}

void BuildScreen::rolloutSauceButton(const std::string& id) {
  rollButton(*sauceMachine, id, "up");
}

void BuildScreen::pressSauceMachineButton() {
  if (selectedSyrup == "none" || !meterRunningSauce) return;
  std::shared_ptr<Cup> cup = currentCup();
  if (!cup) return;
  // The syrup's index in syrupIds_ also picks its x from syrupX, since setupScreen copies the ids
  // in the same order. An id that is not in the list pours nothing.
  auto place = std::find(syrupIds_.begin(), syrupIds_.end(), selectedSyrup);
  if (place == syrupIds_.end()) return;
  const double x = syrupX[static_cast<size_t>(place - syrupIds_.begin())];
  const double value = needleSauce->x() / meterRange;
  cup->addIngredient(selectedSyrup, x, POUR_Y, value, true);
  getMeterEffect(value);
  meterRunningSauce = false;
  host.finishTrainingStep(11);
  play("squirt_build_syrup.wav");
}

// The last machine has no successor to drop, so it takes no cancel argument. Sending the cup away
// is left to finishCup.
void BuildScreen::raiseSauceMachine() {
  if (sauceMachine->currentFrame() > 1) sauceMachine->gotoAndPlay("raise");
  meterRunningSauce = false;
}

void BuildScreen::finishCup() {
  // The local pointer keeps the cup alive through the call below, even if the cup reports back
  // through cupLeftStation and empties the current slot.
  std::shared_ptr<Cup> cup = currentCup();
  if (!cup) return;
  cup->leaveBuildStation();
  trashButton->setVisible(false);
}

// --- the meter award ----------------------------------------------------------------------------

void BuildScreen::getMeterEffect(double value) {
  const char* machineName = nullptr;
  double burstY = 165;
  if (meterRunningIceCream) {
    machineName = MACHINE_ICECREAM;
    burstY = 120;
  } else if (meterRunningTopping) {
    machineName = MACHINE_MIXABLE;
  } else if (meterRunningSauce) {
    machineName = MACHINE_SYRUP;
  }
  // Each machine pays at most as many awards a day as there are customers: with a lineup of 8, the
  // award is paid while the count is 7 and refused once it is 8.
  const bool possible = machineName && host.todayMeterAwards(machineName) < host.lineupSize();
  // The winning zone is centred on 0.5. With a meterEffectRange of 0.05, a value of 0.46 wins and
  // 0.44 only gets the plain button sound.
  if (!possible || value < 0.5 - meterEffectRange || value > 0.5 + meterEffectRange) {
    starburst->setVisible(false);
    play("press_button.wav");
    return;
  }
  // The kind depends on speed, not on closeness to the centre. The clock counts active frames with
  // a meter running since resetMeter, so 29 is "awesome", 30 is "great" and 60 is "good".
  const std::string kind = meterRunTime < 30 ? "awesome" : meterRunTime < 60 ? "great" : "good";
  host.addTodayTips(host.meterAward(kind));
  host.recordMeterAward(machineName, kind);
  host.countTodayMeterAward(machineName);

  starburst->setY(burstY);
  starburst->setVisible(true);
  starburst->gotoAndPlay(1);
  starburst->childAs<rt::MovieClip>("messageclip")->gotoAndStop(kind);
  const int coins = kind == "awesome" ? 4 : kind == "great" ? 2 : 1;
  // The art has four coin clips; "great" shows coin1 and coin2 and hides the other two.
  for (int n = 1; n <= 4; ++n) starburst->child("coin" + std::to_string(n))->setVisible(n <= coins);
  play(kind == "awesome" ? "multicoin.wav" : "singlecoin.wav");
  play("press_pour_button.wav");
}

// --- the trash -------------------------------------------------------------------------------

void BuildScreen::clickTrash() {
  if (host.training()) {
    play("droptopping.wav");
    host.showTrainingWarning("garbage");
    return;
  }
  if (std::shared_ptr<Cup> cup = currentCup()) {
    cup->moveToBuildTrash();
    // Empties the current slot before showCupChoices runs. Otherwise createNewCup and
    // clickChooseCup would refuse the next cup.
    addToCupsInMotion(*cup);
  }
  play("buttonclick.wav");
  showCupChoices(true);
}

// --- every frame ---------------------------------------------------------------------------------

void BuildScreen::updateScreen() {
  if (!isActive || !clip) return;
  // The meters share one speed, direction and clock, so the code moves a single needle a frame,
  // looking at ice cream first, then topping, then sauce.
  const bool anyMeter = meterRunningIceCream || meterRunningTopping || meterRunningSauce;
  if (anyMeter) {
    ++meterRunTime;
    ++meterSpeedFrameTimer;
    // The needle slows by 1 each time meterSpeedFrameDecay frames have passed, until its speed is
    // no longer above meterMinSpeed.
    if (meterSpeedFrameTimer >= meterSpeedFrameDecay) {
      if (meterCurrentSpeed > meterMinSpeed) meterCurrentSpeed -= 1;
      meterSpeedFrameTimer = 0;
    }
    rt::DisplayObject& needle = meterRunningIceCream  ? *needleIceCream
                                : meterRunningTopping ? *needleTopping
                                                      : *needleSauce;
    needle.setX(needle.x() + meterCurrentSpeed * meterDirection);
    // The needle is held at the end it overshoots and then turns, which keeps the poured value
    // between 0 and 1. With a range of 100, a needle at 97 with speed 8 would reach 105, is set to
    // 100 and goes to 92 next.
    if (meterDirection > 0 && needle.x() >= meterRange) {
      needle.setX(meterRange);
      meterDirection = -1;
    } else if (meterDirection < 0 && needle.x() <= 0) {
      needle.setX(0);
      meterDirection = 1;
    }
  }
  // Undoes the movement above, so that the automatic press on the next line reads exactly the
  // middle, 0.5. The press waits until the machine has reached "down".
  if (useAutoPour && meterRunningIceCream) needleIceCream->setX(meterRange / 2);
  if (useAutoPour && meterRunningIceCream && machine->currentLabel() == "down") pressMachineButton();

  // Steps 6 and 9 only wait for a machine to come down, so they are finished here and not by a
  // press. The else keeps one frame from finishing both.
  if (host.isTraining({6})) {
    if (toppingMachine->currentLabel() == "down") host.finishTrainingStep(6);
  } else if (host.isTraining({9})) {
    if (sauceMachine->currentLabel() == "down") host.finishTrainingStep(9);
  }
}

}  // namespace slush

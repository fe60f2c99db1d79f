// A cup on a headless stage with the kitchen's real art (strict library),
// in front of small fake stations that record what the cup tells them: a
// build spot, a mix station with four blenders, its waiting spot and three
// drop tracks laid out like the real one, and a topping station's queue.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "models/Cup.h"
#include "models/CupDocks.h"
#include "models/CupHost.h"
#include "models/CupRegistry.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "support/ArtSubset.h"
#include "support/TraceCapture.h"

namespace slush::test {

// Loaded once and shared by every test that includes this header, since an inline function has a
// single static across the program.
inline const rt::AssetSet& kitchenArt() {
  static const rt::AssetSet set = loadArtSubset({"kitchen/"});
  return set;
}

// A box of that size drawn in a new sprite at (x, y) of the parent.
inline std::shared_ptr<rt::Sprite> boxAt(rt::Container& parent, const std::string& name, double x, double y, double w,
                                         double h) {
  auto s = std::make_shared<rt::Sprite>();
  s->setName(name);
  // The fill is almost invisible but still gives the sprite a real area, which an empty sprite
  // would lack.
  s->graphics().beginFill(0xFFFFFF, 0.01);
  // Drawn around the origin, so the position is the middle of the box: next_track at x 470 and 160
  // wide covers 390 to 550.
  s->graphics().drawRect(-w / 2, -h / 2, w, h);
  s->graphics().endFill();
  s->setPosition(x, y);
  parent.addChild(s);
  return s;
}

// Records the name of each action a cup asks for and otherwise does nothing, so a test can check
// calls and their number.
struct FakeBuild : BuildDock {
  double cupX() const override { return 242; }
  double cupY() const override { return 400; }
  double offscreenX() const override { return 710; }
  bool isCurrentCup(const Cup& cup) const override { return current == &cup; }
  void cupIsReady(Cup&) override { calls.push_back("cupIsReady"); }
  void cupLeftStation(Cup& cup) override {
    calls.push_back("cupLeftStation");
    // Only the current cup clears the pointer; another cup leaving must not make the station
    // forget the one it holds.
    if (current == &cup) current = nullptr;
  }
  void removeCupInMotion(Cup&) override { calls.push_back("removeCupInMotion"); }
  void raiseIceCreamMachine() override { calls.push_back("raiseIceCreamMachine"); }
  void raiseToppingMachine() override { calls.push_back("raiseToppingMachine"); }
  void finishCup() override { calls.push_back("finishCup"); }
  void raiseSauceMachine() override { calls.push_back("raiseSauceMachine"); }
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

  // Does not own the cup. newCup sets it, and waitingCup clears it once the cup belongs to the mix
  // station.
  const Cup* current = nullptr;
  std::vector<std::string> calls;
};

// The mix station's side, with its lists kept the way the real station
// keeps them (a cup in one list at a time).
struct FakeMix : MixDock {
  // The order of addChild is the depth order: the back holder lies behind the blenders and the top
  // holder in front of them. The drop zones come last.
  explicit FakeMix(rt::Container& stage) {
    root = std::make_shared<rt::MovieClip>();
    stage.addChild(root);
    back = std::make_shared<rt::MovieClip>();
    top = std::make_shared<rt::MovieClip>();
    root->addChild(back);
    for (int n = 1; n <= 4; ++n) {
      auto blender = std::make_shared<rt::MovieClip>();
      // Blenders stand 110 apart, at x 150, 260, 370 and 480, all at y 200.
      blender->setPosition(150 + 110.0 * (n - 1), 200);
      root->addChild(blender);
      auto stand = std::make_shared<rt::MovieClip>();
      stand->setName("cupholder");
      stand->graphics().beginFill(0xFFFFFF, 0.01);
      // The box reaches up from the origin, so the origin is the foot of the stand: on the first
      // blender it covers x 120 to 180 and y 270 to 320 of the station.
      stand->graphics().drawRect(-30, -50, 60, 50);
      stand->graphics().endFill();
      stand->setPosition(0, 120);
      stand->setMouseEnabled(false);
      blender->addChild(stand);
      blenders.push_back(blender);
      spots.push_back(stand);
    }
    root->addChild(top);
    next = boxAt(*root, "next_track", 470, 396, 160, 40);
    wait = boxAt(*root, "wait_track", 52, 329, 90, 60);
    trash = boxAt(*root, "trash_track", 330, 396, 100, 40);
    // The zones lie on top of everything else here, so they are kept from receiving the pointer
    // events meant for a cup below them.
    for (auto* zone : {&next, &wait, &trash}) (*zone)->setMouseEnabled(false);
  }

  double waitingTargetX() const override { return 52; }
  double waitingTargetY() const override { return 329; }
  double waitingTargetOffscreenX() const override { return -72; }
  double trashTargetX() const override { return 159; }
  double trashTargetY() const override { return 396; }
  double trashTargetOffscreenX() const override { return -72; }
  double nextTargetX() const override { return 430; }
  double nextTargetY() const override { return 396; }
  double nextTargetOffscreenX() const override { return 730; }
  std::shared_ptr<rt::Container> backholder() override { return back; }
  std::shared_ptr<rt::Container> topholder() override { return top; }
  // Blenders are numbered from 1; a number outside 1 to 4 gives null here and in blenderCupholder.
  std::shared_ptr<rt::DisplayObject> blenderClip(int n) override {
    return n >= 1 && n <= 4 ? blenders[static_cast<size_t>(n - 1)] : nullptr;
  }
  std::shared_ptr<rt::Container> blenderCupholder(int n) override {
    return n >= 1 && n <= 4 ? spots[static_cast<size_t>(n - 1)] : nullptr;
  }
  std::shared_ptr<rt::DisplayObject> nextTrack() override { return next; }
  std::shared_ptr<rt::DisplayObject> waitTrack() override { return wait; }
  std::shared_ptr<rt::DisplayObject> trashTrack() override { return trash; }
  void launchNextCoaster() override { calls.push_back("launchNext"); }
  void launchTrashCoaster() override { calls.push_back("launchTrash"); }

  // The lists hold weak references, so the station never keeps a destroyed cup alive.
  void addToWaitingCups(Cup& cup) override { queue.push_back(cup.weak_from_this()); }
  Cup* waitingSpotCup() const override { return spot.lock().get(); }
  void setWaitingSpotCup(Cup* cup) override {
    // Forgetting the cup first keeps it in one list at a time. Passing null only empties the spot.
    if (cup) forget(*cup);
    spot = cup ? cup->weak_from_this() : CupRef();
  }
  void putFirstInQueue(Cup& cup) override {
    // Removing an older entry first keeps the cup from standing in the queue twice.
    forget(cup);
    queue.insert(queue.begin(), cup.weak_from_this());
  }
  void checkForWaitingCup() override {
    // Does nothing while a living cup holds the spot. An entry whose cup is gone is dropped, and
    // the spot then stays empty until the next call.
    if (spot.lock() || queue.empty()) return;
    auto first = queue.front().lock();
    queue.erase(queue.begin());
    if (!first) return;
    // The spot is taken before the cup starts to move, so a call back from the cup already finds
    // itself there.
    spot = first;
    first->moveToMixStation();
  }
  void putCupOnBlender(Cup& cup, int n) override {
    // A cup stands on one blender at most, so its old place is cleared before the new one is
    // written. The number must be 1 to 4, as it is not checked here.
    removeCupFromBlender(cup);
    held[static_cast<size_t>(n - 1)] = cup.weak_from_this();
  }
  void removeCupFromBlender(Cup& cup) override {
    for (auto& ref : held)
      if (refersTo(ref, &cup)) ref.reset();
  }
  bool isBlenderFree(int n, const Cup* cup) const override {
    if (n < 1 || n > 4) return false;
    auto on = held[static_cast<size_t>(n - 1)].lock();
    // A blender counts as free for the cup already standing on it. With a null cup, only an empty
    // blender is free.
    return !on || on.get() == cup;
  }
  int getBlendersInUse() const override {
    return static_cast<int>(std::count_if(held.begin(), held.end(), [](const CupRef& r) { return !r.expired(); }));
  }
  void turnOnBlender(int n, const std::string& size) override {
    // The size joins the record, so blender 2 with a medium cup reads turnOn2:medium.
    calls.push_back("turnOn" + std::to_string(n) + ":" + size);
  }
  void turnOffBlender(int n) override { calls.push_back("turnOff" + std::to_string(n)); }
  void rolloverBlender(int n, const Cup*) override { calls.push_back("over" + std::to_string(n)); }
  void rolloutBlender(int n, const Cup*) override { calls.push_back("out" + std::to_string(n)); }
  // Moving off takes the cup from its blender and lists it once, however often it is called. If it
  // stood at the waiting spot, the spot is freed and the next cup in the queue is called up at
  // once.
  void addToCupsInMotion(Cup& cup) override {
    removeCupFromBlender(cup);
    if (!containsRef(moving, &cup)) moving.push_back(cup.weak_from_this());
    if (refersTo(spot, &cup)) {
      spot.reset();
      checkForWaitingCup();
    }
  }
  void removeCupInMotion(Cup& cup) override { removeFirstRef(moving, &cup); }

  // Clears the queue, the moving list and the spot, but not the blenders; those are left to
  // removeCupFromBlender.
  void forget(Cup& cup) {
    removeFirstRef(queue, &cup);
    removeFirstRef(moving, &cup);
    if (refersTo(spot, &cup)) spot.reset();
  }
  Cup* onBlender(int n) const { return held[static_cast<size_t>(n - 1)].lock().get(); }

  std::shared_ptr<rt::MovieClip> root, back, top;
  std::vector<std::shared_ptr<rt::MovieClip>> blenders, spots;
  std::shared_ptr<rt::Sprite> next, wait, trash;
  // Tests may read these directly; entries can be expired, so lock them before use.
  std::vector<CupRef> queue, moving;
  CupRef spot;
  std::array<CupRef, 4> held;
  std::vector<std::string> calls;
};

// The queue only grows here, since nothing takes cups out again; a test reads it to see which cups
// arrived and in what order.
struct FakeTopping : ToppingDock {
  explicit FakeTopping(rt::Container& stage) {
    holder = std::make_shared<rt::MovieClip>();
    stage.addChild(holder);
  }
  double cupX() const override { return 242; }
  double cupY() const override { return 400; }
  double offscreenLeftX() const override { return -52; }
  double offscreenRightX() const override { return 952; }
  std::shared_ptr<rt::Container> cupholder() override { return holder; }
  void addToWaitingCups(Cup& cup) override { queue.push_back(cup.weak_from_this()); }
  void removeCupInMotion(Cup&) override { calls.push_back("removeCupInMotion"); }
  void showFinishButton() override { calls.push_back("showFinishButton"); }

  std::shared_ptr<rt::MovieClip> holder;
  std::vector<CupRef> queue;
  std::vector<std::string> calls;
};

// Stands in for the game around the cup. Sounds, transitions and warnings are recorded, while
// station, day and training state are plain fields that a test sets beforehand.
struct FakeCupHost : CupHost {
  void playSound(const std::string& name) override { sounds.push_back(name); }
  void startTransition(const std::string& target) override { transitions.push_back(target); }
  std::string currentStation() const override { return station; }
  void disableStationButtons() override { ++buttonsDisabled; }
  void showTrainingWarning(const std::string& label) override { warnings.push_back(label); }
  bool training() const override { return trainingOn; }
  bool isTraining(std::initializer_list<int> steps) const override {
    // True only while training is on and the current step is among those listed; with training off
    // no step matches.
    return trainingOn && std::find(steps.begin(), steps.end(), step) != steps.end();
  }
  void finishTrainingStep(int s) override {
    // Only the current step can be finished: at step 1, finishing 1 moves to 2, and finishing 1
    // again changes nothing.
    if (trainingOn && step == s) ++step;
  }
  double currentDay() const override { return day; }
  BuildDock* buildStation() override { return build; }
  MixDock* mixStation() override { return mix; }
  ToppingDock* toppingStation() override { return topping; }
  rt::EventDispatcher* pointerReleases() override { return releases; }
  // No topper is made, so the topper methods below have nothing to act on and toppings stay
  // outside these tests.
  std::shared_ptr<CupTopper> createTopper(Cup&) override { return nullptr; }
  void stepTopper(CupTopper&) override {}
  std::vector<std::string> topperLayerTypes(const CupTopper&) const override { return {}; }
  void destroyTopper(CupTopper&) override {}
  std::string pieceType(const PlaceableTopping&) const override { return ""; }

  bool played(const std::string& name) const { return std::find(sounds.begin(), sounds.end(), name) != sounds.end(); }

  std::vector<std::string> sounds, transitions, warnings;
  std::string station = "mix";
  int buttonsDisabled = 0;
  bool trainingOn = false;
  int step = 1;
  double day = 3;
  // The docks and the release source are borrowed and null until the CupTest constructor sets
  // them.
  BuildDock* build = nullptr;
  MixDock* mix = nullptr;
  ToppingDock* topping = nullptr;
  rt::EventDispatcher* releases = nullptr;
};

// Puts a cup, its registry and the fake stations on one headless stage. newCup starts at the build
// station, waitingCup at the mix station, and settle and dropAt carry the cup on from there.
class CupTest : public ::testing::Test {
 protected:
  CupTest() {
    // Registered before any cup exists, because cups build their clips from this art.
    registerArt(h.library(), kitchenArt());
    buildHolder = std::make_shared<rt::MovieClip>();
    h.stage().addChild(buildHolder);
    mix = std::make_unique<FakeMix>(h.stage());
    topping = std::make_unique<FakeTopping>(h.stage());
    host.build = &build;
    host.mix = mix.get();
    host.topping = topping.get();
    // The stage serves as the source of pointer releases, so letting go is heard wherever the
    // pointer is.
    host.releases = &h.stage();
  }
  ~CupTest() override {
    // Cups go first, while the host and the stations they may call still exist, and before the
    // check so that art missed during teardown counts too.
    registry.destroyAll();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();
  }

  // A cup made on the build station at (x, y), as the station makes it.
  std::shared_ptr<Cup> newCup(const std::string& size = "medium", double x = 242, double y = 320) {
    auto cup = registry.createCup(host, buildHolder, size, x, y);
    build.current = cup.get();
    return cup;
  }
  // A cup standing at the mix station's waiting spot.
  std::shared_ptr<Cup> waitingCup(const std::string& size = "medium") {
    auto cup = newCup(size);
    build.current = nullptr;
    // The ride onto the build station is skipped; with that flag still set, two movements would be
    // under way at once.
    cup->isMovingToBuild = false;
    mix->addToWaitingCups(*cup);
    // Calls the cup up only if the spot is free; with another cup standing there, this one stays
    // in the queue.
    mix->checkForWaitingCup();
    settle(*cup);
    return cup;
  }
  // Runs frames until the cup has stopped moving (or 200 frames).
  void settle(Cup& cup, int maxFrames = 200) {
    for (int i = 0; i < maxFrames && (cup.isMoving || cup.isDragging) && !cup.isDestroyed(); ++i) {
      h.step();
      // Leaves as soon as no travel flag is set, even if isMoving or isDragging still is, so a cup
      // that is merely held does not use up all the frames.
      if (!anyFlag(cup)) break;
    }
  }
  // Lists every travel flag settle waits for; a new kind of movement has to be added here, or
  // settle may return in the middle of it.
  static bool anyFlag(const Cup& c) {
    return c.isMovingToBuild || c.isMovingToMixing || c.isArrivingAtMixing || c.isMovingToTopping ||
           c.isArrivingAtTopping || c.isMovingToCustomer || c.isReturningToMixWaiting || c.isLeavingMixWaiting ||
           c.isMovingToBlender || c.isMixTrashing || c.isToppingTrashing || c.isBuildTrashing;
  }
  // Grabs the cup, puts it at (x, y) of the mix station and lets go.
  void dropAt(Cup& cup, double x, double y) {
    cup.clickCup();
    // A failed ASSERT leaves only this helper, so the calling test carries on after it.
    ASSERT_TRUE(cup.isDragging);
    // The clip stops following the pointer before it is placed, so the position set here is the
    // one releaseCup finds.
    cup.clip->stopDrag();
    cup.clip->setPosition(x, y);
    cup.releaseCup();
  }

  // Members are destroyed in reverse order, so the registry goes first and the harness and trace
  // outlast all that uses them.
  TraceCapture trace;
  rt::Harness h;
  std::shared_ptr<rt::MovieClip> buildHolder;
  FakeBuild build;
  std::unique_ptr<FakeMix> mix;
  std::unique_ptr<FakeTopping> topping;
  FakeCupHost host;
  CupRegistry registry;
};

}  // namespace slush::test

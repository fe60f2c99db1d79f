// The cup's moves between the stations and what each arrival hands on.
#include <cctype>
#include <cmath>

#include "cup/CupFixture.h"

namespace slush::test {
namespace {

using Flag = bool Cup::*;

struct ArrivalCase {
  const char* name;
  // Listed in the order in which the arrival tests them, so the first entry is the one that must
  // win.
  std::vector<Flag> raised;  // flags up on arrival, first match first
  Flag lowered;              // the one flag the arrival lowers
};

// Every flag alone, and pairs where an earlier row wins and the later flag
// stays up.
const ArrivalCase kArrivals[] = {
    {"build", {&Cup::isMovingToBuild}, &Cup::isMovingToBuild},
    {"build before build trash", {&Cup::isMovingToBuild, &Cup::isBuildTrashing}, &Cup::isMovingToBuild},
    {"to mixing", {&Cup::isMovingToMixing}, &Cup::isMovingToMixing},
    {"to mixing before arriving at mixing", {&Cup::isMovingToMixing, &Cup::isArrivingAtMixing}, &Cup::isMovingToMixing},
    {"to topping", {&Cup::isMovingToTopping}, &Cup::isMovingToTopping},
    {"mix trash", {&Cup::isMixTrashing}, &Cup::isMixTrashing},
    {"topping trash", {&Cup::isToppingTrashing}, &Cup::isToppingTrashing},
    {"build trash", {&Cup::isBuildTrashing}, &Cup::isBuildTrashing},
    {"arriving at mixing", {&Cup::isArrivingAtMixing}, &Cup::isArrivingAtMixing},
    {"arriving at topping", {&Cup::isArrivingAtTopping, &Cup::isMovingToCustomer}, &Cup::isArrivingAtTopping},
    {"returning to waiting", {&Cup::isReturningToMixWaiting}, &Cup::isReturningToMixWaiting},
    {"leaving waiting", {&Cup::isLeavingMixWaiting}, &Cup::isLeavingMixWaiting},
    {"to blender", {&Cup::isMovingToBlender, &Cup::isMovingToCustomer}, &Cup::isMovingToBlender},
    {"to customer", {&Cup::isMovingToCustomer}, &Cup::isMovingToCustomer},
};

class CupArrival : public CupTest, public ::testing::WithParamInterface<ArrivalCase> {};

// Puts the cup within reach of its target with chosen flags up and runs one frame by hand. The
// branches below check the effects of each row, and the last lines check that one flag fell and
// the others did not.
TEST_P(CupArrival, LowersOnlyTheFirstRaisedFlagAndRunsItsRow) {
  const ArrivalCase& c = GetParam();
  auto cup = newCup();
  cup->cancelMovement();
  // Lowered by hand because cancelMovement leaves this one flag up, and it would otherwise turn up
  // in rows that did not ask for it.
  cup->isBuildTrashing = false;
  // Read only by the blender row, which must turn on blender 3 and hang the cup in spots[2], as
  // the spots count from 0.
  cup->onWhichBlender = 3;
  for (Flag f : c.raised) (*cup).*f = true;
  // Small offsets rather than the exact target, since an arrival has to be accepted when the cup
  // is merely close.
  cup->targetX = cup->clip->x() + 0.5;
  cup->targetY = cup->clip->y() - 1;
  Cup* raw = cup.get();
  cup->animateCup();

  EXPECT_EQ(build.count("cupIsReady"), c.lowered == &Cup::isMovingToBuild ? 1 : 0);
  // The cup leaves the display and waits in the mix station's queue until that station brings it
  // in.
  if (c.lowered == &Cup::isMovingToMixing) {
    ASSERT_EQ(mix->queue.size(), 1u);
    EXPECT_EQ(build.count("cupLeftStation"), 1);
    EXPECT_EQ(cup->clip->parent(), nullptr);
    EXPECT_EQ(host.transitions, std::vector<std::string>{"mix"});
  }
  if (c.lowered == &Cup::isMovingToTopping) {
    EXPECT_EQ(topping->queue.size(), 1u);
    EXPECT_EQ(host.transitions, std::vector<std::string>{"topping"});
  }
  // Destroying the cup also takes it out of the registry. The object itself lives on through this
  // test's own pointer, so its flags can still be read below.
  if (c.lowered == &Cup::isMixTrashing || c.lowered == &Cup::isToppingTrashing || c.lowered == &Cup::isBuildTrashing) {
    EXPECT_TRUE(raw->isDestroyed());
    EXPECT_EQ(registry.size(), 0u);
  }
  if (c.lowered == &Cup::isBuildTrashing) {
    EXPECT_EQ(build.count("removeCupInMotion"), 1);
  }
  if (c.lowered == &Cup::isToppingTrashing) {
    EXPECT_EQ(topping->calls, std::vector<std::string>{"removeCupInMotion"});
  }
  if (c.lowered == &Cup::isArrivingAtTopping) {
    EXPECT_EQ(topping->calls, std::vector<std::string>{"showFinishButton"});
  }
  if (c.lowered == &Cup::isLeavingMixWaiting) {
    EXPECT_EQ(cup->clip->parent(), nullptr);
  }
  if (c.lowered == &Cup::isMovingToBlender) {
    EXPECT_EQ(mix->calls, std::vector<std::string>{"turnOn3:medium"});
    EXPECT_EQ(cup->clip->parent(), mix->spots[2].get());
    EXPECT_TRUE(cup->isBlending);
    EXPECT_FALSE(cup->clip->child("back")->visible());
  }
  if (c.lowered == &Cup::isMovingToCustomer) {
    EXPECT_EQ(host.transitions, std::vector<std::string>{"giveOrder"});
  }

  EXPECT_FALSE((*raw).*(c.lowered));
  // Arrival handles one row per call, so a second raised flag is neither acted on nor cleared.
  for (Flag f : c.raised)
    if (f != c.lowered) {
      EXPECT_TRUE((*raw).*f) << "a later flag stays up";
    }
}

// Test names accept only letters, digits and underscores, so "build trash" becomes "build_trash".
// The cast is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Table, CupArrival, ::testing::ValuesIn(kArrivals), [](const auto& tc) {
  std::string n = tc.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST_F(CupTest, NoFlagUpOnlyDetachesTheHandler) {
  auto cup = newCup();
  cup->cancelMovement();
  cup->targetX = cup->clip->x();
  cup->targetY = cup->clip->y();
  cup->animateCup();
  EXPECT_TRUE(build.calls.empty());
  const double x = cup->clip->x();
  // A new target 50 away gives a handler that was still attached something to move towards, so an
  // unchanged x proves it is gone.
  cup->targetX = x + 50;
  h.step(3);
  EXPECT_EQ(cup->clip->x(), x) << "a detached handler moves nothing";
}

TEST_F(CupTest, CancelMovementKeepsOnlyTheBuildTrashFlag) {
  auto cup = newCup();
  for (Flag f :
       {&Cup::isMovingToBuild, &Cup::isMovingToMixing, &Cup::isArrivingAtMixing, &Cup::isMovingToTopping,
        &Cup::isArrivingAtTopping, &Cup::isMovingToCustomer, &Cup::isReturningToMixWaiting, &Cup::isLeavingMixWaiting,
        &Cup::isMovingToBlender, &Cup::isMixTrashing, &Cup::isToppingTrashing, &Cup::isBuildTrashing, &Cup::isMoving})
    (*cup).*f = true;
  // Build trashing must be the sole survivor: once it is lowered by hand, no flag may be left.
  cup->cancelMovement();
  EXPECT_FALSE(cup->isMoving);
  EXPECT_TRUE(cup->isBuildTrashing);
  cup->isBuildTrashing = false;
  EXPECT_FALSE(anyFlag(*cup));
}

TEST_F(CupTest, EasedMoveArrivesWithoutASnapAndConstantMoveLandsExactly) {
  auto cup = newCup("medium", 242, 320);
  EXPECT_EQ(host.sounds, (std::vector<std::string>{}));
  cup->moveToBuildStation();
  EXPECT_EQ(host.sounds, (std::vector<std::string>{"set_empty_cup.wav", "trayslide.wav"}));
  // Runs until the build station hears of the arrival, with 100 frames as a limit so that a move
  // that fails to arrive ends the test instead of hanging it.
  int frames = 0;
  while (build.calls.empty() && frames < 100) h.step(), ++frames;
  ASSERT_EQ(build.count("cupIsReady"), 1);
  // Easing stops once the cup is near enough, so y ends close to 400 but not on it. Code that
  // compares positions after an eased move has to allow for that.
  EXPECT_NE(cup->clip->y(), 400);
  EXPECT_LE(std::abs(cup->clip->y() - 400), 0.75);

  cup->leaveBuildStation();
  const double y = cup->clip->y();
  // From about 242 to 710 is 468: six steps of 75 cover 450 and the seventh covers the remaining
  // 18, landing exactly. Arrival is noticed only at the start of the next frame, hence the extra
  // step before the queue is checked.
  h.step(7);  // six steps of 75, then the last stretch of under 75
  EXPECT_EQ(cup->clip->x(), 710);
  EXPECT_EQ(cup->clip->y(), y) << "a constant-speed move changes x only";
  EXPECT_TRUE(mix->queue.empty()) << "it counts as arrived on the following frame";
  h.step();
  EXPECT_EQ(mix->queue.size(), 1u);
}

TEST_F(CupTest, ConstantMoveAtAnotherHeightNeverArrives) {
  auto cup = newCup();
  cup->cancelMovement();
  cup->isMovingToCustomer = true;
  cup->startDeliveringCup();
  // The constant-speed move changes x alone, so a height 5 off cannot be made up. The cup reaches
  // x 952 and stays there without its arrival running, which means both heights must agree before
  // such a move starts.
  cup->targetY = cup->clip->y() + 5;
  h.step(30);
  EXPECT_EQ(cup->clip->x(), 952);
  EXPECT_TRUE(host.transitions.empty());
}

TEST_F(CupTest, TrashedWhileEasingOntoTheBuildSpotStillGoesToTheTrash) {
  auto cup = newCup("large", 300, 280);
  cup->moveToBuildStation();
  h.step(2);
  cup->moveToBuildTrash();
  // This flag has to fall when the trash move begins. In the arrival table build wins over build
  // trash, so a leftover flag would report the cup as ready instead of destroying it.
  EXPECT_FALSE(cup->isMovingToBuild);
  Cup* raw = cup.get();
  // Gives up the test's own reference, so the move has to finish without the test holding the cup.
  cup.reset();
  for (int i = 0; i < 20 && !raw->isDestroyed(); ++i) h.step();
  EXPECT_TRUE(raw->isDestroyed());
  EXPECT_EQ(build.count("cupIsReady"), 0);
  EXPECT_EQ(build.count("removeCupInMotion"), 1);
}

TEST_F(CupTest, ArrivalAtToppingQueueFadesOnlyWhenTheMixStationIsClear) {
  auto other = waitingCup();
  auto cup = newCup();
  build.current = nullptr;
  cup->cancelMovement();
  cup->isMovingToTopping = true;
  // The target is where the cup already stands, so a single animateCup call counts as the arrival.
  cup->targetX = cup->clip->x();
  cup->targetY = cup->clip->y();
  cup->animateCup();
  EXPECT_EQ(topping->queue.size(), 1u);
  EXPECT_TRUE(host.transitions.empty()) << "a cup waits at the waiting spot";

  // Frees the waiting spot and claims a blender in one go, so the second half tests the blender
  // condition alone. The cup still joins the topping queue in the first half; only the change of
  // station is held back.
  other->moveToBlender(1);
  auto third = newCup();
  third->cancelMovement();
  third->isMovingToTopping = true;
  third->targetX = third->clip->x();
  third->targetY = third->clip->y();
  third->animateCup();
  EXPECT_TRUE(host.transitions.empty()) << "a blender holds a cup";
}

// Three cups take part: one on a blender, one at the waiting spot and one in the queue. When the
// first comes back it takes the spot, and the second slides out and goes to the front of the
// queue, ahead of the one already there.
TEST_F(CupTest, ReturningToAnOccupiedWaitingSpotPutsTheOtherCupFirstInLine) {
  auto first = waitingCup();
  first->moveToBlender(1);
  settle(*first);
  auto second = waitingCup();
  auto queued = newCup();
  build.current = nullptr;
  mix->addToWaitingCups(*queued);
  ASSERT_EQ(mix->waitingSpotCup(), second.get());

  dropAt(*first, 52, 329);  // onto the wait track
  EXPECT_EQ(first->onWhichBlender, 0);
  EXPECT_TRUE(first->isReturningToMixWaiting);
  EXPECT_EQ(mix->waitingSpotCup(), first.get());
  EXPECT_TRUE(second->isLeavingMixWaiting);
  ASSERT_EQ(mix->queue.size(), 2u);
  EXPECT_EQ(mix->queue.front().lock(), second) << "it comes back before the cup that queued earlier";
  settle(*second);
  EXPECT_EQ(second->clip->parent(), nullptr);
  // The slide out is eased, so the cup stops near x -72 and is taken off the display there.
  EXPECT_LE(std::abs(second->clip->x() + 72), 1);
}

TEST_F(CupTest, BlenderNumberGoesFromMinusOneToTheBlenderAndToZero) {
  auto cup = waitingCup();
  // -1 means the cup has not been on a blender yet, 1 to 4 is the blender it has claimed, and 0
  // means it has left one.
  EXPECT_EQ(cup->onWhichBlender, -1);
  EXPECT_EQ(cup->clip->scaleX(), Cup::MIX_STATION_SCALE);
  cup->moveToBlender(4);
  EXPECT_EQ(cup->onWhichBlender, 4);
  // The blender is claimed and the waiting spot freed as soon as the move starts, before the cup
  // gets there, so no other cup can be sent to the same blender meanwhile.
  EXPECT_EQ(mix->onBlender(4), cup.get());
  EXPECT_EQ(mix->waitingSpotCup(), nullptr);
  settle(*cup);
  EXPECT_EQ(mix->calls.back(), "turnOn4:medium");
  dropAt(*cup, 52, 329);  // onto the wait track
  EXPECT_EQ(cup->onWhichBlender, 0);
  EXPECT_EQ(mix->onBlender(4), nullptr);
  EXPECT_TRUE(cup->clip->child("back")->visible());
}

TEST_F(CupTest, MixTrashStartsAtTheChuteWhateverTheDropPoint) {
  auto cup = waitingCup();
  // Let go at 320, 410, yet the cup must next be found at 159, 396: the trash move sets its own
  // starting point.
  dropAt(*cup, 320, 410);
  EXPECT_TRUE(cup->isMixTrashing);
  EXPECT_EQ(cup->clip->x(), 159);
  EXPECT_EQ(cup->clip->y(), 396);
  EXPECT_EQ(cup->clip->parent(), mix->top.get());
  EXPECT_EQ(mix->calls.back(), "launchTrash");
  Cup* raw = cup.get();
  cup.reset();
  for (int i = 0; i < 60 && !raw->isDestroyed(); ++i) h.step();
  EXPECT_TRUE(raw->isDestroyed());
  // The cup must also leave the moving list once it is destroyed, or the station would go on
  // counting it.
  EXPECT_TRUE(mix->moving.empty());
}

TEST_F(CupTest, TicketTrayIsAddedOnceAndSettlesInAboutTenFrames) {
  auto cup = newCup();
  cup->finishSundae();
  // The second call must reuse the tray already there; the loop below counts the children that are
  // that same clip.
  cup->finishSundae();
  int trays = 0;
  for (const auto& child : cup->clip->children()) trays += child == cup->ticketHolderClip;
  EXPECT_EQ(trays, 1);
  EXPECT_EQ(cup->ticketHolderClip->x(), 450);
  EXPECT_EQ(cup->ticketHolderClip->y(), -120);
  EXPECT_TRUE(cup->isDoneTopping);
  EXPECT_TRUE(cup->clip->child("spoon")->visible());
  // The tray starts at x 450 and has 382 to cover, and after ten frames it must stand on 68
  // exactly.
  h.step(10);
  EXPECT_EQ(cup->ticketHolderClip->x(), 68);
}

TEST_F(CupTest, GiveOrderHangsTheCupInTheCustomersHolder) {
  auto cup = newCup();
  // Creates the ticket tray and shows the spoon, which gives the hand-over below something to
  // hide.
  cup->finishSundae();
  cup->attachTicket(nullptr);
  EXPECT_EQ(host.buttonsDisabled, 1);
  auto customer = std::make_shared<rt::MovieClip>();
  auto hands = std::make_shared<rt::MovieClip>();
  customer->addChild(hands);
  h.stage().addChild(customer);
  cup->moveToGiveOrder(hands);
  // The cup is hung inside the customer's clip, so its y of 301 is measured from the hands and not
  // from the stage.
  EXPECT_EQ(cup->clip->parent(), hands.get());
  EXPECT_EQ(cup->clip->y(), 301);
  EXPECT_FALSE(cup->ticketHolderClip->visible());
  EXPECT_FALSE(cup->clip->child("spoon")->visible());
}

}  // namespace
}  // namespace slush::test

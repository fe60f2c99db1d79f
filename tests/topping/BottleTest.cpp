// The bottles and shakers: choosing, hovering, grabbing, letting go and
// going home, the hover heights by cup size, the return over the mouth,
// the pointer held inside the pour area, turning, shaking, the count and
// the pause.
#include <cmath>

#include "topping/ToppingFixture.h"

namespace slush::test {
namespace {

using BottleTest = ToppingTest;

// Walks one sauce bottle through its whole round. selectBottle means choose while the bottle
// rests, nothing while it rises, and grab once isReady is set, so the order of calls decides what
// each press does.
TEST_F(BottleTest, AChosenBottleRisesHoversIsGrabbedLetGoAndGoesHome) {
  makeStation();
  auto cup = cupOnCounter("small");
  ToppingSauceBottle& choco = bottle("chocotop");
  EXPECT_EQ(choco.clip->parent(), station->bottleholder().get());
  EXPECT_DOUBLE_EQ(choco.clip->x(), 85);
  EXPECT_DOUBLE_EQ(choco.clip->y(), 85);

  choco.selectBottle();
  EXPECT_TRUE(choco.isRising);
  EXPECT_EQ(station->selectedTopping(), "chocotop");
  EXPECT_TRUE(station->isSelectingBottle());
  EXPECT_EQ(choco.clip->parent(), station->topholder().get());
  EXPECT_EQ(host.count("grabtopping.wav"), 1);
  // host.paused is false and the bottle has had no frame yet, so it is still rising. This second
  // press must not turn into a grab.
  choco.selectBottle();  // pressed again while rising: nothing
  EXPECT_FALSE(choco.isDragging);
  station->releaseScreen();
  EXPECT_FALSE(station->isSelectingBottle());
  EXPECT_TRUE(choco.isRising);  // the release only ended the press

  // The loop is bounded so a bottle that never gets ready ends in the failed assertion below
  // instead of hanging the run.
  for (int i = 0; i < 40 && !choco.isReady; ++i) frame();
  ASSERT_TRUE(choco.isReady);
  EXPECT_DOUBLE_EQ(choco.clip->x(), cup->clip->x());  // over the cup where it came to rest
  EXPECT_NEAR(cup->clip->x(), 242, 1);
  // For a small cup the rim is at 400 - 96 = 304, and 90 above that is 214.
  EXPECT_DOUBLE_EQ(choco.clip->y(), 214);
  // Being ready does not mean being turned over, so the rotation gets eight more frames before it
  // is read.
  frame(8);
  EXPECT_DOUBLE_EQ(choco.clip->rotation(), 180);  // a sauce hangs upside down while it hovers
  EXPECT_TRUE(choco.clip->child("grabicon")->visible());

  host.at = {230, 240};
  choco.selectBottle();
  EXPECT_TRUE(choco.isDragging);
  EXPECT_TRUE(choco.isPouring);
  // These three flags come from the press itself, before a frame has run. The icon, the position
  // and the topper's own isPouring are read after the next frame.
  EXPECT_TRUE(station->shouldStartPouring());
  frame();
  EXPECT_FALSE(choco.clip->child("grabicon")->visible());
  EXPECT_DOUBLE_EQ(choco.clip->x(), 230);
  EXPECT_TRUE(cup->topper->isPouring());

  // Letting go ends the pour at once and sends the bottle back up to hover. It stays the chosen
  // one until deselectToppings sends it home.
  station->releaseScreen();
  EXPECT_FALSE(cup->topper->isPouring());
  EXPECT_TRUE(choco.isRising);
  EXPECT_FALSE(choco.isDragging);

  station->deselectToppings();
  EXPECT_TRUE(choco.returningToSpot);
  for (int i = 0; i < 40 && choco.isMoving; ++i) frame();
  EXPECT_EQ(choco.clip->parent(), station->bottleholder().get());
  EXPECT_DOUBLE_EQ(choco.clip->x(), 85);
  // Reaching the holder and finishing the turn are waited for separately, because the bottle can
  // stop moving while its handler is still at work. The upright rotation is read only after the
  // handler is gone.
  for (int i = 0; i < 40 && choco.handlerHooked(); ++i) frame();
  EXPECT_FALSE(choco.handlerHooked());  // resting again: its handler unhooked itself
  EXPECT_DOUBLE_EQ(choco.clip->rotation(), 0);
}

TEST_F(BottleTest, TheHoverPointStands90AboveTheRimOfEachCupSize) {
  // Cup heights of 96, 135 and 185 put the rims at 304, 265 and 215 on a counter at 400, and
  // taking 90 off each gives these values. Only the first entry names std::pair, since the list's
  // type is deduced from it.
  for (auto [size, hoverY] : {std::pair{"small", 214.0}, {"medium", 175.0}, {"large", 125.0}}) {
    makeStation();
    auto cup = cupOnCounter(size);
    ToppingSauceBottle& b = bottle("nuts");
    b.selectBottle();
    // The target is fixed by the press, so it can be read without running a frame.
    EXPECT_DOUBLE_EQ(b.targetY, hoverY) << size;
    EXPECT_DOUBLE_EQ(b.targetX, cup->clip->x()) << size;
    // The next makeStation replaces the station, and the fixture's destructor destroys only the
    // one it holds last, so each round cleans up its own.
    station->destroy();
  }
}

TEST_F(BottleTest, ABottleChosenWhileTheCupSlidesInAimsAtTheCupWhereItIsThen) {
  makeStation();
  auto cup = queueCup("medium");
  station->checkForReadyCup();
  h.step(2);
  const double cupX = cup->clip->x();
  // Guards the setup: a cup at rest stands near 242, so anything under 200 proves it is still on
  // its way in.
  ASSERT_LT(cupX, 200);
  bottle("whippedcream").selectBottle();
  EXPECT_DOUBLE_EQ(bottle("whippedcream").targetX, cupX);
  EXPECT_DOUBLE_EQ(bottle("whippedcream").targetY, 400 - 135 - 90);
}

TEST_F(BottleTest, PressesWithoutACupOrOnAFinishedCupDoNothing) {
  makeStation();
  bottle("chocotop").selectBottle();
  EXPECT_FALSE(bottle("chocotop").isRising);
  auto cup = cupOnCounter();
  // The cup stays in place but is finished, which must block a choice just as a missing cup does.
  cup->finishSundae();
  bottle("chocotop").selectBottle();
  EXPECT_FALSE(bottle("chocotop").isRising);
  EXPECT_EQ(station->selectedTopping(), "none");
}

// Offsets from the cup's centre line.
struct ReturnCase {
  // The first is where the pointer lets go, the second where targetX must end up. The offset is
  // held to -54 to 54, so -142 gives -54, 8 stays 8 and 178 gives 54.
  double releasedDx, risesToDx;
};

class BottleReturn : public ToppingTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(BottleReturn, ALetGoBottleRisesBackOverTheMouthWithin54OfTheCentre) {
  makeStation();
  auto cup = cupOnCounter();
  const double centre = cup->clip->x();
  ToppingSauceBottle& b = bottle("strawberrytop");
  chooseAndWait(b);
  b.selectBottle();
  host.at = {centre + GetParam().releasedDx, 300};
  // The bottle follows the pointer only when a frame runs, so without this the release would
  // happen at the old position.
  frame();
  station->releaseScreen();
  EXPECT_TRUE(b.isRising);
  EXPECT_NEAR(b.targetX, centre + GetParam().risesToDx, 1e-9);
  // The height does not depend on where the bottle was let go: released at 300, it still aims at
  // the small cup's hover point.
  EXPECT_DOUBLE_EQ(b.targetY, 214);
}

INSTANTIATE_TEST_SUITE_P(Table, BottleReturn,
                         ::testing::Values(ReturnCase{-142, -54}, ReturnCase{-54.1, -54}, ReturnCase{-54, -54},
                                           ReturnCase{8, 8}, ReturnCase{54, 54}, ReturnCase{178, 54}));

TEST_F(BottleTest, APouringBottleIsHeldInsideThePourAreaAndAShakerShakesAboveThePointer) {
  makeStation();
  cupOnCounter();
  ToppingSauceBottle& sauce = bottle("buttertop");
  chooseAndWait(sauce);
  sauce.selectBottle();
  // The pour area runs from 0 to 484 across and 0 to 400 down, each axis held on its own: (-40,
  // 470) becomes (0, 400), and (520, -10) becomes (484, 0).
  host.at = {-40, 470};
  frame();
  EXPECT_DOUBLE_EQ(sauce.clip->x(), 0);
  EXPECT_DOUBLE_EQ(sauce.clip->y(), 400);
  host.at = {520, -10};
  frame();
  EXPECT_DOUBLE_EQ(sauce.clip->x(), 484);
  EXPECT_DOUBLE_EQ(sauce.clip->y(), 0);
  station->releaseScreen();

  ToppingSauceBottle& nuts = bottle("nuts");
  // The butter bottle was let go but not sent home, so the nuts are chosen while it is still
  // rising back to its hover point.
  chooseAndWait(nuts);
  nuts.selectBottle();
  host.at = {600, 200};
  std::vector<double> offsets;
  // Seven frames cover the climb of the offset to its peak and the first two steps back down. The
  // 8 units between 2 and 10 fit inside the 10 high band checked here, 20 to 30 above the pointer.
  for (int i = 0; i < 7; ++i) {
    frame();
    EXPECT_DOUBLE_EQ(nuts.clip->x(), 484);
    EXPECT_GE(nuts.clip->y(), 200 - 30);
    EXPECT_LE(nuts.clip->y(), 200 - 20);
    offsets.push_back(nuts.shakingOffset);
  }
  EXPECT_EQ(offsets, (std::vector<double>{2, 4, 6, 8, 10, 8, 6}));
}

TEST_F(BottleTest, AShakerTurnsOverOnlyWhileToppingsFlowAndASauceStaysOverWhileHeld) {
  makeStation();
  auto cup = cupOnCounter();
  ToppingSauceBottle& nuts = bottle("nuts");
  chooseAndWait(nuts);
  // Extra frames after ready give a wrong turn time to show; a sauce would be turning over here.
  frame(6);
  EXPECT_DOUBLE_EQ(nuts.clip->rotation(), 0);  // hovering upright
  nuts.selectBottle();
  host.at = {242, 200};
  frame(12);
  EXPECT_DOUBLE_EQ(nuts.clip->rotation(), 180);
  // 398 is far below the small cup's rim at 304 yet still inside the pour area, so it is the ice
  // cream and not the clamp that stops the stream.
  host.at = {242, 398};  // held down in the ice cream: the stream is blocked
  frame(12);
  EXPECT_EQ(nuts.iconLabel(), "up");
  EXPECT_DOUBLE_EQ(nuts.clip->rotation(), 0);
  EXPECT_TRUE(nuts.isDragging);
  host.at = {242, 200};
  frame(6);
  EXPECT_EQ(nuts.iconLabel(), "none");
  EXPECT_GT(nuts.clip->rotation(), 170);  // turning over again
  station->releaseScreen();
  // The nuts still in the air have to settle before the sauce is tried, so the two streams do not
  // mix.
  for (int i = 0; i < 300 && cup->topper->isStreamSettling(); ++i) frame();

  ToppingSauceBottle& sauce = bottle("chocotop");
  chooseAndWait(sauce);
  sauce.selectBottle();
  host.at = {242, 398};
  frame(12);
  EXPECT_EQ(sauce.iconLabel(), "up");
  // The sauce gets the same "up" icon as the blocked shaker, but only the shaker turns upright.
  EXPECT_DOUBLE_EQ(sauce.clip->rotation(), 180);
}

TEST_F(BottleTest, DuringTrainingTheCountShowsFifthsLeftThenZeroOnTheWayHome) {
  makeStation();
  host.trainingOn = true;
  host.step = 16;
  cupOnCounter();
  ToppingSauceBottle& cream = bottle("whippedcream");
  chooseAndWait(cream);
  // The fake host records a step only while it is the current one, then moves on, so hovering
  // finishes 16 and makes 17 current.
  EXPECT_EQ(host.finished, std::vector<int>{16});
  cream.selectBottle();
  host.at = {242, 210};
  std::vector<std::string> counts;
  // Nothing releases the bottle here. The loop ends when the bottle leaves the hand by itself,
  // having run out.
  for (int i = 0; i < 400 && cream.isDragging; ++i) {
    frame();
    // A text is stored only when it differs from the last one, so the many frames that show the
    // same number count once.
    if (cream.timerVisible() && (counts.empty() || counts.back() != cream.timerText()))
      counts.push_back(cream.timerText());
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_TRUE(cream.returningToSpot);
  EXPECT_EQ(cream.timerText(), "0");  // the spent bottle reads 0 on its way home
  EXPECT_EQ(host.finished, (std::vector<int>{16, 17}));
  for (int i = 0; i < 60 && cream.isMoving; ++i) frame();
  EXPECT_EQ(cream.timerText(), "");
}

TEST_F(BottleTest, OutsideTrainingNoCountShows) {
  makeStation();
  auto cup = cupOnCounter();
  ToppingSauceBottle& cream = bottle("chococream");
  chooseAndWait(cream);
  cream.selectBottle();
  host.at = {242, 210};
  frame(10);
  // Proves topping really flows, so the missing count below is not just a bottle that never
  // poured.
  EXPECT_TRUE(cup->topper->isPouring());
  EXPECT_FALSE(cream.timerVisible());
  EXPECT_EQ(cream.timerText(), "");
}

TEST_F(BottleTest, APausedRisingBottleStandsStillThenFinishesRising) {
  makeStation();
  cupOnCounter();
  ToppingSauceBottle& b = bottle("mints");
  click(b);
  frame(2);
  const double x = b.clip->x(), y = b.clip->y();
  host.paused = true;
  // Only the stage is stepped, without the station's updateScreen, so this checks what the tick
  // alone does to the bottle.
  for (int i = 0; i < 10; ++i) h.step();
  EXPECT_DOUBLE_EQ(b.clip->x(), x);
  EXPECT_DOUBLE_EQ(b.clip->y(), y);
  EXPECT_TRUE(b.isRising);
  host.paused = false;
  for (int i = 0; i < 40 && !b.isReady; ++i) frame();
  EXPECT_TRUE(b.isReady);
  EXPECT_DOUBLE_EQ(b.clip->y(), 214);
}

TEST_F(BottleTest, ALockedToppingsBottleIsHiddenAndEveryOtherShows) {
  // Set before the station is made, so the locks hold while it is built and activated.
  host.locked = {"pomegranate", "blueberrytop"};
  makeStation();
  // Locked bottles are still created and counted; they are only made invisible.
  ASSERT_EQ(station->bottles.size(), 14u);
  for (const auto& b : station->bottles)
    EXPECT_EQ(b->clip->visible(), b->type != "pomegranate" && b->type != "blueberrytop") << b->type;
  EXPECT_EQ(station->getSauceBottle("nope"), nullptr);
  // The fixture's destructor calls destroy again on this station, so a second call must do no
  // harm. Afterwards even a known id finds no bottle.
  station->destroy();
  EXPECT_EQ(station->getSauceBottle("chips"), nullptr);
}

}  // namespace
}  // namespace slush::test

// The station itself: the queue and the counter, the two buttons, finish,
// throw-away and serving, the pour requests, the pour sound, the training
// rules and what the station does when it is left, paused or destroyed
// while something is held.
#include "topping/ToppingFixture.h"

namespace slush::test {
namespace {

class StationTest : public ToppingTest {
 protected:
  // Gives up after 60 frames, so a bottle that does not become ready gives false for the caller to
  // assert on instead of hanging the run.
  bool stepUntilReady(ToppingSauceBottle& b) {
    for (int i = 0; i < 60 && !b.isReady; ++i) frame();
    return b.isReady;
  }
};

bool shown(ToppingScreen& s, const char* button) {
  return s.clip->child(button)->visible();
}

// The lock is in place before the station is made, and the bins are read straight after set-up
// with no frame run between.
TEST_F(StationTest, SetUpShowsTheClipWithHiddenButtonsOpenAndLockedBinsAndTheMusic) {
  host.locked = {"swizzle"};
  makeStation();
  EXPECT_EQ(station->clip->parent(), host.layer.get());
  EXPECT_TRUE(station->isActive);
  EXPECT_EQ(host.music, "topping");
  EXPECT_EQ(host.collections, 1);
  EXPECT_FALSE(shown(*station, "finish_btn"));
  EXPECT_FALSE(shown(*station, "trash_btn"));
  for (const std::string& id : station->placeableTypes) {
    auto bin = station->binOf(id);
    // Frame 3 goes with the locked bin and frame 1 with the open ones. The mouse is off for the
    // locked bin, so a press on it cannot reach its handler.
    EXPECT_EQ(bin->currentFrame(), id == "swizzle" ? 3 : 1) << id;
    EXPECT_EQ(bin->mouseEnabled(), id != "swizzle") << id;
    EXPECT_FALSE(bin->child("hitclip")->visible());
  }
  station->deactivateScreen();
  EXPECT_EQ(station->clip->parent(), nullptr);
  EXPECT_FALSE(station->isActive);
}

TEST_F(StationTest, OneCupAtATimeSlidesOntoTheCounterAndShowsTheButtonsOnArrival) {
  makeStation();
  auto first = queueCup();
  auto second = queueCup("large");
  EXPECT_TRUE(trace.contains("Cup added to Topping Waiting Queue."));
  EXPECT_EQ(station->currentCup(), nullptr);  // the queue waits for the next check
  station->checkForReadyCup();
  EXPECT_EQ(station->currentCup(), first);
  EXPECT_EQ(first->clip->parent(), station->cupholder().get());
  // The cup comes in from x = -52, left of the counter, and slides to 242, the x at which the
  // other tests hold their bottles. A cup still sliding is already the current cup, which is why
  // the buttons and not currentCup() tell whether it has arrived.
  EXPECT_DOUBLE_EQ(first->clip->x(), -52);
  ASSERT_TRUE(first->topper);
  EXPECT_EQ(station->waitingCups.size(), 1u);
  EXPECT_FALSE(shown(*station, "finish_btn"));
  for (int i = 0; i < 60 && first->isMoving; ++i) h.step();
  EXPECT_NEAR(first->clip->x(), 242, 1);
  EXPECT_TRUE(shown(*station, "finish_btn"));
  EXPECT_TRUE(shown(*station, "trash_btn"));

  // A throw-away brings the next cup at once; the buttons return when it arrives.
  station->clickThrowAway();
  EXPECT_TRUE(first->isToppingTrashing);
  EXPECT_EQ(station->currentCup(), second);
  EXPECT_FALSE(shown(*station, "trash_btn"));
  // Two movements overlap here: the second cup slides in while the first is thrown away. The loop
  // waits for both, because cupsInMotion is expected to be empty only after the first is gone.
  for (int i = 0; i < 60 && (second->isMoving || !first->isDestroyed()); ++i) h.step();
  EXPECT_TRUE(first->isDestroyed());
  EXPECT_TRUE(station->cupsInMotion.empty());
  EXPECT_TRUE(shown(*station, "finish_btn"));
}

TEST_F(StationTest, AnEmptyCupCanBeFinishedAndThrownAwayUntilItsTicketIsOnTheTray) {
  makeStation();
  auto cup = cupOnCounter();
  // A bottle is chosen and hovering when finish is pressed, so finishing also has to clear the
  // selection to "none" and send the bottle home.
  chooseAndWait(bottle("nuts"));
  station->clickFinish();
  EXPECT_TRUE(cup->isDoneTopping);
  EXPECT_TRUE(cup->ticketHolderClip);
  EXPECT_FALSE(shown(*station, "finish_btn"));
  EXPECT_TRUE(shown(*station, "trash_btn"));
  EXPECT_EQ(station->selectedTopping(), "none");
  EXPECT_TRUE(bottle("nuts").returningToSpot);
  EXPECT_EQ(host.count("buttonclick.wav"), 1);
  // Bottles and bins ignore a finished cup.
  bottle("chips").selectBottle();
  // The bin press must not make a piece either, so the list of placeables is checked as well as
  // the selection.
  station->clickPlaceableBin("cherries");
  EXPECT_EQ(station->selectedTopping(), "none");
  EXPECT_TRUE(station->placeables.empty());
  station->clickThrowAway();
  EXPECT_TRUE(cup->isToppingTrashing);
  EXPECT_EQ(station->currentCup(), nullptr);
}

TEST_F(StationTest, AfterServingTheGradedCupIsDestroyedAndTheNextSlidesIn) {
  makeStation();
  auto served = cupOnCounter();
  auto next = queueCup();
  station->clickFinish();
  // The same order as in a served order: the station is left first, then told to restore itself.
  // The next cup becomes current but has not arrived, so both buttons stay hidden.
  station->deactivateScreen();
  station->restoreAfterServing();
  EXPECT_TRUE(served->isDestroyed());
  EXPECT_EQ(station->currentCup(), next);  // unseen, while the station is away
  EXPECT_FALSE(shown(*station, "finish_btn"));
  EXPECT_FALSE(shown(*station, "trash_btn"));
}

TEST_F(StationTest, TrainingRefusesTheTrashAndFinishesOnlyAtStep23) {
  makeStation();
  host.trainingOn = true;
  // Step 20 is short of the finishing step, so both buttons are refused: the throw-away with a
  // warning and a sound, the finish by leaving the cup as it was.
  host.step = 20;
  auto cup = cupOnCounter();
  station->clickThrowAway();
  EXPECT_FALSE(cup->isToppingTrashing);
  EXPECT_EQ(host.warnings, std::vector<std::string>{"garbage"});
  EXPECT_EQ(host.count("droptopping.wav"), 1);
  station->clickFinish();
  EXPECT_FALSE(cup->isDoneTopping);
  // Only the step number changes before the same call is made again, which ties the refusal above
  // to the step.
  host.step = 23;
  station->clickFinish();
  EXPECT_TRUE(cup->isDoneTopping);
  EXPECT_EQ(host.finished, std::vector<int>{23});
}

TEST_F(StationTest, TrainingStepsFollowTheChoicesAndTheSpentPours) {
  makeStation();
  host.trainingOn = true;
  host.step = 16;
  auto cup = cupOnCounter("medium");
  // Plays one whole pour: choose the bottle, wait for it to hover, grab it, hold it over the cup
  // until it turns back by itself, and only then release. The loop stops at returningToSpot, the
  // sign that the bottle is spent; releasing earlier would leave the pouring step open.
  auto pourAll = [&](const char* id, double y) {
    ToppingSauceBottle& b = bottle(id);
    chooseAndWait(b);
    b.selectBottle();
    host.at = {242, y};
    for (int i = 0; i < 600 && !b.returningToSpot; ++i) frame();
    station->releaseScreen();
  };
  pourAll("chocotop", 170);  // not the bottle the step waits for: poured all the same
  EXPECT_TRUE(host.finished.empty());
  pourAll("whippedcream", 170);
  pourAll("chocotop", 170);
  pourAll("sprinkles", 170);
  // Each bottle closes two steps, one when chosen and one when spent: 16 and 17 for the cream, 18
  // and 19 for the chocolate, 20 and 21 for the sprinkles. The early chocolate pour added none.
  EXPECT_EQ(host.finished, (std::vector<int>{16, 17, 18, 19, 20, 21}));
  for (int n = 0; n < 3; ++n) {
    station->clickPlaceableBin("cherries");
    host.at = {242, 150};
    frame();
    station->releaseScreen();
  }
  EXPECT_EQ(host.finished.back(), 22);
  station->clickFinish();
  EXPECT_EQ(host.finished.back(), 23);
  // The out-of-turn chocolate was poured first, so it is the lowest layer on the cup although it
  // finished no step.
  EXPECT_EQ(cup->topper->layerTypes().front(), "chocotop");
}

TEST_F(StationTest, ReleasingWithdrawsAPendingStartSoNoBottlePoursByItself) {
  makeStation();
  auto cup = cupOnCounter();
  // Chips are still falling when the chocolate sauce is grabbed: the grab
  // cannot start, and the release withdraws it.
  ToppingSauceBottle& chips = bottle("chips");
  chooseAndWait(chips);
  chips.selectBottle();
  host.at = {242, 150};
  // Six frames of pouring put enough chips in the air for the stream to be still settling after
  // the next bottle has been chosen.
  frame(6);
  station->releaseScreen();
  ToppingSauceBottle& choco = bottle("chocotop");
  chooseAndWait(choco);
  // The case depends on this: had the chips landed by now, the grab would start pouring at once
  // and there would be no pending start to withdraw.
  ASSERT_TRUE(cup->topper->isStreamSettling());
  choco.selectBottle();
  frame();
  EXPECT_FALSE(cup->topper->isPouring());
  station->releaseScreen();
  // shouldStartPouring() is the pending request. Left set, it would start the sauce as soon as the
  // chips had landed, with nobody holding the bottle.
  EXPECT_FALSE(station->shouldStartPouring());
  for (int i = 0; i < 300 && cup->topper->isStreamSettling(); ++i) frame();
  // Five frames after the stream has settled give a leftover request time to act before the check.
  frame(5);
  EXPECT_FALSE(cup->topper->isPouring());
  // The withdrawn grab does not undo the choice: the bottle still hovers and can be grabbed again.
  EXPECT_TRUE(choco.isReady);
}

TEST_F(StationTest, ThePourSoundLoopsWhileToppingsFlowAndStopsWithThePour) {
  makeStation();
  cupOnCounter();
  ToppingSauceBottle& b = bottle("strawberrytop");
  chooseAndWait(b);
  b.selectBottle();
  host.at = {242, 200};
  frame(3);
  // Three frames of flow leave one entry, so the loop is started once and not again on each frame.
  EXPECT_EQ(host.loops, std::vector<std::string>{"squeeze_bottle.wav"});
  EXPECT_TRUE(station->isPlayingPouringSound());
  station->releaseScreen();
  EXPECT_FALSE(station->isPlayingPouringSound());
}

TEST_F(StationTest, LeavingOrPausingWhileHoldingLetsGoAsAReleaseWould) {
  makeStation();
  auto cup = cupOnCounter();
  ToppingSauceBottle& b = bottle("chips");
  chooseAndWait(b);
  b.selectBottle();
  host.at = {242, 200};
  frame(3);
  ASSERT_TRUE(cup->topper->isPouring());
  // No release is sent here. Leaving has to do the same work itself: end the pour, let go of the
  // bottle, start its rise and drop the pending request.
  station->deactivateScreen();  // a fade away, e.g. a cup arriving from the build station
  EXPECT_FALSE(cup->topper->isPouring());
  EXPECT_FALSE(b.isDragging);
  EXPECT_TRUE(b.isRising);
  EXPECT_FALSE(station->shouldStartPouring());

  // The game pausing (the app sent to the background) with the bottle held.
  station->activateScreen();
  // The first press chooses the bottle and the second, once it is ready, grabs it.
  b.selectBottle();
  ASSERT_TRUE(stepUntilReady(b));
  b.selectBottle();
  frame(2);
  host.paused = true;
  h.step();
  EXPECT_FALSE(b.isDragging);
  EXPECT_FALSE(cup->topper->isPouring());
  // Read after the step that noticed the pause, so that the letting go is already done and only a
  // rise could change the height.
  const double pausedY = b.clip->y();
  h.step(3);
  EXPECT_DOUBLE_EQ(b.clip->y(), pausedY);  // and it rises only once the game goes on
  host.paused = false;

  station->clickPlaceableBin("bananas");
  auto piece = station->getNewestPlaceable();
  ASSERT_TRUE(piece);
  host.paused = true;
  h.step();
  // A piece in the hand has no hover to return to, so the pause sends it back and ends the
  // selecting.
  EXPECT_TRUE(piece->isReturning);
  EXPECT_FALSE(station->isSelectingPlaceable);
  station->releaseScreen();  // ignored while paused
  // The game is still paused in this loop. Unlike the bottle, which kept its height, the piece
  // goes on with its way back and is destroyed during the pause.
  for (int i = 0; i < 30 && !piece->isDestroyed(); ++i) h.step();
  EXPECT_TRUE(piece->isDestroyed());
  EXPECT_TRUE(station->placeables.empty());
}

TEST_F(StationTest, ReleasesAreIgnoredWhileTheStationIsAway) {
  makeStation();
  cupOnCounter();
  ToppingSauceBottle& b = bottle("derps");
  // A press without its release: the station is left while the choosing press is still open.
  b.selectBottle();
  station->deactivateScreen();
  station->activateScreen();
  EXPECT_FALSE(station->isSelectingBottle());  // leaving ended the choosing press
  station->deactivateScreen();
  // The flag is set by hand while the station is away, so a release that was acted on would show
  // by clearing it.
  station->setSelectingBottle(true);
  station->releaseScreen();
  EXPECT_TRUE(station->isSelectingBottle());
}

TEST_F(StationTest, DestroyTakesDownTheCupsPiecesAndBottlesAndIsIdempotent) {
  makeStation();
  auto trashed = cupOnCounter();
  auto current = queueCup();
  auto queued = queueCup();
  // Brings up the second cup while the first is being thrown away. With the third still queued, a
  // falling cherry and a piece in the hand, destroy() meets a cup or piece in each of these
  // states.
  station->clickThrowAway();
  for (int i = 0; i < 60 && current->isMoving; ++i) h.step();
  station->clickPlaceableBin("cherries");
  host.at = {242, 150};
  frame();
  station->releaseScreen();
  ASSERT_EQ(current->placeablesClips.size(), 1u);
  auto falling = current->placeablesClips.front();
  station->clickPlaceableBin("waffle");
  // No release follows, so this piece is still held when the station is destroyed.
  auto held = station->getNewestPlaceable();
  station->destroy();
  EXPECT_TRUE(trashed->isDestroyed());
  EXPECT_TRUE(current->isDestroyed());
  EXPECT_TRUE(queued->isDestroyed());
  EXPECT_TRUE(falling->isDestroyed());  // the cup's pieces stop with it
  EXPECT_TRUE(held->isDestroyed());
  EXPECT_TRUE(station->bottles.empty());
  EXPECT_EQ(station->clip->parent(), nullptr);
  // The second call must find nothing left to take down, and the three steps after it would run a
  // frame handler that had stayed registered.
  station->destroy();
  h.step(3);
}

}  // namespace
}  // namespace slush::test

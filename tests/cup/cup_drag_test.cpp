// Dragging a cup at the mix station: who may grab it, and where a release
// sends it.
#include "cup/CupFixture.h"

namespace slush::test {
namespace {

// Drop points in the fake station: blender n's spot spans x 120 + 110 (n - 1)
// to 60 further and y 270 to 320; the trash track x 280 to 380 and the next
// track x 390 to 550, both y 376 to 416; the wait track is at the spot.
struct DropCase {
  // Becomes part of the test's name as it stands, so it may hold only letters, digits and
  // underscores and must be unique in the table.
  const char* name;
  bool training;
  int fromBlender;      // 0: the cup comes from the waiting spot
  int heldByOther;      // a blender another cup holds, 0 for none
  double x, y;          // where it is let go
  // Compared only when the outcome is "blender"; the other rows leave it at 0.
  int toBlender;        // expected blender, 0 for none
  // "wait" and "back" both end with the cup returning to the waiting spot. They differ in how it
  // got there, by the wait track or by finding nowhere else to go, and in a training row "back"
  // also expects the garbage warning.
  const char* outcome;  // "blender", "next", "wait", "trash", "back"
};

// A cup is wider than its drop point, so it can touch two targets at once. x 205 lies between
// blender 1 (120 to 180) and blender 2 (230 to 290), and the lower number wins; x 385 lies between
// the trash track and the next track, and next wins. In training, x 480 is over blender 4 (450 to
// 510), yet the cup goes to 2.
const DropCase kDrops[] = {
    {"free_blender", false, 0, 0, 260, 320, 2, "blender"},
    {"overlapping_two_takes_the_lower", false, 0, 0, 205, 320, 1, "blender"},
    {"held_blender_is_skipped", false, 0, 2, 260, 320, 0, "back"},
    {"held_blender_sends_it_back_to_its_own", false, 1, 2, 260, 320, 1, "blender"},
    {"next_and_trash_at_once_goes_next", false, 0, 0, 385, 410, 0, "next"},
    {"wait_track", false, 1, 0, 52, 329, 0, "wait"},
    {"trash_track", false, 0, 0, 320, 410, 0, "trash"},
    {"nothing_from_a_blender_returns_to_it", false, 3, 0, 320, 470, 3, "blender"},
    {"nothing_from_the_spot_returns_there", false, 0, 0, 320, 470, 0, "back"},
    {"training_any_blender_means_two", true, 0, 0, 480, 320, 2, "blender"},
    {"training_wait_track_is_ignored", true, 2, 0, 52, 329, 2, "blender"},
    {"training_trash_warns_and_sends_back", true, 0, 0, 320, 410, 0, "back"},
};

class CupDrop : public CupTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CupDrop, GoesWhereTheReleaseOrderSays) {
  const DropCase& c = GetParam();
  host.trainingOn = c.training;
  // Set for each row but of use to the training ones, where the step decides whether the cup can
  // be picked up at all.
  host.step = 13;
  // Declared outside the branch so that the other cup lives until its blender is checked again
  // after the drop.
  std::shared_ptr<Cup> other;
  if (c.heldByOther) {
    other = waitingCup();
    // Moving the other cup on frees the waiting spot for the cup under test.
    other->moveToBlender(c.heldByOther);
    settle(*other);
  }
  auto cup = waitingCup();
  if (c.fromBlender) {
    cup->moveToBlender(c.fromBlender);
    settle(*cup);
  }
  // Drops the calls made while setting up, so the hover check at the end sees only those of the
  // drop.
  mix->calls.clear();
  dropAt(*cup, c.x, c.y);

  const std::string outcome = c.outcome;
  // Each flag is compared with the outcome instead of tested only when expected, so a row also
  // fails if a second move has been started.
  EXPECT_EQ(cup->isMovingToBlender, outcome == "blender");
  if (outcome == "blender") {
    EXPECT_EQ(cup->onWhichBlender, c.toBlender);
    EXPECT_EQ(mix->onBlender(c.toBlender), cup.get());
  }
  EXPECT_EQ(cup->isMovingToTopping, outcome == "next");
  EXPECT_EQ(cup->isMixTrashing, outcome == "trash");
  EXPECT_EQ(cup->isReturningToMixWaiting, outcome == "wait" || outcome == "back");
  // Only cups sent along the next or trash track are listed as moving; those bound for a blender
  // or the waiting spot are not.
  EXPECT_EQ(containsRef(mix->moving, cup.get()), outcome == "next" || outcome == "trash");
  if (outcome == "wait" || outcome == "back") {
    EXPECT_EQ(mix->waitingSpotCup(), cup.get());
  }
  if (c.heldByOther) {
    EXPECT_EQ(mix->onBlender(c.heldByOther), other.get());
  }
  const bool warned = !host.warnings.empty() && host.warnings.back() == "garbage";
  EXPECT_EQ(warned, c.training && outcome == "back");
  // Wherever the cup ends up, all four blenders must have been told the hover is over, including
  // one held by another cup.
  for (int n = 1; n <= 4; ++n) {
    EXPECT_NE(std::find(mix->calls.begin(), mix->calls.end(), "out" + std::to_string(n)), mix->calls.end());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CupDrop, ::testing::ValuesIn(kDrops), [](const auto& tc) { return tc.param.name; });

TEST_F(CupTest, PressRulesForTrainingAndMovingCups) {
  auto cup = waitingCup();
  host.trainingOn = true;
  // Step 14 refuses the press with a warning and a sound, while step 16 refuses it silently, which
  // is why the warning count stays at 1.
  host.step = 14;
  cup->clickCup();
  EXPECT_FALSE(cup->isDragging);
  EXPECT_EQ(host.warnings, std::vector<std::string>{"waitmove"});
  EXPECT_TRUE(host.played("droptopping.wav"));
  host.step = 16;
  cup->clickCup();
  EXPECT_FALSE(cup->isDragging) << "no other training step lets it be picked up";
  EXPECT_EQ(host.warnings.size(), 1u);

  host.trainingOn = false;
  cup->moveToBlender(1);
  cup->clickCup();
  EXPECT_FALSE(cup->isDragging) << "a cup on its way onto a blender";
  settle(*cup);
  auto next = waitingCup();
  next->moveToMixStation();  // sliding in again
  next->leaveMixWaiting();
  next->clickCup();
  EXPECT_FALSE(next->isDragging) << "a cup sliding out of the waiting spot";
}

TEST_F(CupTest, GrabbingOffABlenderStopsItAndKeepsTheCupWhereItShows) {
  auto cup = waitingCup();
  cup->moveToBlender(2);
  settle(*cup);
  // Taken in stage coordinates because the grab moves the clip from the blender's spot to the top
  // layer, where the same local x and y would show it somewhere else.
  const rt::Point before = cup->clip->localToGlobal({0, 0});
  cup->clickCup();
  EXPECT_EQ(mix->calls.back(), "turnOff2");
  EXPECT_FALSE(cup->isBlending);
  EXPECT_TRUE(cup->clip->child("back")->visible());
  EXPECT_EQ(cup->clip->parent(), mix->top.get());
  const rt::Point after = cup->clip->localToGlobal({0, 0});
  EXPECT_NEAR(after.x, before.x, 1e-9);
  EXPECT_NEAR(after.y, before.y, 1e-9);
  EXPECT_EQ(mix->onBlender(2), cup.get()) << "the blender stays claimed until the release";
  EXPECT_TRUE(host.played("grabtopping.wav"));
  cup->releaseCup();
}

TEST_F(CupTest, GrabbedOnTheWayInItForgetsTheMove) {
  auto cup = newCup();
  build.current = nullptr;
  mix->addToWaitingCups(*cup);
  mix->checkForWaitingCup();
  // Two frames leave the cup partway through its slide, with the arriving flag still up.
  h.step(2);
  ASSERT_TRUE(cup->isArrivingAtMixing);
  dropAt(*cup, 320, 470);
  EXPECT_FALSE(cup->isArrivingAtMixing);
  EXPECT_TRUE(cup->isReturningToMixWaiting);
  EXPECT_EQ(mix->waitingSpotCup(), cup.get());
}

TEST_F(CupTest, RegrabbedOnATrackItLeavesTheMovingList) {
  auto cup = waitingCup();
  // x 460 is on the next track, so the cup is bound for the topping station when it is grabbed
  // again. The empty topping queue at the end shows that the first move's arrival did not run as
  // well.
  dropAt(*cup, 460, 396);
  ASSERT_TRUE(containsRef(mix->moving, cup.get()));
  h.step(2);
  dropAt(*cup, 260, 320);
  EXPECT_FALSE(containsRef(mix->moving, cup.get()));
  EXPECT_EQ(mix->onBlender(2), cup.get());
  settle(*cup);
  EXPECT_TRUE(topping->queue.empty());
}

TEST_F(CupTest, DragHoverLiftsOnlyBlendersFreeForTheCup) {
  auto other = waitingCup();
  other->moveToBlender(3);
  settle(*other);
  auto cup = waitingCup();
  cup->clickCup();
  // Ends the pointer drag but not the cup's own dragging state, so the position set next stays put
  // while the hover check runs on each frame.
  cup->clip->stopDrag();
  cup->clip->setPosition(260, 320);
  mix->calls.clear();
  h.step();
  // Blender 3 gets no call at all because another cup holds it.
  EXPECT_EQ(mix->calls, (std::vector<std::string>{"out1", "over2", "out4"}));
  host.station = "build";
  mix->calls.clear();
  h.step();
  EXPECT_TRUE(mix->calls.empty()) << "no hover away from the mix station";
  // Released at another station, the cup stops dragging but starts no move, and the trace line
  // records the case.
  cup->releaseCup();
  EXPECT_TRUE(trace.contains("Release-Cup event, but NOT in the mixing station"));
  EXPECT_FALSE(cup->isDragging);
  EXPECT_FALSE(cup->isMoving);
}

// Uses real pointer events instead of calling clickCup and releaseCup, so it covers the wiring
// between them. Either destination is accepted because only the end of the drag matters here.
TEST_F(CupTest, ThePointerReleaseEndsTheDrag) {
  auto cup = waitingCup();
  const rt::Point p = cup->clip->localToGlobal({0, -20});
  h.press(p.x, p.y);
  ASSERT_TRUE(cup->isDragging);
  h.move(p.x + 200, p.y - 60);
  h.step();
  h.release(p.x + 200, p.y - 60);
  EXPECT_FALSE(cup->isDragging);
  EXPECT_TRUE(cup->isMovingToBlender || cup->isReturningToMixWaiting);
  h.release(10, 10);  // a later release reaches nothing
  EXPECT_FALSE(cup->isDragging);
}

}  // namespace
}  // namespace slush::test

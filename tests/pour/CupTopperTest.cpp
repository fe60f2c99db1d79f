// The pour simulation with square fixture pieces at one pixel per unit. The
// cup is small (rim at y 304) with its ice cream surface at y 340 unless a
// test says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "pour/PourFixture.h"

namespace slush::test {
namespace {

int sum(const std::array<int, 6>& columns) {
  return std::accumulate(columns.begin(), columns.end(), 0);
}

// Pours `count` nodes of a topping from where its bottle stands, stops, and
// lets everything settle.
void pourAndSettle(FakeStation& station, CupTopper& topper, const std::string& id, int count) {
  station.grab(id);
  const double target = station.remaining - count;
  for (int i = 0; i < 1000 && station.remaining > target; ++i) topper.screenUpdate();
  topper.stopPouring();
  for (int i = 0; i < 2000 && topper.isStreamSettling(); ++i) topper.screenUpdate();
  ASSERT_FALSE(topper.isStreamSettling());
}

TEST_F(PourTest, ChipsDropEveryThirdStepUntilTheShakerIsSpent) {
  makeTopper();
  station.grab("chips");
  std::vector<int> drops;
  for (int s = 0; s < 100; ++s) {
    const double before = station.remaining;
    step();
    if (station.remaining < before) drops.push_back(s);
    if (s == 0) {
      EXPECT_FALSE(station.startRequest) << "the start takes the request";
    }
    if (s == 86) {
      EXPECT_TRUE(topper->isPouring());
    }
    if (s == 87) {
      // The 30th node spends the shaker and stops the pour in its own step.
      EXPECT_FALSE(topper->isPouring());
      EXPECT_TRUE(station.deselect);
      EXPECT_EQ(station.remaining, 0);
    }
  }
  std::vector<int> expected;
  for (int s = 0; s <= 87; s += 3) expected.push_back(s);
  EXPECT_EQ(drops, expected);
  const FakeBottle& bottle = station.bottle("chips");
  EXPECT_EQ(bottle.starts, 1);
  EXPECT_EQ(bottle.stops, 1);
  EXPECT_EQ(station.soundsPlayed, std::vector<std::string>{"pour_solid.wav"});
  EXPECT_TRUE(station.sound.empty());

  settle();
  ASSERT_EQ(topper->layerTypes(), std::vector<std::string>{"chips"});
  EXPECT_EQ(topper->layerNodeTallies()[0], 30);
  EXPECT_EQ(sum(topper->layerNodeDistributions()[0]), 30);
  EXPECT_EQ(topper->nodeCountOf("chips"), 30);
}

TEST_F(PourTest, TrainingSlowsOnlyTheSprinkles) {
  struct Case {
    bool training;
    std::string id;
    std::vector<int> drops;
  };
  for (const Case& c : std::vector<Case>{{false, "sprinkles", {0, 1, 2, 3, 4, 5, 6, 7}},
                                         {true, "sprinkles", {0, 2, 4, 6}},
                                         {true, "chips", {0, 3, 6}},
                                         {true, "mints", {0, 2, 4, 6}}}) {
    SCOPED_TRACE(c.id + (c.training ? " in training" : ""));
    station = FakeStation();
    station.training = c.training;
    makeTopper();
    station.grab(c.id);
    std::vector<int> drops;
    for (int s = 0; s < 8; ++s) {
      const double before = station.remaining;
      step();
      if (station.remaining < before) drops.push_back(s);
    }
    EXPECT_EQ(drops, c.drops);
  }
}

TEST_F(PourTest, SpentPoursFinishTheirTrainingSteps) {
  struct Case {
    int step;
    std::string id;
    bool finishes;
  };
  for (const Case& c : std::vector<Case>{{17, "whippedcream", true},
                                         {19, "chocotop", true},
                                         {21, "sprinkles", true},
                                         {19, "whippedcream", false},
                                         {17, "chocotop", false}}) {
    SCOPED_TRACE(c.id + " at step " + std::to_string(c.step));
    station = FakeStation();
    station.training = true;
    station.trainingStep = c.step;
    makeTopper();
    station.grab(c.id);
    station.remaining = 1;  // the next node spends it
    step();
    EXPECT_TRUE(station.deselect);
    EXPECT_EQ(station.finishedSteps, c.finishes ? std::vector<int>{c.step} : std::vector<int>{});
  }
}

TEST_F(PourTest, PoursMakeLayersInTheOrderTheySettle) {
  makeTopper();
  // Starting and stopping a pour that makes no node leaves no layer.
  prepare("chips");
  EXPECT_TRUE(topper->layerTypes().empty());
  // Nor does a node still in the air.
  station.grab("chips");
  step();
  topper->stopPouring();
  EXPECT_TRUE(topper->isStreamSettling());
  EXPECT_TRUE(topper->layerTypes().empty());
  settle();
  EXPECT_EQ(topper->layerTypes(), std::vector<std::string>{"chips"});
  // The same topping again continues its layer.
  pourAndSettle(station, *topper, "chips", 3);
  EXPECT_EQ(topper->layerNodeTallies(), std::vector<double>{4});

  pourAndSettle(station, *topper, "chocotop", 6);
  pourAndSettle(station, *topper, "sprinkles", 5);
  pourAndSettle(station, *topper, "chocotop", 7);
  EXPECT_EQ(topper->layerTypes(), (std::vector<std::string>{"chips", "chocotop", "sprinkles", "chocotop"}));
  EXPECT_EQ(topper->layerNodeTallies(), (std::vector<double>{4, 6, 5, 7}));
  for (size_t i = 0; i < topper->layerTypes().size(); ++i)
    EXPECT_EQ(sum(topper->layerNodeDistributions()[i]), topper->layerNodeTallies()[i]) << i;
  EXPECT_EQ(topper->nodeCountOf("chocotop"), 13);
}

// A node sinks into what it first touches by its amount left, unless it is a
// cream; the fixture's pile is a slab of solid from y 250 down.
TEST_F(PourTest, SinkDepthByAmountLeftAndCreamsAtFirstContact) {
  struct Case {
    std::string id;
    double remaining;  // of the record's capacity
    double landsAt;
  };
  // chips fall 201, 203, 206, ... 245, 254 (first contact, at speed 9), 263, ...
  // and the full shaker's node may settle only at 254 + 0.75 (340 - 254).
  for (const Case& c : std::vector<Case>{{"chips", 30, 326},
                                         {"chips", 15, 281},  // 254 + 0.25 (340 - 254) = 275.5
                                         {"chips", 7, 254},
                                         {"whippedcream", 80, 251},
                                         {"whippedcream", 3, 251}}) {
    SCOPED_TRACE(c.id + " with " + std::to_string(c.remaining) + " left");
    makeTopper();
    prepare(c.id);
    solid(0, 250, 484, 150);
    station.remaining = c.remaining;
    topper->addBlob(242, 200, 0);
    double lastY = -1;
    for (int i = 0; i < 100 && topper->isStreamSettling(); ++i) {
      lastY = topper->nodes().front().y;
      step();
    }
    EXPECT_EQ(lastY, c.landsAt);
    EXPECT_EQ(topper->layerNodeTallies(), std::vector<double>{1});
  }
}

TEST_F(PourTest, SlidesByWhichTestPointsAreSolid) {
  // A chips node at (242, 200) with speed 6 tests (242, 202), (240, 202) and
  // (244, 202); it slides by 1 and falls at full speed (7) or half (4.5).
  struct Case {
    const char* solidPoints;
    double x, y, speed, angle;
  };
  const std::vector<Case> cases = {{"C", 241, 204.5, 6, 88}, {"R", 241, 207, 7, 88},    {"CR", 241, 204.5, 6, 88},
                                   {"L", 243, 207, 7, 92},   {"CL", 243, 204.5, 6, 92}, {"LR", 242, 207, 7, 90},
                                   {"CLR", 242, 207, 7, 90},  // both sides blocked and not deep: falls through
                                   {"", 242, 207, 7, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("solid: ") + c.solidPoints);
    makeTopper();
    prepare("chips");
    for (const char* p = c.solidPoints; *p; ++p) solid(*p == 'C' ? 242 : *p == 'L' ? 240 : 244, 202, 1, 1);
    randoms = {0, 0.25};  // frame 1, angle 90
    topper->addBlob(242, 200, 6);
    step();
    ASSERT_EQ(topper->nodes().size(), 1u);
    const CupTopper::Node& n = topper->nodes().front();
    EXPECT_EQ(n.x, c.x);
    EXPECT_EQ(n.y, c.y);
    EXPECT_EQ(n.speed, c.speed);
    EXPECT_EQ(n.angle(), c.angle);
    // The piece shows where the node stood before it fell.
    EXPECT_EQ(n.clip->x(), c.x);
    EXPECT_EQ(n.clip->y(), 200);
  }
}

TEST_F(PourTest, SlidingPiecesTurnWithinTheirRangeAsReadBack) {
  struct Case {
    std::string id;
    double random;  // start angle = random x range
    bool left;      // slides left, else right
    double before, after;
  };
  for (const Case& c : std::vector<Case>{{"chips", 0.75, true, -90, 0},
                                         {"chips", 179.0 / 360, false, 179, -179},
                                         {"chips", 0.5, true, 180, 178},
                                         {"whippedcream", 0.75, true, 0, 0},
                                         {"whippedcream", 0.3, false, 0, 0}}) {
    SCOPED_TRACE(c.id + " from " + std::to_string(c.before));
    makeTopper();
    prepare(c.id);
    const Topping t = Topping::forId(c.id);
    // The node falls from 198 to 199 and then tests the row 199 + padY:
    // only the centre point solid slides it left, only the left point right.
    solid(c.left ? 242 : 242 - t.collisionPaddingX, 199 + t.collisionPaddingY, 1, 1);
    randoms = {0, c.random};
    topper->addBlob(242, 198, 0);
    step();
    EXPECT_EQ(topper->nodes().front().angle(), c.before);
    step();
    EXPECT_EQ(topper->nodes().front().angle(), c.after);
  }
}

TEST_F(PourTest, NodesLandExactlyOnTheirRestingLineAndBakeThere) {
  makeTopper();
  prepare("chips");
  randoms = {0.6, 0};  // the second frame
  topper->addBlob(242, 330, 0);
  EXPECT_EQ(topper->nodes().front().clip->currentFrame(), 2);
  EXPECT_EQ(topper->glowSurface()->numChildren(), 2);  // the stroke surface and the piece
  std::vector<double> ys;
  for (int i = 0; i < 4; ++i) step(), ys.push_back(topper->nodes().front().y);
  // 331, 333, 336, then 336 + 4 passes the surface: held on it exactly.
  EXPECT_EQ(ys, (std::vector<double>{331, 333, 336, 340}));
  EXPECT_EQ(topper->nodes().front().clip->y(), 336);
  EXPECT_FALSE(topper->isSolid(242, 340));
  step();
  EXPECT_FALSE(topper->isStreamSettling());
  EXPECT_TRUE(topper->isSolid(242, 340));
  EXPECT_TRUE(topper->isSolid(244.5, 342.5));  // the 6-unit square around the node
  EXPECT_FALSE(topper->isSolid(246, 340));
  // Only pieces in the air are live display objects.
  EXPECT_EQ(topper->glowSurface()->numChildren(), 1);
  EXPECT_EQ(topper->layerNodeDistributions()[0][3], 1);
}

// The node after a baked one is still moved in that step, and already meets
// the piece baked before its turn.
TEST_F(PourTest, APieceBakedEarlierInTheStepIsSolidForTheNodesAfterIt) {
  makeTopper();
  prepare("chips");
  topper->addBlob(242, 339.5, 0);  // held on the surface in the first step, lands in the second
  topper->addBlob(242, 335, 0);    // falls to 336 in the first step
  step();
  ASSERT_EQ(topper->nodes().size(), 2u);
  EXPECT_EQ(topper->nodes()[1].y, 336);
  EXPECT_EQ(topper->nodes()[1].usecoll, -1);
  step();
  ASSERT_EQ(topper->nodes().size(), 1u);
  // Its test points (2 below, at 338) lie in the square baked around 340:
  // it touched down at 336, made with 29 of 30 left.
  EXPECT_DOUBLE_EQ(topper->nodes()[0].usecoll, 336 + (29.0 / 30 - 0.25) * (340 - 336));
  EXPECT_EQ(topper->nodes()[0].y, 338);
}

TEST_F(PourTest, WallsKeepNodesOnTheirSide) {
  struct Case {
    const char* what;
    double x, y, speed;
    int steps;
    double expectX, expectY;
  };
  const std::vector<Case> cases = {
      // Inside: held within the funnel, which narrows down to the surface.
      {"inside, towards the wall", 186, 250, 0, 14, 193, 340},
      // Outside above the rim, over the widened mouth: drifts out 1 a step.
      {"outside, over the mouth", 183.5, 200, 0, 1, 182.5, 201},
      // Outside, falling past the rim close to the wall: pushed out.
      {"outside, past the rim", 183.5, 300, 9, 1, 182, 309},
      // Outside, far from the cup: falls to the floor line, 400 - 2.
      {"outside, clear of the cup", 150, 200, 0, 26, 150, 398},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeTopper();
    prepare("chips");
    topper->addBlob(c.x, c.y, c.speed);
    for (int i = 0; i < c.steps && topper->isStreamSettling(); ++i) step();
    ASSERT_TRUE(topper->isStreamSettling());
    EXPECT_EQ(topper->nodes().front().x, c.expectX);
    EXPECT_EQ(topper->nodes().front().y, c.expectY);
    EXPECT_EQ(topper->nodes().front().clip->x(), c.expectX);
  }
}

TEST_F(PourTest, SettledNodesAreCountedInTheColumnOfTheirX) {
  for (auto [x, column] : std::vector<std::pair<double, int>>{{181.999, 0},
                                                              {182, 1},
                                                              {211.999, 1},
                                                              {212, 2},
                                                              {242, 3},
                                                              {271.9, 3},
                                                              {272, 4},
                                                              {301.999, 4},
                                                              {302, 5},
                                                              {-2, 0},
                                                              {490, 5}})
    EXPECT_EQ(CupTopper::distributionColumn(x), column) << x;

  makeTopper();
  prepare("chips");
  for (double x : {200.0, 230.0, 250.0, 280.0, 150.0, 320.0}) topper->addBlob(x, 320, 0);
  // Spilt below the rim beside the narrow base: lands on the floor at 183.
  topper->addBlob(183, 320, 0);
  settle();
  EXPECT_EQ(topper->layerNodeDistributions()[0], (std::array<int, 6>{1, 2, 1, 1, 1, 1}));
  EXPECT_EQ(topper->layerNodeTallies()[0], 7);
}

TEST_F(PourTest, AQuickMoveLeavesGapNodesAlongTheLine) {
  makeTopper();
  station.bottle("chocotop").y = 100;
  station.grab("chocotop");
  step();  // the first node, at y 100 + the wobble; it falls to 101 with speed 1
  ASSERT_EQ(topper->nodes().size(), 1u);
  const CupTopper::Node first = topper->nodes().front();
  EXPECT_NEAR(first.x, 242 + 2 * std::sin(0.3), 1e-12);
  EXPECT_EQ(first.y, 101);

  // 50 units below it: n = 5, four gap nodes and the pour node.
  station.bottle("chocotop").y = 151;
  step();
  ASSERT_EQ(topper->nodes().size(), 6u);
  EXPECT_EQ(station.remaining, 100 - 6);
  for (int k = 1; k <= 4; ++k) {
    const CupTopper::Node& g = topper->nodes()[k];
    // Made on the line at y 101 + 10k with speed 1 - k/5, then one fall.
    const double speed = 1 - k / 5.0;
    EXPECT_NEAR(g.speed, speed + 1, 1e-12) << k;
    EXPECT_NEAR(g.y, 101 + 10 * k + speed + 1, 1e-9) << k;
    EXPECT_FALSE(g.end);
  }

  // Less than twice the spacing away: no gap node.
  const double newest = topper->nodes().back().y;
  station.bottle("chocotop").y = newest + 19;
  step();
  EXPECT_EQ(topper->nodes().size(), 7u);
}

TEST_F(PourTest, GapNodesOutsideTheSpaceAreSkippedAndSpendTheAmount) {
  // Along the left edge the gap points lie on x = 0, outside the space.
  makeTopper();
  station.bottle("chips").x = -50;
  station.bottle("chips").y = 100;
  station.grab("chips");
  step(3);  // the first node falls to 106
  station.bottle("chips").y = 166;
  step();
  EXPECT_EQ(topper->nodes().size(), 2u);

  // The amount runs out among the gap nodes: the rest of the line and the
  // pour node are not made, and the pour stops as spent in that step.
  makeTopper();
  station.bottle("chocotop").x = 242;
  station.bottle("chocotop").y = 100;
  station.grab("chocotop");
  step();
  station.remaining = 3;
  station.bottle("chocotop").y = 151;
  step();
  EXPECT_EQ(topper->nodes().size(), 4u);
  EXPECT_EQ(station.remaining, 0);
  EXPECT_FALSE(topper->isPouring());
  EXPECT_TRUE(station.deselect);
}

TEST_F(PourTest, ABlockedPourPointBreaksTheStream) {
  for (bool overPile : {false, true}) {
    SCOPED_TRACE(overPile ? "over a settled piece" : "below the ice cream");
    station = FakeStation();
    makeTopper();
    FakeBottle& bottle = station.bottle("chocotop");
    bottle.y = 100;
    station.grab("chocotop");
    step(3);
    ASSERT_EQ(topper->nodes().size(), 3u);
    EXPECT_EQ(bottle.icon, "none");
    EXPECT_EQ(station.sound, "squeeze_bottle.wav");

    if (overPile)
      solid(230, 190, 30, 30), bottle.y = 200;
    else
      bottle.y = 345;
    step();
    // Below the ice cream the point itself is clear, so the quick move still
    // leaves its gap nodes down to the surface; the drop itself is refused.
    const size_t made = topper->nodes().size();
    EXPECT_EQ(made, overPile ? 3u : 3u + 23u);
    for (const CupTopper::Node& n : topper->nodes()) EXPECT_LT(n.y, 345) << "nothing below the surface";
    EXPECT_EQ(bottle.icon, "up");
    EXPECT_TRUE(station.sound.empty());
    EXPECT_TRUE(topper->nodes().back().end);
    EXPECT_TRUE(topper->isPouring()) << "the pour goes on";

    step(5);  // still blocked: nothing more is made
    EXPECT_EQ(topper->nodes().size(), made);
    bottle.y = 100;
    step();
    // A new piece of stream, with no gap nodes back to the old one.
    EXPECT_EQ(topper->nodes().size(), made + 1);
    EXPECT_EQ(bottle.icon, "none");
    EXPECT_EQ(station.sound, "squeeze_bottle.wav");
  }
}

TEST_F(PourTest, StartRequestsWaitUntilTheyCanBeMet) {
  makeTopper();
  station.bottle("chips").y = 100;
  station.grab("chips");
  step(4);  // two chips in the air
  topper->stopPouring();
  ASSERT_EQ(topper->nodes().size(), 2u);

  // Another topping waits until the last chip has settled, and then starts
  // by itself although the bottle is no longer held.
  station.grab("sprinkles");
  int started = -1;
  for (int s = 0; s < 200 && started < 0; ++s) {
    const bool wasSettling = topper->isStreamSettling();
    step();
    if (topper->isPouring()) {
      started = s;
      EXPECT_FALSE(wasSettling);
    }
  }
  ASSERT_GE(started, 1);
  EXPECT_EQ(topper->currentTopping(), "sprinkles");
  EXPECT_FALSE(station.startRequest);
  EXPECT_EQ(station.remaining, 69);

  // The same topping starts again at once while its nodes are in the air,
  // joined to nothing before the stop.
  topper->stopPouring();
  EXPECT_TRUE(topper->nodes().back().end);
  station.startRequest = true;
  step();
  EXPECT_TRUE(topper->isPouring());
  EXPECT_EQ(station.remaining, 68);

  // While the choosing press lasts, or on a finished cup, nothing starts and
  // the request stays.
  topper->stopPouring();
  station.startRequest = true;
  station.selecting = true;
  step();
  EXPECT_FALSE(topper->isPouring());
  station.selecting = false;
  cup.finished = true;
  step(3);
  EXPECT_FALSE(topper->isPouring());
  EXPECT_TRUE(station.startRequest);
}

TEST_F(PourTest, PourSoundsByKind) {
  for (auto [id, sound] : std::vector<std::pair<std::string, std::string>>{
           {"chococream", "whippedcream.wav"}, {"blueberrytop", "squeeze_bottle.wav"}, {"coconut", "pour_solid.wav"}}) {
    station = FakeStation();
    makeTopper();
    station.grab(id);
    step();
    EXPECT_EQ(station.sound, sound) << id;
    topper->stopPouring();
    EXPECT_TRUE(station.sound.empty()) << id;
  }
}

TEST_F(PourTest, AStreamFedBeyondTheBoundEndsAsIfSpent) {
  makeTopper();
  station.bottle("chocotop").y = 0;
  station.grab("chocotop");
  station.capacity = station.remaining = 1000;  // bottle after bottle
  step();
  int steps = 0;
  while (topper->isPouring() && steps < 1000) step(), ++steps;
  EXPECT_EQ(topper->nodes().size(), CupTopper::MAX_NODES_IN_AIR);
  EXPECT_TRUE(station.deselect);
  EXPECT_EQ(station.remaining, 0);
  settle();
  EXPECT_EQ(topper->layerNodeTallies(), std::vector<double>{double(CupTopper::MAX_NODES_IN_AIR)});
}

TEST_F(PourTest, TheBitmapKeepsTheScaleItWasMadeAt) {
  station.scale = 2;
  makeTopper();
  EXPECT_EQ(topper->bakedBitmap()->width(), 968);
  EXPECT_EQ(topper->bakedBitmap()->height(), 800);
  station.scale = 3;  // the window was resized
  prepare("chips");
  topper->addBlob(242, 330, 0);
  settle();
  EXPECT_EQ(topper->bakedBitmap()->width(), 968);
  EXPECT_EQ(topper->bakedBitmap()->getPixel32(484, 680) >> 24, 0xFFu);
  EXPECT_TRUE(topper->isSolid(242, 340));
  EXPECT_TRUE(topper->isSolid(244.5, 337.5));
  EXPECT_FALSE(topper->isSolid(245.5, 340));
}

TEST_F(PourTest, StationPointsFollowTheCupAndDestroyLetsGo) {
  makeTopper();
  EXPECT_EQ(holder->numChildren(), 1);
  EXPECT_EQ(topper->clip()->x(), -242);
  EXPECT_EQ(topper->clip()->y(), -400);
  EXPECT_FALSE(topper->clip()->mouseEnabled());
  EXPECT_FALSE(topper->clip()->mouseChildren());
  solid(240, 330, 4, 4);
  EXPECT_TRUE(topper->checkForInsideToppings(242, 332));
  cup.x = 300;  // sliding in
  EXPECT_FALSE(topper->checkForInsideToppings(242, 332));
  EXPECT_TRUE(topper->checkForInsideToppings(300, 332));
  EXPECT_FALSE(topper->checkForInsideToppings(-5000, 332));

  station.grab("chips");
  step();
  auto bitmap = topper->bakedBitmap();
  topper->destroy();
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_TRUE(bitmap->disposed());
  EXPECT_EQ(topper->bakedBitmap(), nullptr);
  EXPECT_FALSE(topper->checkForInsideToppings(300, 332));
  step();  // nothing happens any more
  topper->stopPouring();
  topper->destroy();
}

}  // namespace
}  // namespace slush::test

// The build station's three pours: the ice cream stream, a falling mix-in and
// a syrup squirt, each on its own per-frame step.
#include <cmath>

#include "cup/CupFixture.h"
#include "models/IceCreamStream.h"
#include "models/Ingredient.h"
#include "models/MixSyrup.h"

namespace slush::test {
namespace {

// Every cup here stands at x 242, y 400, so spout coordinates can be turned into cup offsets by
// hand. Time moves only when a test calls h.step(), which makes frame counts exact.
class CupPour : public CupTest {
 protected:
  // A cup resting on the build spot.
  std::shared_ptr<Cup> spotCup(const std::string& size = "medium") {
    auto cup = newCup(size, 242, 400);
    cup->cancelMovement();
    return cup;
  }
  // Pours ice cream at the meter value and runs until the stream is gone.
  int pourIceCream(Cup& cup, double meter) {
    // A pour is over only when both holders are empty: currentStream while it flows, then
    // oldStreams while its tail drops. Waiting for the first alone would read the height too
    // early. The 600-frame cap turns a pour that never ends into a failed expectation instead of a
    // hang.
    cup.addIceCreamStream(meter);
    int frames = 0;
    while ((cup.currentStream || !cup.oldStreams.empty()) && frames < 600) h.step(), ++frames;
    return frames;
  }
};

// The final height is a base for the size plus 40 times the meter, with bases of 30, 55 and 80.
// Large at 0.75 gives 80 + 30 = 110.
TEST_F(CupPour, IceCreamEndsWithinTwentyOfTheTargetExactly) {
  struct {
    const char* size;
    double meter, height;
  } cases[] = {{"small", 0, 30},    {"small", 0.5, 50},   {"small", 1, 70},    {"medium", 0, 55},
               {"medium", 0.5, 75}, {"medium", 1, 95},    {"large", 0, 80},    {"large", 0.5, 100},
               {"large", 1, 120},   {"medium", 0.25, 65}, {"large", 0.75, 110}};
  for (const auto& c : cases) {
    auto cup = spotCup(c.size);
    pourIceCream(*cup, c.meter);
    EXPECT_EQ(cup->iceCreamHeight, c.height) << c.size << " at " << c.meter;
    EXPECT_EQ(build.count("raiseIceCreamMachine"), 1);
    // Cleared for each case, so that the count of 1 belongs to one pour and does not add up over
    // the table.
    build.calls.clear();
    cup->destroy();
  }
}

TEST_F(CupPour, StreamStopsOnTheThresholdThenItsTailFallsFor31Frames) {
  auto cup = spotCup("large");
  cup->addIceCreamStream(1);  // ends at 120
  // Taken before the loop, because currentStream is already empty when isDropping is read.
  IceCreamStream* stream = cup->currentStream.get();
  const double full = 206.0 / 7 * 0.2;
  EXPECT_NEAR(full, 5.886, 0.001);
  double before = 0;
  int frames = 0;
  while (cup->currentStream && frames < 400) {
    before = cup->iceCreamHeight;
    h.step(), ++frames;
    if (frames < 23) {
      EXPECT_EQ(cup->iceCreamHeight, 0) << "nothing flows while the stream grows";
    }
  }
  ASSERT_FALSE(cup->currentStream);
  // The pour stops on the first frame where the height plus one full tail reaches the target. For
  // 120 that is the first height of at least about 114.114, and the frame before must still fall
  // short.
  EXPECT_LT(before + full, 120);
  EXPECT_GE(cup->iceCreamHeight + full, 120);
  EXPECT_EQ(build.count("raiseIceCreamMachine"), 1);
  EXPECT_TRUE(stream->isDropping);

  const double atStop = cup->iceCreamHeight;
  int tail = 0;
  double last = atStop;
  while (!cup->oldStreams.empty() && tail < 100) {
    last = cup->iceCreamHeight;
    h.step(), ++tail;
  }
  // Thirty frames add 0.2 each, which carries the height to at least 120.114. The 31st frame adds
  // nothing and brings it back to exactly 120, so last is read before each step to keep the value
  // from just before that correction.
  EXPECT_EQ(tail, 31);
  EXPECT_NEAR(last - atStop, 6.0, 1e-9) << "0.2 on each of the first 30 frames";
  EXPECT_EQ(cup->iceCreamHeight, 120);
}

TEST_F(CupPour, FlowGrowsFromHalfAUnitToTwoOnThe31stFlowingFrame) {
  auto cup = spotCup("large");
  cup->addIceCreamStream(1);
  std::vector<double> adds;
  double last = 0;
  for (int i = 0; i < 60 && cup->currentStream; ++i) {
    h.step();
    // Frames without a rise are skipped, so index 0 is the first flowing frame however long the
    // stream took to grow.
    if (cup->iceCreamHeight > last) adds.push_back(cup->iceCreamHeight - last);
    last = cup->iceCreamHeight;
  }
  ASSERT_GE(adds.size(), 32u);
  EXPECT_DOUBLE_EQ(adds[0], 0.5);
  EXPECT_DOUBLE_EQ(adds[1], 0.55);
  // Each flowing frame adds 0.05 more than the one before: 0.5 + 30 * 0.05 = 2. The next entry
  // shows that the flow then stays at 2.
  EXPECT_NEAR(adds[30], 2, 1e-9);
  EXPECT_NEAR(adds[31], 2, 1e-9);
}

// The layer is 8, 24 or 40 high by size, plus 16 times the meter; medium at 0.5 gives 24 + 8 = 32.
// No frame is run, so the height must be known as soon as the ingredient is added.
TEST_F(CupPour, MixInLayerHeightFollowsTheMeterBySize) {
  struct {
    const char* size;
    double meter, target;
  } cases[] = {{"small", 0, 8},     {"small", 0.5, 16}, {"small", 1, 24}, {"medium", 0, 24},
               {"medium", 0.5, 32}, {"medium", 1, 40},  {"large", 0, 40}, {"large", 1, 56}};
  for (const auto& c : cases) {
    auto cup = spotCup(c.size);
    cup->addIngredient("kiwi", 242, 190, c.meter);
    EXPECT_EQ(cup->getNextIngredientHeight(), c.target) << c.size << " at " << c.meter;
    cup->destroy();
  }
}

TEST_F(CupPour, MixInFallsBelowItsLineOnThe8thFrameAndSettlesOnThe12th) {
  auto cup = spotCup("medium");
  cup->increaseIceCreamAmount(75);
  cup->addIngredient("strawberries", 242, 190, 0.5);
  auto* piece = dynamic_cast<Ingredient*>(cup->ingredients.back().get());
  ASSERT_TRUE(piece);
  // Heights are relative to the cup and negative upwards: 190 - 400 = -210 for the spout, and -75
  // for the top of the ice cream.
  EXPECT_EQ(piece->fallingY, -210);
  EXPECT_EQ(piece->layerY, -75);
  h.step(7);
  EXPECT_FALSE(piece->clip->visible());
  h.step();
  EXPECT_TRUE(piece->clip->visible());
  // Seven, one and three steps make 11 frames, the last one on which the piece is still falling.
  h.step(3);
  EXPECT_TRUE(piece->isFalling());
  EXPECT_EQ(build.count("raiseToppingMachine"), 0);
  h.step();
  EXPECT_FALSE(piece->isFalling());
  EXPECT_EQ(build.count("raiseToppingMachine"), 1);
  // The 32 is this layer's own height, medium at 0.5, so the clip rests at -47.
  EXPECT_EQ(piece->clip->y(), -75 + 60 - 32);

  cup->addIngredient("vanillasyrup", 252, 190, 0.5, true);
  auto* syrup = dynamic_cast<MixSyrup*>(cup->ingredients.back().get());
  ASSERT_TRUE(syrup);
  // The syrup's line lies on top of the mix-in below it: -75 - 32 = -107.
  EXPECT_EQ(syrup->layerY, -107);
  h.step(5);
  EXPECT_TRUE(syrup->isFalling());
  h.step();
  EXPECT_FALSE(syrup->isFalling());
  EXPECT_EQ(syrup->clip->y(), -107);
  EXPECT_EQ(syrup->clip->currentLabel(), "land");
  int frames = 0;
  while (build.count("finishCup") == 0 && frames < 60) h.step(), ++frames;
  EXPECT_EQ(syrup->clip->currentFrame(), syrup->clip->totalFrames() - 8);
  // The loop ends on the frame that calls finishCup, so the sauce machine must be raised in that
  // same frame, after it.
  EXPECT_EQ(build.calls.back(), "raiseSauceMachine");
}

// The start is the spout's x minus the cup's 242, held between -40 and 40. 205 gives -37, while
// 100 would give -142 and becomes -40.
TEST_F(CupPour, PourStartsAreTakenRelativeToTheCup) {
  auto cup = spotCup();
  struct {
    double x, start;
  } spouts[] = {{205, -37}, {228, -14}, {252, 10}, {276, 34}, {100, -40}, {400, 40}};
  for (const auto& s : spouts) {
    cup->addIngredient("berrysyrup", s.x, 190, 0.5, true);
    EXPECT_EQ(dynamic_cast<MixSyrup&>(*cup->ingredients.back()).fallingX, s.start) << s.x;
  }
}

TEST_F(CupPour, PiecesStackAndTakeTheLineFromTheHeightRoundedDown) {
  auto cup = spotCup("large");
  cup->increaseIceCreamAmount(80.7);
  cup->addIngredient("kiwi", 242, 190, 1);
  cup->addIngredient("peach", 242, 190, 0);
  auto& first = dynamic_cast<Ingredient&>(*cup->ingredients[0]);
  auto& second = dynamic_cast<Ingredient&>(*cup->ingredients[1]);
  // The height is rounded down before the sign is changed. Rounding -80.7 down instead would give
  // -81.
  EXPECT_EQ(first.layerY, -80);
  // The second line counts the first piece's full 56, although that piece has not begun to fall.
  EXPECT_EQ(second.layerY, -80 - 56);
  h.step(20);
  EXPECT_EQ(build.count("raiseToppingMachine"), 2) << "each settling raises the machine";
}

TEST_F(CupPour, APourReportsOnlyAboutTheStationsCurrentCup) {
  auto cup = spotCup();
  cup->increaseIceCreamAmount(75);
  cup->addIngredient("kiwi", 242, 190, 0.5);
  build.current = nullptr;  // the cup left the station
  h.step(20);
  EXPECT_FALSE(cup->ingredients.back()->isFalling());
  EXPECT_EQ(build.count("raiseToppingMachine"), 0);
}

TEST_F(CupPour, TrashingACupEndsEveryPour) {
  auto cup = spotCup();
  cup->addIceCreamStream(0.5);
  // Thirty frames take the stream past its growing phase, so it is already flowing when the cup is
  // trashed.
  h.step(30);
  cup->addIngredient("kiwi", 242, 190, 0.5);
  cup->addIngredient("chocosyrup", 228, 190, 0.5, true);
  cup->moveToBuildTrash();
  EXPECT_FALSE(cup->currentStream);
  EXPECT_TRUE(cup->oldStreams.empty());
  Cup* raw = cup.get();  // still the station's cup: only the pours' own end stops them
  cup.reset();
  for (int i = 0; i < 40; ++i) h.step();
  EXPECT_TRUE(raw->isDestroyed());
  // Forty frames outlast both a 12-frame fall and a 31-frame tail, so a pour that survived would
  // have reported by now.
  EXPECT_EQ(build.count("raiseIceCreamMachine") + build.count("raiseToppingMachine") + build.count("finishCup"), 0);
}

}  // namespace
}  // namespace slush::test

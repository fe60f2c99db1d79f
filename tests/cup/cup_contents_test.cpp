// What a cup records of its contents and how it shows them while blending.
#include "cup/CupFixture.h"

namespace slush::test {
namespace {

// A cup standing on blender 1 with its blend display set up.
std::shared_ptr<Cup> onBlender(const std::shared_ptr<Cup>& cup) {
  // The number goes straight into the field rather than through moveToBlender, so a test can blend
  // at once without first waiting out a move.
  cup->onWhichBlender = 1;
  cup->setupCupOnBlender();
  return cup;
}

class CupBlend : public CupTest {
 protected:
  // Pours first and lands second, so the cup already has its ice cream when the blend display is
  // set up.
  std::shared_ptr<Cup> blendingCup(const std::string& size, double fill) {
    auto cup = newCup(size);
    cup->increaseIceCreamAmount(fill);
    return onBlender(cup);
  }
  // The strip that scrolls sideways during a blend: its x is the scroll offset and its children
  // are the ingredient copies.
  std::shared_ptr<rt::Container> band(Cup& cup) { return cup.blendingClip->childAs<rt::Container>("holder"); }
};

// Each unit blended lifts the surface by 0.5, so 59 units give 29.5, the 60th gives 30 and the
// 61st must add nothing. The top edge is fill plus rise, 100 + 30 = 130 for large and 75 + 30 =
// 105 for medium. Small would reach 60 + 30 = 90 but is held at 75, while its rise amount still
// reads 30.
TEST_F(CupBlend, RiseStopsAtThirtyAndAtTheSizesHighestSurface) {
  struct {
    const char* size;
    double fill, topEdge;
  } cases[] = {{"large", 100, 130}, {"small", 60, 75}, {"medium", 75, 105}};
  for (const auto& c : cases) {
    auto cup = blendingCup(c.size, c.fill);
    for (int i = 0; i < 59; ++i) cup->updateCupBlending(1);
    EXPECT_EQ(cup->currentRiseAmount, 29.5) << c.size;
    cup->updateCupBlending(1);
    cup->updateCupBlending(1);
    EXPECT_EQ(cup->currentRiseAmount, 30) << c.size;
    EXPECT_EQ(cup->getTopEdge(), c.topEdge) << c.size;
    // The surface lies above the mask's origin, where y is negative, so the negated top of its
    // bounds is the surface height.
    const rt::Rect mask = cup->iceCreamMaskClip->localBounds();
    EXPECT_NEAR(-mask.y, c.topEdge, 1e-9) << "the mask shows the surface";
    cup->destroy();
  }
}

// On day 2 the band moves 5 per unit, so 2 units take it from -5 to -15. On day 1 a call with 4
// counts 4 units of blending but moves the band only 5, not 20.
TEST_F(CupBlend, DayOneBlendsAtFourButScrollsTheBandAtFive) {
  host.day = 1;
  auto cup = blendingCup("medium", 75);
  cup->updateCupBlending(4);
  EXPECT_EQ(cup->totalTimeBlended, 4);
  EXPECT_EQ(band(*cup)->x(), -5);
  host.day = 2;
  cup->updateCupBlending(2);
  EXPECT_EQ(band(*cup)->x(), -15);
  // Sixty more units would carry the band from -15 to -315 if it ran on. Jumping ahead by the 200
  // between copies would leave it at -115, inside the bounds checked here.
  for (int i = 0; i < 60; ++i) cup->updateCupBlending(1);
  EXPECT_GT(band(*cup)->x(), -300) << "the two copies 200 apart loop";
  EXPECT_LE(band(*cup)->x(), -100);
}

TEST_F(CupBlend, BandHasTwoCopiesPerIngredientWithSyrupsBehindAndVanillaWhenNoSyrup) {
  auto cup = newCup();
  cup->increaseIceCreamAmount(75);
  // The same ingredient poured twice still gives a single pair of copies.
  cup->addIngredient("strawberries", 242, 190, 0.5);
  cup->addIngredient("strawberries", 242, 190, 0.5);
  cup->addIngredient("kiwi", 242, 190, 0.5);
  onBlender(cup);
  std::vector<std::string> names;
  for (const auto& child : band(*cup)->children())
    names.push_back(std::dynamic_pointer_cast<rt::MovieClip>(child)->symbolName());
  EXPECT_EQ(names, (std::vector<std::string>{"mix_vanillasyrup", "mix_vanillasyrup", "mix_strawberries",
                                             "mix_strawberries", "mix_kiwi", "mix_kiwi"}));
  EXPECT_EQ(band(*cup)->childAt(0)->x(), 0);
  EXPECT_EQ(band(*cup)->childAt(1)->x(), 200);
  EXPECT_EQ(cup->iceCreamClip, nullptr) << "the band replaces the riser";

  auto syrupCup = newCup();
  // Kiwi is poured before the syrup, so finding the syrup at child 0 shows that drawing order
  // depends on kind and not on pouring order. Four children mean two pairs, with no vanilla added.
  syrupCup->addIngredient("kiwi", 242, 190, 0.5);
  syrupCup->addIngredient("mintsyrup", 252, 190, 0.5, true);
  onBlender(syrupCup);
  auto first = std::dynamic_pointer_cast<rt::MovieClip>(band(*syrupCup)->childAt(0));
  EXPECT_EQ(first->symbolName(), "mix_mintsyrup");
  EXPECT_EQ(band(*syrupCup)->numChildren(), 4);
}

TEST_F(CupBlend, BandFramesFollowTheBlendAndSecondLandingChangesNothing) {
  auto cup = blendingCup("medium", 75);
  auto vanilla = std::dynamic_pointer_cast<rt::MovieClip>(band(*cup)->childAt(0));
  const int frames = vanilla->totalFrames();
  // 1800 units are half of a full blend. The frame is that share of the steps between first and
  // last, truncated, plus 1 because frames count from 1: a 101-frame clip would show frame 51.
  cup->updateCupBlending(1800);
  EXPECT_EQ(vanilla->currentFrame(), static_cast<int>(0.5 * (frames - 1)) + 1);
  cup->updateCupBlending(5000);
  EXPECT_EQ(vanilla->currentFrame(), frames);
  EXPECT_EQ(cup->getPercentBlended(), 1);
  auto mask = cup->iceCreamMaskClip;
  // A repeated setup must keep the existing mask and the blended time instead of starting the
  // display over.
  cup->setupBlendingAnimation();
  EXPECT_EQ(cup->iceCreamMaskClip, mask);
  EXPECT_EQ(cup->totalTimeBlended, 6800) << "never capped";
}

TEST_F(CupBlend, BuildLayersSinkThenGo) {
  auto cup = newCup();
  cup->increaseIceCreamAmount(75);
  cup->addIngredient("strawberries", 242, 190, 0.5);
  h.step(14);  // settled: a 32-high layer
  ASSERT_EQ(cup->getNextIngredientHeight(), 32);
  onBlender(cup);
  // The holder sinks 1 per unit. It is still there at 52, which is 20 more than the 32-high layer,
  // and the next unit removes it and resets the stacking height to 0.
  for (int i = 0; i < 52; ++i) cup->updateCupBlending(1);
  ASSERT_TRUE(cup->buildPartsHolder);
  EXPECT_EQ(cup->buildPartsHolder->y(), 52);
  cup->updateCupBlending(1);
  EXPECT_EQ(cup->buildPartsHolder, nullptr);
  EXPECT_EQ(cup->getNextIngredientHeight(), 0);
  EXPECT_EQ(cup->getUsedMixable(), "strawberries") << "the record stays";
}

TEST_F(CupBlend, TrainingStepFourteenEndsAt1800Units) {
  host.trainingOn = true;
  host.step = 14;
  host.day = 1;
  auto cup = blendingCup("medium", 75);
  // 449 calls of 4 make 1796 units, just short of the mark, and the 450th reaches 1800 and
  // advances the step.
  for (int i = 0; i < 449; ++i) cup->updateCupBlending(4);
  EXPECT_EQ(host.step, 14);
  cup->updateCupBlending(4);
  EXPECT_EQ(cup->totalTimeBlended, 1800);
  EXPECT_EQ(host.step, 15);
}

TEST_F(CupTest, UsedMixAndSyrupAreTheFirstPouredAndTheMeterTheLast) {
  auto cup = newCup();
  EXPECT_EQ(cup->getUsedMixable(), "none");
  EXPECT_EQ(cup->getUsedSyrup(), "none");
  // Two of each kind with different amounts, so that first and last can be told apart: the names
  // must come from kiwi and chocosyrup, the meters from peach's 0.7 and mintsyrup's 0.6.
  cup->addIngredient("kiwi", 242, 190, 0.2);
  cup->addIngredient("peach", 242, 190, 0.7);
  cup->addIngredient("chocosyrup", 228, 190, 0.4, true);
  cup->addIngredient("mintsyrup", 252, 190, 0.6, true);
  EXPECT_EQ(cup->getUsedMixable(), "kiwi");
  EXPECT_EQ(cup->getUsedSyrup(), "chocosyrup");
  EXPECT_EQ(cup->mixableMeterPercent, 0.7);
  EXPECT_EQ(cup->syrupMeterPercent, 0.6);
}

TEST_F(CupTest, HandOverNamesListOnlyWhatTheOrderHasNeverTheBlend) {
  auto cup = newCup("large");
  cup->addIngredient("strawberries", 242, 190, 0.5);
  cup->addIngredient("strawberries", 242, 190, 0.5);
  cup->addIngredient("berrysyrup", 205, 190, 0.5, true);
  // Each inner list is one part of the order. Strawberries come back twice because they were
  // poured twice, and the size comes last. The cup's berrysyrup is left out because the order
  // wants chocosyrup, and the blend, the absent toppings and the empty strings add no names.
  const std::vector<std::vector<std::string>> order = {{"large"},  {"strawberries"}, {"chocosyrup"},
                                                       {"smooth"}, {"whippedcream"}, {"", "cherries", ""}};
  EXPECT_EQ(cup->getToppingsAndIngredientNames(order),
            (std::vector<std::string>{"strawberries", "strawberries", "large"}));
}

}  // namespace
}  // namespace slush::test

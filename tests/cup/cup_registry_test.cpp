// The shift's one owner of every cup, and a cup's destroy in the awkward
// places it can happen.
#include "cup/CupFixture.h"

namespace slush::test {
namespace {

// This registry gets its own callback, which lets the test hold the retired cup and choose when it
// is freed. The weak reference shows both stages: the cup leaves its holder at once, but stays
// alive until the retired list is cleared.
TEST_F(CupTest, DestroyIsIdempotentAndTheRegistryLetsGoOnce) {
  std::vector<std::shared_ptr<void>> retired;
  CupRegistry shift([&](std::shared_ptr<void> p) { retired.push_back(std::move(p)); });
  std::weak_ptr<Cup> ref = shift.createCup(host, buildHolder, "small", 242, 320);
  ASSERT_EQ(shift.size(), 1u);
  ref.lock()->destroy();
  ref.lock()->destroy();
  EXPECT_EQ(shift.size(), 0u);
  EXPECT_EQ(retired.size(), 1u) << "handed on once, to be freed next frame";
  EXPECT_FALSE(ref.expired());
  EXPECT_EQ(buildHolder->numChildren(), 0);
  retired.clear();
  EXPECT_TRUE(ref.expired());
}

TEST_F(CupTest, EndOfShiftDestroysEveryCupLeft) {
  auto a = newCup();
  auto b = waitingCup();
  b->moveToBlender(1);
  settle(*b);
  // The second call runs on an empty registry and must do nothing. The local pointers a and b keep
  // the cups readable after the registry has let them go.
  registry.destroyAll();
  registry.destroyAll();
  EXPECT_TRUE(a->isDestroyed());
  EXPECT_TRUE(b->isDestroyed());
  EXPECT_EQ(mix->spots[0]->numChildren(), 0);
  EXPECT_EQ(registry.size(), 0u);
}

TEST_F(CupTest, CupInACustomersHandsGoesSafelyInEitherOrder) {
  for (bool customerFirst : {true, false}) {
    auto customer = std::make_shared<rt::MovieClip>();
    auto hands = std::make_shared<rt::MovieClip>();
    customer->addChild(hands);
    h.stage().addChild(customer);
    auto cup = newCup();
    cup->finishSundae();
    cup->moveToGiveOrder(hands);
    if (customerFirst) {
      // With the customer gone first, the test gives up its references to both clips before the
      // cup is destroyed, so destroy cannot count on a living parent.
      h.stage().removeChild(customer);
      customer.reset();
      hands.reset();
      cup->destroy();
    } else {
      cup->destroy();
      EXPECT_EQ(hands->numChildren(), 0);
      h.stage().removeChild(customer);
    }
    EXPECT_TRUE(cup->isDestroyed());
    h.step();
  }
}

TEST_F(CupTest, DestroyedMidDragHearsNoLaterRelease) {
  auto cup = waitingCup();
  cup->clickCup();
  ASSERT_TRUE(cup->isDragging);
  cup->destroy();
  // Cleared after destroy, so only calls caused by the release itself would show up.
  mix->calls.clear();
  h.release(100, 100);
  EXPECT_TRUE(mix->calls.empty());
  EXPECT_EQ(mix->top->numChildren(), 0);
}

}  // namespace
}  // namespace slush::test

// The pour simulation of a real cup at the topping station: made when the
// cup is called onto the counter, drawing in its `topping_front`, pouring
// from the station's space into the cup's while the cup slides in, and
// gone with the cup.
#include <gtest/gtest.h>

#include "core/GameTopperCup.h"
#include "cup/CupFixture.h"
#include "models/CupRegistry.h"
#include "pour/PourFixture.h"

namespace slush::test {
namespace {

// The cup's host with the game's wiring of the topper to a station.
struct PouringCupHost : FakeCupHost {
  PourStation* station = nullptr;
  std::shared_ptr<CupTopper> createTopper(Cup& cup) override {
    return station ? makeCupTopper(*station, cup) : nullptr;
  }
  void stepTopper(CupTopper& topper) override { topper.screenUpdate(); }
  std::vector<std::string> topperLayerTypes(const CupTopper& topper) const override { return topper.layerTypes(); }
  void destroyTopper(CupTopper& topper) override { topper.destroy(); }
};

class PourCupTest : public ::testing::Test {
 protected:
  PourCupTest() {
    static const rt::AssetSet art = loadArtSubset({"kitchen/", "toppings/"});
    registerArt(h.library(), art);
    topping = std::make_unique<FakeTopping>(h.stage());
    host.topping = topping.get();
    host.releases = &h.stage();
    host.station = &station;
  }
  ~PourCupTest() override {
    registry.destroyAll();
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();
  }

  TraceCapture trace;
  rt::Harness h;
  std::unique_ptr<FakeTopping> topping;
  PouringCupHost host;
  FakeStation station;
  CupRegistry registry;
};

TEST_F(PourCupTest, ACupCalledToTheCounterPoursIntoItsOwnSpace) {
  auto cup = registry.createCup(host, h.stage().selfAs<rt::Container>(), "large", 242, 400);
  cup->increaseIceCreamAmount(100);
  cup->moveToToppingStation();
  ASSERT_TRUE(cup->topper);
  CupTopper& topper = *cup->topper;
  EXPECT_EQ(topper.clip()->parent(), cup->toppingHolder.get());
  EXPECT_EQ(topper.clip()->x(), -242);
  EXPECT_EQ(topper.clip()->y(), -400);
  cup->setupCupForTopping();
  EXPECT_EQ(cup->topper.get(), &topper) << "one topper per cup";

  // The cup is still sliding in from the left: a bottle held over the
  // counter's middle pours right of the cup's own middle.
  h.step(2);
  const double cupX = cup->clip->x();
  ASSERT_LT(cupX, 200);
  station.bottle("chips").y = 150;
  station.grab("chips");
  cup->updateCupTopping();
  ASSERT_EQ(topper.nodes().size(), 1u);
  EXPECT_EQ(topper.nodes()[0].x, std::min(484.0, 242 - cupX + 242));

  // On the counter the two spaces meet; what settles is the cup's.
  for (int i = 0; i < 100 && std::abs(cup->clip->x() - 242) > 1; ++i) h.step();
  topper.stopPouring();
  station.grab("nuts");
  for (int i = 0; i < 400 && (topper.isPouring() || topper.isStreamSettling() || station.startRequest); ++i)
    cup->updateCupTopping();
  EXPECT_EQ(topper.layerTypes(), (std::vector<std::string>{"chips", "nuts"}));
  EXPECT_EQ(topper.layerNodeTallies()[1], 30);
  // Large cup: the nuts lie on the ice cream, not on the floor line.
  EXPECT_EQ(topper.layerNodeDistributions()[1][0] + topper.layerNodeDistributions()[1][5], 0);
  EXPECT_EQ(cup->getToppingsAndIngredientNames({{"large"}, {"nuts"}}), (std::vector<std::string>{"large", "nuts"}));

  // A finished sundae takes no more pours.
  cup->finishSundae();
  station.grab("chips");
  cup->updateCupTopping();
  EXPECT_FALSE(topper.isPouring());

  auto bitmap = topper.bakedBitmap();
  cup->destroy();
  EXPECT_TRUE(bitmap->disposed());
}

}  // namespace
}  // namespace slush::test

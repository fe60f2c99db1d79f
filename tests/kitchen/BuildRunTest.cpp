// A scripted run of day one's build steps on the whole game: the order is
// taken, the BUILD button leads to the build station, which hands out the
// medium cup; the player fills it, pours strawberries and vanilla syrup at
// the meters' centres, and the cup slides on to the mix station.
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "models/Cup.h"
#include "models/PouredIngredient.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"
#include "support/StationRun.h"

namespace slush::test {
namespace {

class BuildRun : public StationRun {
 protected:
  // A press and release on the centre of an object, as a finger does.
  void tap(const rt::DisplayObject& obj) {
    const rt::Point at = h.centreOf(obj);
    h.press(at.x, at.y);
    h.release(at.x, at.y);
  }
  void tap(rt::MovieClip& machine, const std::string& part) {
    tap(*machine.childAs<rt::Container>("inside")->child(part));
  }
  // Runs until the running needle stands in the award window, 54 to 66.
  bool needleCentred(const rt::DisplayObject& needle) {
    return stepUntil([&] { return needle.x() >= 54 && needle.x() <= 66; }, 60);
  }
};

TEST_P(BuildRun, DayOnesFirstOrderIsBuiltAtTheMetersCentresAndSentToTheMixStation) {
  GameModule& g = newCareer();
  ASSERT_NO_FATAL_FAILURE(takeFirstOrder());
  ASSERT_EQ(g.trainingStep, 4);

  // Step 4: BUILD. The station hands out the medium cup at once.
  press("build_btn");
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "build"; }, 40));
  BuildScreen& build = *g.buildScreen;
  EXPECT_TRUE(build.isActive);
  EXPECT_EQ(g.trainingStep, 5);
  std::shared_ptr<Cup> cup = build.currentCup();
  ASSERT_TRUE(cup);
  EXPECT_EQ(cup->size, "medium");
  EXPECT_EQ(cup->clip->parent(), build.cupholder.get());

  // Step 5: the cup lands on its spot, the ice cream machine comes down.
  ASSERT_TRUE(stepUntil([&] { return build.machine->currentLabel() == "down"; }, 60));
  EXPECT_TRUE(build.trashButton->visible());
  EXPECT_TRUE(build.meterRunningIceCream);
  h.step(3);
  shot("build_icecream_meter");
  ASSERT_TRUE(needleCentred(*build.needleIceCream));
  const double fillAt = build.needleIceCream->x() / 120;
  tap(*build.fillButton);
  EXPECT_FALSE(build.meterRunningIceCream);
  EXPECT_EQ(g.trainingStep, 6);
  EXPECT_EQ(g.userData->todayTips, 100);  // "awesome", in under 30 frames
  EXPECT_EQ(g.userData->todayMeterIceCream, 1);
  ASSERT_TRUE(stepUntil([&] { return cup->iceCreamHeight > 55; }, 160));
  shot("build_filling");

  // Steps 6 to 8: the mix-in machine, strawberries.
  ASSERT_TRUE(stepUntil([&] { return g.trainingStep == 7; }, 200));
  tap(*build.toppingMachine, "icon_blueberries");  // not now: only strawberries
  EXPECT_EQ(build.selectedTopping, "none");
  tap(*build.toppingMachine, "icon_strawberries");
  EXPECT_EQ(build.selectedTopping, "strawberries");
  EXPECT_EQ(g.trainingStep, 8);
  h.step(4);
  shot("build_mixin_meter");
  ASSERT_TRUE(needleCentred(*build.needleTopping));
  tap(*build.toppingMachine, "pour_btn");
  EXPECT_EQ(g.trainingStep, 9);
  h.step(5);
  shot("build_mixin_falling");

  // Steps 9 to 11: the syrup machine, vanilla.
  ASSERT_TRUE(stepUntil([&] { return g.trainingStep == 10; }, 200));
  press("trash_btn");  // refused in training
  EXPECT_EQ(build.currentCup(), cup);
  tap(*build.sauceMachine, "icon_vanillasyrup");
  EXPECT_EQ(g.trainingStep, 11);
  ASSERT_TRUE(needleCentred(*build.needleSauce));
  tap(*build.sauceMachine, "pour_btn");
  EXPECT_EQ(g.trainingStep, 12);
  h.step(4);
  shot("build_syrup_squirt");

  // The squirt lands, the cup slides out and the HUD fades to the mix
  // station, which finishes step 12.
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "mix"; }, 200));
  EXPECT_EQ(g.trainingStep, 13);
  EXPECT_FALSE(build.currentCup());
  EXPECT_FALSE(cup->isDestroyed());
  EXPECT_EQ(cup->iceCreamHeight, 75 + (fillAt - 0.5) * 40);
  EXPECT_EQ(cup->getUsedMixable(), "strawberries");
  EXPECT_EQ(cup->getUsedSyrup(), "vanillasyrup");
  EXPECT_NEAR(cup->mixableMeterPercent, 0.5, 0.05);
  EXPECT_NEAR(cup->syrupMeterPercent, 0.5, 0.05);
  EXPECT_EQ(g.userData->todayMeterTopping, 1);
  EXPECT_EQ(g.userData->todayMeterSyrup, 1);
  EXPECT_EQ(g.userData->todayTips, 300);
  EXPECT_FALSE(build.isActive);
  expectClean();
}

// A later day with every size unlocked: the station offers the cup choice
// with its one-time hint, a large cup is taken, filled, then thrown away.
TEST_P(BuildRun, ALaterDayOffersTheCupChoiceAndTheTrashStartsOver) {
  GameModule& g = newCareer(4, [](UserData& u) {
    for (const char* size : {"small", "large"}) u.toppingsUnlocked[static_cast<size_t>(u.getToppingIndex(size))] = 1;
  });
  startShift();
  UserData& u = *g.userData;
  ASSERT_TRUE(reachStation("order", 60));
  press("build_btn");
  ASSERT_TRUE(reachStation("build", 40));
  BuildScreen& build = *g.buildScreen;
  EXPECT_FALSE(build.currentCup());
  EXPECT_EQ(g.hud->whichContextTraining, "cups");
  EXPECT_TRUE(u.hasTrained("cups"));
  h.step(10);
  shot("build_cup_choice");

  tap(*build.cups->child("large"));
  std::shared_ptr<Cup> cup = build.currentCup();
  ASSERT_TRUE(cup);
  EXPECT_EQ(cup->size, "large");
  EXPECT_EQ(g.hud->whichContextTraining, "none");
  ASSERT_TRUE(stepUntil([&] { return build.machine->currentLabel() == "down"; }, 60));
  tap(*build.fillButton);
  ASSERT_TRUE(stepUntil([&] { return cup->iceCreamHeight > 70; }, 200));
  shot("build_large_filling");

  tap(*build.trashButton);
  EXPECT_FALSE(build.currentCup());
  EXPECT_EQ(build.cups->currentLabel(), "reveal");
  ASSERT_TRUE(stepUntil([&] { return cup->isDestroyed(); }, 30));
  EXPECT_TRUE(build.cupsInMotion().empty());
  h.step(8);
  shot("build_choice_after_trash");
  tap(*build.cups->child("small"));
  ASSERT_TRUE(build.currentCup());
  EXPECT_EQ(build.currentCup()->size, "small");
  expectClean();
}

INSTANTIATE_TEST_SUITE_P(Screens, BuildRun, runSizes(), runSizeName);

}  // namespace
}  // namespace slush::test

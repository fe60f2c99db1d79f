// Scripted runs of a shift on the whole game: a new career into day one,
// through the training's first steps on the HUD, with pictures of what the
// player sees. Pictures go to $SLUSH_SHOTS_DIR when it is set, else to the
// test's temporary folder.
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "models/Customer.h"
#include "rt/bitmap.h"
#include "rt/render.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"
#include "screens/standins/BuildScreen.h"
#include "support/ShellFixture.h"
#include "support/ShotPath.h"

namespace slush::test {
namespace {

struct RunSize {
  int width, height;
};

class FloorRun : public ShellTest, public ::testing::WithParamInterface<RunSize> {
 protected:
  FloorRun() : ShellTest({GetParam().width, GetParam().height}) {}
  std::string shotPath(const std::string& what) const {
    return test::shotPath(what, GetParam().width, GetParam().height);
  }
  void shot(const std::string& what) { rt::writePNG(*rt::renderStageToBitmap(h.stage()), shotPath(what)); }
  // A new career in slot 1, its story skipped: day one is set up.
  GameModule& newCareer() {
    addWorkerArt(h.library());
    GameModule& g = startGame();
    g.removeSplashScreen();
    g.userData->createNewSlot(1, "Sam", "dizer");
    g.setupGame();
    return g;
  }
  void expectClean() {
    EXPECT_EQ(h.misses(), std::vector<std::string>{});
    for (const auto& line : trace.lines)
      if (line.rfind("3:", 0) == 0) ADD_FAILURE() << "error logged: " << line;
  }
};

TEST_P(FloorRun, ANewCareerOpensDayOneOnTheOrderStationAndTrainsItsFirstSteps) {
  GameModule& g = newCareer();
  ASSERT_TRUE(g.hud);
  ASSERT_TRUE(g.hud->trainingClip);
  EXPECT_EQ(g.customerManager->customerLineup, (std::vector<int>{8, 9}));
  ASSERT_TRUE(stepUntil([&] { return !g.startDayScreen; }, 400));  // the start-of-day animation
  h.step();
  EXPECT_EQ(g.hud->currentStation, "order");
  EXPECT_TRUE(g.orderScreen->isActive);
  ASSERT_EQ(g.customerManager->orderline.size(), 1u);  // customer 8 came in on the first frame
  auto first = g.customerManager->orderline.front();
  EXPECT_EQ(first->customerType, 8);
  ASSERT_TRUE(stepUntil([&] { return !g.hud->duringTransition; }, 20));
  for (const char* b : {"order_btn", "build_btn", "mix_btn", "topping_btn"})
    EXPECT_TRUE(g.hud->clip->child(b)->visible()) << b;
  h.step(40);
  shot("floor_hud_order_station");

  // Training holds the buttons: BUILD does nothing before step 4.
  press("build_btn");
  h.step(10);
  EXPECT_EQ(g.hud->currentStation, "order");
  // The order station's steps (its bubble) and the take-order station's fade.
  g.finishTrainingStep(1);
  g.finishTrainingStep(2);
  g.hud->startTransition("takeOrder");
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "takeOrder"; }, 20));
  EXPECT_FALSE(g.hud->clip->child("build_btn")->visible());
  EXPECT_EQ(g.trainingStep, 3);
  ASSERT_TRUE(stepUntil([&] { return !g.hud->duringTransition; }, 20));
  g.hud->startTransition("order");
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "order"; }, 20));
  EXPECT_EQ(g.trainingStep, 4);  // the fade back to the order station finished step 3
  ASSERT_TRUE(stepUntil([&] { return !g.hud->duringTransition; }, 20));
  h.step(5);
  shot("floor_hud_training_step4");
  press("build_btn");
  ASSERT_TRUE(stepUntil([&] { return g.buildScreen->isActive; }, 20));
  EXPECT_EQ(g.trainingStep, 5);
  EXPECT_TRUE(g.hud->clip->child("build_ring")->visible());
  expectClean();
}

INSTANTIATE_TEST_SUITE_P(Screens, FloorRun, ::testing::Values(RunSize{1280, 960}, RunSize{2160, 1080}),
                         [](const ::testing::TestParamInfo<RunSize>& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
}  // namespace slush::test

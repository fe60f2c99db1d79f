// The main loop of a shift: what it updates and in which order, the pause
// flags, the frame-rate readout, the log prefix, the day-one training
// counter and the drag hint of the training overlay.
#include "support/ShellFixture.h"

#include <cmath>

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/utils/Tracer.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "rt/text.h"
#include "screens/GameHUD.h"
#include "screens/MixScreen.h"
#include "screens/OrderScreen.h"
#include "screens/ToppingScreen.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

class LoopTest : public ShellTest {
 protected:
  explicit LoopTest(ShellOptions o = {}) : ShellTest(o) {}
  // Day one of a new career, its shift started.
  GameModule& shift() {
    GameModule& g = newCareer();
    startShift();
    h.step();  // the HUD goes to the order station
    return g;
  }
  int64_t timer() const { return game->controls->gameplayTimer; }
  std::string readout() const { return game->hud->clip->childAs<rt::TextField>("fps_txt")->text(); }
};

TEST_F(LoopTest, EachFrameUpdatesTheHudThenTheFloorThenEveryStationInOrder) {
  GameModule& g = shift();
  g.mixScreen->blendersBoostTime[0] = 1;
  const double cover = g.hud->clip->child("transition")->alpha();
  h.step();
  EXPECT_LT(g.hud->clip->child("transition")->alpha(), cover);  // the HUD's fade moved on
  EXPECT_EQ(g.customerManager->totalCustomers, 1);              // day one's first customer came in
  EXPECT_TRUE(g.orderScreen->isActive);
  EXPECT_FALSE(g.mixScreen->isActive);  // updated all the same: its blender cooled
  EXPECT_DOUBLE_EQ(g.mixScreen->blendersBoostTime[0], 1 - MixScreen::boostCooldownPerFrame);
  EXPECT_EQ(timer(), 2);
}

TEST_F(LoopTest, TheMenuPausesFromItsOpeningUntilItCloses) {
  GameModule& g = shift();
  press("menu_btn");
  const int64_t pressedAt = timer();
  h.step();
  EXPECT_FALSE(g.isPaused);
  h.step();  // the second frame after the press opens the menu
  EXPECT_TRUE(g.isPaused);
  EXPECT_TRUE(g.apiHelper->api->hasScreen("MainMenu"));
  EXPECT_EQ(timer(), pressedAt + 2);  // both frames were counted

  g.mixScreen->blendersBoostTime[0] = 1;
  h.step(10);
  EXPECT_EQ(timer(), pressedAt + 2);
  EXPECT_EQ(g.mixScreen->blendersBoostTime[0], 1);                           // no station was updated
  EXPECT_TRUE(readout() == "30 fps" || readout() == "29 fps") << readout();  // the readout goes on

  g.apiHelper->api->getScreen("MainMenu")->clip->dispatch("clickBackToGame", true);
  EXPECT_FALSE(g.isPaused);
  EXPECT_FALSE(g.apiHelper->api->hasScreen("MainMenu"));
  h.step();
  EXPECT_EQ(timer(), pressedAt + 3);
}

TEST_F(LoopTest, TheMenuRemembersThePauseItFoundAndASecondRequestChangesNothing) {
  GameModule& g = shift();
  g.isPaused = true;  // held by something else when the menu opens
  g.showMenuScreen();
  g.isPaused = false;
  g.showMenuScreen();  // open already: the remembered flag is not overwritten
  EXPECT_FALSE(g.isPaused);
  g.removeMenuScreen();
  EXPECT_TRUE(g.isPaused);
  g.showSplashScreen();  // the title clears both flags
  EXPECT_FALSE(g.isPaused);
  g.showMenuScreen();
  g.removeMenuScreen();
  EXPECT_FALSE(g.isPaused);
}

TEST_F(LoopTest, TheBackgroundAndTheMenuPauseEachOnTheirOwn) {
  GameModule& g = shift();
  h.deactivate();
  const int64_t before = timer();
  h.step(3);
  EXPECT_EQ(timer(), before);

  g.showMenuScreen();
  h.activate();
  EXPECT_TRUE(g.isGamePaused());  // still held by the menu
  h.step(3);
  EXPECT_EQ(timer(), before);
  g.removeMenuScreen();
  EXPECT_FALSE(g.isGamePaused());
  h.step();
  EXPECT_EQ(timer(), before + 1);
}

TEST_F(LoopTest, OnceTheDayIsOverOnlyTheHudGoesOn) {
  GameModule& g = shift();
  g.dayIsOver = true;
  g.mixScreen->blendersBoostTime[0] = 1;
  const int64_t before = timer();
  const int spawned = g.customerManager->totalCustomers;
  g.hud->clickMenu();
  h.step(2);
  EXPECT_EQ(g.mixScreen->blendersBoostTime[0], 1);        // no station was updated
  EXPECT_EQ(g.customerManager->totalCustomers, spawned);  // nor the customers
  EXPECT_TRUE(g.apiHelper->api->hasScreen("MainMenu"));   // but the HUD's menu wait ran
  EXPECT_EQ(timer(), before + 2);
}

TEST_F(LoopTest, TheReadoutSkipsAFrameWhoseClockDidNotMoveOn) {
  GameModule& g = shift();
  h.step(3);
  EXPECT_TRUE(readout() == "30 fps" || readout() == "29 fps") << readout();  // 33 or 34 whole ms a frame
  h.advanceClock(50);
  g.controls->gameCycle();
  EXPECT_EQ(readout(), "20 fps");
  g.controls->gameCycle();  // no time passed since the last frame
  EXPECT_EQ(readout(), "20 fps");
  EXPECT_EQ(g.controls->fpsText, "20 fps");
}

TEST_F(LoopTest, EveryLogLineCarriesTheShiftsFrameCounter) {
  GameModule& g = startGame();
  trace.lines.clear();
  Tracer::info("before the shift");
  EXPECT_EQ(g.getLoggingPrefix(), "???   ");
  ASSERT_EQ(trace.lines.size(), 1u);
  EXPECT_EQ(trace.lines[0].front(), '[');  // the run-time stamp
  EXPECT_NE(trace.lines[0].find("]   ???   before the shift"), std::string::npos) << trace.lines[0];

  g.userData->createNewSlot(1, "Sam", "dizer");
  g.setupGame();
  g.startGame();
  h.step(4);
  trace.lines.clear();
  Tracer::error("in the shift");
  EXPECT_EQ(g.getLoggingPrefix(), "4   ");
  ASSERT_EQ(trace.lines.size(), 1u);
  EXPECT_EQ(trace.lines[0].rfind("3:[", 0), 0u) << trace.lines[0];
  EXPECT_NE(trace.lines[0].find("]   4   in the shift"), std::string::npos) << trace.lines[0];

  g.removeGame();
  EXPECT_EQ(g.getLoggingPrefix(), "???   ");
}

TEST_F(LoopTest, TrainingAdvancesOneStepPerCallAndEndsAfterTheLast) {
  GameModule& g = shift();
  ASSERT_TRUE(g.training);
  ASSERT_TRUE(g.hud->trainingClip);
  EXPECT_EQ(g.trainingStep, 1);
  EXPECT_TRUE(g.isTraining(1));
  EXPECT_TRUE(g.isTraining(3, 1));
  EXPECT_FALSE(g.isTraining(2, 26));

  g.finishTrainingStep(2, 26);  // neither is the current step
  EXPECT_EQ(g.trainingStep, 1);
  g.finishTrainingStep(1, 2);  // one step only, though 2 would follow
  EXPECT_EQ(g.trainingStep, 2);
  EXPECT_EQ(g.hud->trainingClip->currentFrame(), 2);
  g.finishTrainingStep(2, 26);
  EXPECT_EQ(g.trainingStep, 3);
  while (g.trainingStep < 26) g.finishTrainingStep(g.trainingStep);
  EXPECT_TRUE(g.training);
  g.finishTrainingStep(2, 26);
  EXPECT_EQ(g.trainingStep, 27);
  EXPECT_FALSE(g.training);
  EXPECT_TRUE(trace.contains("Training Complete!"));
  for (int step = 0; step <= 28; ++step) EXPECT_FALSE(g.isTraining(step)) << step;
  g.finishTrainingStep(27);
  EXPECT_EQ(g.trainingStep, 27);
}

TEST_F(LoopTest, AStepWithoutTheDaysHudStillCounts) {
  GameModule& g = startGame();
  g.training = true;
  g.trainingStep = 1;
  g.finishTrainingStep(1);  // no HUD, no overlay: only the counter moves
  EXPECT_EQ(g.trainingStep, 2);
  EXPECT_EQ(g.trainingTimer, 0);
  g.animateTraining();
  EXPECT_EQ(g.trainingTimer, 1);
}

class WideLoopTest : public LoopTest {
 protected:
  WideLoopTest() : LoopTest({1920, 1080}) {}
  std::shared_ptr<rt::Container> dragger() { return game->hud->trainingClip->childAs<rt::Container>("dragger"); }
  std::shared_ptr<rt::MovieClip> part(const char* name) { return dragger()->childAs<rt::MovieClip>(name); }
  // Training on to step 24, whose frame carries the drag hint from the
  // hanger, 100 left of the visible right edge at height 140, to the cup's
  // tray at (348, 341).
  void toDragHint(GameModule& g) {
    while (g.trainingStep < 24) g.finishTrainingStep(g.trainingStep);
  }
};

TEST_F(WideLoopTest, EachStepPlacesTheOverlayAndItsArrowForTheVisibleEdges) {
  GameModule& g = shift();
  ASSERT_EQ(g.OFFSCREEN_LEFT, -107);
  ASSERT_EQ(g.OFFSCREEN_RIGHT, 747);
  auto overlay = g.hud->trainingClip;
  auto warning = overlay->childAs<rt::MovieClip>("warningMC");
  warning->gotoAndStop("garbage");
  g.trainingTimer = 40;

  g.nextTrainingStep();  // to step 2: the overlay moves to the visible left edge
  EXPECT_EQ(overlay->x(), -107);
  EXPECT_EQ(warning->currentLabel(), "hidden");
  EXPECT_EQ(g.trainingTimer, 0);
  g.nextTrainingStep();  // step 3: its arrow points at the hanger, 126 in from the right edge
  EXPECT_EQ(overlay->x(), 0);
  EXPECT_EQ(overlay->child("arrow")->x(), 747 - 126);
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(WideLoopTest, TheDragHintRunsItsCycleOfOneHundredAndTwelveFrames) {
  GameModule& g = shift();
  toDragHint(g);
  auto mouseicon = part("mouseicon");
  auto pulse = part("pulse");
  auto arrow = part("arrow");
  const double startX = 747 - 100, startY = 140, endX = 348, endY = 341;
  const double dx = endX - startX, dy = endY - startY;

  std::vector<int> cycleStarts;
  for (int call = 1; call <= 240; ++call) {
    const int t = g.trainingTimer;
    g.animateTraining();
    if (g.trainingTimer == 1 && call > 1) cycleStarts.push_back(call);
    if (call > 113) continue;  // the first cycle is checked in detail
    if (t < 5) {
      EXPECT_EQ(mouseicon->x(), startX);
      EXPECT_EQ(mouseicon->y(), startY);
      EXPECT_EQ(pulse->x(), startX);
      EXPECT_EQ(arrow->x(), endX);
      EXPECT_EQ(arrow->y(), endY);
      EXPECT_DOUBLE_EQ(arrow->scaleX(), std::hypot(dx, dy) / 250);
      EXPECT_NEAR(arrow->rotation(), std::atan2(dy, dx) * 180 / 3.141592653589793, 1e-9);
      EXPECT_EQ(mouseicon->currentFrame(), 1);
    } else if (t == 5) {
      EXPECT_EQ(mouseicon->currentFrame(), 2);
      EXPECT_EQ(pulse->currentFrame(), pulse->labelFrame("pulse"));
      EXPECT_TRUE(pulse->isPlaying());
      EXPECT_EQ(arrow->currentFrame(), 1);
    } else if (t == 30) {
      EXPECT_EQ(arrow->currentFrame(), 2);
      EXPECT_TRUE(arrow->isPlaying());
    } else if (t == 47) {
      EXPECT_EQ(mouseicon->x(), startX);
    } else if (t == 67) {
      EXPECT_DOUBLE_EQ(mouseicon->x(), startX + dx * 0.75);  // eased: three quarters at half time
    } else if (t == 87) {
      EXPECT_DOUBLE_EQ(mouseicon->x(), endX);
      EXPECT_DOUBLE_EQ(mouseicon->y(), endY);
    } else if (t == 97) {
      EXPECT_EQ(mouseicon->currentFrame(), 3);
    }
  }
  EXPECT_EQ(cycleStarts, (std::vector<int>{113, 225}));

  // A start measured from the left edge, and a long way that stretches the
  // arrow to at most twice its length.
  dragger()->setProp("startOffsetStyle", "left");
  dragger()->setProp("startX", -100);
  g.trainingTimer = 0;
  g.animateTraining();
  EXPECT_EQ(part("mouseicon")->x(), -107 - 100);
  EXPECT_EQ(part("arrow")->scaleX(), 2);
}

TEST_F(WideLoopTest, AFailingHintFrameIsLoggedAndNotCounted) {
  GameModule& g = shift();
  toDragHint(g);
  dragger()->removeChild(dragger()->child("pulse"));
  const int before = g.trainingTimer;
  g.animateTraining();
  EXPECT_EQ(g.trainingTimer, before);
  EXPECT_TRUE(trace.contains("Error animating training!"));
  h.clearMisses();
}

TEST_F(WideLoopTest, TheHintAlsoRunsWhileTheGameIsPaused) {
  GameModule& g = shift();
  toDragHint(g);
  g.showMenuScreen();
  const int before = g.trainingTimer;
  h.step(4);
  EXPECT_EQ(g.trainingTimer, before + 4);
}

}  // namespace
}  // namespace slush::test

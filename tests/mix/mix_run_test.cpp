// Scripted runs of the whole game at the mix station, with the pointer as
// the player uses it. Day one: the cup arrives from the build station (whose
// own steps are finished here, the cup filled as it would have been), it is
// dragged onto a blender, blends half way and goes down the track to the
// topping station. A later day: two blenders running, one boosted until it
// burns out, an alarm ringing.
#include "core/GameCupHost.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "models/Cup.h"
#include "models/CupRegistry.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/MixScreen.h"
#include "support/StationRun.h"

namespace slush::test {
namespace {

class MixRun : public StationRun {
 protected:
  // A cup the build station would have made for the order, sent on to the
  // mix station's queue.
  std::shared_ptr<Cup> cupFromBuild(const CustomerOrder& order) {
    GameModule& g = *game;
    auto cup = g.cups->createCup(g.cupHost(), g.buildScreen->clip, order.size, 242, 400);
    cup->cancelMovement();
    cup->increaseIceCreamAmount(cup->targetFillAmount);
    cup->addIngredient(order.mixable, 242, 190, 0.5);
    cup->addIngredient(order.syrup, 242, 190, 0.5, true);
    h.step(40);  // the pours land
    cup->leaveBuildStation();
    return cup;
  }
  // Where a dragged cup lands on blender n, and where a cup stands on it.
  rt::Point blenderSpot(int n) const {
    auto b = game->mixScreen->blenderClip(n);
    return {b->x(), b->y() + 290};
  }
  rt::Point centreIn(const rt::DisplayObject& obj) const { return game->gameStage->globalToLocal(h.centreOf(obj)); }
};

TEST_P(MixRun, DayOnesCupIsBlendedHalfWayAndSentToTheToppingStation) {
  GameModule& g = newCareer();
  ASSERT_TRUE(stepUntil([&] { return !g.startDayScreen; }, 400));
  ASSERT_TRUE(reachStation("order", 40));
  // The order was taken and the cup built: those stations' steps are done.
  for (int step = 1; step <= 11; ++step) g.finishTrainingStep(step);
  ASSERT_EQ(g.trainingStep, 12);
  const CustomerOrder order = *g.customerData->getCustomerOrderData(8);
  auto cup = cupFromBuild(order);

  // Step 12: the cup reaches the queue and the HUD fades to the mix station.
  ASSERT_TRUE(reachStation("mix", 60));
  MixScreen& mix = *g.mixScreen;
  EXPECT_TRUE(mix.isActive);
  EXPECT_EQ(g.trainingStep, 13);
  ASSERT_TRUE(stepUntil([&] { return !cup->isArrivingAtMixing; }, 60));
  EXPECT_EQ(mix.waitingSpotCup(), cup.get());
  shot("mix_day1_cup_waiting");

  // Step 13: dragged onto blender 1, it goes to blender 2, as the training says.
  const rt::Point grab = centreIn(*cup->clip->child("front"));
  drag(grab, blenderSpot(1));
  EXPECT_EQ(cup->onWhichBlender, 2);
  ASSERT_TRUE(stepUntil([&] { return mix.blendersRunning[1]; }, 60));
  EXPECT_EQ(g.trainingStep, 14);
  EXPECT_EQ(mix.getBlendersInUse(), 1);

  // Step 14: it blends at four units a frame; pressing it only warns.
  h.step(120);
  const rt::Point onBlender = centreIn(*cup->clip->child("front"));
  h.tap(global(onBlender).x, global(onBlender).y);
  EXPECT_FALSE(cup->isDragging);
  shot("mix_day1_blending");
  ASSERT_TRUE(stepUntil([&] { return g.trainingStep == 15; }, 600));
  EXPECT_GE(cup->totalTimeBlended, 1800);
  EXPECT_LT(cup->totalTimeBlended, 1800 + 4 * 3);
  EXPECT_EQ(mix.clip->childAs<rt::MovieClip>("blender2.mixer_top.bar_meter")->currentLabel(), "go_mediumblend");

  // Step 15: down the track to the topping station.
  drag(centreIn(*cup->clip->child("front")), {520, 380});
  EXPECT_TRUE(cup->isMovingToTopping);
  EXPECT_FALSE(mix.blendersRunning[1]);
  h.step(2);
  shot("mix_day1_to_topping");
  ASSERT_TRUE(reachStation("topping", 120));
  EXPECT_EQ(g.trainingStep, 16);
  EXPECT_EQ(mix.getBlendersInUse(), 0);
  EXPECT_TRUE(mix.cupsInMotion.empty());
  expectClean();
}

TEST_P(MixRun, ALaterDayWithTwoBlendersRunningABoostToBurnoutAndARingingAlarm) {
  GameModule& g = newCareer(5, [](UserData& u) {
    for (const char* upgrade : {"booster1", "booster3", "chunkyalarm", "mediumalarm", "smoothalarm"})
      u.bonusUpgrades.push_back(rt::Value(upgrade));
  });
  startShift();
  ASSERT_TRUE(reachStation("order", 40));
  const CustomerOrder order = *g.customerData->getCustomerOrderData(8);
  auto first = cupFromBuild(order);
  auto second = cupFromBuild(order);
  ASSERT_TRUE(reachStation("mix", 60));
  MixScreen& mix = *g.mixScreen;
  EXPECT_EQ(g.hud->whichContextTraining, "boost");
  ASSERT_TRUE(stepUntil([&] { return !first->isArrivingAtMixing; }, 60));
  // The second waits its turn in the queue, unseen.
  ASSERT_TRUE(stepUntil([&] { return mix.waitingCups.size() == 1u; }, 60));
  EXPECT_EQ(second->clip->parent(), nullptr);

  drag(centreIn(*first->clip->child("front")), blenderSpot(1));
  ASSERT_TRUE(stepUntil([&] { return mix.blendersRunning[0] && !second->isArrivingAtMixing; }, 60));
  EXPECT_EQ(mix.waitingSpotCup(), second.get());
  drag(centreIn(*second->clip->child("front")), {blenderSpot(3).x - 30, blenderSpot(3).y - 20});
  h.step(2);
  shot("mix_cup_onto_blender");
  ASSERT_TRUE(stepUntil([&] { return mix.blendersRunning[2]; }, 60));

  // An alarm on blender 3 for a regular blend; blender 1 boosted.
  auto b3 = mix.clip->childAs<rt::MovieClip>("blender3");
  h.pressCentreOf(*b3->child("timer_medium"));
  EXPECT_EQ(mix.blenderTimersSet[2], "medium");
  const rt::Point boost = h.centreOf(*mix.clip->child("blender1.boost_btn"));
  h.press(boost.x, boost.y);
  EXPECT_EQ(mix.whichBlenderBoosting, 1);
  EXPECT_EQ(g.hud->whichContextTraining, "none");
  h.step(60);
  shot("mix_two_blenders_boosting");
  h.release(boost.x, boost.y);
  EXPECT_EQ(mix.whichBlenderBoosting, 0);

  second->totalTimeBlended = 1790;
  ASSERT_TRUE(stepUntil([&] { return mix.isAlarmRinging(3); }, 30));
  h.step(6);
  shot("mix_alarm_ringing");

  // Held again until the heat is full: the blender burns out, the cup stays.
  h.press(boost.x, boost.y);
  ASSERT_TRUE(stepUntil([&] { return mix.blendersBurnout[0]; }, 60));
  EXPECT_EQ(mix.cupOnBlender(1), first.get());
  h.release(boost.x, boost.y);
  h.step(40);
  shot("mix_burnout");
  EXPECT_TRUE(mix.isAlarmRinging(3));

  // Away at the order station the blenders go on, the alarm keeps ringing.
  const double units = second->totalTimeBlended;
  g.hud->startTransition("order");
  ASSERT_TRUE(reachStation("order", 40));
  h.step(30);
  EXPECT_GT(second->totalTimeBlended, units);
  EXPECT_EQ(mix.blenderSounds[2]->volume(), 0.1);
  // An alarm that starts ringing here shows on the HUD's alert.
  mix.setTimer("smooth", 3);
  EXPECT_FALSE(mix.isAlarmRinging(3));
  second->totalTimeBlended = 2690;
  ASSERT_TRUE(stepUntil([&] { return mix.isAlarmRinging(3); }, 30));
  EXPECT_EQ(g.hud->timersGoingOff, 1);
  EXPECT_TRUE(g.hud->clip->child("blue_timer")->visible());
  h.step(4);
  shot("mix_alarm_at_the_order_station");
  // Back: the alerts are cleared and blender 1 starts again 2000 frames on.
  g.hud->startTransition("mix");
  ASSERT_TRUE(reachStation("mix", 40));
  EXPECT_EQ(g.hud->timersGoingOff, 0);
  ASSERT_TRUE(stepUntil([&] { return !mix.blendersBurnout[0]; }, 2100));
  EXPECT_TRUE(mix.blendersRunning[0]);
  expectClean();
}

INSTANTIATE_TEST_SUITE_P(Screens, MixRun, runSizes(), runSizeName);

}  // namespace
}  // namespace slush::test

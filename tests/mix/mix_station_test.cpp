// The mix station: the queue and the waiting spot, the blenders and their
// meters, the alarms, the booster and burnout, the blender sounds and the
// day-one training steps.
#include <cmath>

#include "mix/MixFixture.h"

namespace slush::test {
namespace {

TEST_F(MixTest, SetUpStopsEveryPartAndTheUpgradesShowTheirButtons) {
  game.bonuses = {"mediumalarm", "booster2"};
  station(false);
  ASSERT_TRUE(mix->blenderBoostSound);
  EXPECT_EQ(mix->blenderBoostSound->volume(), 0);
  EXPECT_TRUE(mix->blenderBoostSound->loopsForever());
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(part(n, "beater.inside")->currentFrame(), n);
    EXPECT_EQ(part(n, "numberMC")->currentFrame(), n);
    EXPECT_FALSE(shown(n, "timer_chunky")->visible());
    EXPECT_TRUE(shown(n, "timer_medium")->visible());
    EXPECT_FALSE(shown(n, "timer_smooth")->visible());
    EXPECT_EQ(shown(n, "boost_btn")->visible(), n == 2);
    EXPECT_EQ(shown(n, "boost_needle")->visible(), n == 2);
    EXPECT_FALSE(shown(n, "smokeMC")->visible());
    EXPECT_FALSE(shown(n, "mixer_top.bar_overheat")->visible());
    EXPECT_EQ(shown(n, "mixer_top.bar_meter")->x(), 7);
  }
  // Showing it: music, alerts cleared, the boost hint for an untrained player.
  mix->activateScreen();
  EXPECT_TRUE(mix->isActive);
  EXPECT_EQ(mix->clip->parent(), gameStage.get());
  EXPECT_EQ(game.music, "grill");
  EXPECT_EQ(game.alertsHidden, 1);
  EXPECT_EQ(game.hint, "boost");
  mix->deactivateScreen();
  EXPECT_FALSE(mix->isActive);
  EXPECT_EQ(mix->clip->parent(), nullptr);
}

TEST_F(MixTest, QueuedCupsShowOnlyWhenTheSpotEmptiesAndAReturnGoesFirstInLine) {
  station();
  auto a = arrive();
  auto b = arrive();
  EXPECT_EQ(a->clip->parent(), buildHolder.get());  // queued, not shown
  mix->checkForWaitingCup();
  EXPECT_EQ(mix->waitingSpotCup(), a.get());
  EXPECT_TRUE(a->isArrivingAtMixing);
  settle(*a);
  EXPECT_EQ(b->clip->parent(), buildHolder.get());  // still waiting its turn

  // A to blender 1: B slides in.
  dropAt(*a, overBlender(1).x, overBlender(1).y);
  EXPECT_EQ(mix->waitingSpotCup(), b.get());
  settle(*a);
  settle(*b);
  auto c = arrive();
  // A back onto the occupied spot: B slides out to the front of the queue,
  // ahead of C, and A takes the spot.
  dropAt(*a, 52, 329);
  EXPECT_EQ(mix->waitingSpotCup(), a.get());
  EXPECT_TRUE(b->isLeavingMixWaiting);
  ASSERT_EQ(mix->waitingCups.size(), 2u);
  EXPECT_TRUE(refersTo(mix->waitingCups[0], b.get()));
  EXPECT_TRUE(refersTo(mix->waitingCups[1], c.get()));
  EXPECT_EQ(mix->getBlendersInUse(), 0);
  // Sliding out it cannot be grabbed.
  b->clickCup();
  EXPECT_FALSE(b->isDragging);
  settle(*b);
  EXPECT_EQ(b->clip->parent(), nullptr);
  settle(*a);
  // A down the track to the topping station: B is next, not C.
  dropAt(*a, 500, 396);
  EXPECT_TRUE(containsRef(mix->cupsInMotion, a.get()));
  EXPECT_EQ(mix->waitingSpotCup(), b.get());
}

TEST_F(MixTest, BlendersInUseCountsReservedStandingBurntOutAndHeldCups) {
  game.bonuses = {"booster3"};
  station();
  EXPECT_EQ(mix->getBlendersInUse(), 0);
  auto standing = onBlender(1);
  auto reserved = arrive();
  mix->checkForWaitingCup();
  settle(*reserved);
  reserved->moveToBlender(2);
  EXPECT_TRUE(reserved->isMovingToBlender);
  EXPECT_EQ(mix->getBlendersInUse(), 2);
  auto burnt = onBlender(3);
  mix->pressBlenderBoost(3);
  frames(100);
  EXPECT_TRUE(mix->blendersBurnout[2]);
  EXPECT_EQ(mix->cupOnBlender(3), burnt.get());
  standing->clickCup();  // held off blender 1
  EXPECT_FALSE(mix->blendersRunning[0]);
  EXPECT_EQ(mix->getBlendersInUse(), 3);
  EXPECT_FALSE(mix->isBlenderFree(1, burnt.get()));
  EXPECT_TRUE(mix->isBlenderFree(1, standing.get()));
  EXPECT_TRUE(mix->isBlenderFree(4, nullptr));
  EXPECT_FALSE(mix->isBlenderFree(0, nullptr));
  EXPECT_FALSE(mix->isBlenderFree(5, nullptr));
}

TEST_F(MixTest, TheMeterStopsOnEachStageFrameAndClimbsBackAfterAPickup) {
  station();
  cupHost.day = 3;
  auto cup = onBlender(2);
  EXPECT_TRUE(mix->blendersRunning[1]);
  EXPECT_EQ(part(2, "cupback")->currentLabel(), "medium");
  auto bar = part(2, "mixer_top.bar_meter");
  auto swirl = part(2, "mixer_top.bar_swirl");
  struct Stage {
    double units;
    const char* label;
    int stopFrame;
  };
  for (const Stage& s : {Stage{900, "go_chunky", 10}, Stage{1800, "go_mediumblend", 20}, Stage{2700, "go_smooth", 30},
                         Stage{3600, "go_overdone", 40}}) {
    cup->totalTimeBlended = s.units - 2;
    frames(1);
    EXPECT_EQ(bar->currentFrame(), std::max(1, s.stopFrame - 10)) << s.units;  // one unit short
    frames(1);                                                                 // reaches the mark at speed 1
    EXPECT_EQ(bar->currentLabel(), s.label) << s.units;
    frames(9);
    EXPECT_EQ(bar->currentFrame(), s.stopFrame) << s.units;
    EXPECT_EQ(swirl->currentFrame(), s.stopFrame) << s.units;
  }
  const double p = 1;
  EXPECT_DOUBLE_EQ(bar->x(), 7 + 80 * p);
  EXPECT_DOUBLE_EQ(swirl->y(), 152);
  cup->totalTimeBlended = 1800;
  frames(1);
  EXPECT_DOUBLE_EQ(swirl->y(), 159);

  // Taken off: the meter resets; put back, it climbs stage by stage.
  cup->clickCup();
  EXPECT_EQ(bar->currentFrame(), 1);
  EXPECT_EQ(bar->x(), 7);
  EXPECT_EQ(part(2, "cupback")->currentLabel(), "none");
  cup->clip->stopDrag();
  cup->releaseCup();  // over nothing: back to its blender
  settle(*cup);
  EXPECT_TRUE(mix->blendersRunning[1]);
  EXPECT_GE(cup->totalTimeBlended, 1800);
  frames(1);
  EXPECT_EQ(bar->currentLabel(), "go_chunky");
  frames(9);
  EXPECT_EQ(bar->currentLabel(), "go_mediumblend");
}

TEST_F(MixTest, SpeedIsOneTwoWhenBoostedAndFourOnDayOne) {
  game.bonuses = {"booster1"};
  station();
  auto cup = onBlender(1);
  struct Case {
    double day;
    bool boosted;
    double perFrame;
  };
  for (const Case& c : {Case{3, false, 1}, Case{3, true, 2}, Case{1, false, 4}, Case{1, true, 2}}) {
    cupHost.day = c.day;
    if (c.boosted) mix->pressBlenderBoost(1);
    const double before = cup->totalTimeBlended;
    frames(5);
    EXPECT_DOUBLE_EQ(cup->totalTimeBlended - before, 5 * c.perFrame) << c.day << c.boosted;
    if (c.boosted) mix->releaseBlenderBoost();
    mix->blendersBoostTime[0] = 0;
  }
}

TEST_F(MixTest, BlendingLiftsTheSurfaceThirtyAtMostAndNeverAboveTheSizesHighest) {
  station();
  cupHost.day = 3;
  struct Case {
    const char* size;
    double fill, topEdge;
  };
  int n = 1;
  for (const Case& c : {Case{"large", 100, 130}, Case{"small", 60, 75}}) {
    auto cup = arrive(c.size);
    cup->iceCreamHeight = c.fill;
    mix->checkForWaitingCup();
    settle(*cup);
    cup->moveToBlender(n);
    settle(*cup);
    frames(59);
    EXPECT_EQ(cup->currentRiseAmount, 29.5) << c.size;
    frames(30);
    EXPECT_EQ(cup->currentRiseAmount, 30) << c.size;
    EXPECT_EQ(cup->getTopEdge(), c.topEdge) << c.size;
    ++n;
  }
}

TEST_F(MixTest, AnAlarmSetOnAnEmptyBlenderRingsThroughABurnoutUntilItsCupIsTakenOff) {
  game.bonuses = {"chunkyalarm", "mediumalarm", "smoothalarm", "booster1"};
  station();
  cupHost.day = 3;
  h.pressCentreOf(*shown(1, "timer_medium"));
  EXPECT_EQ(mix->blenderTimersSet[0], "medium");
  EXPECT_EQ(part(1, "timer_medium")->currentLabel(), "on");
  EXPECT_EQ(part(1, "timer_medium.bell")->currentLabel(), "set");
  EXPECT_EQ(game.count("grabtopping.wav"), 1);

  auto cup = onBlender(1);
  cup->totalTimeBlended = 1798;
  frames(1);
  EXPECT_FALSE(mix->isAlarmRinging(1));
  frames(1);  // 1800 units
  EXPECT_TRUE(mix->isAlarmRinging(1));
  EXPECT_EQ(game.alerts, std::vector<int>{1});
  ASSERT_TRUE(mix->alarmSounds[0]);
  EXPECT_EQ(mix->alarmSounds[0]->volume(), 0.5);
  EXPECT_EQ(part(1, "timer_medium.bell")->currentLabel(), "on");
  frames(5);
  EXPECT_EQ(game.alerts.size(), 1u);  // one ring, not one a frame

  // A burnout leaves it ringing and the cup on the blender.
  mix->pressBlenderBoost(1);
  frames(100);
  ASSERT_TRUE(mix->blendersBurnout[0]);
  EXPECT_TRUE(mix->isAlarmRinging(1));
  EXPECT_TRUE(mix->alarmSounds[0]->isPlaying());
  EXPECT_EQ(mix->blenderTimersSet[0], "medium");

  // Taking the cup off clears the alarm.
  cup->clickCup();
  EXPECT_FALSE(mix->isAlarmRinging(1));
  EXPECT_FALSE(mix->alarmSounds[0]);
  EXPECT_EQ(mix->blenderTimersSet[0], "none");
  EXPECT_EQ(part(1, "timer_medium")->currentLabel(), "off");
}

TEST_F(MixTest, SettingAnotherAlarmSilencesItAndPressingTheSameOneRearmsIt) {
  game.bonuses = {"chunkyalarm", "smoothalarm"};
  station();
  cupHost.day = 3;
  auto cup = onBlender(4);
  h.pressCentreOf(*shown(4, "timer_chunky"));
  cup->totalTimeBlended = 1000;
  frames(1);
  ASSERT_TRUE(mix->isAlarmRinging(4));
  // Smooth: quiet until 2700.
  h.pressCentreOf(*shown(4, "timer_smooth"));
  EXPECT_FALSE(mix->isAlarmRinging(4));
  EXPECT_EQ(part(4, "timer_chunky")->currentLabel(), "off");
  frames(1);
  EXPECT_FALSE(mix->isAlarmRinging(4));
  cup->totalTimeBlended = 2699;
  frames(1);
  EXPECT_TRUE(mix->isAlarmRinging(4));
  // Chunky again while it rings: silent now, ringing again in the next frame.
  h.pressCentreOf(*shown(4, "timer_chunky"));
  EXPECT_FALSE(mix->isAlarmRinging(4));
  frames(1);
  EXPECT_TRUE(mix->isAlarmRinging(4));
}

TEST_F(MixTest, WithoutAnAudioDeviceAnAlarmRingsOnceAndStaysRinging) {
  game.bonuses = {"chunkyalarm"};
  game.audio = false;
  station(false);
  cupHost.day = 3;
  auto cup = onBlender(2);
  mix->setTimer("chunky", 2);
  cup->totalTimeBlended = 900;
  frames(10);
  EXPECT_TRUE(mix->isAlarmRinging(2));
  EXPECT_EQ(game.alerts, std::vector<int>{2});
  EXPECT_EQ(game.count("timeralarm.wav"), 1);
}

TEST_F(MixTest, HoldingTheBoosterAHundredFramesBurnsOutAndItRestartsExactly2000FramesLater) {
  game.bonuses = {"booster2"};
  station();
  cupHost.day = 3;
  auto cup = onBlender(2);
  h.pressCentreOf(*shown(2, "boost_btn"));
  ASSERT_EQ(mix->whichBlenderBoosting, 2);
  EXPECT_EQ(mix->blenderBoostSound->volume(), 1);
  EXPECT_TRUE(game.trained.count("boost"));
  EXPECT_EQ(game.hint, "none");
  frames(99);
  EXPECT_FALSE(mix->blendersBurnout[1]);
  EXPECT_DOUBLE_EQ(shown(2, "boost_needle")->rotation(), 99.0 / 100 * 160);
  frames(1);
  ASSERT_TRUE(mix->blendersBurnout[1]);
  EXPECT_EQ(mix->whichBlenderBoosting, 0);
  EXPECT_EQ(game.count("blender_burnout.wav"), 1);
  EXPECT_EQ(game.count("release_button.wav"), 0);
  EXPECT_EQ(mix->blenderBoostSound->volume(), 0);
  EXPECT_TRUE(shown(2, "smokeMC")->visible());
  EXPECT_TRUE(shown(2, "boostmeter.flasher")->visible());
  EXPECT_FALSE(shown(2, "boost_btn")->visible());
  EXPECT_TRUE(shown(2, "mixer_top.bar_overheat")->visible());
  EXPECT_FALSE(shown(2, "mixer_top.bar_swirl")->visible());
  EXPECT_FALSE(mix->blendersRunning[1]);
  EXPECT_EQ(mix->cupOnBlender(2), cup.get());
  EXPECT_EQ(part(2, "mixer_top.bar_meter")->currentFrame(), 1);
  const double units = cup->totalTimeBlended;
  // The released pointer after a burnout changes nothing.
  h.release(0, 0);
  EXPECT_EQ(game.count("release_button.wav"), 0);

  // A press on the burnt-out blender's booster is refused.
  mix->pressBlenderBoost(2);
  EXPECT_EQ(mix->whichBlenderBoosting, 0);

  frames(1999);
  EXPECT_TRUE(mix->blendersBurnout[1]);
  EXPECT_EQ(cup->totalTimeBlended, units);  // standing there, not blending
  EXPECT_EQ(part(2, "smokeMC")->currentLabel(), "loopframe");
  frames(1);
  EXPECT_FALSE(mix->blendersBurnout[1]);
  EXPECT_TRUE(mix->blendersRunning[1]);
  EXPECT_TRUE(shown(2, "boost_btn")->visible());
  EXPECT_EQ(mix->blendersBoostTime[1], 0);
  frames(1);
  EXPECT_EQ(cup->totalTimeBlended, units + 1);
  frames(60);
  EXPECT_FALSE(shown(2, "smokeMC")->visible());  // the smoke drifted off
}

TEST_F(MixTest, ABoostPressOnAStillBlenderOnlyPlaysTheStopSound) {
  game.bonuses = {"booster1"};
  station();
  mix->pressBlenderBoost(1);
  EXPECT_EQ(mix->whichBlenderBoosting, 0);
  EXPECT_EQ(game.count("blender_stop.wav"), 1);
  EXPECT_EQ(game.count("press_machine_button.wav"), 0);
}

TEST_F(MixTest, HeatCoolsATwentiethForEveryBlenderButTheBoostedOneAndTrainingNeverBurnsOut) {
  game.bonuses = {"booster1"};
  station();
  cupHost.trainingOn = true;
  cupHost.step = 14;
  onBlender(2);  // a training drop goes to blender 2
  ASSERT_TRUE(mix->blendersRunning[1]);
  mix->blendersBoostTime = {0, 10, 10, 0};
  // Blender 1 has no cup: a press is refused; hold blender 2's instead.
  mix->pressBlenderBoost(2);
  frames(150);
  EXPECT_EQ(mix->blendersBoostTime[1], 100);  // stops at full heat
  EXPECT_FALSE(mix->blendersBurnout[1]);
  EXPECT_NEAR(mix->blendersBoostTime[2], 10 - 150 * 0.05, 1e-9);
  EXPECT_EQ(mix->blendersBoostTime[0], 0);
  EXPECT_DOUBLE_EQ(shown(2, "boost_needle")->rotation(), 160);
}

TEST_F(MixTest, ARestoreNeverStartsABlenderWhoseCupIsInThePlayersHand) {
  game.bonuses = {"booster3"};
  station();
  cupHost.day = 3;
  auto cup = onBlender(3);
  mix->pressBlenderBoost(3);
  frames(100);
  ASSERT_TRUE(mix->blendersBurnout[2]);
  cup->clickCup();
  ASSERT_TRUE(cup->isDragging);
  mix->blendersBoostTime[2] = 0.01;
  frames(1);
  EXPECT_FALSE(mix->blendersBurnout[2]);
  EXPECT_FALSE(mix->blendersRunning[2]);
  EXPECT_EQ(game.count("blender_running.wav"), 1);  // only the first start
  // Let go over nothing: back on its blender, which starts when it lands.
  cup->clip->stopDrag();
  cup->releaseCup();
  settle(*cup);
  EXPECT_TRUE(mix->blendersRunning[2]);
}

TEST_F(MixTest, RunningSoundsFadeInTwoHundredthsAFrameForTwoBlendersAndPlayLowElsewhere) {
  station();
  auto a = onBlender(1);
  auto b = onBlender(3);
  ASSERT_TRUE(mix->blenderSounds[0] && mix->blenderSounds[2]);
  EXPECT_EQ(game.count("blender_running.wav"), 2);
  mix->blenderVolume = 0;
  frames(1);
  EXPECT_NEAR(mix->blenderVolume, 0.02, 1e-12);
  EXPECT_NEAR(mix->blenderSounds[0]->volume(), 0.01, 1e-12);
  EXPECT_NEAR(mix->blenderSounds[2]->volume(), 0.02, 1e-12);
  frames(4);
  EXPECT_NEAR(mix->blenderVolume, 0.1, 1e-12);
  // The menu is asked for: silent, and the level falls back.
  game.menuPending = true;
  frames(1);
  EXPECT_EQ(mix->blenderSounds[0]->volume(), 0);
  EXPECT_NEAR(mix->blenderVolume, 0.08, 1e-12);
  game.menuPending = false;
  mix->quietSoundWhenPaused();
  EXPECT_EQ(mix->blenderSounds[2]->volume(), 0);
  // Away from the station each plays at a tenth, the level kept.
  mix->deactivateScreen();
  frames(3);
  EXPECT_EQ(mix->blenderSounds[0]->volume(), 0.1);
  EXPECT_EQ(mix->blenderSounds[2]->volume(), 0.1);
  EXPECT_NEAR(mix->blenderVolume, 0.08, 1e-12);
}

TEST_F(MixTest, TheBeaterLiftsUnderAHoveringCupAndDropsWhenItLeaves) {
  station();
  auto beater = part(3, "beater");
  ASSERT_EQ(beater->currentFrame(), 1);
  mix->rolloverBlender(3, nullptr);
  EXPECT_EQ(beater->currentLabel(), "raise");
  h.step(8);
  EXPECT_EQ(beater->currentFrame(), 7);  // up, and it stays
  mix->rolloverBlender(3, nullptr);
  EXPECT_EQ(beater->currentFrame(), 7);
  mix->rolloutBlender(3, nullptr);
  EXPECT_EQ(beater->currentFrame(), 8);
  h.step(2);
  const int lowering = beater->currentFrame();
  mix->rolloverBlender(3, nullptr);
  EXPECT_EQ(beater->currentFrame(), std::max(8, beater->totalFrames() - lowering));
  h.step(20);
  EXPECT_EQ(beater->currentFrame(), beater->totalFrames());
  mix->rolloverBlender(3, nullptr);
  EXPECT_EQ(beater->currentLabel(), "raise");
  // Out of range and taken blenders are ignored.
  mix->rolloverBlender(0, nullptr);
  mix->rolloverBlender(5, nullptr);
  mix->turnOnBlender(7, "small");
  mix->turnOffBlender(-1);
}

TEST_F(MixTest, TrainingStepsThirteenAndFourteenAtTheStation) {
  cupHost.trainingOn = true;
  cupHost.step = 13;
  station();
  cupHost.day = 1;
  auto cup = arrive();
  mix->checkForWaitingCup();
  settle(*cup);
  // Dropped on blender 4, it goes to blender 2; landing finishes step 13.
  dropAt(*cup, overBlender(4).x, overBlender(4).y);
  EXPECT_EQ(cup->onWhichBlender, 2);
  settle(*cup);
  EXPECT_EQ(cupHost.step, 14);
  // Pressing the station warns "waitmix"; pressing the cup only "waitmove".
  mix->clip->dispatch(rt::EventType::POINTER_DOWN);
  EXPECT_EQ(game.warnings, std::vector<std::string>{"waitmix"});
  h.pressCentreOf(*cup->clip->child("front"));
  EXPECT_EQ(game.warnings, std::vector<std::string>{"waitmix"});
  EXPECT_EQ(cupHost.warnings, std::vector<std::string>{"waitmove"});
  // 1800 units at four a frame: 450 frames.
  frames(449);
  EXPECT_EQ(cupHost.step, 14);
  frames(1);
  EXPECT_EQ(cup->totalTimeBlended, 1800);
  EXPECT_EQ(cupHost.step, 15);
  // Step 15: off to the topping station.
  dropAt(*cup, 520, 396);
  EXPECT_TRUE(cup->isMovingToTopping);
  EXPECT_EQ(mix->getBlendersInUse(), 0);
  settle(*cup);
  EXPECT_FALSE(containsRef(mix->cupsInMotion, cup.get()));
  EXPECT_EQ(cupHost.transitions.back(), "topping");
}

TEST_F(MixTest, InTrainingADropGoesToBlenderTwoOnlyWhenItIsFree) {
  station();
  auto first = onBlender(2);
  cupHost.trainingOn = true;
  cupHost.step = 13;
  auto cup = arrive();
  mix->checkForWaitingCup();
  settle(*cup);
  dropAt(*cup, overBlender(3).x, overBlender(3).y);
  EXPECT_EQ(mix->cupOnBlender(2), first.get());
  EXPECT_EQ(mix->cupOnBlender(3), nullptr);
  EXPECT_EQ(mix->waitingSpotCup(), cup.get());  // back where it came from
}

TEST_F(MixTest, ACupRegrabbedOnATrackIsInNoStationListAndNeverSharesABlender) {
  station();
  auto cup = onBlender(1);
  dropAt(*cup, 159, 396);  // the trash
  EXPECT_TRUE(cup->isMixTrashing);
  EXPECT_TRUE(containsRef(mix->cupsInMotion, cup.get()));
  EXPECT_EQ(mix->cupOnBlender(1), nullptr);
  h.step(2);
  cup->clickCup();  // grabbed on its way down the chute
  EXPECT_FALSE(containsRef(mix->cupsInMotion, cup.get()));
  EXPECT_FALSE(cup->isMixTrashing);
  // Its blender takes another cup meanwhile.
  auto other = onBlender(1);
  // Let go over nothing: its old blender is taken, so the waiting spot.
  cup->clip->stopDrag();
  auto at = cup->clip->parent()->globalToLocal(mix->clip->localToGlobal({52, 150}));
  cup->clip->setPosition(at.x, at.y);
  cup->releaseCup();
  EXPECT_EQ(mix->cupOnBlender(1), other.get());
  EXPECT_EQ(mix->waitingSpotCup(), cup.get());
  EXPECT_FALSE(containsRef(mix->cupsInMotion, cup.get()));
  EXPECT_FALSE(containsRef(mix->waitingCups, cup.get()));
  // Into the trash for good: destroyed at the chute's end, out of the list.
  settle(*cup);
  dropAt(*cup, 120, 396);
  settle(*cup);
  EXPECT_TRUE(cup->isDestroyed());
  EXPECT_TRUE(mix->cupsInMotion.empty());
  EXPECT_EQ(mix->cupOnBlender(1), other.get());
}

TEST_F(MixTest, DestroyStopsEverySoundDestroysItsCupsAndHearsNoLaterRelease) {
  game.bonuses = {"booster1", "chunkyalarm"};
  station();
  auto onOne = onBlender(1);
  auto queued = arrive();
  mix->setTimer("chunky", 1);
  onOne->totalTimeBlended = 900;
  frames(1);
  mix->pressBlenderBoost(1);
  auto boost = mix->blenderBoostSound;
  auto running = mix->blenderSounds[0];
  auto alarm = mix->alarmSounds[0];
  ASSERT_TRUE(boost && running && alarm);
  mix->destroy();
  EXPECT_FALSE(boost->isPlaying());
  EXPECT_FALSE(running->isPlaying());
  EXPECT_FALSE(alarm->isPlaying());
  EXPECT_TRUE(onOne->isDestroyed());
  EXPECT_TRUE(queued->isDestroyed());
  EXPECT_FALSE(mix->clip);
  const size_t heard = game.sounds.size();
  h.release(0, 0);
  EXPECT_EQ(game.sounds.size(), heard);
  mix->destroy();  // twice is harmless
  mix->updateScreen();
  EXPECT_EQ(mix->getBlendersInUse(), 0);
}

TEST_F(MixTest, TheBoostLoopIsRestartedSilentAfterTheMusicRestarts) {
  station();
  auto first = mix->blenderBoostSound;
  mix->restoreSoundAfterAd();
  EXPECT_FALSE(first->isPlaying());
  ASSERT_TRUE(mix->blenderBoostSound);
  EXPECT_NE(mix->blenderBoostSound, first);
  EXPECT_EQ(mix->blenderBoostSound->volume(), 0);
}

}  // namespace
}  // namespace slush::test

// The heads-up display: the fade between stations and its switch, the rules
// that keep fades from being lost or stacked, the station buttons' gates,
// the menu wait, mute, the door chime, the blender alarms, the hints and the
// day-one steps the HUD finishes.
#include "floor/HudFixture.h"

#include "rt/movieclip.h"
#include "rt/text.h"

namespace slush::test {
namespace {

using Calls = std::vector<std::string>;

TEST_F(HudTest, AFadeCoversFiveFramesSwitchesInOrderAndClears) {
  GameHUD& hd = hudAt("build");
  EXPECT_TRUE(shown("build_ring"));
  hd.startTransition("mix");
  auto cover = hd.clip->child("transition");
  EXPECT_TRUE(cover->visible());
  EXPECT_EQ(cover->alpha(), 0);
  for (int frame = 1; frame <= 4; ++frame) {
    hd.updateHUD();
    EXPECT_NEAR(cover->alpha(), 0.2 * frame, 1e-9);
    EXPECT_EQ(hd.currentStation, "build") << "no switch before full cover";
  }
  EXPECT_TRUE(host.take().empty());
  hd.updateHUD();  // full cover: the switch
  EXPECT_EQ(cover->alpha(), 1);
  EXPECT_TRUE(hd.switchedTransition);
  EXPECT_EQ(host.take(), (Calls{"deactivate:build", "activate:mix", "finish:12"}));
  EXPECT_EQ(hd.currentStation, "mix");
  EXPECT_EQ(hd.transitionToScreen, "none");
  EXPECT_FALSE(shown("build_ring"));
  EXPECT_TRUE(shown("mix_ring"));
  int clearing = 0;
  while (hd.duringTransition) {
    hd.updateHUD();
    ++clearing;
  }
  EXPECT_GE(clearing, 5);
  EXPECT_LE(clearing, 6);  // 0.2 steps of a double reach 0 after five or six
  EXPECT_FALSE(cover->visible());
  EXPECT_EQ(cover->alpha(), 0);
}

TEST_F(HudTest, TheShiftOpensWithAnInstantFadeToTheOrderStation) {
  GameHUD& hd = makeHud();
  EXPECT_EQ(hd.currentStation, "none");
  host.muted = true;
  hd.startHUD();
  EXPECT_TRUE(shown("unmute_btn"));
  EXPECT_FALSE(shown("mute_btn"));
  EXPECT_EQ(hd.clip->child("transition")->alpha(), 1);
  hd.disableStationButtons();
  hd.updateHUD();  // the first frame switches, with nothing to leave
  EXPECT_EQ(host.take(), (Calls{"activate:order", "finish:3,25"}));
  EXPECT_EQ(hd.currentStation, "order");
  for (const char* b : {"order_btn", "build_btn", "mix_btn", "topping_btn"}) EXPECT_TRUE(shown(b)) << b;
  EXPECT_TRUE(shown("order_ring"));
}

TEST_F(HudTest, TheCounterStationsHideTheButtonsUntilTheNextSwitch) {
  GameHUD& hd = hudAt("order");
  for (const char* counter : {"takeOrder", "giveOrder"}) {
    hd.startTransition(counter);
    settle();
    EXPECT_EQ(hd.currentStation, counter);
    for (const char* b : {"order_btn", "build_btn", "mix_btn", "topping_btn", "order_ring"})
      EXPECT_FALSE(shown(b)) << counter << " " << b;
    hd.startTransition("order");
    settle();
    EXPECT_TRUE(shown("build_btn"));
  }
  EXPECT_EQ(host.take(),
            (Calls{"deactivate:order", "activate:takeOrder", "deactivate:takeOrder", "activate:order", "finish:3,25",
                   "deactivate:order", "activate:giveOrder", "deactivate:giveOrder", "activate:order", "finish:3,25"}));
}

TEST_F(HudTest, TheEndingFadeLeavesTheStationAndStartsTheClosingAnimation) {
  GameHUD& hd = hudAt("giveOrder");
  hd.disableStationButtons();
  hd.startTransition("ending");
  settle();
  EXPECT_EQ(host.take(), (Calls{"deactivate:giveOrder", "finishDay"}));
  EXPECT_EQ(hd.currentStation, "giveOrder");
  EXPECT_EQ(hd.transitionToScreen, "ending");
  EXPECT_FALSE(shown("mix_btn"));
  // Nothing follows the day's last fade, not even a second one.
  hd.startTransition("order");
  hd.startTransition("ending");
  EXPECT_FALSE(hd.duringTransition);
  settle();
  EXPECT_TRUE(host.take().empty());
}

TEST_F(HudTest, RequestsDuringAFadeAreDroppedButTheHandOverAndTheEndingWait) {
  GameHUD& hd = hudAt("topping");
  hd.startTransition("build");
  hd.updateHUD();
  hd.startTransition("mix");        // the player's second fade is dropped
  hd.startTransition("giveOrder");  // the cup reached its customer: it waits
  hd.startTransition("giveOrder");  // asked twice, queued once
  EXPECT_EQ(hd.queuedTransitions(), (std::deque<std::string>{"giveOrder"}));
  while (hd.transitionToScreen != "giveOrder") hd.updateHUD();
  EXPECT_EQ(hd.currentStation, "build");
  EXPECT_TRUE(hd.queuedTransitions().empty());
  EXPECT_TRUE(hd.duringTransition);  // the hand-over's fade began as the first ended
  EXPECT_EQ(hd.transitionToScreen, "giveOrder");
  hd.startTransition("giveOrder");  // asked again on the way there: nothing more waits
  EXPECT_TRUE(hd.queuedTransitions().empty());
  hd.startTransition("ending");  // the routing's last fade waits as well...
  hd.startTransition("order");   // ...and from then on nothing else is taken
  settle();
  settle();
  EXPECT_EQ(host.take(), (Calls{"deactivate:topping", "activate:build", "finish:4", "deactivate:build",
                                "activate:giveOrder", "deactivate:giveOrder", "finishDay"}));
}

TEST_F(HudTest, OnceTheDayIsOverOnlyTheEndingFadeIsTaken) {
  GameHUD& hd = hudAt("giveOrder");
  host.dayOver = true;
  for (const char* station : {"order", "mix", "topping", "build", "takeOrder", "giveOrder"}) {
    hd.startTransition(station);
    EXPECT_FALSE(hd.duringTransition) << station;
  }
  hd.startTransition("ending");
  EXPECT_TRUE(hd.duringTransition);
}

TEST_F(HudTest, ACupArrivingWhileTheCustomerIsAtTheCounterWaitsForTheCountersOwnFade) {
  for (const char* counter : {"takeOrder", "giveOrder"}) {
    SCOPED_TRACE(counter);
    GameHUD& hd = hudAt(counter);
    hd.startTransition("mix");
    hd.startTransition("topping");
    EXPECT_FALSE(hd.duringTransition);
    // Nor while the fade to the counter runs.
    hd.startTransition("order");
    settle();
    hd.startTransition(counter);
    hd.updateHUD();
    hd.startTransition("mix");
    settle();
    EXPECT_EQ(hd.currentStation, counter);
    EXPECT_FALSE(hd.duringTransition);
    hd.startTransition("build");  // the counter's own routing goes anywhere
    EXPECT_TRUE(hd.duringTransition);
    settle();
  }
}

TEST_F(HudTest, StationButtonsAlwaysClickButOnlyAllowedPressesFade) {
  struct Case {
    const char* name;
    bool training;
    int step;
    bool dayOver;
    const char* button;
    bool fades;
  };
  const Case cases[] = {
      {"a plain day", false, 1, false, "build_btn", true},
      {"the station shown", false, 1, false, "order_btn", false},
      {"after the day", false, 1, true, "mix_btn", false},
      {"training, build at step 4", true, 4, false, "build_btn", true},
      {"training, build at step 5", true, 5, false, "build_btn", false},
      {"training, mix at step 4", true, 4, false, "mix_btn", false},
      {"training, topping", true, 15, false, "topping_btn", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.trainingOn = c.training;
    host.step = c.step;
    host.dayOver = false;
    GameHUD& hd = hudAt("order");
    host.dayOver = c.dayOver;
    press(c.button);
    EXPECT_EQ(host.count("sound:buttonclick.wav"), 1);
    EXPECT_EQ(hd.duringTransition, c.fades);
  }
}

TEST_F(HudTest, TheOrderButtonCountsAPressForAnEarlyCustomerEvenDuringAFade) {
  GameHUD& hd = hudAt("build");
  hd.startTransition("mix");
  hd.updateHUD();
  press("order_btn");
  EXPECT_EQ(host.count("forcing"), 1);
  settle();
  EXPECT_EQ(hd.currentStation, "mix");  // the press's own fade was dropped
  press("order_btn");                   // from the mix station: counted and fading
  EXPECT_EQ(host.count("forcing"), 2);
  EXPECT_TRUE(hd.duringTransition);
  settle();
  host.take();
  press("order_btn");  // at the order station itself: only the click
  EXPECT_EQ(host.take(), (Calls{"sound:buttonclick.wav"}));
}

TEST_F(HudTest, TheMenuOpensOnTheSecondFrameAfterSilencingTheShopAndBlocksWhatIsBeneath) {
  GameHUD& hd = hudAt("mix");
  press("menu_btn");
  EXPECT_TRUE(hd.waitingToOpenMenu);
  EXPECT_TRUE(shown("pausedBG"));
  press("pause_btn");  // a second press before the menu opens is ignored
  hd.clickMenu();
  h.pressCentreOf(*hd.clip->child("build_btn"));  // beneath the cover: nothing happens
  EXPECT_EQ(host.take(), (Calls{"sound:buttonclick.wav"}));
  EXPECT_FALSE(hd.duringTransition);
  hd.updateHUD();
  EXPECT_TRUE(host.take().empty());
  hd.updateHUD();
  EXPECT_EQ(host.take(), (Calls{"quietBlenders", "stopFurniMusic", "menu"}));
  EXPECT_FALSE(shown("pausedBG"));
  EXPECT_FALSE(hd.waitingToOpenMenu);
  EXPECT_EQ(hd.waitingToOpenTimer, 0);
  press("pause_btn");  // the pause button does the same
  EXPECT_TRUE(hd.waitingToOpenMenu);
}

TEST_F(HudTest, MuteAndUnmuteSwapTheButtons) {
  GameHUD& hd = hudAt("order");
  EXPECT_TRUE(shown("mute_btn"));
  EXPECT_FALSE(shown("unmute_btn"));
  press("mute_btn");
  EXPECT_TRUE(host.muted);
  EXPECT_TRUE(shown("unmute_btn"));
  EXPECT_FALSE(shown("mute_btn"));
  EXPECT_TRUE(host.take().empty());  // no click while going silent
  press("unmute_btn");
  EXPECT_FALSE(host.muted);
  EXPECT_EQ(host.take(), (Calls{"sound:buttonclick.wav"}));
  EXPECT_TRUE(shown("mute_btn"));
  host.muted = true;  // muted from the menu library
  hd.updateMuteButton();
  EXPECT_TRUE(shown("unmute_btn"));
}

TEST_F(HudTest, TheDoorChimeNeedsTheDoorbellAndCountsTheOrderLineAwayFromTheCounter) {
  GameHUD& hd = hudAt("build");
  auto alert = hd.clip->childAs<rt::MovieClip>("doorchime_alert");
  host.orderLine = 3;
  hd.showCustomerAlert();  // no doorbell: nothing
  EXPECT_FALSE(alert->visible());
  EXPECT_TRUE(host.take().empty());

  host.bonuses.insert("doorbell");
  hd.showCustomerAlert();
  EXPECT_TRUE(alert->visible());
  EXPECT_TRUE(alert->isPlaying());
  EXPECT_EQ(alert->childAs<rt::TextField>("num_txt")->text(), "3");
  EXPECT_EQ(host.take(), (Calls{"sound:doorchime.wav"}));

  alert->setVisible(false);
  hd.startTransition("order");  // on the way to the order station: only the chime
  hd.showCustomerAlert();
  EXPECT_FALSE(alert->visible());
  EXPECT_EQ(host.take(), (Calls{"sound:doorchime.wav"}));
  settle();
  host.take();
  host.orderLine = 0;  // nobody in the order line: no chime at all
  hd.showCustomerAlert();
  EXPECT_TRUE(host.take().empty());
}

TEST_F(HudTest, AlarmAlertsTakeTheirColourByCountAndClearAtTheMixStation) {
  GameHUD& hd = hudAt("topping");
  const char* alerts[] = {"blue_timer", "yellow_timer", "red_timer"};
  for (int rung = 1; rung <= 4; ++rung) {
    hd.showTimerAlert(rung);
    EXPECT_EQ(hd.timersGoingOff, rung);
    for (int a = 0; a < 3; ++a) EXPECT_EQ(shown(alerts[a]), a < rung) << rung << " " << alerts[a];
  }
  // A bell that rings on is not counted again (no sound device needed).
  for (int frame = 0; frame < 30; ++frame) hd.showTimerAlert(2);
  EXPECT_EQ(hd.timersGoingOff, 4);

  hd.startTransition("mix");
  hd.updateHUD();
  hd.showTimerAlert(5);  // rung while the fade to the mix station runs: not counted
  EXPECT_EQ(hd.timersGoingOff, 4);
  hd.hideTimerAlerts();  // the mix station does this when it is shown
  for (const char* a : alerts) {
    EXPECT_FALSE(shown(a)) << a;
    EXPECT_FALSE(hd.clip->childAs<rt::MovieClip>(a)->isPlaying()) << a;
  }
  EXPECT_EQ(hd.timersGoingOff, 0);
  settle();
  hd.startTransition("build");
  settle();
  hd.showTimerAlert(1);  // counted afresh once hidden
  EXPECT_EQ(hd.timersGoingOff, 1);
}

TEST_F(HudTest, AHintShowsOnItsOwnOverlayUntilTheNextFadeAndItsFlagStays) {
  host.left = -107;
  host.right = 747;
  GameHUD& hd = hudAt("order");
  EXPECT_FALSE(hd.trainingClip);  // later days have no overlay of their own
  struct Case {
    const char* hint;
    double x;
  };
  for (const Case& c : {Case{"ribbon", -107}, Case{"ticket", 747 - 640}, Case{"boost", 0}}) {
    hd.showContextTraining(c.hint);
    ASSERT_TRUE(hd.trainingClip);
    EXPECT_EQ(hd.trainingClip->x(), c.x) << c.hint;
    EXPECT_EQ(hd.trainingClip->currentLabel(), c.hint);
    EXPECT_FALSE(hd.trainingClip->isPlaying());
    EXPECT_EQ(hd.whichContextTraining, c.hint);
  }
  hd.startTransition("build");
  EXPECT_FALSE(hd.trainingClip);
  EXPECT_EQ(hd.whichContextTraining, "none");
  hd.showTrainingWarning("garbage");  // no overlay: nothing
}

TEST_F(HudTest, TheRibbonHintShowsOnceAtTheOrderStation) {
  host.ribbon = true;
  GameHUD& hd = hudAt("build");
  EXPECT_FALSE(host.hasTrained("ribbon"));
  hd.startTransition("order");
  settle();
  EXPECT_EQ(hd.whichContextTraining, "ribbon");
  EXPECT_TRUE(host.hasTrained("ribbon"));
  hd.startTransition("mix");  // the next fade takes it away...
  EXPECT_FALSE(hd.trainingClip);
  settle();
  hd.startTransition("order");  // ...and its flag keeps it from coming back
  settle();
  EXPECT_EQ(hd.whichContextTraining, "none");
  EXPECT_FALSE(hd.trainingClip);
}

TEST_F(HudTest, DayOneKeepsItsTrainingOverlayWithItsDriver) {
  host.day = 1;
  host.trainingOn = true;
  GameHUD& hd = makeHud();
  ASSERT_TRUE(hd.trainingClip);
  EXPECT_EQ(hd.trainingClip->currentFrame(), 1);
  EXPECT_FALSE(hd.trainingClip->mouseEnabled());
  h.step(3);
  EXPECT_EQ(host.trainingFrames, 3);  // its driver runs on the overlay's own frames
  host.trainingFrames = 0;
  hd.showContextTraining("cups");  // a hint during training takes the same overlay
  hd.removeContextTraining();
  EXPECT_TRUE(hd.trainingClip);  // which stays while training is on
  auto warning = hd.trainingClip->childAs<rt::MovieClip>("warningMC");
  hd.showTrainingWarning("hidden");  // each step hides the warning: it stays hidden
  h.step(5);
  EXPECT_EQ(warning->currentLabel(), "hidden");
  hd.showTrainingWarning("waitmove");
  EXPECT_EQ(warning->currentLabel(), "waitmove");
  hd.showTrainingWarning("nosuchwarning");  // ignored
  EXPECT_EQ(warning->currentLabel(), "waitmove");
  const int driven = host.trainingFrames;
  hd.destroy();
  h.step(2);
  EXPECT_EQ(host.trainingFrames, driven);  // the driver went with the HUD
  hd.destroy();                            // twice is harmless
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(HudTest, FullCoverFinishesTheTrainingStepsOfTheStationReached) {
  struct Case {
    int step;
    const char* from;
    const char* to;
  };
  for (const Case& c : {Case{3, "takeOrder", "order"}, Case{4, "order", "build"}, Case{12, "build", "mix"},
                        Case{15, "mix", "topping"}, Case{25, "giveOrder", "order"}}) {
    SCOPED_TRACE(c.step);
    host.day = 1;
    host.trainingOn = true;
    host.step = 99;
    GameHUD& hd = hudAt(c.from);
    host.step = c.step;
    hd.startTransition(c.to);
    for (int frame = 0; frame < 4; ++frame) hd.updateHUD();
    EXPECT_EQ(host.step, c.step) << "not before full cover";
    hd.updateHUD();
    EXPECT_EQ(host.step, c.step + 1);
    settle();
  }
}

}  // namespace
}  // namespace slush::test

// The build station: set-up by unlocks, the cup choice, the needle, the
// awards and their daily cap, autopour, the machine chain, the trash and the
// training's rules, each over the fake game of BuildFixture.
#include <cmath>

#include "kitchen/BuildFixture.h"
#include "models/IceCreamStream.h"
#include "models/PouredIngredient.h"

namespace slush::test {
namespace {

TEST_F(BuildTest, SetUpShowsWhatIsUnlockedAndHidesTheTrash) {
  host.unlocked.insert("large");
  host.unlocked.erase("kiwi");
  host.unlocked.erase("mintsyrup");
  BuildScreen& b = open();
  EXPECT_FALSE(b.cups->child("small")->visible());
  EXPECT_FALSE(b.cups->child("slide_small")->visible());
  EXPECT_TRUE(b.cups->child("large")->visible());
  EXPECT_TRUE(b.cups->child("medium")->visible());
  EXPECT_EQ(icon(*b.toppingMachine, "kiwi")->currentLabel(), "disabled");
  EXPECT_EQ(icon(*b.toppingMachine, "peach")->currentLabel(), "up");
  EXPECT_EQ(icon(*b.sauceMachine, "mintsyrup")->currentLabel(), "disabled");
  EXPECT_FALSE(icon(*b.sauceMachine, "chocosyrup")->child("hilite")->visible());
  EXPECT_FALSE(icon(*b.sauceMachine, "chocosyrup")->child("off")->visible());
  EXPECT_FALSE(b.trashButton->visible());
  ASSERT_TRUE(b.iceCreamSound);
  EXPECT_EQ(b.iceCreamSound->volume(), 0);
  EXPECT_TRUE(b.iceCreamSound->loopsForever());
  EXPECT_EQ(host.music, std::vector<std::string>{"build"});
  EXPECT_EQ(b.clip->parent(), host.stage.get());
  EXPECT_EQ(host.collections, 1);

  // Roll-over shows "over" on an unlocked button only.
  b.rolloverToppingButton("peach");
  b.rolloverToppingButton("kiwi");
  EXPECT_EQ(icon(*b.toppingMachine, "peach")->currentLabel(), "over");
  EXPECT_EQ(icon(*b.toppingMachine, "kiwi")->currentLabel(), "disabled");
  b.rolloutToppingButton("peach");
  EXPECT_EQ(icon(*b.toppingMachine, "peach")->currentLabel(), "up");
}

TEST_F(BuildTest, WithNoOtherSizeTheMediumCupIsMadeAtOnceWithoutAHint) {
  BuildScreen& b = open();
  auto cup = b.currentCup();
  ASSERT_TRUE(cup);
  EXPECT_EQ(cup->size, "medium");
  EXPECT_EQ(cup->clip->x(), 242);
  EXPECT_EQ(cup->clip->y(), 320);
  EXPECT_EQ(cup->clip->parent(), b.cupholder.get());
  EXPECT_TRUE(host.hintsShown.empty());
  EXPECT_EQ(b.cups->currentFrame(), 1);  // nothing revealed
  // It glides onto the spot; on arrival the trash shows and the machine drops.
  ASSERT_TRUE(until([&] { return b.trashButton->visible(); }, 40));
  EXPECT_EQ(b.machine->currentLabel(), "drop");
  EXPECT_TRUE(b.meterRunningIceCream);
  EXPECT_NEAR(cup->clip->y(), 400, 1);
}

TEST_F(BuildTest, TheChoiceIsRevealedWithItsHintOncePerProfile) {
  host.unlocked.insert("small");
  BuildScreen& b = open();
  EXPECT_FALSE(b.currentCup());
  EXPECT_EQ(b.cups->currentLabel(), "reveal");
  EXPECT_EQ(host.hintsShown, std::vector<std::string>{"cups"});
  EXPECT_TRUE(host.trained.count("cups"));
  frames(10);

  b.clickChooseCup("small");
  auto cup = b.currentCup();
  ASSERT_TRUE(cup);
  EXPECT_EQ(cup->size, "small");
  const auto button = b.cups->child("small");
  EXPECT_EQ(cup->clip->x(), button->x() + b.cups->x());
  EXPECT_EQ(cup->clip->y(), button->y() + b.cups->y());
  EXPECT_EQ(b.cups->currentLabel(), "choose_small");
  EXPECT_EQ(host.contextHint, "none");
  b.clickChooseCup("medium");  // one cup at a time
  EXPECT_EQ(b.currentCup(), cup);
  EXPECT_EQ(host.registry.size(), 1u);

  // Thrown away, the choice comes back, without the hint this time.
  until([&] { return b.trashButton->visible(); });
  b.clickTrash();
  EXPECT_EQ(b.cups->currentLabel(), "reveal");
  EXPECT_EQ(host.hintsShown.size(), 1u);
  EXPECT_FALSE(b.trashButton->visible());
}

TEST_F(BuildTest, TheNeedleSlowsEveryTenFramesAndTurnsOnTheThirteenth) {
  BuildScreen& b = open();
  readyCup();
  b.dropIceCreamMachine();  // the meter restarts: speed 10, at 0, to the right
  std::vector<double> xs;
  for (int i = 0; i < 16; ++i) {
    b.updateScreen();
    xs.push_back(b.needleIceCream->x());
  }
  EXPECT_EQ(xs, (std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 99, 108, 117, 120, 111, 102, 93}));
  EXPECT_EQ(b.meterDirection, -1);
  for (int i = 16; i < 85; ++i) b.updateScreen();
  EXPECT_EQ(b.meterCurrentSpeed, 2);  // the lowest speed, from frame 80
  EXPECT_EQ(b.meterRunTime, 85);

  // Hidden, the needle and the run time stand still.
  const double x = b.needleIceCream->x();
  b.deactivateScreen();
  b.updateScreen();
  EXPECT_EQ(b.needleIceCream->x(), x);
  EXPECT_EQ(b.meterRunTime, 85);
  EXPECT_FALSE(b.clip->parent());
}

TEST_F(BuildTest, AwardWindowAndKindByRunTime) {
  host.lineup = 10;
  BuildScreen& b = open();
  struct Case {
    double needle, runTime;
    const char* kind;  // "" for no award
    int coins;
  };
  const Case cases[] = {{54, 0, "awesome", 4},  {66, 10, "awesome", 4}, {53, 0, "", 0},       {67, 0, "", 0},
                        {60, 29, "awesome", 4}, {60, 30, "great", 2},   {60, 59, "great", 2}, {60, 60, "good", 1}};
  for (const Case& c : cases) {
    host.sounds.clear();
    host.badgeHooks.clear();
    const double tipsBefore = host.tips;
    b.meterRunningIceCream = true;
    b.meterRunTime = c.runTime;
    b.getMeterEffect(c.needle / 120);
    const std::string kind = c.kind;
    SCOPED_TRACE(std::to_string(c.needle) + " after " + std::to_string(c.runTime));
    if (kind.empty()) {
      EXPECT_EQ(host.tips, tipsBefore);
      EXPECT_FALSE(b.starburst->visible());
      EXPECT_EQ(host.sounds, std::vector<std::string>{"press_button.wav"});
      continue;
    }
    EXPECT_EQ(host.tips - tipsBefore, host.meterAward(kind));
    EXPECT_EQ(host.badgeHooks, std::vector<std::string>{"icecream:" + kind});
    EXPECT_TRUE(b.starburst->visible());
    EXPECT_EQ(b.starburst->y(), 120);
    EXPECT_EQ(b.starburst->childAs<rt::MovieClip>("messageclip")->currentLabel(), kind);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(b.starburst->child("coin" + std::to_string(n))->visible(), n <= c.coins);
    EXPECT_EQ(host.sounds, (std::vector<std::string>{kind == "awesome" ? "multicoin.wav" : "singlecoin.wav",
                                                     "press_pour_button.wav"}));
  }
  // The mix-in and syrup machines burst lower.
  b.meterRunningIceCream = false;
  b.meterRunningSauce = true;
  b.getMeterEffect(0.5);
  EXPECT_EQ(host.badgeHooks.back(), "syrup:good");
  EXPECT_EQ(b.starburst->y(), 165);
}

TEST_F(BuildTest, EachMachinePaysAtMostOneAwardPerCustomerOfTheDay) {
  BuildScreen& b = open();
  b.meterRunningIceCream = true;
  for (int i = 0; i < 6; ++i) b.getMeterEffect(0.5);
  EXPECT_EQ(host.awards["icecream"], 5);
  EXPECT_EQ(host.tips, 500);
  EXPECT_EQ(host.sounds.back(), "press_button.wav");  // the sixth sounds like a miss
  EXPECT_FALSE(b.starburst->visible());
  b.meterRunningIceCream = false;
  b.meterRunningTopping = true;
  b.getMeterEffect(0.5);
  EXPECT_EQ(host.awards["mixable"], 1);
  EXPECT_EQ(host.tips, 600);
}

TEST_F(BuildTest, AutopourFillsAtTheCentreOnTheFirstShownDownFrame) {
  host.bonuses = {"autopour"};
  BuildScreen& b = open();
  EXPECT_TRUE(b.useAutoPour);
  EXPECT_FALSE(b.fillButton->visible());
  auto cup = b.currentCup();
  ASSERT_TRUE(until([&] { return b.meterRunningIceCream; }, 40));
  EXPECT_EQ(b.needleIceCream->x(), 60);
  // Hidden while the machine comes down: the fill waits for the return.
  b.deactivateScreen();
  for (int i = 0; i < 20; ++i) b.updateScreen(), h.step();
  EXPECT_EQ(b.machine->currentLabel(), "down");
  EXPECT_FALSE(cup->currentStream);
  b.activateScreen();
  b.updateScreen();
  ASSERT_TRUE(cup->currentStream);
  EXPECT_EQ(cup->currentStream->meterPercent, 0.5);
  EXPECT_EQ(b.machine->currentLabel(), "running");
  EXPECT_EQ(host.badgeHooks, std::vector<std::string>{"icecream:awesome"});  // 20 frames after the drop
  ASSERT_TRUE(until([&] { return cup->oldStreams.empty() && !cup->currentStream; }));
  EXPECT_EQ(cup->iceCreamHeight, cup->targetFillAmount);
}

TEST_F(BuildTest, TheMachinesChainThroughThePoursAndTheCupLeaves) {
  host.unlocked.erase("kiwi");
  BuildScreen& b = open();
  auto cup = readyCup();
  b.pressMachineButton();
  EXPECT_EQ(b.machine->currentLabel(), "running");
  EXPECT_EQ(b.iceCreamSound->volume(), 1);
  ASSERT_TRUE(b.iceCreamSound2);
  EXPECT_EQ(b.iceCreamSound2->name(), "icecream_pour2.wav");
  b.pressMachineButton();  // the meter has stopped: nothing
  EXPECT_EQ(host.count("icecream_pour2.wav"), 1);

  // The stream has poured enough: the ice cream machine rises, the mix-in
  // machine comes down with its pour button hidden.
  ASSERT_TRUE(until([&] { return b.toppingMachine->currentFrame() > 1; }));
  EXPECT_EQ(b.machine->currentLabel(), "raise");
  EXPECT_EQ(b.iceCreamSound->volume(), 0);
  EXPECT_FALSE(b.iceCreamSound2);
  auto inside = b.toppingMachine->childAs<rt::Container>("inside");
  EXPECT_FALSE(inside->child("pour_btn")->visible());
  b.pressToppingMachineButton();  // nothing chosen yet
  EXPECT_TRUE(cup->ingredients.empty());
  b.clickToppingButton("kiwi");  // locked: nothing, not a sound
  EXPECT_EQ(b.selectedTopping, "none");
  EXPECT_EQ(host.count("press_button.wav"), 1);  // the fill press's miss or award only

  b.clickToppingButton("peach");
  EXPECT_EQ(b.selectedTopping, "peach");
  EXPECT_TRUE(b.meterRunningTopping);
  EXPECT_TRUE(inside->child("pour_btn")->visible());
  EXPECT_EQ(inside->childAs<rt::MovieClip>("slider")->currentLabel(), "open");
  EXPECT_TRUE(icon(*b.toppingMachine, "peach")->child("hilite")->visible());
  EXPECT_FALSE(icon(*b.toppingMachine, "peach")->child("off")->visible());
  EXPECT_TRUE(icon(*b.toppingMachine, "brownie")->child("off")->visible());
  frames(3);
  b.pressToppingMachineButton();
  ASSERT_EQ(cup->ingredients.size(), 1u);
  EXPECT_EQ(cup->ingredients[0]->type, "peach");
  EXPECT_EQ(cup->ingredients[0]->fallingX, 0);  // mix-ins fall from the cup's centre
  EXPECT_EQ(host.count("pour_build_topping.wav"), 1);
  b.pressToppingMachineButton();  // again without a new choice: nothing
  EXPECT_EQ(cup->ingredients.size(), 1u);

  // Settled: the syrup machine comes down; berry syrup pours from x 205.
  ASSERT_TRUE(until([&] { return b.sauceMachine->currentFrame() > 1; }));
  EXPECT_EQ(b.toppingMachine->currentLabel(), "raise");
  b.clickSauceButton("berrysyrup");
  b.pressSauceMachineButton();
  ASSERT_EQ(cup->ingredients.size(), 2u);
  EXPECT_EQ(cup->ingredients[1]->fallingX, 205 - 242);
  EXPECT_EQ(cup->ingredients[1]->fallingY, std::round(190 - cup->clip->y()));  // the cup eased to within a unit
  EXPECT_EQ(host.count("squirt_build_syrup.wav"), 1);

  // The squirt lands: the cup slides off and the machine rises.
  ASSERT_TRUE(until([&] { return cup->isMovingToMixing; }));
  EXPECT_FALSE(b.trashButton->visible());
  EXPECT_EQ(b.sauceMachine->currentLabel(), "raise");
  ASSERT_TRUE(until([&] { return !b.currentCup(); }, 40));
  EXPECT_EQ(cupHost.transitions, std::vector<std::string>{"mix"});
  EXPECT_FALSE(cup->isDestroyed());
}

TEST_F(BuildTest, ASecondChoiceKeepsTheMeterGoingAndAddsAnotherPiece) {
  BuildScreen& b = open();
  auto cup = readyCup();
  b.pressMachineButton();
  ASSERT_TRUE(until([&] { return b.toppingMachine->currentLabel() == "down"; }));
  b.clickToppingButton("kiwi");
  frames(5);
  const double x = b.needleTopping->x();
  b.clickToppingButton("peach");  // the meter goes on unchanged
  EXPECT_EQ(b.needleTopping->x(), x);
  EXPECT_EQ(b.selectedTopping, "peach");
  b.pressToppingMachineButton();
  b.clickToppingButton("brownie");  // after a pour: the meter starts from where it stood
  EXPECT_TRUE(b.meterRunningTopping);
  EXPECT_EQ(b.needleTopping->x(), x);
  b.pressToppingMachineButton();
  ASSERT_EQ(cup->ingredients.size(), 2u);
  EXPECT_EQ(cup->getUsedMixable(), "peach");
}

TEST_F(BuildTest, TrashDuringTheFillStopsTheStreamAndOffersTheChoiceAgain) {
  host.unlocked.insert("large");
  BuildScreen& b = open();
  b.clickChooseCup("large");
  auto cup = readyCup();
  b.pressMachineButton();
  frames(30);
  ASSERT_TRUE(cup->currentStream);
  host.sounds.clear();
  b.clickTrash();
  EXPECT_FALSE(cup->currentStream);
  EXPECT_TRUE(cup->oldStreams.empty());
  EXPECT_TRUE(cup->isBuildTrashing);
  EXPECT_FALSE(b.currentCup());
  EXPECT_EQ(b.cupsInMotion().size(), 1u);
  for (auto* m : {&b.machine, &b.toppingMachine, &b.sauceMachine}) EXPECT_EQ((*m)->currentFrame(), 1);
  EXPECT_EQ(b.cups->currentLabel(), "reveal");
  EXPECT_EQ(host.sounds.front(), "buttonclick.wav");
  const double height = cup->iceCreamHeight;
  ASSERT_TRUE(until([&] { return cup->isDestroyed(); }, 20));
  EXPECT_EQ(cup->iceCreamHeight, height);  // it poured no more
  EXPECT_TRUE(b.cupsInMotion().empty());
  EXPECT_EQ(b.toppingMachine->currentFrame(), 1);  // nor did it call the station
}

TEST_F(BuildTest, ACupThrownAwayWhileEasingOntoTheSpotSlidesIntoTheTrash) {
  host.unlocked.insert("large");
  BuildScreen& b = open();
  b.clickChooseCup("large");
  auto cup = b.currentCup();
  frames(2);
  ASSERT_TRUE(cup->isMovingToBuild);
  b.clickTrash();
  ASSERT_TRUE(until([&] { return cup->isDestroyed(); }, 30));
  EXPECT_TRUE(b.cupsInMotion().empty());
  EXPECT_EQ(b.machine->currentFrame(), 1);  // it never counted as ready
  EXPECT_FALSE(b.trashButton->visible());
}

TEST_F(BuildTest, APieceOfAThrownAwayCupNeverActsOnTheNextCup) {
  host.unlocked.insert("large");
  BuildScreen& b = open();
  b.clickChooseCup("large");
  auto first = readyCup();
  b.pressMachineButton();
  ASSERT_TRUE(until([&] { return b.toppingMachine->currentLabel() == "down"; }));
  b.clickToppingButton("peach");
  b.pressToppingMachineButton();  // falling
  b.clickTrash();
  b.clickChooseCup("medium");
  auto second = b.currentCup();
  ASSERT_TRUE(second);
  ASSERT_TRUE(until([&] { return first->isDestroyed(); }, 30));
  frames(30);
  EXPECT_EQ(b.sauceMachine->currentFrame(), 1);  // the first cup's mix-in did not drop it
  EXPECT_TRUE(second->ingredients.empty());
  EXPECT_FALSE(second->isMovingToMixing);
}

TEST_F(BuildTest, TrainingHandsOutTheMediumCupAndTakesOnlyItsSteps) {
  host.unlocked.insert("large");
  host.trainingOn = true;
  host.step = 4;
  BuildScreen& b = open();
  auto cup = b.currentCup();
  ASSERT_TRUE(cup);  // made at activation: no choice, no hint
  EXPECT_EQ(cup->size, "medium");
  EXPECT_TRUE(host.hintsShown.empty());
  host.step = 5;  // the HUD's fade finished step 4
  readyCup();

  // The trash is refused.
  b.clickTrash();
  EXPECT_EQ(host.sounds.back(), "droptopping.wav");
  EXPECT_EQ(host.warnings, std::vector<std::string>{"garbage"});
  EXPECT_EQ(b.currentCup(), cup);

  b.pressMachineButton();
  EXPECT_EQ(host.step, 6);
  // Step 6 ends when the mix-in machine shows "down".
  ASSERT_TRUE(until([&] { return host.step == 7; }));
  EXPECT_EQ(b.toppingMachine->currentLabel(), "down");
  const size_t sounds = host.sounds.size();
  b.clickToppingButton("blueberries");  // only strawberries now, silently
  EXPECT_EQ(b.selectedTopping, "none");
  EXPECT_EQ(host.sounds.size(), sounds);
  b.clickToppingButton("strawberries");
  EXPECT_EQ(host.step, 8);
  b.clickToppingButton("peach");  // past step 7, no other choice
  EXPECT_EQ(b.selectedTopping, "strawberries");
  b.pressToppingMachineButton();
  EXPECT_EQ(host.step, 9);
  ASSERT_TRUE(until([&] { return host.step == 10; }));
  b.clickSauceButton("chocosyrup");
  EXPECT_EQ(b.selectedSyrup, "none");
  b.clickSauceButton("vanillasyrup");
  EXPECT_EQ(host.step, 11);
  b.pressSauceMachineButton();
  EXPECT_EQ(host.step, 12);
  ASSERT_TRUE(until([&] { return !b.currentCup(); }, 120));
  EXPECT_EQ(cupHost.transitions, std::vector<std::string>{"mix"});

  // Left and entered again at step 12 and on: no new cup.
  b.deactivateScreen();
  b.activateScreen();
  EXPECT_FALSE(b.currentCup());
}

TEST_F(BuildTest, TheFillPressCountsInTrainingOnlyAtStepFive) {
  host.trainingOn = true;
  host.step = 4;
  BuildScreen& b = open();
  readyCup();
  b.pressMachineButton();
  EXPECT_TRUE(b.meterRunningIceCream);
  EXPECT_FALSE(b.currentCup()->currentStream);
}

TEST_F(BuildTest, DestroyTakesItsCupsAndSoundsAndIsSafeToRepeat) {
  host.unlocked.insert("large");
  BuildScreen& b = open();
  b.clickChooseCup("large");
  auto trashed = readyCup();
  b.clickTrash();
  b.clickChooseCup("medium");
  auto current = b.currentCup();
  auto loop = b.iceCreamSound;
  b.destroy();
  EXPECT_TRUE(trashed->isDestroyed());
  EXPECT_TRUE(current->isDestroyed());
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_FALSE(b.clip->parent());
  EXPECT_EQ(host.registry.size(), 0u);
  b.destroy();
  // No handler is left: a press on the cup buttons makes nothing.
  host.stage->addChild(b.clip);
  h.pressCentreOf(*b.cups->child("medium"));
  EXPECT_EQ(host.registry.size(), 0u);
}

TEST_F(BuildTest, RestoringTheSoundStartsTheLoopAgainSilent) {
  BuildScreen& b = open();
  auto first = b.iceCreamSound;
  first->setVolume(1);
  b.restoreSoundAfterAd();
  EXPECT_FALSE(first->isPlaying());
  ASSERT_TRUE(b.iceCreamSound);
  EXPECT_NE(b.iceCreamSound, first);
  EXPECT_EQ(b.iceCreamSound->volume(), 0);
  EXPECT_TRUE(b.iceCreamSound->loopsForever());
}

}  // namespace
}  // namespace slush::test

// Screen switching and the day: what setupGame, startGame and removeGame
// create, start and destroy, and in which order; the show and remove pairs;
// the ways into and out of a day.
#include "support/ShellFixture.h"

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "screens/BuildScreen.h"
#include "screens/FinishDayScreen.h"
#include "screens/GameHUD.h"
#include "screens/IntroScreen.h"
#include "screens/LobbyEditorScreen.h"
#include "screens/MiniGameScreen.h"
#include "screens/MixScreen.h"
#include "screens/OrderScreen.h"
#include "screens/ParadeScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartDayScreen.h"
#include "screens/ToppingScreen.h"
#include "screens/UnlockScreen.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

class DayTest : public ShellTest {
 protected:
  // A started game with a new career in slot 1 on the given day.
  GameModule& gameOnDay(int day) {
    GameModule& g = startGame();
    g.userData->createNewSlot(1, "Sam", "dizer");
    g.userData->currentDay = day;
    return g;
  }
  bool shiftExists(const GameModule& g) const {
    return g.controls || g.customerManager || g.ticketManager || g.hud || g.orderScreen || g.toppingScreen ||
           g.mixScreen || g.buildScreen || g.takeOrderScreen || g.giveOrderScreen;
  }
  bool allShiftObjects(const GameModule& g) const {
    return g.controls && g.customerManager && g.ticketManager && g.hud && g.orderScreen && g.toppingScreen &&
           g.mixScreen && g.buildScreen && g.takeOrderScreen && g.giveOrderScreen;
  }
  DovetackAPI& api() { return *game->apiHelper->api; }
};

TEST_F(DayTest, DayOneSetsUpTheShiftInOrderWithTrainingAndTheStartOfDay) {
  GameModule& g = gameOnDay(1);
  g.training = false;
  g.trainingStep = 9;
  api().showScreen("EndOfDay");
  g.userData->currentDay = 1;  // the results saved the day when they opened
  g.setupGame();
  EXPECT_FALSE(api().hasScreen("EndOfDay"));
  EXPECT_TRUE(g.training);
  EXPECT_EQ(g.trainingStep, 1);
  EXPECT_TRUE(allShiftObjects(g));
  EXPECT_TRUE(g.toppingScreen);
  EXPECT_TRUE(g.mixScreen);
  EXPECT_TRUE(g.buildScreen);
  EXPECT_TRUE(g.orderScreen);
  EXPECT_EQ(g.customerManager->customerLineup, (std::vector<int>{8, 9}));  // decided when the day was set up
  EXPECT_TRUE(g.startDayScreen);
  EXPECT_FALSE(api().hasScreen("StartDayPanel"));
  // Nothing of the shift runs yet.
  h.step(3);
  EXPECT_EQ(g.controls->gameplayTimer, 0);
}

TEST_F(DayTest, LaterDaysOpenTheBetweenDaysPanelWithoutTraining) {
  GameModule& g = gameOnDay(5);
  g.training = true;
  g.userData->playedALevel = true;
  g.setupGame();
  EXPECT_FALSE(g.training);
  EXPECT_FALSE(g.startDayScreen);
  ASSERT_TRUE(api().hasScreen("StartDayPanel"));
  EXPECT_TRUE(api().getScreen("StartDayPanel")->paramsForClass.get("showAd").getBool());
  EXPECT_TRUE(api().getScreen("StartDayPanel")->paramsForClass.get("showClickaway").isUndefined());
  g.removeStartDayPanel();
  g.removeGame();
  g.userData->currentDay = 2;
  g.setupGame();
  const rt::Value& params = api().getScreen("StartDayPanel")->paramsForClass;
  EXPECT_FALSE(params.get("showAd").getBool());
  EXPECT_TRUE(params.get("showClickaway").getBool());
}

TEST_F(DayTest, StartingTheShiftRunsItsStepsInOrder) {
  GameModule& g = gameOnDay(1);
  g.setupGame();
  g.dayIsOver = true;
  auto titleTrack = g.soundManager->track_title;
  g.startGame();
  EXPECT_FALSE(g.dayIsOver);
  EXPECT_NE(g.soundManager->track_title, titleTrack);  // the loops were started afresh
  // Then the HUD's instant fade to the order station and the spawn timing.
  EXPECT_TRUE(g.hud->duringTransition);
  EXPECT_EQ(g.hud->transitionToScreen, "order");
  EXPECT_EQ(g.customerManager->spawnTiming, 1500);
  h.step();
  EXPECT_EQ(g.controls->gameplayTimer, 1);  // the main loop runs
  EXPECT_TRUE(g.orderScreen->isActive);     // the HUD went to the order station
}

TEST_F(DayTest, RemovingTheDayDestroysItsObjectsInOrder) {
  GameModule& g = gameOnDay(1);
  g.setupGame();
  g.startGame();
  const int collections = g.garbageCollections;
  auto controls = g.controls;
  auto mix = g.mixScreen;
  g.removeGame();
  EXPECT_FALSE(mix->clip);  // destroyed with the others
  EXPECT_FALSE(shiftExists(g));
  EXPECT_EQ(g.garbageCollections, collections + 1);
  const int64_t timer = controls->gameplayTimer;
  h.step(3);
  EXPECT_EQ(controls->gameplayTimer, timer);  // the main loop stopped with it

  g.removeGame();  // no day: nothing at all, not even a collection
  EXPECT_EQ(g.garbageCollections, collections + 1);
}

TEST_F(DayTest, ADayBuiltOnlyPartWayIsStillRemovedAndRun) {
  GameModule& g = gameOnDay(2);
  g.controls = std::make_shared<GameControls>(&g);
  g.toppingScreen = std::make_shared<ToppingScreen>(&g);
  g.controls->setupGameCycle();
  h.step(2);  // the loop copes with the missing objects
  EXPECT_EQ(g.controls->gameplayTimer, 2);
  std::shared_ptr<ToppingScreen> topping = g.toppingScreen;
  g.removeGame();
  EXPECT_FALSE(shiftExists(g));
  EXPECT_TRUE(topping->isDestroyed());
}

TEST_F(DayTest, ShowingAScreenThatIsOpenLeavesItOrMakesItAnew) {
  GameModule& g = gameOnDay(1);
  g.showIntroScreen();
  auto intro = g.introScreen;
  g.showIntroScreen();
  EXPECT_EQ(g.introScreen, intro);
  g.removeIntroScreen();

  g.showUnlockScreen();
  auto unlock = g.unlockScreen;
  g.showUnlockScreen();
  EXPECT_EQ(g.unlockScreen, unlock);
  g.showParadeScreen(true);
  auto parade = g.paradeScreen;
  g.showParadeScreen(false);
  EXPECT_EQ(g.paradeScreen, parade);
  EXPECT_TRUE(g.paradeScreen->fromButton);
  g.showLobbyEditorScreen();
  auto editor = g.lobbyEditorScreen;
  g.showLobbyEditorScreen();
  EXPECT_EQ(g.lobbyEditorScreen, editor);

  // The start-of-day and closing animations start again from the beginning.
  g.showStartDayScreen();
  auto first = g.startDayScreen;
  g.showStartDayScreen();
  EXPECT_NE(g.startDayScreen, first);
  EXPECT_FALSE(first->clip);  // the running one was destroyed
  g.showFinishDayScreen();
  auto closing = g.finishDayScreen;
  g.showFinishDayScreen();
  EXPECT_NE(g.finishDayScreen, closing);
  EXPECT_FALSE(closing->clip);

  // The title is left alone, but the menu, "EndOfDay" and the pause go.
  auto title = g.splashScreen;
  api().showScreen("EndOfDay");
  g.isPaused = true;
  g.showSplashScreen();
  EXPECT_EQ(g.splashScreen, title);
  EXPECT_FALSE(api().hasScreen("EndOfDay"));
  EXPECT_FALSE(g.isPaused);
}

TEST_F(DayTest, TheMiniGameShowRemovesTheDayUnlessItIsOpenAlready) {
  GameModule& g = gameOnDay(1);
  g.setupGame();
  api().showScreen("EndOfDay");
  g.showMiniGameScreen();
  EXPECT_FALSE(shiftExists(g));
  EXPECT_FALSE(api().hasScreen("EndOfDay"));
  ASSERT_TRUE(g.miniGameScreen);
  EXPECT_EQ(g.miniGameScreen->forceGame, "");

  // While a show is open, another request does nothing at all.
  auto show = g.miniGameScreen;
  api().showScreen("EndOfDay");
  g.controls = std::make_shared<GameControls>(&g);
  g.showMiniGameScreen("putt");
  EXPECT_EQ(g.miniGameScreen, show);
  EXPECT_EQ(g.miniGameScreen->forceGame, "");
  EXPECT_TRUE(g.controls);
  EXPECT_TRUE(api().hasScreen("EndOfDay"));

  g.setupGame();  // the next day's set-up closes the show
  EXPECT_FALSE(g.miniGameScreen);
  EXPECT_FALSE(api().hasScreen("EndOfDay"));
}

TEST_F(DayTest, SomeRemovalsAskForACollectionEvenWithNothingToRemove) {
  GameModule& g = gameOnDay(1);
  int n = g.garbageCollections;
  g.removeLobbyEditorScreen();
  EXPECT_EQ(g.garbageCollections, ++n);
  g.removeShopScreen();
  EXPECT_EQ(g.garbageCollections, ++n);
  g.removeStartDayScreen();
  EXPECT_EQ(g.garbageCollections, ++n);
  g.removeUnlockScreen();
  g.removeParadeScreen();
  g.removeFinishDayScreen();
  g.removeMiniGameScreen();
  g.removeIntroScreen();
  EXPECT_EQ(g.garbageCollections, n);
}

TEST_F(DayTest, TheEndOfTheDayLeavesNoShiftBehind) {
  GameModule& g = gameOnDay(1);
  g.setupGame();
  g.startGame();
  g.startEndOfDay();
  EXPECT_FALSE(shiftExists(g));
  EXPECT_TRUE(api().hasScreen("EndOfDay"));
}

TEST_F(DayTest, QuittingFromTheBetweenDaysPanelGoesBackToTheTitle) {
  GameModule& g = gameOnDay(3);
  g.removeSplashScreen();
  g.setupGame();
  g.showShopScreen();
  g.showMenuScreen();
  ASSERT_TRUE(api().hasScreen("StartDayPanel"));
  g.quitToTitle();
  for (const char* label : {"StartDayPanel", "ShopScreen", "MainMenu", "LobbyHelp"})
    EXPECT_FALSE(api().hasScreen(label)) << label;
  EXPECT_FALSE(shiftExists(g));
  EXPECT_FALSE(g.isPaused);
  ASSERT_TRUE(g.splashScreen);
  EXPECT_TRUE(g.splashScreen->useIris);
}

TEST_F(DayTest, ASavedSlotStillOnDayOneSkipsTheIntroAndTrainsAgain) {
  GameModule& g = startGame();
  g.userData->createNewSlot(2, "Ana", "zizu");
  g.trainingStep = 14;
  g.training = false;
  g.removeSplashScreen();
  api().showScreen("SlotSelect");
  h.step(20);
  press("slot2MC", "select_btn");
  ASSERT_TRUE(stepUntil([&] { return !api().hasScreen("SlotSelect"); }, 60));
  EXPECT_FALSE(g.introScreen);
  EXPECT_FALSE(api().hasScreen("SlotSelect"));
  EXPECT_TRUE(g.training);
  EXPECT_EQ(g.trainingStep, 1);
  EXPECT_TRUE(g.startDayScreen);
}

TEST_F(DayTest, AScreenMaySetUpTheNextDayOrRemoveItselfFromItsOwnHandler) {
  GameModule& g = gameOnDay(1);
  g.showMiniGameScreen();
  ASSERT_TRUE(stepUntil([&] { return g.miniGameScreen->clip->currentLabel() == "waiting"; }, 60));
  press("skip_btn");  // the show's own frame handler then sets up the day, which removes the show
  ASSERT_TRUE(stepUntil([&] { return g.miniGameScreen == nullptr; }, 120));
  EXPECT_TRUE(g.hud);
  ASSERT_TRUE(stepUntil([&] { return !g.startDayScreen; }, 200));  // it starts the shift and removes itself
  h.step(2);  // the loop runs from the next frame; the retired screens are let go
  EXPECT_EQ(g.controls->gameplayTimer, 2);
  EXPECT_TRUE(h.misses().empty());
}

}  // namespace
}  // namespace slush::test

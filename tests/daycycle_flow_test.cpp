// Scripted runs of the day cycle in the whole game: day one's close through
// the results, the mini-game show, the between-days panel and the unlock
// cards into day two's start; and a run that leaves at the results and
// finds the day saved when the game starts again. Pictures of every screen
// at 1280 by 960 go to $SLUSH_SHOTS_DIR when it is set.
#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/assets/SmartButton.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "daycycle_shots.h"
#include "events/GameControls.h"
#include "screens/EndOfDayScreen.h"
#include "screens/FinishDayScreen.h"
#include "screens/GameHUD.h"
#include "screens/MiniGameScreen.h"
#include "screens/StartDayPanel.h"
#include "screens/StartDayScreen.h"
#include "screens/UnlockScreen.h"
#include "support/ShellFixture.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

class DayCycleRun : public ShellTest {
 protected:
  DayCycleRun() : ShellTest({1280, 960}) {}

  DovetackAPI& api() { return *game->apiHelper->api; }
  bool open(const char* label) { return api().hasScreen(label); }
  std::shared_ptr<HostedScreen> hosted(const char* label) {
    auto screen = api().getScreen(label);
    return screen ? screen->gameClass : nullptr;
  }
  void menuButton(const char* label, const char* event) { api().getScreen(label)->clip->dispatch(event, true); }

  void shot(const std::string& what) { writeDayCycleShot(h.stage(), what); }

  // A new career in slot 1, its day one set up and its start-of-day played.
  GameModule& dayOneShift() {
    GameModule& g = startGame();
    g.userData->createNewSlot(1, "Sam", "dizer");
    g.removeSplashScreen();
    g.setupGame();
    EXPECT_TRUE(g.startDayScreen);
    h.step(44);
    shot("1_start_of_day_one");
    EXPECT_TRUE(stepUntil([&] { return !g.startDayScreen; }, 200));
    h.step(3);
    return g;
  }
  // Two customers served well, as the hand-over station would record them.
  void serveTwo(GameModule& g) {
    for (int customer : {8, 9}) {
      g.userData->addToCustomersToday(customer);
      g.userData->recordCustomerVisit(customer);
      g.userData->addToDailyScore(92, 85, 88, 95, 90, 325);
    }
  }
  // The last hand-over ends the day: the HUD fades to "ending".
  void closeTheShop(GameModule& g) {
    g.dayIsOver = true;
    g.hud->startTransition("ending");
    ASSERT_TRUE(stepUntil([&] { return g.finishDayScreen != nullptr; }, 60));
    h.step(56);
    shot("2_closing");
    ASSERT_TRUE(stepUntil([&] { return open("EndOfDay"); }, 200));
  }
};

TEST_F(DayCycleRun, DayOneClosesAndTheNextDayStartsThroughEveryScreen) {
  GameModule& g = dayOneShift();
  EXPECT_GT(g.controls->gameplayTimer, 0);
  serveTwo(g);
  closeTheShop(g);

  // The results: the day is saved as soon as they open.
  EXPECT_EQ(g.userData->currentDay, 2);
  auto results = std::dynamic_pointer_cast<EndOfDayScreen>(hosted("EndOfDay"));
  ASSERT_TRUE(results);
  EXPECT_EQ(api().getScreen("EndOfDay")->titleField->text(), "DAY 1 COMPLETE!");
  ASSERT_TRUE(stepUntil([&] { return results->revealTimer == 110; }, 200));
  shot("3_results_points");
  ASSERT_TRUE(stepUntil([&] { return api().getScreen("EndOfDay")->largeButton->isEnabled; }, 300));
  h.step(10);
  shot("4_results_tips");

  // Continue: the curtains close, the show opens, and its next day sets up day two.
  menuButton("EndOfDay", "clickContinue");
  h.step(8);
  shot("5_results_curtains");
  ASSERT_TRUE(stepUntil([&] { return g.miniGameScreen != nullptr; }, 60));
  EXPECT_FALSE(open("EndOfDay"));
  // The show's prize: a piece of furniture, news for the panel.
  for (const FurniData& row : g.gameData->furniItems)
    if (row.type == FurniData::TYPE_FURNI) {
      g.userData->earnMinigameFurniture(row.tag);
      break;
    }
  ASSERT_TRUE(stepUntil([&] { return g.miniGameScreen->clip->currentLabel() == "waiting"; }, 60));
  shot("5b_minigame_show");
  press("skip_btn");
  ASSERT_TRUE(stepUntil([&] { return g.miniGameScreen == nullptr; }, 120));
  ASSERT_TRUE(open("StartDayPanel"));
  auto panel = std::dynamic_pointer_cast<StartDayPanel>(hosted("StartDayPanel"));
  ASSERT_TRUE(panel);
  h.step(12);
  EXPECT_TRUE(api().getScreen("StartDayPanel")->largeButton->isEnabled);
  shot("6_between_days_panel");

  // Continue: the unlock cards (day one unlocked new ingredients), then day two's start.
  const std::vector<std::string> toReveal = g.userData->getAllToppingsToReveal();
  ASSERT_FALSE(toReveal.empty());
  menuButton("StartDayPanel", "clickContinue");
  ASSERT_TRUE(stepUntil([&] { return g.unlockScreen != nullptr; }, 60));
  EXPECT_FALSE(open("StartDayPanel"));
  EXPECT_EQ(g.unlockScreen->lineupTypes.front(), "fadein");
  ASSERT_TRUE(stepUntil([&] { return g.unlockScreen && g.unlockScreen->currentLineupIndex == 1; }, 60));
  h.step(40);
  shot("7_card_new_ingredient");
  ASSERT_TRUE(stepUntil([&] { return g.startDayScreen != nullptr; }, 600));
  EXPECT_FALSE(g.unlockScreen);
  EXPECT_TRUE(g.userData->getAllToppingsToReveal().empty());
  h.step(74);
  shot("8_start_of_day_two");
  ASSERT_TRUE(stepUntil([&] { return !g.startDayScreen; }, 200));
  h.step(3);
  EXPECT_GT(g.controls->gameplayTimer, 0);
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(DayCycleRun, ADayClosesOnlyOnce) {
  GameModule& g = dayOneShift();
  serveTwo(g);
  g.startEndOfDay();
  ASSERT_TRUE(open("EndOfDay"));
  EXPECT_EQ(g.userData->currentDay, 2);
  const double points = g.userData->getTotalPoints();
  const size_t screens = api().screenSet.size();

  // Closing again while the results are open saves and advances nothing...
  g.startEndOfDay();
  EXPECT_EQ(api().screenSet.size(), screens);
  // ...and neither does a second results screen: it stays empty and hidden.
  api().showScreen("EndOfDay");
  ASSERT_EQ(api().screenSet.size(), screens + 1);
  auto second = std::dynamic_pointer_cast<EndOfDayScreen>(api().screenSet.back()->gameClass);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->duplicate);
  EXPECT_FALSE(api().screenSet.back()->clip->visible());
  EXPECT_EQ(g.userData->currentDay, 2);
  EXPECT_EQ(g.userData->getTotalPoints(), points);
  EXPECT_EQ(api().getScreen("EndOfDay")->titleField->text(), "DAY 1 COMPLETE!");

  // The next day's set-up takes every results screen away.
  g.setupGame();
  EXPECT_FALSE(open("EndOfDay"));
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(DayCycleRun, LeavingAtTheResultsKeepsTheDaySavedForTheNextStart) {
  GameModule& g = dayOneShift();
  serveTwo(g);
  const double tipsBefore = g.userData->getTipsTotal(true);
  closeTheShop(g);
  h.step(30);

  // The player quits from the results while they are still coming in...
  menuButton("EndOfDay", "clickQuit");
  ASSERT_TRUE(stepUntil([&] { return g.splashScreen != nullptr; }, 60));
  EXPECT_FALSE(open("EndOfDay"));
  // ...and the app is closed and started again on the same store.
  game.reset();
  h.stage().removeChildren();
  GameModule& again = startGame();
  ASSERT_TRUE(again.userData->loadLabelsForSlot(1));
  EXPECT_EQ(again.userData->loadLabelsForSlot(1)->day, 2);
  again.userData->loadData(1);
  EXPECT_EQ(again.userData->currentDay, 2);
  EXPECT_EQ(again.userData->totalTips, tipsBefore);
  EXPECT_EQ(again.userData->getTotalPoints(), 180);
  EXPECT_EQ(again.userData->getCustomerTotalOrders(8), 1);
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

}  // namespace
}  // namespace slush::test

// Scripted runs of a shift on the whole game: a new career into day one,
// through the training's first steps on the HUD, with pictures of what the
// player sees. Pictures go to $SLUSH_SHOTS_DIR when it is set, else to the
// test's temporary folder.
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "models/Customer.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"
#include "support/StationRun.h"

namespace slush::test {
namespace {

using FloorRun = StationRun;

TEST_P(FloorRun, DayOnesFirstCustomerWalksInAndTheTrainingLeadsToTheBuildStation) {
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
  EXPECT_EQ(first->clip->parent(), g.orderScreen->clip->child("orderline_holder").get());
  ASSERT_TRUE(stepUntil([&] { return !g.hud->duringTransition; }, 20));
  for (const char* b : {"order_btn", "build_btn", "mix_btn", "topping_btn"})
    EXPECT_TRUE(g.hud->clip->child(b)->visible()) << b;
  h.step(40);
  shot("floor_customer_walking_in");

  // Training holds the buttons: BUILD does nothing before step 4.
  press("build_btn");
  h.step(10);
  EXPECT_EQ(g.hud->currentStation, "order");

  // At the counter the customer shows the take-order bubble: step 1 is done.
  ASSERT_TRUE(stepUntil([&] { return !first->isWalking; }, 200));
  EXPECT_EQ(first->clip->x(), 105);
  auto bubble = g.orderScreen->clip->child("takeorder_bubble");
  EXPECT_TRUE(bubble->visible());
  EXPECT_EQ(g.trainingStep, 2);
  h.step(12);
  shot("floor_order_station_bubble");
  press("takeorder_bubble", "clip.takeorder_btn");
  EXPECT_FALSE(bubble->visible());
  EXPECT_EQ(g.trainingStep, 3);
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "takeOrder"; }, 20));
  EXPECT_FALSE(g.hud->clip->child("build_btn")->visible());
  ASSERT_TRUE(stepUntil([&] { return !g.hud->duringTransition; }, 20));

  // What the take-order station does once the order is spoken.
  first->moveToTakeOrder();
  g.hud->startTransition("order");
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "order"; }, 20));
  EXPECT_EQ(g.trainingStep, 4);  // the fade back to the order station finished step 3
  first->moveToLeaveLine();
  ASSERT_TRUE(stepUntil([&] { return !g.hud->duringTransition; }, 20));
  h.step(5);
  shot("floor_hud_training_step4");
  press("build_btn");
  ASSERT_TRUE(stepUntil([&] { return g.buildScreen->isActive; }, 20));
  EXPECT_EQ(g.trainingStep, 5);
  EXPECT_TRUE(g.hud->clip->child("build_ring")->visible());
  ASSERT_TRUE(stepUntil([&] { return first->currentLine == "waitline" && !first->isWalking; }, 600));
  EXPECT_EQ(first->clip->x(), 141);  // walked out and back into the wait line meanwhile
  expectClean();
}

// A lobby furnished with one piece of every kind, on a later day with
// customers in both lines passing the time.
TEST_P(FloorRun, AFurnishedLobbyWithCustomersWaitingInBothLines) {
  GameModule& g = newCareer();
  UserData& u = *g.userData;
  u.currentDay = 4;
  u.lobbyWallpaper = 9;
  u.lobbyFlooring = 6;
  u.lobbyTrim = 0x6DBE6A;
  u.lobbyTop = 0xF7A1B5;
  u.lobbyPlacement = {{"poster_window", 0, 1},
                      {"poster_coconuts", 4, 1},
                      {"poster_surfshack", 7, 4},
                      {"poster_window3", 14, 1},
                      {"poster_window4", 9, 4},
                      {"furni_arcade_pellow", 0, 0},
                      {"furni_jukebox", 6, 0},
                      {"furni_bookshelf", 10, 0},
                      {"furni_gumball_mint", 4, 1},
                      {"furni_newspapers", 8, 1},
                      {"furni_phonograph", 12, 1},
                      {"furni_comicbooks", 3, 2},
                      {"furni_wurstbay_table_medium", 7, 2},
                      {"furni_surfboard", 13, 2},
                      {"furni_wurstbay_peanuts", 0, 2}};
  g.removeStartDayScreen();
  g.setupGame();
  g.removeStartDayPanel();
  g.startGame();
  ASSERT_TRUE(reachStation("order", 20));
  ASSERT_EQ(g.orderScreen->furniItems.size(), u.lobbyPlacement.size());
  CustomerManager& m = *g.customerManager;
  while (m.totalCustomers < static_cast<int>(m.customerLineup.size())) m.spawnCustomer();
  ASSERT_TRUE(stepUntil([&] { return !m.orderline.back()->isWalking; }, 400));
  for (int i = 0; i < 3; ++i) {
    m.orderline.front()->moveToTakeOrder();
    m.orderline.front()->moveToLeaveLine();
  }
  ASSERT_TRUE(stepUntil([&] { return m.leaveline.empty() && !m.waitline.back()->isWalking; }, 600));
  // Coming back to the order station poses everyone who stands.
  g.hud->startTransition("build");
  ASSERT_TRUE(stepUntil([&] { return !g.hud->duringTransition; }, 20));
  g.hud->startTransition("order");
  ASSERT_TRUE(stepUntil([&] { return !g.hud->duringTransition; }, 20));
  h.step(10);
  shot("floor_lobby_furnished");
  EXPECT_EQ(g.soundManager->track_jukebox->volume(), 1);
  EXPECT_EQ(g.soundManager->track_phonograph->volume(), 1);
  EXPECT_EQ(g.soundManager->track_boombox->volume(), 1);
  expectClean();
}

INSTANTIATE_TEST_SUITE_P(Screens, FloorRun, runSizes(), runSizeName);

}  // namespace
}  // namespace slush::test

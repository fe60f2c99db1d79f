// The right-ticket game from the show: the lineup, the ticket sets with
// their numbers, places and slides, presses that do not count, and scripted
// plays to five right picks, to a wrong pick in round 1 and to one in round
// 3, with the crediting checked. Pictures go to $SLUSH_SHOTS_DIR when set.
#include <set>

#include "data/UserData.h"
#include "minigames/minigame_fixture.h"
#include "rt/text.h"
#include "screens/minigames/MiniGameRuzevude.h"

namespace slush::test {
namespace {

class RuzevudeTest : public MiniGameTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  RuzevudeTest() : MiniGameTest(GetParam().first, GetParam().second) {
    MiniGameRuzevude::join(host->registry);
    user().totalTickets = 2;
  }
  rt::Value stored() { return rt::LocalStore::instance().open(user().slotEntryName(1))->data; }
  bool untilChoosing(MiniGameRuzevude& game) {
    return stepUntil([&] { return game.canClick; }, 200);
  }
  void pressTicket(MiniGameRuzevude& game, int i) { h.pressCentreOf(*game.tickets[static_cast<size_t>(i)]); }
  int wrongTicket(MiniGameRuzevude& game) { return game.whichTicketIsCorrect == 0 ? 1 : 0; }
};

TEST_P(RuzevudeTest, FiveRightPicksWinThePrize) {
  open("ruzevude");
  MiniGameRuzevude& game = play<MiniGameRuzevude>();
  ASSERT_EQ(game.customerLineup.size(), 5u);
  EXPECT_EQ(std::set<int>(game.customerLineup.begin(), game.customerLineup.end()).size(), 5u);
  EXPECT_EQ(game.whichDifficulty, 1);
  EXPECT_TRUE(game.tickets.empty());  // the first customer is still walking in
  for (int round = 1; round <= 5; ++round) {
    ASSERT_TRUE(stepUntil([&] { return game.ticketsEntering; }, 200)) << round;
    ASSERT_FALSE(game.tickets.empty());
    pressTicket(game, 0);  // still sliding in: refused
    EXPECT_EQ(game.roundsWon, round - 1);
    ASSERT_TRUE(untilChoosing(game));
    const auto shape = RuzevudeOrders::ticketShape(1, round);
    ASSERT_EQ(game.tickets.size(), static_cast<size_t>(shape.count));
    for (int i = 0; i < shape.count; ++i)
      EXPECT_DOUBLE_EQ(game.tickets[static_cast<size_t>(i)]->x(), RuzevudeOrders::ticketRestX(shape.count, i));
    EXPECT_EQ(game.tickets[0]->childAs<rt::TextField>("number_txt")->text(), "0" + std::to_string(round));
    if (round == 1) shot("ruzevude_choose");
    pressTicket(game, game.whichTicketIsCorrect);
    EXPECT_FALSE(game.canClick);
    pressTicket(game, wrongTicket(game));  // a second press: nothing
    EXPECT_EQ(game.roundsWon, round);
    EXPECT_EQ(game.clip->childAs<rt::MovieClip>("light" + std::to_string(round))->currentFrame(), 2);
    h.step(15);
    EXPECT_DOUBLE_EQ(game.tickets[static_cast<size_t>(game.whichTicketIsCorrect)]->x(), 320);
  }
  EXPECT_EQ(host->played("customer_happy.wav"), 1);
  EXPECT_EQ(host->played("getstar.wav"), 4);
  ASSERT_TRUE(reach("showprize", 120));
  h.step(12);
  shot("ruzevude_prize");
  EXPECT_TRUE(user().alreadyOwnsFurniture("poster_surfshack"));
  EXPECT_EQ(stored().get("tickets").asNumber(), 1);

  // Level 2: a wrong pick in round 1 wins nothing.
  MiniGameRuzevude& again = play<MiniGameRuzevude>();
  EXPECT_EQ(again.whichDifficulty, 2);
  ASSERT_TRUE(untilChoosing(again));
  pressTicket(again, wrongTicket(again));
  EXPECT_EQ(again.clip->childAs<rt::MovieClip>("light1")->currentFrame(), 3);
  EXPECT_EQ(host->played("customer_pissed.wav"), 1);
  h.step(10);
  shot("ruzevude_wrong");
  ASSERT_TRUE(reach("fadeout", 200));
  EXPECT_FALSE(show->wonPrizeSKU);
}

TEST_P(RuzevudeTest, AWrongPickInRoundThreePaysTwoRoundsOfTips) {
  open("ruzevude");
  MiniGameRuzevude& game = play<MiniGameRuzevude>();
  const double tips = user().totalTips;
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(untilChoosing(game));
    pressTicket(game, game.whichTicketIsCorrect);
    ASSERT_TRUE(stepUntil([&] { return game.whichRound == round + 1; }, 80));
  }
  ASSERT_TRUE(untilChoosing(game));
  EXPECT_EQ(game.tickets.size(), 3u);  // level 1, round 3
  pressTicket(game, wrongTicket(game));
  EXPECT_EQ(game.roundsWon, 2);
  ASSERT_TRUE(reach("showprize", 120));
  EXPECT_EQ(show->wonPrizeSKU, std::optional<std::string>("tips"));
  EXPECT_EQ(show->wonPrizeAmount, 75);
  EXPECT_EQ(user().totalTips, tips + 75);
}

INSTANTIATE_TEST_SUITE_P(Screens, RuzevudeTest, playSizes(), playSizeName);

}  // namespace
}  // namespace slush::test

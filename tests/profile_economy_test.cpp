// Money, points, ranks, the end of the day, purchases and prizes.
#include <cmath>
#include <limits>

#include "profile_fixture.h"

namespace slush::test {
namespace {

class EconomyTest : public ProfileTest {
 protected:
  EconomyTest() { user().createNewSlot(1, "Tester"); }

  int customer(const std::string& name) { return host->roster.getCustomerIndex(name); }
  // Reads the number from the slot in the store, not from the live profile, so a test can tell a
  // saved value from one that is still just in memory.
  double storedNumber(const char* key) { return stored(1).get(key).getNumber(); }
};

// Up to rank 12 the step to a rank is 150 times that rank, so the limit of rank 5 is 150 * (2 + 3
// + 4 + 5) = 2100, and 77 is the sum from 2 to 12. From rank 13 on the step stays at 1800, the
// size of rank 12's step.
TEST_F(EconomyTest, RankLimitsFollowTheStepTable) {
  struct Case {
    double rank, limit;
  } cases[] = {{0, 0},
               {1, 0},
               {2, 300},
               {3, 750},
               {4, 1350},
               {5, 2100},
               {12, 150 * 77},
               {13, 150 * 77 + 1800},
               {20, 150 * 77 + 8 * 1800}};
  for (const Case& c : cases) EXPECT_EQ(user().getRankLimit(c.rank), c.limit) << "rank " << c.rank;
}

TEST_F(EconomyTest, RankTitlesClampAtBothEnds) {
  EXPECT_EQ(user().getRankTitle(1), "Newbie");
  EXPECT_EQ(user().getRankTitle(12), "Butterscotch Pro");
  EXPECT_EQ(user().getRankTitle(61), "Slushmont Master");
  // Ranks past the last title, negative ranks and NaN have to be brought into range before they
  // index the list. Converting a double to an integer type that cannot hold it is undefined in
  // C++.
  for (double rank : {62.0, 69.0, 70.0, 1e12}) EXPECT_EQ(user().getRankTitle(rank), "Better Than Gaffo!");
  for (double rank : {0.0, -3.0, std::nan("")}) EXPECT_EQ(user().getRankTitle(rank), "Newbie");
  user().myRank = 7;
  EXPECT_EQ(user().getRankTitle(), "Vazized Pro");
  EXPECT_EQ(user().rankTitles.size(), 63u);
}

TEST_F(EconomyTest, WagesAndPaydays) {
  // Amounts are in cents. The wage grows by 500 per rank from 10000, so rank 7 earns 10000 + 6 *
  // 500 = 13000.
  EXPECT_EQ(user().getWeeklyWage(), 10000);
  user().myRank = 7;
  EXPECT_EQ(user().getWeeklyWage(), 13000);
  EXPECT_EQ(user().getWeeklyWageText(), "$130.00");

  user().myRank = 3;
  // Payday falls on days divisible by 7: day 10 is 3 days past the last one, which leaves 4. One
  // day left takes the singular "Day". The flag adds the wage on payday itself and changes nothing
  // on day 13.
  struct Case {
    double day;
    bool withAmount;
    const char* text;
  } cases[] = {{6, false, "Payday in 1 Day!"},   {7, false, "Payday Today!"},   {8, false, "Payday in 6 Days!"},
               {10, false, "Payday in 4 Days!"}, {14, true, "Payday! $110.00"}, {13, true, "Payday in 1 Day!"}};
  for (const Case& c : cases) {
    user().currentDay = c.day;
    EXPECT_EQ(user().getPaydayMessage(c.withAmount), c.text) << "day " << c.day;
    EXPECT_EQ(user().isPayday(), std::fmod(c.day, 7) == 0);
  }
}

TEST_F(EconomyTest, MoneyTextsAndMeterAwards) {
  EXPECT_EQ(UserData::moneyText(500000), "$5,000.00");
  EXPECT_EQ(UserData::moneyText(5), "$0.05");
  EXPECT_EQ(UserData::moneyText(123456789), "$1,234,567.89");
  EXPECT_EQ(UserData::moneyText(std::nan("")), "$0.00");
  EXPECT_FALSE(UserData::moneyText(1e300).empty());
  EXPECT_EQ(user().getMeterAward("awesome"), 100);
  EXPECT_EQ(user().getMeterAward("great"), 50);
  EXPECT_EQ(user().getMeterAward("good"), 25);
  EXPECT_EQ(user().getMeterAward("superb"), 0);
  EXPECT_EQ(user().getMeterAwardText("great"), "$0.50");
  EXPECT_EQ(user().getMeterAwardText("superb"), "$0.00");
  // Today's tips stay apart from the total until the day ends. Passing true adds them for display:
  // 2500 + 75 = 2575, shown as $25.75.
  user().totalTips = 2500;
  user().todayTips = 75;
  EXPECT_EQ(user().getTipsTotalText(), "$25.00");
  EXPECT_EQ(user().getTipsTotalText(true), "$25.75");
  EXPECT_EQ(user().getTipsTodayText(), "$0.75");
}

TEST_F(EconomyTest, DailyScoreTakesToppingSecondAndAveragesFloor) {
  user().addToDailyScore(80, 60, 70, 90, 150, 275);
  EXPECT_EQ(user().todayWaitScore, 80);
  EXPECT_EQ(user().todayToppingScore, 60);
  EXPECT_EQ(user().todayMixScore, 70);
  EXPECT_EQ(user().todayBuildScore, 90);
  EXPECT_EQ(user().todayScore, 150);
  EXPECT_EQ(user().todayTips, 275);
  EXPECT_EQ(user().todayTickets, 0);

  // No customer yet: every average is 0, never NaN.
  EXPECT_EQ(user().getTodayWaitingAverage(), 0);
  EXPECT_EQ(user().getTodayTotalAverage(), 0);
  EXPECT_EQ(user().getCurrentPercentQuality(0), 0);

  user().addToDailyScore(75, 61, 71, 91, 100, 0, 2);
  // addToDailyScore does not count customers, so the test sets the divisor itself. The total
  // average is built from the floored parts, (77 + 60 + 70 + 90) / 4 = 74.25, while
  // getCurrentPercentQuality is expected to match the unrounded averages.
  user().todayCustomers = 2;
  EXPECT_EQ(user().getTodayWaitingAverage(), 77);     // 155 / 2
  EXPECT_EQ(user().getTodayToppingAverage(), 60);     // 121 / 2
  EXPECT_EQ(user().getTodayMixAverage(), 70);         // 141 / 2
  EXPECT_EQ(user().getTodayBuildAverage(), 90);       // 181 / 2
  EXPECT_EQ(user().getTodayTotalAverage(), 74);       // 297 / 4, floored
  EXPECT_EQ(user().getCurrentPercentQuality(2), 74);  // (77.5 + 60.5 + 70.5 + 90.5) / 4 = 74.75
  EXPECT_EQ(user().todayTickets, 2);
  user().earnExtraDailyTicket();
  EXPECT_EQ(user().getTicketsTotal(true), 3);
}

TEST_F(EconomyTest, TicketsNeverGoBelowZero) {
  user().totalTickets = 2;
  user().useTicket(5);
  EXPECT_EQ(user().totalTickets, 0);
  // Even a negative count for today must not pull the shown total below 0: 0 - 4 is reported as 0.
  user().todayTickets = -4;
  EXPECT_EQ(user().getTicketsTotal(true), 0);
}

TEST_F(EconomyTest, OneRankUpPerDayHoweverManyLimitsArePassed) {
  user().currentDay = 30;
  user().myRank = 11;
  user().lastRankLimit = user().getRankLimit(11);
  // The total is 11550 + 1800 + 10 = 13360, past the limits of ranks 12 and 13 but short of rank
  // 14's 15150. So the first save gives 12, the second 13, and the third stays at 13.
  user().totalScore = user().getRankLimit(13) + 10;
  EXPECT_LT(user().getPointsUntilNextRank(), 0);
  EXPECT_EQ(user().saveScores(), 12);
  EXPECT_EQ(user().lastRankLimit, user().getRankLimit(12));
  EXPECT_TRUE(user().hasTopping("mints"));  // the rank-12 ingredient
  EXPECT_TRUE(user().customersUnlocked[static_cast<size_t>(customer("Zaduzire"))] == 1);
  // Granted without reveal: the unlock card still has to show them.
  EXPECT_FALSE(user().hasTopping("mints", true));
  EXPECT_EQ(user().getCustomerFirstDay(customer("Zaduzire")), 0);

  EXPECT_EQ(user().saveScores(), 13);  // no points today, the total still covers rank 13
  EXPECT_EQ(user().saveScores(), 13);
  EXPECT_EQ(user().currentDay, 33);
  EXPECT_EQ(storedNumber("rank"), 13);
  EXPECT_EQ(storedNumber("day"), 33);
}

TEST_F(EconomyTest, EndOfDayAddsTheDayAndSaves) {
  double tips = user().totalTips;
  user().addToDailyScore(90, 90, 90, 90, 120, 350, 1);
  host->calls.clear();
  user().saveScores();
  EXPECT_EQ(user().totalScore, 120);
  EXPECT_EQ(user().totalTips, tips + 350);
  EXPECT_EQ(user().totalMoneyEarned, 350);
  EXPECT_EQ(user().totalTickets, 1);
  EXPECT_EQ(user().totalTicketsEarned, 1);
  EXPECT_EQ(user().todayScore, 0);
  EXPECT_EQ(user().todayTips, 0);
  EXPECT_EQ(storedNumber("tips"), tips + 350);
  EXPECT_TRUE(host->called("submitStats"));
}

TEST_F(EconomyTest, RankUpAtTheEndOfDayOneGrantsRankOnesRowsToo) {
  user().totalScore = 300;  // exactly the rank-2 limit
  EXPECT_EQ(user().saveScores(), 2);
  // Reaching the limit exactly is enough for the rank-up. The cake and Dwight are also what day
  // one gives without a rank-up, so the new rank must add to that grant and not replace it.
  EXPECT_TRUE(user().hasTopping("berrysyrup"));
  EXPECT_TRUE(user().hasTopping("birthdaycake"));
  EXPECT_EQ(user().customersUnlocked[static_cast<size_t>(customer("Dwight"))], 1);
}

TEST_F(EconomyTest, ARankUpKeepsTheVisitsOfCustomersGrantedBefore) {
  user().saveScores();  // day one: rank 1's rows
  const size_t dwight = static_cast<size_t>(customer("Dwight"));
  // These stand for visits collected since day one's grant unlocked Dwight. A rank-up that set him
  // up afresh would wipe them.
  user().customerVisits[dwight] = 4;
  user().customerFirstVisit[dwight] = 2;
  user().totalScore = 300;
  EXPECT_EQ(user().saveScores(), 2);
  EXPECT_EQ(user().customerVisits[dwight], 4);
  EXPECT_EQ(user().customerFirstVisit[dwight], 2);
}

TEST_F(EconomyTest, DayOneWithoutRankUpGrantsRankOne) {
  user().saveScores();
  EXPECT_TRUE(user().hasTopping("birthdaycake"));
  EXPECT_EQ(user().customersUnlocked[static_cast<size_t>(customer("Dwight"))], 1);
  EXPECT_EQ(user().currentDay, 2);
}

TEST_F(EconomyTest, LaterDaysUnlockOneFillerAtATimeInTableOrder) {
  // Starting on day 2 skips the day-one grant, and with no points there is no rank-up either, so
  // what the saves below unlock is the fillers, one per day end.
  user().currentDay = 2;
  std::vector<std::string> fillers = {"Odette", "Anselm", "Ridudivi", "Dizer", "Minori", "Lorenzo"};
  for (const std::string& name : fillers) EXPECT_EQ(user().customersUnlocked[static_cast<size_t>(customer(name))], 0);
  for (size_t day = 0; day < fillers.size(); ++day) {
    user().saveScores();
    for (size_t f = 0; f < fillers.size(); ++f)
      EXPECT_EQ(user().customersUnlocked[static_cast<size_t>(customer(fillers[f]))], f <= day ? 1 : 0)
          << fillers[f] << " after day end " << day;
  }
  // All six fillers are unlocked by now, so one more day end must change nothing.
  std::vector<double> before = user().customersUnlocked;
  user().saveScores();
  EXPECT_EQ(user().customersUnlocked, before);
}

TEST_F(EconomyTest, PointPercentageStaysWithinTheRank) {
  EXPECT_EQ(user().getCurrentPointPercentage(), 0);
  // Rank 1 starts at 0 and rank 2 at 300, so today's 150 points are half way. With a total of 1000
  // the share is capped at 1, while the points left may go negative: 300 - 1000 = -700, and 150
  // lower with today's points counted.
  user().todayScore = 150;
  EXPECT_DOUBLE_EQ(user().getCurrentPointPercentage(), 0.5);
  user().totalScore = 1000;
  EXPECT_EQ(user().getCurrentPointPercentage(), 1);
  EXPECT_EQ(user().getPointsUntilNextRank(), -700);
  EXPECT_EQ(user().getPointsUntilNextRank(true), -850);
}

TEST_F(EconomyTest, ClothingWithExactlyThePriceLeavesNothing) {
  const ClothingItem* item = nullptr;
  // Takes the first priced item the profile does not own from the real catalogue, so the test is
  // not tied to one tag. A free or owned item could not show the price check.
  for (const ClothingItem& row : host->wardrobe.clothing)
    if (row.price > 0 && !user().alreadyOwnsClothing(row.tag)) {
      item = &row;
      break;
    }
  ASSERT_NE(item, nullptr);
  user().hasNewClothingTypes.clear();
  user().totalTips = item->price - 1;
  EXPECT_FALSE(user().purchaseClothing(item->tag));
  EXPECT_FALSE(user().alreadyOwnsClothing(item->tag));

  user().totalTips = item->price;
  EXPECT_TRUE(user().purchaseClothing(item->tag));
  EXPECT_EQ(user().totalTips, 0);
  EXPECT_TRUE(user().alreadyOwnsClothing(item->tag));
  EXPECT_TRUE(user().hasNewClothing);
  EXPECT_TRUE(user().hasNewClothingFlag(item->type));
  EXPECT_EQ(badges().getBadgeTally(9), 1);  // "Updated Wardrobe"
  EXPECT_TRUE(host->called("metric:Purchased " + item->title + "|Clothing Purchases"));
  EXPECT_EQ(storedNumber("tips"), 0);
}

TEST_F(EconomyTest, FurnitureAndUpgradePurchases) {
  user().totalTips = 1000000;
  EXPECT_TRUE(user().purchaseFurniture("wall2"));
  EXPECT_TRUE(user().purchaseFurniture("poster_window"));
  EXPECT_TRUE(user().purchaseFurniture("poster_window", true));
  ASSERT_NE(user().findFurniRow("poster_window"), nullptr);
  EXPECT_EQ(*user().findFurniRow("poster_window"), (FurniRow{"poster_window", 2, 0, 1, 0}));
  EXPECT_EQ(badges().getBadgeTally(10), 1);  // wallpaper and flooring count as "wallfloor"
  EXPECT_EQ(badges().getBadgeTally(6), 2);   // posters
  EXPECT_EQ(badges().getBadgeTally(5), 3);   // any purchase
  EXPECT_TRUE(user().hasNewFurni);

  // purchaseBonus feeds two rows: row 8 for the upgrade and row 5 for any purchase, which goes
  // from 3 to 4. The unknown names further down are refused with false.
  EXPECT_TRUE(user().purchaseBonus("booster2"));
  EXPECT_TRUE(user().hasBonus("booster2"));
  EXPECT_EQ(user().bonusUpgrades.size(), 11u);
  EXPECT_EQ(badges().getBadgeTally(8), 1);  // mixer upgrades
  EXPECT_EQ(badges().getBadgeTally(5), 4);
  EXPECT_FALSE(user().purchaseBonus("nosuchupgrade"));
  EXPECT_FALSE(user().purchaseFurniture("nosuchfurniture"));

  // What the shop bought is on disk at once.
  restart();
  user().loadData(1);
  EXPECT_TRUE(user().hasBonus("booster2"));
  EXPECT_EQ(user().getFurniAmount("poster_window"), 2);
}

TEST_F(EconomyTest, MiniGamePlaysAndPrizes) {
  const double tips = user().totalTips;
  // Games are numbered 0 to 6. A number outside that range must be ignored and leave the seven
  // counters untouched.
  user().recordMinigamePlayed(-1);
  user().recordMinigamePlayed(9);
  EXPECT_EQ(user().minigamesPlayed, std::vector<double>(7, 0));
  for (int game = 0; game < 7; ++game) user().recordMinigamePlayed(game);
  EXPECT_TRUE(user().hasBadge(37));  // played all seven

  user().earnMinigameTips(500);
  user().earnMinigameTickets(2);
  EXPECT_EQ(storedNumber("tips"), tips + 500 + 2500);  // badge 37 pays 2500
  EXPECT_EQ(storedNumber("tickets"), 2);
  // Tips and tickets won in a game do not count as prizes.
  EXPECT_EQ(user().minigamePrizes, std::vector<double>(7, 0));

  user().earnMinigameFurniture("poster_window", UserData::MINIGAME_PUTT);
  EXPECT_EQ(user().getFurniAmount("poster_window"), 1);
  EXPECT_EQ(user().minigamePrizes[4], 1);
  EXPECT_TRUE(user().hasBadge(38));  // first prize
  EXPECT_TRUE(host->called("metric:Earned Large Window|Bonus Furni"));
  user().earnMinigameFurniture("nosuchfurniture", 2);
  EXPECT_EQ(user().minigamePrizes[2], 0);

  const ClothingItem& item = host->wardrobe.clothing.back();
  // No game is named here, so the list of prizes per game stays as it was. The prize still counts
  // for row 40, whose tally goes from 1 to 2.
  user().earnMinigameClothing(item.tag);
  EXPECT_TRUE(user().alreadyOwnsClothing(item.tag));
  EXPECT_EQ(user().minigamePrizes, (std::vector<double>{0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(badges().getBadgeTally(40), 2);
}

TEST_F(EconomyTest, EarningABadgePaysOnceAndGrowsTheList) {
  double tips = user().totalTips;
  user().earnBadge(5, "Spending Spree", 5000, 3);
  // Growing to 6 entries gives positions 0 to 5, with 0 to 4 unearned. Badge 99 lies past the end,
  // and hasBadge must answer false there rather than read it.
  EXPECT_EQ(user().medalsEarned.size(), 6u);
  EXPECT_TRUE(user().hasBadge(5));
  EXPECT_FALSE(user().hasBadge(4));
  EXPECT_FALSE(user().hasBadge(99));
  EXPECT_EQ(user().totalTips, tips + 5000);
  EXPECT_EQ(user().totalTickets, 3);
  EXPECT_EQ(user().getTotalBadgesEarned(), 1);
  EXPECT_TRUE(host->called("metric:Badge 5: Spending Spree|Badges"));
  // Earning does not save: the stored slot still has no badge.
  EXPECT_EQ(stored(1).get("medalsEarned").size(), 0u);
  // A huge or negative number has to be refused before the list grows; otherwise the first call
  // would ask for a billion entries.
  user().earnBadge(1000000000);
  user().earnBadge(-1);
  EXPECT_EQ(user().medalsEarned.size(), 6u);
}

}  // namespace
}  // namespace slush::test

// The badge record, the 100-row badge table and the progress hooks.
#include <map>
#include <set>

#include "data/CatalogReader.h"
#include "data/FoodData.h"
#include "profile_fixture.h"

namespace slush::test {
namespace {

// The cases run on one badge, so its tally carries over from step to step. The percentage is
// rounded down and capped at 100: 29 of 30 is 96.67 and gives 96, and 45 of 30 still gives 100.
TEST(ChallengeTest, ProgressAndTallies) {
  Challenge badge(Challenge::USETOPPING, rt::Value::object({{"targetAmount", 30}, {"topping", "nuts"}}));
  struct Case {
    double tally, percent;
  } cases[] = {{0, 0}, {29, 96}, {30, 100}, {45, 100}};
  for (const Case& c : cases) {
    badge.setTally(c.tally);
    EXPECT_EQ(badge.getProgressPercent(), c.percent) << c.tally;
  }
  EXPECT_TRUE(badge.addToTally());  // already past the target: true again
  // Called without an argument, clearTally leaves the count as it is; passing true is what sets it
  // back to 0.
  badge.clearTally();
  EXPECT_EQ(badge.tally, 46);
  badge.clearTally(true);
  EXPECT_EQ(badge.tally, 0);

  // With no settings the target is 0. The percentage then has to be 0 rather than the NaN that 0 /
  // 0 would give, yet a tally of 0 already meets the target, so setTally returns true.
  Challenge reward(Challenge::REWARDANY);
  EXPECT_EQ(reward.targetAmount, 0);
  EXPECT_EQ(reward.getProgressPercent(), 0);
  EXPECT_TRUE(reward.setTally(0));
}

TEST(ChallengeTest, SetUpDefaultsAndOwnCopies) {
  rt::Value names = rt::Value::array({"Rari", "Zuzeri"});
  Challenge serve(Challenge::SERVECUSTOMERS, rt::Value::object({{"targetAmount", 2}, {"customers", names}}));
  // The list grows after the badge was built. The badge must still hold two names, which shows
  // that it copied the list and does not share it with the caller.
  names.push("Vizev");
  EXPECT_EQ(serve.customers.items, (std::vector<std::string>{"Rari", "Zuzeri"}));

  Challenge all(Challenge::SERVECUSTOMERS, rt::Value::object({{"targetAmount", 80}}));
  EXPECT_TRUE(all.customers.isText("all"));
  Challenge buy(Challenge::PURCHASES, rt::Value::object({{"targetAmount", 5}}));
  EXPECT_TRUE(buy.upgrades.isText("any"));
  Challenge meter(Challenge::METER, rt::Value::object({{"targetAmount", 5}}));
  EXPECT_EQ(meter.machine, "any");
  EXPECT_EQ(meter.scoreType, "any");
  Challenge score(Challenge::SCORE, rt::Value::object({{"targetAmount", 5}}));
  EXPECT_EQ(score.customer, "any");
  Challenge season(Challenge::UNLOCKSEASON, rt::Value::object({{"targetAmount", 9}, {"tagName", "summer"}}));
  EXPECT_EQ(season.targetAmount, 1);
  Challenge wear(Challenge::SERVECLOTHING, rt::Value::object({{"targetAmount", 1}, {"clothing", "hat27"}}));
  EXPECT_EQ(wear.clothing, (std::vector<std::string>{"hat27"}));
  Challenge titled(Challenge::RANK, rt::Value::object({{"targetAmount", 2}, {"title", "T"}, {"rewardMoney", 100}}));
  EXPECT_EQ(titled.title, "T");
  EXPECT_EQ(titled.rewardMoney, 100);
  EXPECT_EQ(titled.tickets, 0);
  EXPECT_FALSE(titled.showTally);
}

TEST(BadgeTableTest, CountsTitlesAndNames) {
  const std::vector<Challenge>& table = ChallengeManager::badgeTable();
  ASSERT_EQ(table.size(), 100u);
  std::map<std::string, int> kinds;
  for (const Challenge& badge : table) ++kinds[badge.challengeType];
  // Comparing whole maps catches an unexpected kind as well as a missing one or a wrong count. The
  // counts add up to the 100 rows, so adding or retyping a row means changing this map too.
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"usetopping", 54},
                                               {"purchases", 5},
                                               {"seals", 5},
                                               {"meter", 5},
                                               {"score", 5},
                                               {"rank", 4},
                                               {"servecustomers", 4},
                                               {"unlocktopping", 4},
                                               {"ribbon", 2},
                                               {"servicequality", 2},
                                               {"payday", 2},
                                               {"prize", 2},
                                               {"multiprize", 2},
                                               {"unlockcustomer", 1},
                                               {"upgrades", 1},
                                               {"tagged", 1},
                                               {"minigame", 1}}));
  EXPECT_EQ(table[0].title, "Work up the Ranks");
  EXPECT_EQ(table[26].title, "Perfect!");
  EXPECT_EQ(table[99].title, "Pom Topper");
  EXPECT_EQ(table[46].topping, "medium");
  EXPECT_EQ(table[47].topping, "medium");
  EXPECT_EQ(table[46].targetAmount, 4);
  EXPECT_EQ(table[41].rewardMoney, 5000);
  EXPECT_EQ(table[4].tickets, 10);
  EXPECT_EQ(table[18].scoreType, "great|awesome");

  // Every customer and ingredient the table names exists.
  CustomerData roster;
  // These rows name customers either as one text or as a list, so both shapes are first turned
  // into a list. An index has to be above 0 to pass, the same test serve() uses for a known
  // customer.
  for (size_t i : {4u, 31u, 32u, 33u}) {
    const Challenge::TextOrList& names = table[i].customers;
    std::vector<std::string> list = names.isList ? names.items : std::vector<std::string>{names.text};
    for (const std::string& name : list) EXPECT_GT(roster.getCustomerIndex(name), 0) << "row " << i << ": " << name;
  }
  auto known = [](const std::string& id) {
    return FoodData::isSize(id) || FoodData::isMixable(id) || FoodData::isMixingSyrup(id) || FoodData::isSauce(id) ||
           FoodData::isCream(id) || FoodData::isShaker(id) || FoodData::isPlaceable(id);
  };
  std::set<std::string> used;
  for (size_t i = 42; i < 100; ++i) {
    const Challenge& badge = table[i];
    std::vector<std::string> ids = i < 46 ? badge.toppings.items : std::vector<std::string>{badge.topping};
    for (const std::string& id : ids) EXPECT_TRUE(known(id)) << "row " << i << ": " << id;
    // The set drops repeats: rows 46 to 99 are 54 rows, and medium stands in both 46 and 47, which
    // leaves 53 different ids.
    if (i >= 46) used.insert(badge.topping);
  }
  EXPECT_EQ(used.size(), 53u);  // every ingredient but the blends, medium twice
}

TEST(BadgeTableTest, BrokenRowsAreRefusedWithTheirPlace) {
  // Each table breaks one rule: an unknown type, a field that rank does not take, a number given
  // as text, a list holding a number instead of text, and an object where the outer array belongs.
  // The part is what the error message must contain to point at the place.
  struct Case {
    const char* json;
    const char* part;
  } cases[] = {
      {R"([{"type": "juggling", "targetAmount": 1, "title": "", "description": ""}])", "row 0"},
      {R"([{"type": "rank", "targetAmount": 1, "title": "", "description": "", "topping": "x"}])", "'topping'"},
      {R"([{"type": "rank", "targetAmount": "5", "title": "", "description": ""}])", "targetAmount"},
      {R"([{"type": "purchases", "targetAmount": 5, "title": "", "description": "", "upgrades": [1]}])", "upgrades"},
      {R"({"type": "rank"})", "array"},
  };
  for (const Case& c : cases) {
    try {
      ChallengeManager::parseBadgeTable(c.json, "test.json");
      ADD_FAILURE() << c.json;
    } catch (const CatalogReader::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
    }
  }
}

// The base class builds the host and its store first, so this constructor can already create a
// slot through user(). Both user() and badges() come from that one host, so what a hook earns
// shows up in the profile.
class HooksTest : public ProfileTest {
 protected:
  HooksTest() { user().createNewSlot(1, "Tester"); }

  double tally(int row) { return badges().getBadgeTally(row); }
  // The badges earned so far, in the order their metrics were sent.
  std::vector<int> earnedInOrder() {
    std::vector<int> out;
    // Log entries look like "metric:Badge 5: Spending Spree|Badges". The prefix is 13 characters
    // long, so the number starts at position 13, and stoi stops at the colon after it. Other calls
    // are skipped.
    for (const std::string& call : host->calls)
      if (call.rfind("metric:Badge ", 0) == 0) out.push_back(std::stoi(call.substr(13)));
    return out;
  }
  void serve(const std::string& name, std::vector<std::string> ids = {}, double w = 50, double b = 50, double m = 50,
             double t = 50) {
    int index = host->roster.getCustomerIndex(name);
    // A name outside the roster has no visit to count, but its order is still recorded below;
    // ServedOrdersCountScores relies on that.
    if (index > 0) user().recordCustomerVisit(index);
    badges().recordServeOrder(name, w, b, m, t, 100, ids);
  }
};

TEST_F(HooksTest, GettersOutsideTheTable) {
  EXPECT_EQ(badges().getNumberOfBadges(), 100);
  // The values lie just below the first row, just past the last (rows run from 0 to 99) and far
  // outside. The getters must answer with an empty text, 0 or false instead of reading beyond the
  // table.
  for (int i : {-1, 100, 5000}) {
    EXPECT_EQ(badges().getChallengeTitle(i), "");
    EXPECT_EQ(badges().getChallengeDescription(i), "");
    EXPECT_EQ(badges().getChallengeRewardAmount(i), 0);
    EXPECT_EQ(badges().getChallengeTicketAmount(i), 0);
    EXPECT_EQ(badges().getBadgeTallyString(i), "");
    EXPECT_EQ(badges().getBadgeTally(i), 0);
    EXPECT_FALSE(badges().shouldLockBadge(i));
  }
  EXPECT_EQ(badges().getChallengeTitle(), "");
  EXPECT_EQ(badges().getChallengeRewardAmount(16), 50000);
  EXPECT_EQ(badges().getChallengeTicketAmount(16), 5);
}

TEST_F(HooksTest, TallyTexts) {
  EXPECT_EQ(badges().getBadgeTallyString(50), "(0/30)");
  // Row 50 has a target of 30. The text appears while the tally is below that and is empty from 30
  // on, so 31 behaves like 30.
  badges().badges[50].setTally(29);
  EXPECT_EQ(badges().getBadgeTallyString(50), "(29/30)");
  badges().badges[50].setTally(30);
  EXPECT_EQ(badges().getBadgeTallyString(50), "");
  badges().badges[50].setTally(31);
  EXPECT_EQ(badges().getBadgeTallyString(50), "");
  for (int row = 0; row <= 4; ++row) EXPECT_EQ(badges().getBadgeTallyString(row), "") << row;
}

TEST_F(HooksTest, LockedBadgesFollowTheIngredients) {
  EXPECT_TRUE(badges().shouldLockBadge(48));   // large cups are not unlocked yet
  EXPECT_FALSE(badges().shouldLockBadge(47));  // medium is
  EXPECT_FALSE(badges().shouldLockBadge(0));
  // Nothing but the profile's unlock flag changes here, so the lock has to be worked out from the
  // profile at the time of the call. A lock stored earlier would still say true.
  user().toppingsUnlocked[static_cast<size_t>(user().getToppingIndex("large"))] = 1;
  EXPECT_FALSE(badges().shouldLockBadge(48));
}

TEST_F(HooksTest, RankEarnsEveryReachedRowOnce) {
  host->calls.clear();
  double tips = user().totalTips;
  badges().recordRank(20);
  EXPECT_EQ(earnedInOrder(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(user().totalTips, tips + 3000 + 5000 + 7000);
  EXPECT_EQ(user().totalTickets, 3);
  // Neither the repeated rank nor the rise to 25 may add a fourth entry, since a badge already
  // held must not be reported again. Row 0 is earned although its tally stays at 0.
  badges().recordRank(20);
  badges().recordRank(25);
  EXPECT_EQ(earnedInOrder().size(), 3u);
  EXPECT_EQ(tally(0), 0);
  // Earned, paid and waiting in memory: the stored slot has not changed.
  EXPECT_EQ(stored(1).get("medalsEarned").size(), 0u);
}

TEST_F(HooksTest, MeterAwards) {
  badges().recordMeterAward("icecream", "good");
  for (int row = 17; row <= 21; ++row) EXPECT_EQ(tally(row), row == 17 || row == 21 ? 1 : 0) << row;
  badges().recordMeterAward("syrup", "awesome");
  EXPECT_EQ(tally(17), 2);
  EXPECT_EQ(tally(20), 1);
  EXPECT_EQ(tally(21), 2);
  // Row 18 accepts "great|awesome", so the award alone would fit. It stays at 0, which shows that
  // the machine has to match as well.
  EXPECT_EQ(tally(18), 0);
  badges().recordMeterAward("mixable", "");
  EXPECT_EQ(tally(19), 0);
  EXPECT_EQ(tally(17), 3);
}

TEST_F(HooksTest, ServiceQuality) {
  struct Case {
    // The expected columns are running tallies, not changes per call. 92 moves row 29 alone, 95
    // moves both and 89 moves neither, so row 30 asks for a higher percentage than row 29.
    double percent, row29, row30;
  } cases[] = {{92, 1, 0}, {95, 2, 1}, {89, 2, 1}};
  for (const Case& c : cases) {
    badges().recordServiceQuality(c.percent);
    EXPECT_EQ(tally(29), c.row29) << c.percent;
    EXPECT_EQ(tally(30), c.row30) << c.percent;
  }
}

TEST_F(HooksTest, PrizesAcrossTheGames) {
  // Two rows read this list differently: row 39 counts the games with at least one prize, here 2,
  // while row 41 adds up the prizes, 3 + 1 = 4. Rows 38 and 40 go up by one for the call itself.
  user().minigamePrizes = {3, 0, 1, 0, 0, 0, 0};
  badges().recordEarningPrize();
  EXPECT_EQ(tally(39), 2);
  EXPECT_EQ(tally(41), 4);
  EXPECT_EQ(tally(38), 1);
  EXPECT_EQ(tally(40), 1);
  EXPECT_TRUE(user().hasBadge(38));
  user().minigamePrizes = {1, 1, 1, 1, 1, 1, 1};
  badges().recordEarningPrize();
  EXPECT_TRUE(user().hasBadge(39));
}

TEST_F(HooksTest, TaggedPurchasesAndUpgrades) {
  const std::vector<double> before = badges().getMedalProgressArray();
  badges().recordTagged("chilifeather", 3);
  badges().recordTagged("lobbypoints");
  EXPECT_EQ(badges().getMedalProgressArray(), before);
  badges().recordTagged("changeclothes");
  EXPECT_TRUE(user().hasBadge(11));

  badges().recordPurchase("poster");
  EXPECT_EQ(tally(5), 1);
  EXPECT_EQ(tally(6), 1);
  badges().recordPurchase("upgrade");
  EXPECT_EQ(tally(5), 2);
  EXPECT_EQ(tally(6), 1);
  // Recording the purchase of an upgrade does not touch row 8. That row moves through
  // recordUpgrade and depends on the name: booster2 counts, doorbell does not.
  EXPECT_EQ(tally(8), 0);
  badges().recordUpgrade("booster2");
  badges().recordUpgrade("doorbell");
  EXPECT_EQ(tally(8), 1);
  badges().recordPurchase();  // "furniture" matches no category of the table but "any"
  EXPECT_EQ(tally(5), 3);
  EXPECT_EQ(tally(7), 0);
}

TEST_F(HooksTest, SealsByLevelOrKind) {
  badges().recordCustomerSeal(1);
  EXPECT_EQ(tally(12), 1);
  EXPECT_EQ(tally(13), 1);
  badges().recordCustomerSeal(0, "gold");
  EXPECT_EQ(tally(15), 1);
  EXPECT_EQ(tally(16), 1);
  badges().recordCustomerSeal(7);
  EXPECT_EQ(tally(14), 0);
}

TEST_F(HooksTest, RibbonsPaydaysAndPlays) {
  for (int i = 0; i < 5; ++i) badges().recordRibbon();
  EXPECT_TRUE(user().hasBadge(27));
  EXPECT_TRUE(user().hasBadge(28));
  badges().recordPayDay();
  EXPECT_TRUE(user().hasBadge(35));
  EXPECT_FALSE(user().hasBadge(36));

  // Row 37 counts the games played at least once, not the plays: the three non-zero entries give
  // 3, although the plays add up to 7.
  user().minigamesPlayed = {4, 0, 1, 0, 0, 0, 2};
  badges().recordPlayingMinigame();
  EXPECT_EQ(tally(37), 3);
}

TEST_F(HooksTest, UnlockingCustomersAndIngredients) {
  badges().recordUnlockCustomer("Nobody At All");
  badges().recordUnlockCustomer("Rari");
  EXPECT_EQ(tally(4), 0);
  badges().recordUnlockCustomer("Gaffo Brimley");
  EXPECT_TRUE(user().hasBadge(4));

  badges().recordUnlockTopping();
  EXPECT_EQ(tally(42), 2);  // chocolate and vanilla syrup
  EXPECT_EQ(tally(43), 1);  // the medium cup
  // The hook takes no id and counts what the profile has unlocked from each row's list. Unlocking
  // all of row 42's list therefore lifts its tally from 2 to 12 in one call.
  for (const std::string& id : badges().badges[42].toppings.items)
    user().toppingsUnlocked[static_cast<size_t>(user().getToppingIndex(id))] = 1;
  badges().recordUnlockTopping();
  EXPECT_EQ(tally(42), 12);
  EXPECT_TRUE(user().hasBadge(42));
  EXPECT_FALSE(user().hasBadge(43));
}

TEST_F(HooksTest, ServedOrdersCountIngredientsOncePerOrder) {
  serve("Rari", {"medium", "cherries", "cherries", "cherries"});
  EXPECT_EQ(tally(46), 1);
  EXPECT_EQ(tally(47), 1);
  EXPECT_EQ(tally(50), 1);
  EXPECT_EQ(tally(48), 0);
  // The order above plus these three make 4 orders with medium. That meets row 46's target of 4;
  // row 47 counts the same ingredient but asks for more.
  for (int i = 0; i < 3; ++i) serve("Rari", {"medium"});
  EXPECT_TRUE(user().hasBadge(46));
  EXPECT_FALSE(user().hasBadge(47));
}

TEST_F(HooksTest, ServedOrdersCountScores) {
  // The fourth score is 99, so row 24 and the overall row 26 stay at 0, while rows 22, 23 and 25
  // move. The exact average is 99.75, so rounding to nearest would wrongly count as 100.
  serve("Rari", {}, 100, 100, 100, 99);  // overall floor(399 / 4) = 99
  EXPECT_EQ(tally(25), 1);
  EXPECT_EQ(tally(22), 1);
  EXPECT_EQ(tally(23), 1);
  EXPECT_EQ(tally(24), 0);
  EXPECT_EQ(tally(26), 0);
  serve("Someone Unknown", {}, 100, 100, 100, 100);
  EXPECT_EQ(tally(26), 1);
  EXPECT_EQ(tally(24), 1);
}

TEST_F(HooksTest, ServingTheWholeFamily) {
  serve("Rurur Ruduza");
  serve("Dadu Ruduza");
  serve("Zudir Ruduza");
  EXPECT_EQ(tally(31), 3);
  // A visit counted outside the family's own serving does not move the row.
  user().recordCustomerVisit(host->roster.getCustomerIndex("Little Vavided"));
  // Serving somebody outside the family gives the hook a chance to recount. The tally must stay at
  // 3 although Little Vavided now has a visit in the profile.
  serve("Rari");
  EXPECT_EQ(tally(31), 3);
  EXPECT_FALSE(user().hasBadge(31));
  serve("Little Vavided");
  EXPECT_EQ(tally(31), 4);
  EXPECT_TRUE(user().hasBadge(31));
  EXPECT_EQ(tally(33), 1);  // Rari is one of the closers
}

TEST_F(HooksTest, RestoringTalliesNeverEarns) {
  // The saved list has 60 entries for 100 rows, so row 70 has nothing to restore and its old 9
  // must be gone after the reset. Null, false and the text "7" are not taken as numbers and leave
  // a tally of 0.
  rt::Value saved = rt::Value::array();
  for (int i = 0; i < 60; ++i) saved.push(i == 50 ? rt::Value(30) : rt::Value(i % 5 == 0 ? 2 : 0));
  saved.atMut(1) = rt::Value::null();
  saved.atMut(2) = rt::Value(false);
  saved.atMut(3) = rt::Value("7");
  badges().badges[70].setTally(9);
  badges().resetAllTallies();
  badges().populateMedalProgress(saved);
  EXPECT_EQ(tally(5), 2);
  EXPECT_EQ(tally(1), 0);
  EXPECT_EQ(tally(2), 0);
  EXPECT_EQ(tally(3), 0);
  EXPECT_EQ(tally(50), 30);
  EXPECT_EQ(tally(70), 0);
  EXPECT_FALSE(user().hasBadge(50));
  serve("Rari", {"cherries"});  // the next cherry order earns it
  EXPECT_TRUE(user().hasBadge(50));
  EXPECT_EQ(tally(50), 31);
}

}  // namespace
}  // namespace slush::test

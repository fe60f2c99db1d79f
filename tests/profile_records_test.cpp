// Customer, ingredient, furniture and lobby records; teams and hints.
#include <algorithm>
#include <cmath>
#include <set>

#include "profile_fixture.h"
#include "rt/random.h"

namespace slush::test {
namespace {

class RecordsTest : public ProfileTest {
 protected:
  RecordsTest() { user().createNewSlot(1, "Tester"); }

  // Locks every regular, then unlocks the given ones.
  void onlyRegulars(const std::vector<int>& indexes) {
    // Regulars start at index 8. The loop leaves the entries below alone, among them the closers 1
    // to 7, so tests that use this control the regulars without touching the rest of the list.
    for (size_t i = 8; i < user().customersUnlocked.size(); ++i) user().customersUnlocked[i] = 0;
    for (int i : indexes) user().customersUnlocked[static_cast<size_t>(i)] = 1;
  }
};

// Pins the sizes and contents that the other tests build on. With true as its second argument,
// hasTopping asks for an ingredient that is both unlocked and revealed, so the set below shows
// that the starters need no reveal.
TEST_F(RecordsTest, NewSlotDefaults) {
  const UserData& u = user();
  EXPECT_EQ(u.customersUnlocked.size(), 81u);
  EXPECT_EQ(u.toppingIndexes.size(), 53u);
  EXPECT_EQ(u.toppingIndexes.front(), "small");
  EXPECT_EQ(u.toppingIndexes.back(), "cloudberry");
  EXPECT_EQ(std::count(u.customersUnlocked.begin(), u.customersUnlocked.end(), 1.0), 13);
  EXPECT_EQ(std::count(u.customerFirstVisit.begin(), u.customerFirstVisit.end(), 1.0), 13);
  std::set<std::string> unlocked;
  for (size_t i = 0; i < u.toppingIndexes.size(); ++i)
    if (u.hasTopping(u.toppingIndexes[i], true)) unlocked.insert(u.toppingIndexes[i]);
  EXPECT_EQ(unlocked, (std::set<std::string>{"medium", "pbcups", "strawberries", "blueberries", "chocosyrup",
                                             "vanillasyrup", "chocotop", "strawberrytop", "whippedcream", "nuts",
                                             "sprinkles", "cherries", "oreos"}));
  EXPECT_FALSE(u.hasTopping("smooth"));
  EXPECT_FALSE(u.hasTopping("none"));
  // The fields are tag, stock, placed, freshness and days placed. Both starter backdrops are in
  // use, so their stock is 0 and their placed count is 1.
  EXPECT_EQ(u.furniInventory, (std::vector<FurniRow>{{"wall1", 0, 1, 1, 0}, {"floor1", 0, 1, 1, 0}}));
}

// An ingredient waits for its reveal while it is unlocked but not yet remembered as revealed. The
// answer follows the order of the ingredient list, so "large" comes before "cookiedough"; "none"
// means nothing is waiting. Remembering an unknown name must leave the queue as it was.
TEST_F(RecordsTest, IngredientReveals) {
  EXPECT_EQ(user().getToppingToReveal(), "none");
  user().toppingsUnlocked[static_cast<size_t>(user().getToppingIndex("large"))] = 1;
  user().toppingsUnlocked[static_cast<size_t>(user().getToppingIndex("cookiedough"))] = 1;
  EXPECT_EQ(user().getAllToppingsToReveal(), (std::vector<std::string>{"large", "cookiedough"}));
  EXPECT_EQ(user().getToppingToReveal(), "large");
  EXPECT_TRUE(user().hasTopping("large"));
  EXPECT_FALSE(user().hasTopping("large", true));
  user().rememberRevealedTopping("large");
  user().rememberRevealedTopping("nonsense");
  EXPECT_TRUE(user().hasTopping("large", true));
  EXPECT_EQ(user().getToppingToReveal(), "cookiedough");
}

// Regulars without a gold seal, which is 3, are always in the pool; gold ones only fill the places
// left. Of the seven here, 10, 12 and 14 are fixed and two of the four gold ones join them to make
// 5. The fixed seed makes the forty draws repeatable.
TEST_F(RecordsTest, CustomerPoolTopsUpWithGoldRegularsAtRandom) {
  rt::seedRandom(7);
  onlyRegulars({10, 12, 14, 20, 21, 22, 23});
  for (int gold : {20, 21, 22, 23}) user().customerSeals[static_cast<size_t>(gold)] = 3;
  std::set<int> seen;
  for (int round = 0; round < 40; ++round) {
    std::vector<int> pool = user().getCustomerPool(5);
    ASSERT_EQ(pool.size(), 5u);
    EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
    for (int must : {10, 12, 14}) EXPECT_NE(std::find(pool.begin(), pool.end(), must), pool.end());
    seen.insert(pool.begin(), pool.end());
  }
  EXPECT_EQ(seen, (std::set<int>{10, 12, 14, 20, 21, 22, 23}));  // every gold one gets its turn

  // The size asked for is a target for topping up and not a limit: nine regulars without gold all
  // stay in. With only two unlocked, the pool is short and nobody is invented or repeated.
  onlyRegulars({8, 9, 10, 11, 12, 13, 14, 15, 16});
  EXPECT_EQ(user().getCustomerPool(5).size(), 9u);
  onlyRegulars({8, 9});
  EXPECT_EQ(user().getCustomerPool(5), (std::vector<int>{8, 9}));
}

// With the second argument true, served regulars come first. Only 9 has visits here, so the other
// three places go to regulars who were never served, and the pool still reaches 4.
TEST_F(RecordsTest, VisitedOnlyPoolFillsUpWithUnservedRegulars) {
  onlyRegulars({8, 9, 10, 11, 12});
  user().customerVisits[9] = 2;
  std::vector<int> pool = user().getCustomerPool(4, true);
  EXPECT_EQ(pool.size(), 4u);
  EXPECT_NE(std::find(pool.begin(), pool.end(), 9), pool.end());
}

// A first visit of 0 means never seen and beats any day, which gives 30 while both 30 and 40 are
// at 0. Once all have a day, the latest wins: 40 with day 9. When 9, 30 and 40 share day 5, the
// answer is 9. With no regular unlocked it is 0.
TEST_F(RecordsTest, NewestCustomerPrefersTheLowestNeverSeen) {
  onlyRegulars({8, 9, 30, 40});
  user().customerFirstVisit[8] = 3;
  user().customerFirstVisit[9] = 5;
  user().customerFirstVisit[30] = 0;
  user().customerFirstVisit[40] = 0;
  EXPECT_EQ(user().getNewestCustomer(), 30);
  user().customerFirstVisit[30] = 5;
  user().customerFirstVisit[40] = 9;
  EXPECT_EQ(user().getNewestCustomer(), 40);
  user().customerFirstVisit[40] = 5;
  EXPECT_EQ(user().getNewestCustomer(), 9);  // a tie goes to the lowest index
  onlyRegulars({});
  EXPECT_EQ(user().getNewestCustomer(), 0);
}

// The closer is (day - 1) mod 7 + 1, so day 8 starts again at customer 1, and day 14 gives 13 mod
// 7 + 1 = 7.
TEST_F(RecordsTest, ClosersRotateByDay) {
  struct Case {
    double day;
    int closer;
  } cases[] = {{1, 1}, {6, 6}, {7, 7}, {8, 1}, {14, 7}, {15, 1}};
  for (const Case& c : cases) {
    user().currentDay = c.day;
    EXPECT_EQ(user().getCloserCustomer(), c.closer) << "day " << c.day;
  }
}

// A ribbon earned on day 10 holds through day 13 and is gone on day 14. Earning it also earns
// badge 27, whatever happens to the ribbon later.
TEST_F(RecordsTest, RibbonLastsThreeDaysAfterItsDay) {
  EXPECT_FALSE(user().hasRibbon());
  user().currentDay = 10;
  user().earnBlueRibbon();
  EXPECT_TRUE(user().hasBadge(27));
  for (double day : {10.0, 11.0, 12.0, 13.0}) {
    user().currentDay = day;
    EXPECT_TRUE(user().hasRibbon()) << day;
  }
  user().currentDay = 14;
  EXPECT_FALSE(user().hasRibbon());
}

// The first-visit day keeps moving until a visit is recorded. It goes from 4 to 6 because the
// customer was not served on day 4, then stays at 6 on day 9, after recordCustomerVisit. Each call
// counts towards todayCustomers, even with an index outside the lists.
TEST_F(RecordsTest, FirstVisitFollowsAnUnservedCustomer) {
  const int index = 20;
  user().currentDay = 4;
  user().addToCustomersToday(index);
  EXPECT_EQ(user().customersUnlocked[index], 1);
  EXPECT_EQ(user().getCustomerFirstDay(index), 4);
  user().currentDay = 6;
  user().addToCustomersToday(index);
  EXPECT_EQ(user().getCustomerFirstDay(index), 6);
  user().recordCustomerVisit(index);
  user().currentDay = 9;
  user().addToCustomersToday(index);
  EXPECT_EQ(user().getCustomerFirstDay(index), 6);
  EXPECT_EQ(user().todayCustomers, 3);
  EXPECT_TRUE(user().alreadyEarnedCustomer(index));

  user().addToCustomersToday(500);  // counted, nothing else
  EXPECT_EQ(user().todayCustomers, 4);
  EXPECT_EQ(user().getCustomerStars(500), 0);
  EXPECT_EQ(user().getCustomerSeal(-2), 0);
}

TEST_F(RecordsTest, StarsAndAwards) {
  user().earnCustomerStar(12, 4);
  EXPECT_EQ(user().getCustomerStars(12), 4);
  user().earnCustomerSeal(12, 2);
  EXPECT_EQ(user().getCustomerSeal(12), 2);
  EXPECT_EQ(badges().getBadgeTally(14), 1);  // silver awards
  EXPECT_EQ(badges().getBadgeTally(12), 0);
}

// Placing moves one copy from stock to placed and fails without a row or without stock.
// getFurniAmount gives the stock alone, or stock plus placed when its second argument is true: 0
// and 2 once both copies are up.
TEST_F(RecordsTest, PlacingAndRemovingFurniture) {
  EXPECT_FALSE(user().placeFurniInLobby("poster_window", 0, 0));  // not owned
  user().furniInventory.push_back({"poster_window", 0, 0, 1, 0});
  EXPECT_FALSE(user().placeFurniInLobby("poster_window", 0, 0));  // none in stock
  EXPECT_TRUE(user().lobbyPlacement.empty());

  user().furniInventory.back().stock = 2;
  EXPECT_TRUE(user().placeFurniInLobby("poster_window", 0, 0));
  EXPECT_TRUE(user().placeFurniInLobby("poster_window", 5, 0));
  EXPECT_TRUE(user().isFurniInLobby("poster_window"));
  EXPECT_EQ(user().getFurniAmount("poster_window"), 0);
  EXPECT_EQ(user().getFurniAmount("poster_window", true), 2);
  EXPECT_TRUE(user().getFurniAvailable("poster").empty());

  // Removal looks for a row with exactly these coordinates. Neither (0, 0) nor (5, 0) matches (1,
  // 0), so the layout and the counts stay as they are.
  EXPECT_FALSE(user().removeFurniFromLobby("poster_window", 1, 0));  // nothing there
  EXPECT_TRUE(user().removeFurniFromLobby("poster_window", 5, 0));
  EXPECT_EQ(user().lobbyPlacement, (std::vector<LobbyRow>{{"poster_window", 0, 0}}));
  EXPECT_EQ(user().getFurniAvailable("poster"), (std::vector<std::string>{"poster_window"}));

  // A laid-out item without an inventory row still leaves the layout.
  user().lobbyPlacement.push_back({"poster_window2", 3, 3});
  EXPECT_FALSE(user().removeFurniFromLobby("poster_window2", 3, 3));
  EXPECT_FALSE(user().isFurniInLobby("poster_window2"));
}

// The order is that of the inventory read backwards. Asking for wallpaper or flooring includes the
// one in use, although its stock is 0. Asking with no type goes by stock alone, which leaves wall1
// and floor1 out.
TEST_F(RecordsTest, AvailableWallpapersIncludeTheOneUpNewestFirst) {
  user().furniInventory.push_back({"wall3", 1, 0, 1, 0});
  user().furniInventory.push_back({"poster_window", 1, 0, 1, 0});
  user().furniInventory.push_back({"wall7", 1, 0, 1, 0});
  EXPECT_EQ(user().getFurniAvailable("wallpaper"), (std::vector<std::string>{"wall7", "wall3", "wall1"}));
  EXPECT_EQ(user().getFurniAvailable("flooring"), (std::vector<std::string>{"floor1"}));
  EXPECT_EQ(user().getFurniAvailable(), (std::vector<std::string>{"wall7", "poster_window", "wall3"}));
}

TEST_F(RecordsTest, WallpaperSwaps) {
  user().furniInventory.push_back({"wall3", 1, 0, 1, 0});
  EXPECT_TRUE(user().placeWallpaperInLobby("wall3", 3));
  EXPECT_EQ(user().lobbyWallpaper, 3);
  // A swap keeps the number of copies: the old wallpaper's copy goes from placed to stock, while
  // the new one's goes from stock to placed.
  EXPECT_EQ(*user().findFurniRow("wall1"), (FurniRow{"wall1", 1, 0, 1, 0}));
  EXPECT_EQ(*user().findFurniRow("wall3"), (FurniRow{"wall3", 0, 1, 1, 0}));

  // The row of the wallpaper in use has gone: the swap repairs the rows.
  user().furniInventory.erase(user().furniInventory.begin() + 3);  // wall3
  EXPECT_TRUE(user().placeWallpaperInLobby("wall1", 1));
  EXPECT_EQ(user().lobbyWallpaper, 1);
  EXPECT_EQ(*user().findFurniRow("wall1"), (FurniRow{"wall1", 0, 1, 1, 0}));
  EXPECT_TRUE(trace.contains("repairing"));

  user().furniInventory.push_back({"floor4", 1, 0, 1, 0});
  EXPECT_TRUE(user().placeFlooringInLobby("floor4", 4));
  EXPECT_EQ(user().lobbyFlooring, 4);
  EXPECT_EQ(user().getFurniAvailable("flooring"), (std::vector<std::string>{"floor4", "floor1"}));
}

// The first two updates cost nothing, and from the third on each takes 0.02. After update n the
// freshness is 1 - 0.02 * (n - 2): 0.98 at 3, 0.02 at 51 and 0 at 52, where it stays. An update
// with no copy placed finds it at 1 again.
TEST_F(RecordsTest, FreshnessAgesWhilePlaced) {
  user().furniInventory.push_back({"poster_window", 1, 0, 1, 0});
  ASSERT_TRUE(user().placeFurniInLobby("poster_window", 0, 0));
  auto fresh = [&] { return user().getFurniItemFreshness("poster_window"); };
  user().updateFurniFreshness();
  user().updateFurniFreshness();
  EXPECT_EQ(fresh(), 1);
  user().updateFurniFreshness();
  EXPECT_DOUBLE_EQ(fresh(), 0.98);
  for (int end = 4; end <= 51; ++end) user().updateFurniFreshness();
  EXPECT_GT(fresh(), 0);
  user().updateFurniFreshness();  // the 52nd
  EXPECT_EQ(fresh(), 0);
  user().updateFurniFreshness();
  EXPECT_EQ(fresh(), 0);
  EXPECT_EQ(user().getFurniItemFreshness("wall1"), 0);  // the starter wallpaper aged as well

  ASSERT_TRUE(user().removeFurniFromLobby("poster_window", 0, 0));
  user().updateFurniFreshness();
  EXPECT_EQ(fresh(), 1);
  EXPECT_EQ(user().getFurniItemFreshness("nosuch"), 0);
}

TEST_F(RecordsTest, LobbyScore) {
  EXPECT_EQ(user().getLobbyMaxPoints(), 20);
  EXPECT_EQ(user().getLobbyMatchingPoints(), 15);
  EXPECT_EQ(user().getLobbyFreshness(), 1);
  EXPECT_DOUBLE_EQ(user().getLobbyPercent(), 0.91675);
  EXPECT_EQ(user().getLobbyItemsPerTheme(), (std::vector<double>{2}));

  user().furniInventory.push_back({"poster_window", 1, 0, 1, 0});
  ASSERT_TRUE(user().placeFurniInLobby("poster_window", 0, 0));
  EXPECT_EQ(user().getLobbyMaxPoints(), 50);
  EXPECT_EQ(user().getLobbyMatchingPoints(), 50);
  EXPECT_DOUBLE_EQ(user().getLobbyPercent(), 1.0);
  EXPECT_EQ(user().getLobbyMatchingInTheme("g"), 3);
  EXPECT_EQ(user().getBonusWaitOffset(), 3);

  // Freshness weighs in: half-stale lobby.
  for (FurniRow& row : user().furniInventory) row.freshness = 0.5;
  EXPECT_DOUBLE_EQ(user().getLobbyFreshness(), 0.5);
  EXPECT_DOUBLE_EQ(user().getLobbyPercent(), 0.667 + 0.333 * 0.5);

  // One item of another theme alone scores half, rounded up.
  const FurniData* other = nullptr;
  for (const FurniData& f : host->catalogue.furniItems)
    if (f.type == FurniData::TYPE_FURNI && f.theme != "g" && f.waitingOffset % 2 == 1) {
      other = &f;
      break;
    }
  ASSERT_NE(other, nullptr);
  user().furniInventory.push_back({other->tag, 1, 0, 1, 0});
  ASSERT_TRUE(user().placeFurniInLobby(other->tag, 0, 0));
  // The first three items still give 50 at half freshness, so staleness lowers the percentage and
  // not the matching points. An item of another theme with a waitingOffset of 3 would add 30 * 0.5
  // = 15, for 65 in all.
  EXPECT_EQ(user().getLobbyMatchingPoints(), 50 + std::ceil(other->waitingOffset * 10 * 0.5));
  EXPECT_EQ(user().getLobbyItemsPerTheme(), (std::vector<double>{3, 1}));
}

TEST_F(RecordsTest, ScoreFurnitureBonuses) {
  const FurniData* score = nullptr;
  for (const FurniData& f : host->catalogue.furniItems)
    if (f.isScoreItem()) {
      score = &f;
      break;
    }
  ASSERT_NE(score, nullptr);
  EXPECT_FALSE(user().hasBonusFurniture(score->scoreType, score->toppingType));
  // The row goes straight into the layout with no inventory row behind it, which shows that the
  // bonus depends on what is laid out. Both the score type and the ingredient have to match.
  user().lobbyPlacement.push_back({score->tag, 0, 0});
  EXPECT_TRUE(user().hasBonusFurniture(score->scoreType, score->toppingType));
  EXPECT_FALSE(user().hasBonusFurniture(score->scoreType, "nothing"));
}

// The home team changes every seven days and returns after twelve: day 8 gives 7 / 7 + 1 = 2, and
// day 85 is 84 / 7 = 12 weeks in, back at team 1. The away team can differ from day to day, but
// asking twice on one day must give the same one.
TEST_F(RecordsTest, TeamsOfTheDay) {
  struct Case {
    double day;
    int home, away;
  } cases[] = {{1, 1, 7}, {2, 1, 12}, {8, 2, 9}, {85, 1, 12}};
  for (const Case& c : cases) {
    user().currentDay = c.day;
    EXPECT_EQ(user().getHomeTeam(), c.home) << "day " << c.day;
    EXPECT_EQ(user().getAwayTeam(), c.away) << "day " << c.day;
  }
  for (double day = 1; day <= 400; ++day) {
    user().currentDay = day;
    int away = user().getAwayTeam();
    EXPECT_NE(away, user().getHomeTeam());
    EXPECT_EQ(away, user().getAwayTeam());
    EXPECT_GE(away, 1);
    EXPECT_LE(away, 12);
  }
  // Negative, zero, huge and NaN seeds must still give a number strictly between 0 and 1.
  for (double seed : {-5.0, 0.0, 2147483647.0, 1e18, std::nan("")}) {
    user().setRandomSeed(seed);
    double r = user().randomize();
    EXPECT_GT(r, 0) << seed;
    EXPECT_LT(r, 1) << seed;
  }
}

// The flag list grows only as far as the flag being set. "critic" is the third name, so it becomes
// 0, 0, 1; "minigame" is the last and fills all 13. An unknown name neither sets a flag nor
// lengthens the list.
TEST_F(RecordsTest, TrainingFlags) {
  EXPECT_EQ(user().trainingFlagNames.size(), 13u);
  EXPECT_FALSE(user().hasTrained("critic"));
  user().setTrained("critic");
  EXPECT_TRUE(user().hasTrained("critic"));
  EXPECT_EQ(user().trainingFlags, (std::vector<double>{0, 0, 1}));
  user().setTrained("juggling");
  EXPECT_FALSE(user().hasTrained("juggling"));
  EXPECT_EQ(user().trainingFlags.size(), 3u);
  user().setTrained("minigame");
  EXPECT_EQ(user().trainingFlags.size(), 13u);
}

}  // namespace
}  // namespace slush::test

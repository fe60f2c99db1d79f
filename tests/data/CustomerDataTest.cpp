/*
 * Checks the loaded roster and the tables that must agree with it. Customers sit at indexes 1 to
 * 80 behind a placeholder at 0, while the source rows and the list of included names start at 0,
 * hence the shifts by one. The first tests read stored data and names, the later ones cover the
 * shared worker slot, indexes outside the roster and the seeded random generator. Stored orders
 * are read here as they are, before ingredients are swapped for what the player has unlocked.
 */
#include "data/CustomerData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/FoodData.h"
#include "data/UnlockData.h"
#include "data/customers/CustomerRosterTable.h"
#include "support/RosterFixture.h"

namespace slush {
namespace {

using RosterTest = test::RosterFixture;

TEST_F(RosterTest, CountsAndFixedPoints) {
  EXPECT_EQ(roster.getCustomerTotal(), 80);
  // One more than the total, because the placeholder takes index 0.
  ASSERT_EQ(roster.customerDataFiles.size(), 81u);
  EXPECT_EQ(roster.customerDataFiles[0]->customerName, "Placeholder");
  EXPECT_TRUE(roster.customerDataFiles[0]->customerOrders.empty());
  EXPECT_EQ(roster.customerDataFiles[1]->customerName, "Rari");
  EXPECT_EQ(roster.customerDataFiles[12]->customerName, "VazuzavOrDirev");
  EXPECT_EQ(roster.getCustomerName(80), "Gaffo Brimley");
  EXPECT_EQ(roster.customersIncluded.front(), "CustomerRari");
  EXPECT_EQ(roster.customersIncluded.back(), "CustomerGaffoBrimley");

  std::set<int> closers, huge;
  std::map<int, std::set<int>> outfits;
  int defaultTitles = 0;
  for (int i = 1; i <= 80; ++i) {
    if (roster.isCloser(i)) closers.insert(i);
    if (roster.isHuge(i)) huge.insert(i);
    // Month 0 means no holiday outfit, so such customers are left out of the map.
    if (int m = roster.getCustomerHolidayOutfitMonth(i)) outfits[m].insert(i);
    // A table row without its own title must fall back to the base record's first game.
    if (!CustomerRosterTable::rows()[i - 1].hasOwn("title")) {
      ++defaultTitles;
      EXPECT_EQ(roster.getCustomerFirstGame(i), "Gaffo's Crustwell");
    }
    // Index 80 in the records is entry 79 in the list. A shift in either one would pair a customer
    // with a neighbour's clip.
    EXPECT_EQ(roster.customersIncluded[i - 1], "Customer" + roster.customerDataFiles[i]->customerClipName);
  }
  EXPECT_EQ(closers, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(huge, (std::set<int>{2, 24, 32, 38, 41, 48, 52, 56, 65, 69, 72, 75}));
  EXPECT_EQ(outfits, (std::map<int, std::set<int>>{
                         {3, {31}}, {4, {7}}, {5, {49}}, {9, {3}}, {10, {1, 5, 45, 48, 59, 67, 72, 77}}, {11, {51}}}));
  EXPECT_EQ(defaultTitles, 15);
  EXPECT_EQ(roster.getCustomerFavoriteHoliday(2), 13);   // closer
  EXPECT_EQ(roster.getCustomerFavoriteHoliday(14), 13);  // no holiday order
}

// Size, mixable, syrup and blend take four rows, each topping takes one, and so does each row of
// placeables. Customer 66 has a single topping and so needs two placeable rows to reach the
// minimum of 7.
TEST_F(RosterTest, EveryStoredOrderFitsATicket) {
  std::set<int> withoutPlaceables;
  for (int i = 1; i <= 80; ++i) {
    auto order = roster.getCustomerCompleteOrderData(i);
    ASSERT_NE(order, nullptr) << i;
    EXPECT_EQ(roster.customerDataFiles[i]->customerOrders.size(), 1u) << i;
    EXPECT_EQ(order->month, 0) << i;
    OrderArray rows = order->getOrderAsArray();
    EXPECT_GE(rows.size(), 7u) << i;
    EXPECT_LE(rows.size(), CustomerOrder::MAX_ROWS) << i;
    EXPECT_TRUE(FoodData::isSize(order->size)) << i;
    EXPECT_TRUE(FoodData::isMixable(order->mixable)) << i;
    EXPECT_TRUE(FoodData::isMixingSyrup(order->syrup)) << i;
    EXPECT_TRUE(FoodData::isBlend(order->blend)) << i;
    ASSERT_FALSE(order->toppings.empty()) << i;
    EXPECT_TRUE(FoodData::isCream(order->toppings[0])) << i;
    // Once a shaken topping has been seen, a sauce may no longer follow. Nuts after chocotop
    // passes, chocotop after nuts fails. The cream at index 0 is checked separately, so the loop
    // starts at 1.
    bool shakerSeen = false;
    for (size_t t = 1; t < order->toppings.size(); ++t) {
      const std::string& id = order->toppings[t];
      EXPECT_TRUE(FoodData::isSauce(id) || FoodData::isShaker(id)) << i << " " << id;
      EXPECT_FALSE(shakerSeen && FoodData::isSauce(id)) << "sauce after a shaken topping at " << i;
      shakerSeen = shakerSeen || FoodData::isShaker(id);
    }
    for (const OrderRowPtr& row : order->placeables) {
      ASSERT_EQ(row->size(), 3u) << i;
      // Single slots may be blank, but a row of three blanks would take up a ticket row and show
      // nothing.
      bool any = false;
      for (const std::string& slot : *row) {
        EXPECT_TRUE(slot.empty() || FoodData::isPlaceable(slot)) << i << " " << slot;
        any = any || !slot.empty();
      }
      EXPECT_TRUE(any) << i;
    }
    if (order->placeables.empty()) {
      withoutPlaceables.insert(i);
      // Topping rows hold one entry and placeable rows hold three, so a last row of size 1 proves
      // that no blank placeable row was appended.
      EXPECT_EQ(rows.back()->size(), 1u);  // the array ends after the toppings
    }
  }
  EXPECT_EQ(withoutPlaceables, (std::set<int>{38, 57}));
  EXPECT_EQ(roster.getCustomerCompleteOrderData(66)->toppings, (std::vector<std::string>{"whippedcream"}));
}

TEST_F(RosterTest, StoredOrdersFromTheTable) {
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(rowsOf(roster.getCustomerCompleteOrderData(2)->getOrderAsArray()), (Rows{{"large"},
                                                                                     {"strawberries"},
                                                                                     {"redvelvetsyrup"},
                                                                                     {"mediumblend"},
                                                                                     {"whippedcream"},
                                                                                     {"nuts"},
                                                                                     {"pomegranate"},
                                                                                     {"bananas", "bananas", "bananas"},
                                                                                     {"cookies", "cherries", ""}}));
  // The critic keeps the base record's default order.
  CustomerDataFile base;
  base.setupOrder();
  // Both sides are dereferenced, so the orders are compared by content and not by address.
  EXPECT_EQ(*roster.getCustomerCompleteOrderData(1), *base.getCustomerOrder());
  // Unused slots are kept as empty strings, which preserves the position of the piece that is
  // there.
  EXPECT_EQ(rowsOf(roster.getCustomerCompleteOrderData(79)->getOrderAsArray()).back(),
            (std::vector<std::string>{"swizzle", "", ""}));
}

TEST_F(RosterTest, NameLookupsByDisplayAndClipName) {
  for (int i = 1; i <= 80; ++i) {
    // This also rules out duplicates: if two customers shared a name, one of them would get the
    // other's index.
    EXPECT_EQ(roster.getCustomerIndex(roster.customerDataFiles[i]->customerName), i);
    EXPECT_EQ(roster.getCustomerIndex(roster.customerDataFiles[i]->customerClipName), i);
  }
  // The match is exact, including case, so "rari" finds nobody. The placeholder cannot be found
  // although its record exists, and the shared slot answers only to its combined name, not to
  // either worker's.
  const std::pair<const char*, int> cases[] = {
      {"Captain Riza", 3}, {"CaptainRiza", 3}, {"VazuzavOrDirev", 12}, {"Gaffo Brimley", 80},
      {"Placeholder", -1}, {"Roziz", -1},      {"Vazuzav", -1},        {"", -1},
      {"rari", -1},
  };
  for (auto [name, index] : cases) EXPECT_EQ(roster.getCustomerIndex(name), index) << name;
}

TEST_F(RosterTest, UnlockScheduleNamesTheRosterInIndexOrder) {
  // Both tables are part of the save format: the schedule's customer rows
  // follow the roster, and every ingredient but the blends has a row.
  const std::vector<UnlockData>& schedule = UnlockData::table();
  // Rows 0 to 52 come before the customers, and 53 + 80 makes 133. Customer 1 is therefore row 53
  // and customer 80 is row 132, the last.
  ASSERT_EQ(schedule.size(), 133u);
  for (int i = 1; i <= 80; ++i) {
    const UnlockData& row = schedule[static_cast<size_t>(52 + i)];
    EXPECT_EQ(row.tag, roster.customerDataFiles[i]->customerName) << i;
    EXPECT_EQ(roster.getCustomerIndex(row.tag), i);
  }
  for (auto* group : {&FoodData::sizes(), &FoodData::mixables(), &FoodData::syrups(), &FoodData::shakers(),
                      &FoodData::sauces(), &FoodData::creams(), &FoodData::placeables()})
    for (const std::string& id : *group)
      EXPECT_NE(std::find(profile.toppingIndexes.begin(), profile.toppingIndexes.end(), id),
                profile.toppingIndexes.end())
          << id;
  EXPECT_EQ(profile.toppingIndexes.size(), 53u);
}

TEST_F(RosterTest, SharedWorkerSlotFollowsTheWorkersGender) {
  // A lambda, so that the four answers are asked for again after each change of gender.
  auto answers = [&] {
    return std::vector<std::string>{roster.getCustomerName(12), roster.getCustomerClipName(12),
                                    roster.getCustomerFirstGame(12), roster.getCustomerColor(12)};
  };
  auto order = roster.getCustomerCompleteOrderData(12);
  EXPECT_EQ(answers(), (std::vector<std::string>{"Roziz", "Roziz", "Gaffo Brimley", "dustyblue"}));
  gender = "female";
  EXPECT_EQ(answers(), (std::vector<std::string>{"Vazuzav", "Vazuzav", "Gaffo's Pattyvale", "lime"}));
  // The two pointers are compared, so both workers must share one stored order and not merely
  // equal ones.
  EXPECT_EQ(roster.getCustomerCompleteOrderData(12), order);
  // With no gender set, the slot answers as it does for "female".
  gender.reset();  // no worker record yet
  EXPECT_EQ(roster.getCustomerClipName(12), "Vazuzav");
  // Other customers are not affected.
  EXPECT_EQ(roster.getCustomerName(3), "Captain Riza");
  EXPECT_EQ(roster.getCustomerClipName(3), "CaptainRiza");
}

TEST_F(RosterTest, IndexOutsideTheRosterIsLoggedAndAnswersNeutrally) {
  // Index 0 is rejected too: the placeholder is a record but not a customer. The log is cleared on
  // each round, so a message left by an earlier index cannot satisfy the check.
  for (int index : {0, 81, -1, 100000}) {
    trace.lines.clear();
    EXPECT_EQ(roster.getCustomerName(index), "Placeholder");
    EXPECT_EQ(roster.getCustomerClipName(index), "Placeholder");
    EXPECT_EQ(roster.getCustomerColor(index), "lime");
    EXPECT_FALSE(roster.isCloser(index));
    EXPECT_FALSE(roster.isHuge(index));
    EXPECT_TRUE(roster.getCustomerOrder(index).empty());
    EXPECT_FALSE(roster.getCustomerOrderData(index).has_value());
    EXPECT_EQ(roster.getCustomerCompleteOrderData(index), nullptr);
    EXPECT_EQ(roster.getCustomerToppingString(index), "");
    EXPECT_FALSE(roster.customersHaveTopping(index, "medium"));
    EXPECT_TRUE(trace.contains("no customer at index " + std::to_string(index))) << index;
  }
  trace.lines.clear();
  // A failed name lookup can be passed straight on, so -1 answers 0 here without a log line.
  EXPECT_EQ(roster.getCustomerHolidayOutfitMonth(-1), 0);  // a name lookup's -1: quiet
  EXPECT_TRUE(trace.lines.empty());
}

TEST_F(RosterTest, SeededRandomIsTheMinimalStandardGenerator) {
  constexpr double M = 2147483647.0;
  roster.setRandomSeed(1);
  // Setting a seed also throws away one draw: seed 1 becomes 1 * 16807. The first visible draw
  // then uses 16807 * 16807 = 282475249, which is still below the modulus.
  EXPECT_EQ(roster.randomSeed, 16807);
  EXPECT_DOUBLE_EQ(roster.randomize(), 282475249 / M + 0.000000000233);
  EXPECT_NEAR(282475249 / M + 0.000000000233, 0.1315377884, 1e-10);

  // Writing the field directly skips that discarded draw. From state 1, this generator is known to
  // reach 1043618065 after 10000 steps, which catches overflow or a wrong remainder.
  roster.randomSeed = 1;  // no discarded draw
  for (int i = 0; i < 10000; ++i) roster.randomize();
  EXPECT_EQ(roster.randomSeed, 1043618065);

  // Zero times the multiplier stays zero, so the state never moves and each draw returns just the
  // small offset.
  roster.setRandomSeed(0);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(roster.randomize(), 0.000000000233);

  // Seeds outside the state range are brought into it and never leave (0, 1).
  for (std::int64_t seed : {std::int64_t{-5}, std::int64_t{2147483647}, std::int64_t{1} << 62, INT64_MIN}) {
    // The seeds cover a negative value, the modulus itself, one far above it, and the lowest
    // 64-bit value, which has no positive counterpart and would overflow if negated.
    roster.setRandomSeed(seed);
    for (int i = 0; i < 5; ++i) {
      double r = roster.randomize();
      EXPECT_GT(r, 0.0) << seed;
      EXPECT_LT(r, 1.0) << seed;
    }
  }
  // Seeds are reduced by the modulus, so 2147483647 + 5 must behave exactly like 5.
  roster.setRandomSeed(2147483647 + std::int64_t{5});
  double wrapped = roster.randomize();
  roster.setRandomSeed(5);
  EXPECT_EQ(roster.randomize(), wrapped);

  // An unseeded draw must leave the state alone, or it would shift the sequence that seeded
  // callers rely on. Its range includes 0, unlike the seeded one.
  std::int64_t state = roster.randomSeed;
  double unseeded = roster.randomize(false);
  EXPECT_GE(unseeded, 0.0);
  EXPECT_LT(unseeded, 1.0);
  EXPECT_EQ(roster.randomSeed, state);
}

}  // namespace
}  // namespace slush

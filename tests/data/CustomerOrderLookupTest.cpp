// Order lookup: substitutes for locked ingredients, the food critic's
// generated order, the favourite-order line and the lineup helpers.
#include <gtest/gtest.h>

#include "data/CustomerData.h"
#include "data/FoodData.h"
#include "support/RosterFixture.h"

namespace slush {
namespace {

using OrderLookupTest = test::RosterFixture;
using Rows = std::vector<std::vector<std::string>>;

// The stored nine rows shrink to seven. Cup and syrup are replaced, pomegranate is dropped, and
// the row of three bananas disappears because nothing in it is left. Cookies are only blanked, so
// the cherries keep the middle slot.
TEST_F(OrderLookupTest, RivudoInANewSlot) {
  const Rows expected{{"medium"},       {"strawberries"}, {"vanillasyrup"},    {"mediumblend"},
                      {"whippedcream"}, {"nuts"},         {"", "cherries", ""}};
  EXPECT_EQ(rowsOf(roster.getCustomerOrder(2)), expected);
  // The stored order is left as it was.
  EXPECT_EQ(roster.getCustomerCompleteOrderData(2)->syrup, "redvelvetsyrup");
  // Serving must work on a copy; otherwise a later unlock could not bring back what was taken out.
  EXPECT_EQ(roster.getCustomerCompleteOrderData(2)->placeables.size(), 2u);

  profile.reachRank(2);  // the strawberry syrup
  // Red velvet is still locked at rank 2, but a closer substitute is now available and wins over
  // vanilla.
  EXPECT_EQ(roster.getCustomerOrderData(2)->syrup, "berrysyrup");
}

TEST_F(OrderLookupTest, SubstituteTables) {
  struct Case {
    int index;
    std::vector<std::string> unlocked;
    const char* mixable;
    const char* syrup;
  };
  // Each case gives a customer, extra unlocks, and the mixable and syrup to be served. A
  // substitute can itself depend on unlocks: peach becomes strawberries, or pineapple once that is
  // unlocked. An ingredient that is unlocked is served as stored, as the last case shows for both.
  const Case cases[] = {
      {52, {}, "strawberries", "vanillasyrup"},  // cotton puffs, blue moon
      {52, {"marshmallows"}, "marshmallows", "vanillasyrup"},
      {4, {}, "blueberries", "vanillasyrup"},   // kiwi, strawberry syrup
      {3, {}, "strawberries", "vanillasyrup"},  // peach
      {3, {"pineapple"}, "pineapple", "vanillasyrup"},
      {7, {}, "strawberries", "vanillasyrup"},  // pineapple, rainbow
      {7, {"bananasyrup"}, "strawberries", "bananasyrup"},
      {6, {}, "pbcups", "chocosyrup"},                    // brownie
      {5, {}, "strawberries", "chocosyrup"},              // marshmallows
      {2, {"berrysyrup"}, "strawberries", "berrysyrup"},  // red velvet
      {16, {}, "strawberries", "vanillasyrup"},           // purple burple
      {16, {"berrysyrup"}, "strawberries", "berrysyrup"},
      {18, {}, "strawberries", "vanillasyrup"},  // birthday cake, banana
      {12, {}, "strawberries", "chocosyrup"},    // neapolitan
      {26, {}, "strawberries", "vanillasyrup"},  // oreo bits, mint
      {26, {"oreobits", "mintsyrup"}, "oreobits", "mintsyrup"},
  };
  for (const Case& c : cases) {
    // A new profile for each case keeps one case's unlocks from changing the next one's
    // substitutes. It must be handed to the roster before the lookup.
    test::StandInProfile fresh;
    for (const std::string& id : c.unlocked) fresh.unlock(id);
    roster.setProfile(&fresh);
    std::optional<CustomerOrder> order = roster.getAvailableOrder(c.index);
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->mixable, c.mixable) << c.index;
    EXPECT_EQ(order->syrup, c.syrup) << c.index;
  }
}

TEST_F(OrderLookupTest, CupSizeAndCreamSubstitutes) {
  EXPECT_EQ(roster.getCustomerOrderData(6)->size, "medium");  // a stored small cup
  profile.reachRank(15);
  // Rank 15 is checked as well as 16, to pin the exact rank at which the small cup arrives.
  EXPECT_EQ(roster.getCustomerOrderData(6)->size, "medium");
  profile.reachRank(16);
  EXPECT_EQ(roster.getCustomerOrderData(6)->size, "small");

  // Zenkai: chococream, buttertop, chips, nuts.
  test::StandInProfile fresh;
  roster.setProfile(&fresh);
  // The cream is replaced, since an order needs one, but locked toppings are removed without a
  // substitute. The rest keep their order, so chips return in front of nuts.
  EXPECT_EQ(roster.getCustomerOrderData(23)->toppings, (std::vector<std::string>{"whippedcream", "nuts"}));
  fresh.unlock("chips");
  EXPECT_EQ(roster.getCustomerOrderData(23)->toppings, (std::vector<std::string>{"whippedcream", "chips", "nuts"}));
  fresh.unlock("chococream");
  EXPECT_EQ(roster.getCustomerOrderData(23)->toppings, (std::vector<std::string>{"chococream", "chips", "nuts"}));
}

// With the flag set, an ingredient must be revealed as well as unlocked. The same profile then
// gives two different syrups.
TEST_F(OrderLookupTest, RevealFlagCountsUnrevealedAsLocked) {
  profile.unlock("berrysyrup", /*reveal=*/false);
  EXPECT_EQ(roster.getAvailableOrder(2, false)->syrup, "berrysyrup");
  EXPECT_EQ(roster.getAvailableOrder(2, true)->syrup, "vanillasyrup");
}

// The generated order depends on the day and on what is unlocked. Asking again on the same day
// must give the same result, or the ticket and the later check of the sundae could disagree.
TEST_F(OrderLookupTest, FoodCriticOrderOfTheDay) {
  const Rows day8{{"medium"},       {"pbcups"},        {"vanillasyrup"}, {"mediumblend"},
                  {"whippedcream"}, {"strawberrytop"}, {"chocotop"},     {"", "oreos", ""}};
  profile.currentDay = 8;
  EXPECT_EQ(rowsOf(roster.getCustomerOrder(1)), day8);
  EXPECT_EQ(rowsOf(roster.getCustomerOrder(1)), day8);  // the same all day
  EXPECT_EQ(roster.getCustomerOrderData(1)->getOrderAsArray().size(), day8.size());
  // The log line joins every slot with commas, blank ones included, so the last row reads
  // ",oreos," after its separator.
  EXPECT_TRUE(
      trace.contains("Got Food Critic Order: medium,pbcups,vanillasyrup,mediumblend,whippedcream,"
                     "strawberrytop,chocotop,,oreos,"));

  profile.currentDay = 3;
  // The current day is 3 here, so getting day 8's order proves that the argument is used instead
  // of the day.
  EXPECT_EQ(rowsOf(roster.getFoodCriticOrder(8).getOrderAsArray()), day8);  // a seed replaces the day
  EXPECT_EQ(rowsOf(roster.getCustomerCompleteOrder(1)), rowsOf(roster.getFoodCriticOrder().getOrderAsArray()));

  const Rows seed0{{"medium"},       {"pbcups"},   {"chocosyrup"},      {"mediumblend"},
                   {"whippedcream"}, {"chocotop"}, {"", "cherries", ""}};
  // Zero counts as a real seed and does not mean that none was given.
  EXPECT_EQ(rowsOf(roster.getFoodCriticOrder(0).getOrderAsArray()), seed0);
}

TEST_F(OrderLookupTest, FoodCriticOrdersAreWellFormed) {
  // A high rank widens the choice, and 300 days run the generator through many different draws.
  profile.reachRank(99);
  for (int day = 1; day <= 300; ++day) {
    profile.currentDay = day;
    CustomerOrder order = roster.getFoodCriticOrder();
    size_t rows = order.getOrderAsArray().size();
    // Four base rows and one placeable row leave room for two to four toppings: the cream and one
    // to three others.
    EXPECT_GE(rows, 7u) << day;
    EXPECT_LE(rows, 9u) << day;
    EXPECT_EQ(order.month, 0);
    EXPECT_EQ(order.blend, "mediumblend");
    EXPECT_TRUE(FoodData::isCream(order.toppings[0])) << day;
    for (size_t t = 1; t < order.toppings.size(); ++t) {
      EXPECT_FALSE(FoodData::isCream(order.toppings[t])) << day;
      // Neighbouring toppings must differ. The first pair needs no check, because the lines above
      // already show that index 0 is a cream and index 1 is not.
      if (t > 1) {
        EXPECT_NE(order.toppings[t], order.toppings[t - 1]) << day;
      }
    }
    ASSERT_EQ(order.placeables.size(), 1u);
  }
}

TEST_F(OrderLookupTest, FoodCriticWithTooFewCandidatesStillAnswers) {
  // One sauce only: the critic can never pour a second, different one.
  profile.lockAll();
  // One candidate of each kind leaves nothing to choose, so the order is the same whatever the day
  // draws. Thirty days are tried because a day that wants more toppings must stop at one sauce
  // instead of searching on or repeating it.
  for (const char* id : {"medium", "pbcups", "chocosyrup", "whippedcream", "chocotop", "cherries"}) profile.unlock(id);
  for (int day = 1; day <= 30; ++day) {
    profile.currentDay = day;
    CustomerOrder order = roster.getFoodCriticOrder();
    EXPECT_EQ(order.toppings, (std::vector<std::string>{"whippedcream", "chocotop"})) << day;
  }
  // Nothing at all: logged, and the critic picks among every ingredient.
  profile.lockAll();
  trace.lines.clear();
  CustomerOrder order = roster.getFoodCriticOrder(5);
  // Even with nothing unlocked, the pick stays within its kind, so the size is still a real cup
  // size.
  EXPECT_TRUE(FoodData::isSize(order.size));
  EXPECT_TRUE(trace.contains("the critic has nothing to pick among"));
}

TEST_F(OrderLookupTest, FavouriteOrderLine) {
  // The line describes what would be served now, not what is stored, which is why it changes after
  // the two unlocks. The critic gets a fixed phrase, having no lasting favourite.
  EXPECT_EQ(roster.getCustomerToppingString(14), "Medium Vanilla Sundae with Blueberries");
  profile.unlock("small");
  profile.unlock("rainbowsyrup");
  EXPECT_EQ(roster.getCustomerToppingString(14), "Small Rainbow Sherbet Sundae with Blueberries");
  EXPECT_EQ(roster.getCustomerToppingString(1), "Different every time!");
  EXPECT_EQ(roster.getCustomerToppingString(2), "Medium Vanilla Sundae with Strawberries");
}

TEST_F(OrderLookupTest, LineupHelpersSearchTheServedOrder) {
  // Anjali: rows ["", "waffle", ""] and three cloudberries; Captain Riza
  // also orders a waffle wedge.
  EXPECT_FALSE(roster.customersHaveTopping(59, "waffle"));
  // The waffle is locked and so missing from the served orders; -1 means that nobody matches.
  EXPECT_EQ(roster.getCustomerWithTopping("waffle", {8, 3, 59}), -1);
  profile.unlock("waffle");
  EXPECT_TRUE(roster.customersHaveTopping(59, "waffle"));
  // One match in the lineup is enough: customer 8 has no waffle, but 59 does.
  EXPECT_TRUE(roster.customersHaveTopping(std::vector<int>{8, 59}, "waffle"));
  // Dynamic values are accepted as an array or as a single number. A string is not converted, so
  // "59" matches nobody.
  EXPECT_TRUE(roster.customersHaveTopping(rt::Value::array({8, 59}), "waffle"));
  EXPECT_TRUE(roster.customersHaveTopping(rt::Value(59), "waffle"));
  EXPECT_FALSE(roster.customersHaveTopping(rt::Value("59"), "waffle"));
  EXPECT_FALSE(roster.customersHaveTopping(std::vector<int>{}, "waffle"));
  // The first match in lineup order wins, not the lowest index; with the list turned round, 59 is
  // returned.
  EXPECT_EQ(roster.getCustomerWithTopping("waffle", {8, 3, 59}), 3);
  EXPECT_EQ(roster.getCustomerWithTopping("waffle", {59, 3}), 59);

  // A locked ingredient is never found, though the stored order names it.
  EXPECT_FALSE(roster.customersHaveTopping(2, "pomegranate"));
  // The critic is searched through the day's generated order.
  profile.currentDay = 8;
  EXPECT_TRUE(roster.customersHaveTopping(1, "oreos"));
  EXPECT_FALSE(roster.customersHaveTopping(1, "cherries"));

  // Month 0 matches the all-year orders that these customers have.
  EXPECT_TRUE(roster.customersHaveHolidayOrder(std::vector<int>{2, 3}, 0));
  EXPECT_FALSE(roster.customersHaveHolidayOrder(std::vector<int>{2, 3}, 10));
  EXPECT_FALSE(roster.customersHaveHolidayOrder(rt::Value("2"), 0));
  // The result keeps the order of the lineup, and 99, which is outside the roster, is passed over.
  EXPECT_EQ(roster.getCustomersWithHolidayOrder(0, {3, 99, 2}), (std::vector<int>{3, 2}));
  EXPECT_EQ(roster.getCustomerWithHolidayOrder(10, {3, 2}), -1);
}

}  // namespace
}  // namespace slush

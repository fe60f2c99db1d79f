/*
 * Pins the order and ranks of the unlock table and the queries that read it. Positions matter as
 * much as contents, because ingredient and customer indexes are derived from where a row stands.
 * The rank queries return pointers to rows, which tagsOf turns into tags for comparison. One test
 * adds a row of its own to try a window that the normal table does not contain.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/UnlockData.h"

namespace slush {
namespace {

// Keeps the order of the query result, so comparing with a list also checks that rows come in
// table order.
std::vector<std::string> tagsOf(const std::vector<const UnlockData*>& rows) {
  std::vector<std::string> tags;
  for (const auto* row : rows) tags.push_back(row->tag);
  return tags;
}

TEST(CatalogUnlocks, TableShapeFixesTheToppingIndexAndRosterOrder) {
  GameData data;
  const auto& rows = data.unlockArray;
  ASSERT_EQ(rows.size(), 133u);
  std::map<std::string, int> byType;
  for (size_t i = 0; i < rows.size(); ++i) {
    ++byType[rows[i].type];
    // Ingredients fill rows 0 to 52 without a gap. A new one inserted among them would shift the
    // index of those after it and every customer row too.
    EXPECT_EQ(rows[i].type == "topping", i < 53) << "row " << i;
    EXPECT_EQ(rows[i].maxRank, 2147483647) << rows[i].tag;
    // Customers and fillers carry no title of their own and show their tag.
    if (!rows[i].isIngredient()) {
      EXPECT_EQ(rows[i].title, rows[i].tag);
    }
    if (rows[i].tag.ends_with("syrup")) {
      EXPECT_TRUE(rows[i].title.ends_with(" Syrup")) << rows[i].tag;
    }
  }
  // The three types account for the whole table: 53 + 74 + 6 = 133.
  EXPECT_EQ(byType["topping"], 53);
  EXPECT_EQ(byType["customer"], 74);
  EXPECT_EQ(byType["filler"], 6);

  // Saved ingredient arrays and per-customer arrays are indexed by these positions.
  EXPECT_EQ(data.getToppingIndex("small"), 0);
  EXPECT_EQ(data.getToppingIndex("medium"), 1);
  EXPECT_EQ(data.getToppingIndex("chocosyrup"), 19);
  EXPECT_EQ(data.getToppingIndex("oreos"), 46);
  EXPECT_EQ(data.getToppingIndex("cloudberry"), 52);
  EXPECT_EQ(data.getToppingIndex("smooth"), -1);  // blends have no row
  EXPECT_EQ(data.getToppingIndex("none"), -1);
  EXPECT_EQ(data.getToppingIndex("Rari"), -1);     // customers are not ingredients
  // Customer index n is row 52 + n, so index 1 is row 53 and index 80 is row 132, the last one.
  // Filler rows take a place in this numbering, as index 14 shows.
  EXPECT_EQ(rows[52 + 1].tag, "Rari");             // customer index 1, the food critic
  EXPECT_EQ(rows[52 + 12].tag, "VazuzavOrDirev");  // the shared worker slot
  EXPECT_EQ(rows[52 + 14].tag, "Odette");
  EXPECT_EQ(rows[52 + 14].type, "filler");
  EXPECT_EQ(rows[52 + 20].tag, "Dwight");
  EXPECT_EQ(rows[52 + 80].tag, "Gaffo Brimley");
  EXPECT_EQ(rows[52 + 80].rank, 61);
  EXPECT_EQ(rows[3].title, "Nutty Butter Cups");
}

TEST(CatalogUnlocks, AnswersAtChosenRanks) {
  GameData data;
  auto rank0 = data.getUnlocksAtRank(0);
  // Fillers are left out of the plain query, so the 26 rows are 13 ingredients and 13 customers.
  ASSERT_EQ(rank0.size(), 26u);
  int toppings = 0;
  for (const auto* row : rank0) {
    EXPECT_NE(row->type, "filler");
    toppings += row->type == "topping";
  }
  EXPECT_EQ(toppings, 13);
  EXPECT_EQ(tagsOf(data.getUnlocksAtRank(16)), (std::vector<std::string>{"small", "Zizu"}));
  EXPECT_EQ(tagsOf(data.getUnlocksAtRank(41)), (std::vector<std::string>{"Varid"}));
  EXPECT_EQ(tagsOf(data.getUnlocksAtRank(1)), (std::vector<std::string>{"birthdaycake", "Dwight"}));
  for (int rank : {62, 63, 100, 2147483647, -1}) EXPECT_TRUE(data.getUnlocksAtRank(rank).empty()) << rank;
  // The queries hand out the table's own rows.
  EXPECT_EQ(data.getUnlocksAtRank(16)[0], &data.unlockArray[0]);
}

TEST(CatalogUnlocks, EachRankUnlocksOneIngredientAndOneCustomer) {
  GameData data;
  // Together with rank 0 this explains the totals: 13 + 40 ranks give the 53 ingredients, and 13 +
  // 61 give the 74 customers. From rank 41 on only a customer unlocks.
  for (int rank = 1; rank <= 61; ++rank) {
    int ingredients = 0, customers = 0;
    for (const auto* row : data.getUnlocksAtRank(rank)) {
      ingredients += row->type == "topping";
      customers += row->type == "customer";
    }
    EXPECT_EQ(ingredients, rank <= 40 ? 1 : 0) << "rank " << rank;
    EXPECT_EQ(customers, 1) << "rank " << rank;
  }
}

TEST(CatalogUnlocks, FillerRowsComeInTableOrderFromRankZero) {
  GameData data;
  const std::vector<std::string> fillers = {"Odette", "Anselm", "Ridudivi", "Dizer", "Minori", "Lorenzo"};
  // With true as the second argument the query returns only the fillers, the same six at any rank
  // from 0 up, however far past the last unlock.
  for (int rank : {0, 1, 30, 61, 500}) EXPECT_EQ(tagsOf(data.getUnlocksAtRank(rank, true)), fillers) << rank;
  EXPECT_TRUE(data.getUnlocksAtRank(-1, true).empty());
}

TEST(CatalogUnlocks, FillerToppingWindows) {
  GameData data;
  for (int rank : {-1, 0, 5, 40, 62})
    for (bool rankUp : {false, true}) EXPECT_TRUE(data.getFillerToppingsAtRank(rank, rankUp).empty());

  // The game's table has no window rows; a schedule that had one would
  // offer it inside its window, except on the rank-up onto its first rank.
  data.unlockArray.emplace_back(10, "toppingfiller", "mangosyrup", "Mango Syrup", 12);
  struct Case {
    int rank;
    bool rankUp, offered;
  } cases[] = {{9, false, false}, {10, false, true}, {10, true, false}, {11, true, true},
               {12, false, true}, {12, true, true},  {13, false, false}};
  for (const auto& c : cases)
    EXPECT_EQ(data.getFillerToppingsAtRank(c.rank, c.rankUp).size(), c.offered ? 1u : 0u)
        << "rank " << c.rank << " rankUp " << c.rankUp;
  // A window row counts towards the topping index after the 53 ingredients.
  EXPECT_EQ(data.getToppingIndex("mangosyrup"), 53);
}

// Leaving out the title copies the tag, and leaving out the last rank gives the default that never
// ends the unlock.
TEST(CatalogUnlocks, ConstructorDefaults) {
  UnlockData customer(3, "customer", "Diruzi");
  EXPECT_EQ(customer.title, "Diruzi");
  EXPECT_EQ(customer.maxRank, UnlockData::DEFAULT_MAX_RANK);
  UnlockData topping(2, "topping", "berrysyrup", "Strawberry Syrup", 7);
  EXPECT_EQ(topping.title, "Strawberry Syrup");
  EXPECT_EQ(topping.maxRank, 7);
}

}  // namespace
}  // namespace slush

// The row order of these tables is part of the save format: a save stores
// ingredients, customers, badges and clothes by their position. The golden
// lists in tests/golden/ were written from the game's content tables, not from
// our data files, so swapping two rows of a data file fails here. One row of
// each table is pinned column by column as well.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/ClothingData.h"
#include "data/GameData.h"
#include "data/customers/CustomerRosterTable.h"
#include "managers/ChallengeManager.h"

namespace slush {
namespace {

std::vector<std::string> golden(const std::string& name) {
  std::ifstream in(std::string(SLUSH_GOLDEN_DIR) + "/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Reports the first position where the two lists part, which names the row
// that moved.
void expectSameOrder(const std::vector<std::string>& ours, const std::vector<std::string>& design, const char* what) {
  ASSERT_FALSE(design.empty()) << "golden list missing: " << what;
  ASSERT_EQ(ours.size(), design.size()) << what;
  for (size_t i = 0; i < design.size(); ++i) ASSERT_EQ(ours[i], design[i]) << what << ": row " << i;
}

TEST(SaveFormatTables, ToppingIndexFollowsTheDesignOrder) {
  GameData data;
  std::vector<std::string> ids;
  for (const UnlockData& row : data.unlockArray)
    if (row.type == "topping") ids.push_back(row.tag);
  expectSameOrder(ids, golden("topping_ids.txt"), "topping index");
  const UnlockData& last = data.unlockArray[52];
  EXPECT_EQ(last.tag, "cloudberry");
  EXPECT_EQ(last.title, "Cloudberries");
  EXPECT_EQ(last.rank, 33);
  EXPECT_EQ(last.type, "topping");
}

TEST(SaveFormatTables, RosterFollowsTheDesignOrder) {
  const rt::ValueArray& rows = CustomerRosterTable::rows();
  std::vector<std::string> names;
  for (const rt::Value& row : rows) names.push_back(row.get("name").getString());
  expectSameOrder(names, golden("customer_names.txt"), "customer index");
  const rt::Value& dakota = rows[52];  // customer index 53
  EXPECT_EQ(dakota.get("class").getString(), "CustomerDakota");
  EXPECT_EQ(dakota.get("name").getString(), "Dakota");
  EXPECT_EQ(dakota.get("clip").getString(), "Dakota");
  EXPECT_EQ(dakota.get("color").getString(), "yelloworange");
  EXPECT_FALSE(dakota.get("closer").truthy());
  EXPECT_FALSE(dakota.get("huge").truthy());
  EXPECT_FALSE(dakota.get("outfit").truthy());
  EXPECT_EQ(dakota.get("title").getString(), "Gaffo's Slushmont");
}

TEST(SaveFormatTables, BadgeTableFollowsTheDesignOrder) {
  const std::vector<Challenge>& table = ChallengeManager::badgeTable();
  std::vector<std::string> titles;
  for (const Challenge& c : table) titles.push_back(c.title);
  expectSameOrder(titles, golden("badge_titles.txt"), "badge index");
  const Challenge& regular = table[1];
  EXPECT_EQ(regular.challengeType, Challenge::RANK);
  EXPECT_EQ(regular.targetAmount, 10);
  EXPECT_EQ(regular.description, "Reach Rank 10");
  EXPECT_EQ(regular.rewardMoney, 5000);
  EXPECT_EQ(regular.tickets, 1);
  EXPECT_FALSE(regular.showTally);
}

TEST(SaveFormatTables, ClothingTableFollowsTheDesignOrder) {
  const ClothingData data;
  std::vector<std::string> tags;
  for (const ClothingItem& item : data.clothing) tags.push_back(item.tag);
  expectSameOrder(tags, golden("clothing_tags.txt"), "clothing row");
  const ClothingItem& watch = data.clothing[398];
  EXPECT_EQ(watch.title, "Gold Wristwatch");
  EXPECT_EQ(watch.description, "Tell time in style.");
  EXPECT_EQ(watch.type, "accc");
  EXPECT_EQ(watch.price, 8000);
  EXPECT_EQ(watch.gender, ClothingItem::GENDER_ALL);
  EXPECT_EQ(watch.options, ClothingItem::OPTIONS_ONLYONEARM);
  EXPECT_FALSE(watch.inStore);
  EXPECT_FALSE(watch.addToDefaultInventory);
}

}  // namespace
}  // namespace slush

/*
 * Checks the upgrade table and its two lookups, by tag and by position. Positions count from 1,
 * while shopItems counts from 0. A lookup by tag also writes the position into the row it finds,
 * so the index of a row depends on earlier calls. A failed lookup returns null and logs what was
 * asked for.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/Upgrade.h"
#include "rt/log.h"

namespace slush {
namespace {

TEST(CatalogUpgrades, NineRowsInShopOrder) {
  GameData data;
  const std::vector<std::string> tags = {"doorbell",    "booster1",    "booster2",    "booster3", "booster4",
                                         "chunkyalarm", "mediumalarm", "smoothalarm", "autopour"};
  ASSERT_EQ(data.shopItems.size(), tags.size());
  for (size_t i = 0; i < tags.size(); ++i) {
    const Upgrade& row = data.shopItems[i];
    EXPECT_EQ(row.tag, tags[i]);
    EXPECT_EQ(row.index, -1) << "a row never looked up has no index";
    EXPECT_EQ(row.waitingOffset, 0);
    EXPECT_FALSE(row.inLobby);
    EXPECT_FALSE(row.lobbyClipName.has_value());
    EXPECT_FALSE(row.toppingType.has_value());
  }
  EXPECT_EQ(data.shopItems[0].price, 3000);
  EXPECT_EQ(data.shopItems[8].price, 25000);
  EXPECT_EQ(data.shopItems[8].title, "Auto Ice Cream");
  EXPECT_EQ(data.shopItems[6].description, "Set this alarm for an alert when the sundae is blended to Regular.");
}

TEST(CatalogUpgrades, LookupByTagWritesThePosition) {
  GameData data;
  // The result points into shopItems and is not a copy, so the position written there shows in the
  // table: entry 3 gets index 4.
  Upgrade* booster = data.getUpgradeFromTag("booster3");
  ASSERT_NE(booster, nullptr);
  EXPECT_EQ(booster, &data.shopItems[3]);
  EXPECT_EQ(booster->index, 4);
  ASSERT_NE(data.getUpgradeFromTag("autopour"), nullptr);
  EXPECT_EQ(data.shopItems[8].index, 9);
  EXPECT_EQ(data.shopItems[0].index, -1) << "only the rows found are written";

  rt::LogCapture log;
  // The match is exact; a capital letter, an empty tag or a trailing space finds nothing.
  for (const char* tag : {"Doorbell", "booster5", "", "autopour "})
    EXPECT_EQ(data.getUpgradeFromTag(tag), nullptr) << tag;
  EXPECT_TRUE(log.contains("booster5"));
}

TEST(CatalogUpgrades, LookupByPositionStaysInsideTheTable) {
  GameData data;
  ASSERT_NE(data.getUpgradeAt(1), nullptr);
  EXPECT_EQ(data.getUpgradeAt(1)->tag, "doorbell");
  EXPECT_EQ(data.getUpgradeAt(9)->tag, "autopour");
  rt::LogCapture log;
  // Valid positions are 1 to 9, so 0 and 10 are the nearest misses on either side.
  for (int index : {0, -1, 10, 1000}) EXPECT_EQ(data.getUpgradeAt(index), nullptr) << index;
  EXPECT_TRUE(log.contains("position 10"));
}

}  // namespace
}  // namespace slush

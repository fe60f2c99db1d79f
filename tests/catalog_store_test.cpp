/*
 * Checks which tags each shop tab offers for a given player. A test attaches a fake profile to
 * GameData, changes what that profile owns or has unlocked, and asks getStoreTags again. The
 * clothing tab needs a wardrobe as well, and the missing-data test shows that absent helpers give
 * empty lists and a log line. The last tests cover the full list of sold furniture, the sky frame
 * for a month and the sports team names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog_fakes.h"
#include "data/GameData.h"
#include "rt/log.h"

namespace slush {
namespace {

using testing::FakeProfile;
using testing::FakeWardrobe;

// Exact, case-sensitive match of a whole tag, so wall1 is not found merely because wall12 is in
// the list.
bool offers(const std::vector<std::string>& tags, const std::string& tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

class CatalogStore : public ::testing::Test {
 protected:
  GameData data;
};

TEST_F(CatalogStore, TabCountsOnANewSlotAndWithEverythingUnlocked) {
  FakeProfile fresh = FakeProfile::newSlot(data);
  // The counts below depend on which ingredients are unlocked, so a changed starting set stops the
  // test here rather than as puzzling totals.
  ASSERT_EQ(fresh.toppings.size(), 13u);
  data.setProfile(&fresh);
  EXPECT_EQ(data.getStoreTags("furniture").size(), 80u);
  EXPECT_EQ(data.getStoreTags("poster").size(), 16u);
  EXPECT_EQ(data.getStoreTags("wallfloor").size(), 55u);
  EXPECT_EQ(data.getStoreTags("upgrades").size(), 9u);

  FakeProfile veteran = FakeProfile::everythingUnlocked(data);
  data.setProfile(&veteran);
  auto furniture = data.getStoreTags("furniture");
  auto posters = data.getStoreTags("poster");
  // Unlocking everything adds 85 - 80 = 5 pieces of furniture and 41 - 16 = 25 posters. Walls and
  // floors stay at 55, since none of them waits for an ingredient.
  EXPECT_EQ(furniture.size(), 85u);
  EXPECT_EQ(posters.size(), 41u);
  EXPECT_EQ(data.getStoreTags("wallfloor").size(), 55u);

  // Lists follow table order and keep to their own type.
  for (const auto& tag : furniture) EXPECT_EQ(data.getFurniFromTag(tag)->type, "furni") << tag;
  for (const auto& tag : posters) EXPECT_EQ(data.getFurniFromTag(tag)->type, "poster") << tag;
  EXPECT_EQ(posters.front(), "poster_window");
  EXPECT_EQ(furniture.front(), "furni_slushmont_table_small");
  // The plain wall1 and floor1 and the second onion are table rows that the shop does not sell,
  // even to a player with everything unlocked.
  EXPECT_FALSE(offers(data.getStoreTags("wallfloor"), "wall1"));
  EXPECT_FALSE(offers(data.getStoreTags("wallfloor"), "floor1"));
  EXPECT_FALSE(offers(furniture, "furni_onion_2"));
}

TEST_F(CatalogStore, IngredientBonusesWaitForTheirIngredient) {
  FakeProfile profile = FakeProfile::newSlot(data);
  data.setProfile(&profile);
  EXPECT_FALSE(offers(data.getStoreTags("poster"), "poster_small"));
  EXPECT_TRUE(offers(data.getStoreTags("poster"), "poster_blueberry"));  // rank-0 ingredient
  // Bonuses for a blend or a customer never wait.
  for (const char* tag : {"poster_smooth", "poster_chunky", "poster_rari"})
    EXPECT_TRUE(offers(data.getStoreTags("poster"), tag)) << tag;
  EXPECT_TRUE(offers(data.getStoreTags("furniture"), "furni_ruduza_painting"));
  EXPECT_FALSE(offers(data.getStoreTags("furniture"), "furni_gumball_mint"));

  // GameData reads the attached profile on each request, so a new unlock shows in the next list
  // without attaching the profile again.
  profile.toppings.insert("small");  // rank 16
  profile.toppings.insert("mintsyrup");
  EXPECT_TRUE(offers(data.getStoreTags("poster"), "poster_small"));
  EXPECT_TRUE(offers(data.getStoreTags("furniture"), "furni_gumball_mint"));
}

TEST_F(CatalogStore, WallsAndFloorsSellOnceFurnitureAgainAndAgain) {
  FakeProfile profile = FakeProfile::newSlot(data);
  data.setProfile(&profile);
  // Two of the four owned pieces are a wall and a floor, so that tab drops from 55 to 53 while the
  // owned poster and tree stay on offer.
  profile.furniture = {"wall12", "floor33", "poster_window", "furni_palm_tree"};
  auto wallfloor = data.getStoreTags("wallfloor");
  EXPECT_EQ(wallfloor.size(), 53u);
  EXPECT_FALSE(offers(wallfloor, "wall12"));
  EXPECT_FALSE(offers(wallfloor, "floor33"));
  EXPECT_TRUE(offers(data.getStoreTags("poster"), "poster_window"));
  EXPECT_TRUE(offers(data.getStoreTags("furniture"), "furni_palm_tree"));
}

TEST_F(CatalogStore, UpgradesTabDropsWhatWasBought) {
  FakeProfile profile = FakeProfile::newSlot(data);
  data.setProfile(&profile);
  // Bought upgrades are recorded in the profile's bonuses by tag, so 9 - 2 = 7 remain, still in
  // table order.
  profile.bonuses = {"doorbell", "booster2"};
  EXPECT_EQ(data.getStoreTags("upgrades"), (std::vector<std::string>{"booster1", "booster3", "booster4", "chunkyalarm",
                                                                     "mediumalarm", "smoothalarm", "autopour"}));
  for (const auto& row : data.shopItems) profile.bonuses.insert(row.tag);
  EXPECT_TRUE(data.getStoreTags("upgrades").empty());

  // An upgrade tied to an ingredient waits for it.
  profile.bonuses.clear();
  data.shopItems.emplace_back("kiwipress", "Kiwi Press", 5000, "Presses Kiwi", "Fresh kiwi, fast.", 0, false,
                              std::nullopt, "kiwi");
  EXPECT_FALSE(offers(data.getStoreTags("upgrades"), "kiwipress"));
  profile.toppings.insert("kiwi");
  EXPECT_TRUE(offers(data.getStoreTags("upgrades"), "kiwipress"));
}

// GameData passes the wardrobe's answer through unchanged; what matters here is what it asks for.
// The custom worker is asked for without ready-made hair, the two named workers with it, and the
// gender comes from the wardrobe itself.
TEST_F(CatalogStore, ClothingTabAsksTheWardrobeForTheWorker) {
  FakeProfile profile = FakeProfile::newSlot(data);
  FakeWardrobe wardrobe;
  data.setProfile(&profile);
  data.setWardrobe(&wardrobe);
  struct Case {
    const char* character;
    const char* gender;
    bool readyMadeHair;
  } cases[] = {{"custom", "female", false}, {"dizer", "male", true}, {"zizu", "female", true}};
  for (const auto& c : cases) {
    profile.character = c.character;
    wardrobe.gender = c.gender;
    // Clearing the record makes the size check below count the calls of this case alone.
    wardrobe.calls.clear();
    EXPECT_EQ(data.getStoreTags("clothing"), wardrobe.offered);
    ASSERT_EQ(wardrobe.calls.size(), 1u);
    EXPECT_EQ(wardrobe.calls[0].gender, c.gender);
    EXPECT_TRUE(wardrobe.calls[0].inStore);
    EXPECT_FALSE(wardrobe.calls[0].defaultInventory);
    EXPECT_EQ(wardrobe.calls[0].readyMadeHair, c.readyMadeHair) << c.character;
  }
}

TEST_F(CatalogStore, MissingTabProfileOrWardrobeGiveEmptyLists) {
  rt::LogCapture log;
  // No profile is attached yet, so even the upgrades tab, whose rows need no ingredient, gives
  // nothing.
  for (const char* tab : {"furniture", "upgrades", "clothing"}) EXPECT_TRUE(data.getStoreTags(tab).empty()) << tab;
  EXPECT_TRUE(log.contains("before a profile is attached"));

  FakeProfile profile = FakeProfile::newSlot(data);
  data.setProfile(&profile);
  log.clear();
  EXPECT_TRUE(data.getStoreTags("clothing").empty());
  EXPECT_TRUE(log.contains("wardrobe"));
  // Tab names are matched exactly: a capital letter or a plural is unknown, and wallpaper is a
  // type of row, not a tab.
  for (const char* tab : {"", "Furniture", "posters", "wallpaper"}) EXPECT_TRUE(data.getStoreTags(tab).empty()) << tab;
  EXPECT_TRUE(log.contains("no shop tab \"posters\""));
}

// This list needs no profile and ignores unlocks, so it equals the fully unlocked tabs together:
// 85 + 41 + 55 = 181.
TEST_F(CatalogStore, FurnitureStoreTagsAreEverySoldRow) {
  auto tags = data.getFurniStoreTags();
  EXPECT_EQ(tags.size(), 181u);
  EXPECT_EQ(tags.front(), "poster_window");
  EXPECT_FALSE(offers(tags, "wall1"));
  EXPECT_FALSE(offers(tags, "furni_bookshelf"));  // a prize
}

TEST_F(CatalogStore, SkyStartsAtTheMonthsBlock) {
  FakeProfile profile;
  data.setProfile(&profile);
  // Indexed by month, with entry 0 for a month of 0. Each value is 1 plus a multiple of 7, and
  // months may share a block: 6 and 8 both start at 43.
  const int frames[] = {1, 1, 8, 15, 29, 36, 43, 50, 43, 36, 57, 8, 1};
  for (int month = 0; month <= 12; ++month) {
    profile.month = month;
    EXPECT_EQ(data.getSkyStartingFrame(), frames[month]) << "month " << month;
  }
  // A month outside 0 to 12 falls back to frame 1, as does a GameData without a profile.
  for (int month : {-1, 13}) {
    profile.month = month;
    EXPECT_EQ(data.getSkyStartingFrame(), 1) << "month " << month;
  }
  GameData noProfile;
  EXPECT_EQ(noProfile.getSkyStartingFrame(), 1);
}

// Team numbers run from 1 to 7, and a number outside them gives an empty string rather than an
// error.
TEST(CatalogTeams, SportsTeamsByNumber) {
  EXPECT_EQ(GameData::getTeamSKU(1), "tomatoes");
  EXPECT_EQ(GameData::getTeamSKU(4), "coconuts");
  EXPECT_EQ(GameData::getTeamSKU(7), "crushers");
  for (int n : {0, 8, -3}) EXPECT_EQ(GameData::getTeamSKU(n), "") << n;
}

}  // namespace
}  // namespace slush

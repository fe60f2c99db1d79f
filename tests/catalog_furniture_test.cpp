/*
 * Pins down the furniture table that GameData holds once constructed: its order and totals, its
 * unique tags, and the rules tying a row's type, effect and score fields together. Later tests go
 * through the lookups built on that table, by tag, by music kind and by month. Each test
 * constructs its own GameData, so the one that appends rows can't disturb the others. Adding or
 * removing a row usually means changing several expected numbers together, since the counts by
 * theme, type and sale state describe the same rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/FurniData.h"
#include "data/GameData.h"
#include "rt/log.h"

namespace slush {
namespace {

// Filled by position in the table below, so field order matters. The four type counts add up to
// rows, as in theme F: 9 + 7 + 3 + 3 = 22. notSold overlaps them and is not part of that sum.
struct ThemeCounts {
  int rows, furni, poster, wallpaper, flooring, notSold;
};

TEST(CatalogFurniture, ThemesRunInOrderWithTheirSets) {
  GameData data;
  ASSERT_EQ(data.furniItems.size(), 233u);
  const std::vector<std::pair<std::string, ThemeCounts>> expected = {
      {"g", {6, 0, 4, 1, 1, 2}},  {"F", {22, 9, 7, 3, 3, 0}},  {"B", {21, 9, 6, 3, 3, 7}}, {"H", {20, 9, 5, 3, 3, 7}},
      {"M", {20, 9, 5, 3, 3, 7}}, {"W", {22, 10, 6, 3, 3, 7}}, {"T", {20, 9, 5, 3, 3, 7}}, {"P", {20, 9, 5, 3, 3, 7}},
      {"O", {20, 9, 5, 3, 3, 8}}, {"L", {20, 9, 5, 3, 3, 0}},  {"S", {11, 7, 0, 3, 1, 0}}, {"N", {12, 7, 0, 3, 2, 0}},
      {"R", {11, 7, 0, 3, 1, 0}}, {"A", {8, 6, 0, 1, 1, 0}}};
  const std::vector<std::string> typeOrder = {"furni", "poster", "wallpaper", "flooring"};

  // Kept across themes: each pass eats one unbroken run of rows and leaves the index at the next
  // theme. A theme out of place stops the run early, so its counts fall short and the final check
  // finds rows left over.
  size_t at = 0;
  for (const auto& [theme, want] : expected) {
    ThemeCounts got{};
    size_t lastType = 0;
    for (; at < data.furniItems.size() && data.furniItems[at].theme == theme; ++at) {
      const FurniData& row = data.furniItems[at];
      ++got.rows;
      // A comparison adds 1 when true and 0 when false.
      got.furni += row.type == "furni";
      got.poster += row.type == "poster";
      got.wallpaper += row.type == "wallpaper";
      got.flooring += row.type == "flooring";
      got.notSold += !row.inStore;
      // Position in typeOrder, which may stay equal or grow within a theme. A poster (1) after a
      // wallpaper (2) fails. lastType starts again at 0 for the next theme.
      size_t typeIndex = std::find(typeOrder.begin(), typeOrder.end(), row.type) - typeOrder.begin();
      EXPECT_GE(typeIndex, lastType) << row.tag << ": furniture, posters, wallpapers, floorings in that order";
      lastType = typeIndex;
    }
    EXPECT_EQ(got.rows, want.rows) << theme;
    EXPECT_EQ(got.furni, want.furni) << theme;
    EXPECT_EQ(got.poster, want.poster) << theme;
    EXPECT_EQ(got.wallpaper, want.wallpaper) << theme;
    EXPECT_EQ(got.flooring, want.flooring) << theme;
    EXPECT_EQ(got.notSold, want.notSold) << theme;
  }
  EXPECT_EQ(at, data.furniItems.size()) << "rows left after the last theme";
}

TEST(CatalogFurniture, TotalsOfTypesRolesAndRanges) {
  GameData data;
  std::map<std::string, int> types, specials, scoreTypes;
  int sold = 0;
  for (const auto& row : data.furniItems) {
    ++types[row.type];
    ++specials[row.special];
    // Only score rows are tallied, because music rows also use scoreType, for their kind of
    // player.
    if (row.isScoreItem()) ++scoreTypes[row.scoreType];
    sold += row.inStore;
    EXPECT_GE(row.waitingOffset, 1) << row.tag;
    EXPECT_LE(row.waitingOffset, 6) << row.tag;
    EXPECT_GE(row.price, 1500) << row.tag;
    EXPECT_LE(row.price, 50000) << row.tag;
    if (row.type != "poster") {
      EXPECT_EQ(row.depth, 1) << row.tag;
    }
    // Compares two truths, so it works both ways: a score row must not say "Waiting", and any
    // other row must.
    EXPECT_EQ(row.effect == "Waiting", !row.isScoreItem()) << row.tag;
  }
  EXPECT_EQ(types, (std::map<std::string, int>{{"furni", 109}, {"poster", 53}, {"wallpaper", 38}, {"flooring", 33}}));
  // The same rows seen from the other side: 233 in all less the 52 counted as notSold by theme.
  EXPECT_EQ(sold, 181);
  EXPECT_EQ(specials, (std::map<std::string, int>{{"none", 171},
                                                  {"score", 41},
                                                  {"scorebubblegum", 6},
                                                  {"arcade", 5},
                                                  {"bubblegum", 4},
                                                  {"music", 3},
                                                  {"newspaper", 1},
                                                  {"book", 1},
                                                  {"comics", 1}}));
  // These add up to 47, the same as the 41 "score" and 6 "scorebubblegum" rows above.
  EXPECT_EQ(scoreTypes, (std::map<std::string, int>{{"build", 42}, {"mix", 3}, {"customer", 2}}));
}

TEST(CatalogFurniture, TagsAreUniqueAndFramesComplete) {
  GameData data;
  std::set<std::string> tags, descriptions;
  for (const auto& row : data.furniItems) {
    // insert() reports false for a tag already in the set, so the failure names the second row
    // that uses it.
    EXPECT_TRUE(tags.insert(row.tag).second) << row.tag;
    EXPECT_FALSE(row.description.empty()) << row.tag;
    EXPECT_TRUE(descriptions.insert(row.description).second) << "repeated description: " << row.description;
  }
  // Numbers run from 1 without gaps. As the table has 38 wallpapers and 33 floorings, these two
  // loops reach every one of them, and a new one needs its bound raised.
  for (int n = 1; n <= 38; ++n) {
    const FurniData* wall = data.getFurniFromTag("wall" + std::to_string(n));
    ASSERT_NE(wall, nullptr) << n;
    EXPECT_EQ(wall->type, "wallpaper");
  }
  for (int n = 1; n <= 33; ++n) {
    const FurniData* floor = data.getFurniFromTag("floor" + std::to_string(n));
    ASSERT_NE(floor, nullptr) << n;
    EXPECT_EQ(floor->type, "flooring");
  }
  EXPECT_EQ(data.getFurniFromTag("wall1")->description, "Your original Slushmont wall.");
  EXPECT_EQ(data.getFurniFromTag("furni_cabin_pinetree_small")->description, "Bring the forest inside!");
}

TEST(CatalogFurniture, PrizesAreTheUnsoldRowsOfSevenThemes) {
  GameData data;
  std::map<std::string, std::vector<std::string>> unsold;
  for (const auto& row : data.furniItems)
    if (!row.inStore) unsold[row.theme].push_back(row.tag);
  // Indexing the map creates an empty list for a theme with no unsold rows, so that case fails on
  // size 0 instead of crashing.
  for (const char* theme : {"B", "H", "M", "W", "T", "P"}) EXPECT_EQ(unsold[theme].size(), 7u) << theme;
  // The showman set has one more unsold row that nobody can obtain.
  ASSERT_EQ(unsold["O"].size(), 8u);
  EXPECT_NE(std::find(unsold["O"].begin(), unsold["O"].end(), "furni_onion_2"), unsold["O"].end());
  // Compares order too: the wall row has to come before the floor row.
  EXPECT_EQ(unsold["g"], (std::vector<std::string>{"wall1", "floor1"}));
}

TEST(CatalogFurniture, ScoreRowsNameRealIngredientsBlendsOrCustomers) {
  GameData data;
  for (const auto& row : data.furniItems) {
    if (!row.isScoreItem()) {
      // Music rows are excused because their scoreType names the player, such as "jukebox", rather
      // than something scored.
      if (row.special != "music") {
        EXPECT_EQ(row.scoreType, "none") << row.tag;
      }
      EXPECT_EQ(row.toppingType, "none") << row.tag;
      continue;
    }
    if (row.scoreType == "build") {
      // A negative index is taken to mean that no such ingredient exists.
      EXPECT_GE(data.getToppingIndex(row.toppingType), 0) << row.tag << " rewards " << row.toppingType;
    } else if (row.scoreType == "mix") {
      EXPECT_TRUE(row.toppingType == "chunky" || row.toppingType == "mediumblend" || row.toppingType == "smooth")
          << row.tag;
    } else {
      EXPECT_EQ(row.scoreType, "customer") << row.tag;
      EXPECT_TRUE(row.toppingType == "rari" || row.toppingType == "ruduza") << row.tag;
    }
  }
}

TEST(CatalogFurniture, LookupByTagIsExact) {
  GameData data;
  const FurniData* starter = data.getFurniFromTag("wall1");
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->title, "Starter Wall");
  EXPECT_FALSE(starter->inStore);
  // Titles repeat; tags do not.
  EXPECT_EQ(data.getFurniFromTag("furni_burger_fence")->title, "Burger Block Wall");
  EXPECT_EQ(data.getFurniFromTag("wall19")->title, "Burger Block Wall");
  EXPECT_EQ(data.getFurniFromTag("furni_gumball_cloudberry")->theme, "T");
  EXPECT_EQ(data.getFurniFromTag("furni_thanksgiving_gumball_cloudberry")->theme, "A");
  EXPECT_EQ(data.getFurniFromTag("furni_tiki_table")->title, "Lg. Slushmont Table");
  EXPECT_EQ(data.getFurniFromTag("furni_taco_spatula")->theme, "B");

  // Started after the successful lookups, so it holds only what the misses below write.
  rt::LogCapture log;
  // Near misses: wrong case, one past the last wall, one before the first floor, no tag, and a
  // trailing space.
  for (const char* tag : {"WALL1", "wall39", "floor0", "", "furni_jukebox "})
    EXPECT_EQ(data.getFurniFromTag(tag), nullptr) << tag;
  EXPECT_TRUE(log.contains("wall39"));
}

TEST(CatalogFurniture, PointsDoubleOnlyForTheMonthsTheme) {
  GameData data;
  const FurniData* jukebox = data.getFurniFromTag("furni_jukebox");
  ASSERT_NE(jukebox, nullptr);
  EXPECT_EQ(jukebox->waitingOffset, 6);
  // Ten points per step of waitingOffset here: 6 gives 60, and the matching theme W doubles that
  // to 120. A theme that matches nothing leaves 60.
  EXPECT_EQ(jukebox->getMaxPoints(), 60);
  EXPECT_EQ(jukebox->getMaxPoints("nothing"), 60);
  EXPECT_EQ(jukebox->getMaxPoints("W"), 120);
  EXPECT_EQ(data.getFurniFromTag("poster_strawberry")->getMaxPoints("T"), 10);
}

TEST(CatalogFurniture, MusicTagsFoundOnce) {
  GameData data;
  // Already set by construction, before any call to setMusicTags() in this test.
  EXPECT_EQ(data.boomboxTag, "furni_wurstbay_table_medium");
  EXPECT_EQ(data.jukeboxTag, "furni_jukebox");
  EXPECT_EQ(data.phonographTag, "furni_phonograph");

  // A later jukebox row wins; a music row of no known kind is logged and ignored.
  data.furniItems.emplace_back("W", "furni_jukebox_deluxe", "Deluxe Jukebox", 50000, "Waiting", "Louder.", "furni", 3,
                               1, 6, "music", "jukebox");
  // Leaves out the last argument, the music kind, which is what makes this row unknown.
  data.furniItems.emplace_back("W", "furni_kazoo", "Kazoo", 1000, "Waiting", "Toot.", "furni", 1, 1, 1, "music");
  rt::LogCapture log;
  // Appending rows doesn't update the tags, so the scan has to run again. It must also find the
  // untouched boombox and phonograph as before.
  data.setMusicTags();
  EXPECT_EQ(data.jukeboxTag, "furni_jukebox_deluxe");
  EXPECT_EQ(data.boomboxTag, "furni_wurstbay_table_medium");
  EXPECT_EQ(data.phonographTag, "furni_phonograph");
  EXPECT_TRUE(log.contains("Unknown music furniture - scoreType needs to be set to the music type: furni_kazoo"));
}

TEST(CatalogFurniture, MonthThemes) {
  GameData data;
  // Indexed by the month number itself, hence 13 entries: January is entry 1 ("N") and December
  // entry 12 ("C").
  const std::vector<std::string> themes = {"", "N", "V", "S", "E", "O", "L", "J", "B", "P", "H", "T", "C"};
  for (int month = 0; month <= 12; ++month) EXPECT_EQ(data.getThemeTagForMonth(month), themes[month]);
  rt::LogCapture log;
  // Numbers outside the table, on either side, get a fixed word back.
  EXPECT_EQ(data.getThemeTagForMonth(13), "unknown");
  EXPECT_EQ(data.getThemeTagForMonth(-1), "unknown");
  EXPECT_TRUE(log.contains("month 13"));
  EXPECT_EQ(GameData::MONTH_JANUARY, 1);
  EXPECT_EQ(GameData::MONTH_OCTOBER, 10);
  EXPECT_EQ(GameData::MONTH_DECEMBER, 12);
}

}  // namespace
}  // namespace slush

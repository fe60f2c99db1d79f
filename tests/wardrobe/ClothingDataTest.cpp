/*
 * Pins down the clothing table and the queries over it. The ClothingTable tests walk data.clothing
 * and compare counts, order, options and prices with fixed figures, so adding, moving or repricing
 * a row means changing the figures here too. The ClothingData tests ask the questions the game
 * asks: look-ups by tag, starting wardrobes, and the shop, owned and default lists, where the
 * first two kinds of list need a profile attached. The last test feeds small JSON tables to the
 * parser and checks that a damaged one is refused with a message that names the cause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/CatalogReader.h"
#include "data/ClothingData.h"
#include "data/ClothingShopWardrobe.h"
#include "data/WardrobeProfile.h"
#include "data/WorkerData.h"
#include "support/TraceCapture.h"

namespace slush {
namespace {

using Item = ClothingItem;

// Answers ownership from a fixed list in place of a real profile. A ClothingData keeps using the
// profile it was given by address, so an object of this class must live as long as the queries
// that follow setProfile().
class OwnedClothing : public WardrobeProfile {
 public:
  explicit OwnedClothing(std::vector<std::string> tags_) : tags(std::move(tags_)) {}
  bool alreadyOwnsClothing(std::string_view tag) const override {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
  }
  std::vector<std::string> tags;
};

// Collects tags in table order, so its result can be compared directly with queries that promise
// the same order.
std::vector<std::string> tagsWhere(const ClothingData& data, auto pred) {
  std::vector<std::string> out;
  for (const auto& item : data.clothing)
    if (pred(item)) out.push_back(item.tag);
  return out;
}

TEST(ClothingTable, CountsByTypeGenderAndFlag) {
  const ClothingData data;
  ASSERT_EQ(data.clothing.size(), 399u);
  std::set<std::string> tags;
  std::map<std::string, int> types, genders, holidayMonths;
  int inStore = 0, defaults = 0, bulky = 0;
  for (const auto& item : data.clothing) {
    tags.insert(item.tag);
    ++types[item.type];
    ++genders[item.gender];
    // The flags are added as 0 or 1, which makes these sums counts of the rows that have them.
    inStore += item.inStore;
    defaults += item.addToDefaultInventory;
    bulky += item.hasBulkyVersion;
    // Zero means no holiday. Other values are month numbers and become the keys of the map.
    if (item.holidayBonus) ++holidayMonths[std::to_string(item.holidayBonus)];
    EXPECT_FALSE(item.hasOption(Item::OPTIONS_PREMADE)) << item.tag;
    EXPECT_FALSE(item.title.empty()) << item.tag;
    // Hair and facial hair are the two free types. The comparisons below hold both ways: such a
    // row must have no description and no price, and a row of another type must have both.
    const bool freeStyle = item.type == "hair" || item.type == "facialhair";
    EXPECT_EQ(item.description.empty(), freeStyle) << item.tag;
    EXPECT_EQ(item.price == 0, freeStyle) << item.tag << ": exactly hair and facial hair are free";
    if (freeStyle) {
      EXPECT_FALSE(item.inStore) << item.tag;
      EXPECT_TRUE(item.addToDefaultInventory) << item.tag;
    }
  }
  // As many different tags as rows, so no tag is used twice. Look-ups by tag rely on that.
  EXPECT_EQ(tags.size(), 399u);
  EXPECT_EQ(types, (std::map<std::string, int>{{"hat", 54},
                                               {"shirt", 86},
                                               {"pants", 62},
                                               {"jacket", 50},
                                               {"hair", 45},
                                               {"accb", 28},
                                               {"shoes", 19},
                                               {"acca", 19},
                                               {"facialhair", 15},
                                               {"accd", 11},
                                               {"accc", 10}}));
  // The three groups add up to the table: 146 + 136 + 117 = 399, so no row has another gender
  // value.
  EXPECT_EQ(genders, (std::map<std::string, int>{{"all", 146}, {"male", 136}, {"female", 117}}));
  EXPECT_EQ(inStore, 247);
  // 60 of these are the 45 hair and 15 facial hair rows required above, which leaves 10 rows of
  // other types in the default inventory.
  EXPECT_EQ(defaults, 70);
  EXPECT_EQ(bulky, 2);
  // Twelve different months with one row each, as the loop below requires, so no two hats compete
  // for a month.
  ASSERT_EQ(holidayMonths.size(), 12u) << "one holiday hat for each month";
  for (const auto& [month, count] : holidayMonths) EXPECT_EQ(count, 1) << month;
}

TEST(ClothingTable, TypesRunInOrderWithTheFlowerClipAmongTheFaceAccessories) {
  const ClothingData data;
  // Runs of neighbouring rows of one type. Hats come twice: 53 at the start and a single one at
  // row 370, after the 369 rows of the first nine runs, which makes the 54 counted by type.
  const std::vector<std::pair<std::string, int>> runs = {
      {"hat", 53},        {"shirt", 86}, {"pants", 62}, {"jacket", 50}, {"hair", 45}, {"shoes", 19},
      {"facialhair", 15}, {"accb", 28},  {"accd", 11},  {"hat", 1},     {"acca", 19}, {"accc", 10}};
  size_t at = 0;
  for (const auto& [type, length] : runs)
    for (int i = 0; i < length; ++i, ++at) ASSERT_EQ(data.clothing.at(at).type, type) << "row " << at + 1;
  // Shows that the runs cover the table to its end; the loop alone would not notice extra rows
  // after the last run.
  EXPECT_EQ(at, 399u);
  // Rows the save format and the figure name by position.
  const std::vector<std::pair<int, std::string>> rows = {{1, "visor_workers"},
                                                         {53, "headphones_01"},
                                                         {54, "jacket_uniform_male"},
                                                         {140, "pants_vazuzav_male"},
                                                         {202, "jacket_samurais_male"},
                                                         {252, "hair_short_1"},
                                                         {273, "hair_vazuzav_1"},
                                                         {297, "shoes1"},
                                                         {316, "stubble"},
                                                         {331, "belt_01_male"},
                                                         {359, "glasses01"},
                                                         {370, "hat27"},
                                                         {371, "body_backpack01"},
                                                         {390, "armwarmers_male"},
                                                         {399, "goldwatch"}};
  // Rows are counted from 1 here and the vector from 0. Most of the rows listed open a run, such
  // as 54 = 53 + 1 for the first shirt. A row inserted higher up shifts the later ones, so
  // anything stored by position would then point at a different item. The tag is no guide to the
  // type: row 54 is jacket_uniform_male, yet it lies in the run of shirts.
  for (const auto& [row, tag] : rows) EXPECT_EQ(data.clothing.at(row - 1).tag, tag) << "row " << row;
}

TEST(ClothingTable, GenderFollowsTheTagEnding) {
  const ClothingData data;
  for (const auto& item : data.clothing) {
    const std::string& t = item.tag;
    // The underscore keeps the two apart: a tag ending in "_female" does not end in "_male".
    const bool male = t.ends_with("_male"), female = t.ends_with("_female");
    // Two kinds of row are male without the plain ending: the bulky versions, whose tag goes on
    // after "_male", and facial hair, whose tags need not carry a gender at all.
    if (t.ends_with("_male_bulky") || item.type == "facialhair") {
      EXPECT_EQ(item.gender, "male") << t;
      continue;
    }
    EXPECT_EQ(item.gender, male ? "male" : female ? "female" : "all") << t;
    // These two jackets are the male tags that are not required to have a female twin.
    if (male && t != "jacket_16b_male" && t != "jacket_17b_male") {
      // Drops the five characters of "_male" and adds the other ending, so pants_01_male leads to
      // pants_01_female.
      const std::string twin = t.substr(0, t.size() - 5) + "_female";
      const ClothingItem* other = data.getItemFromSKU(twin);
      // Must be an ASSERT, since the pointer is used on the next lines.
      ASSERT_NE(other, nullptr) << t << " has no twin";
      EXPECT_EQ(other->type, item.type) << t;
      const std::set<std::string> pricedApart = {"pants_07_male", "pants_11_male", "bodyacc_02_male", "bodyacc_03_male",
                                                 "bodyacc_04_male"};
      // Compares two truths, so it fails both when a pair outside the list differs in price and
      // when a listed pair has come to cost the same.
      EXPECT_EQ(other->price != item.price, pricedApart.count(t) > 0) << t;
    }
  }
}

TEST(ClothingTable, OptionKindsAndPriceRanges) {
  const ClothingData data;
  // Counts rows whose whole option value equals the given one, not rows that merely contain the
  // bits. An item with one extra option drops out of its group and the count shows it.
  auto count = [&](std::string_view type, uint32_t exact) {
    return std::count_if(data.clothing.begin(), data.clothing.end(),
                         [&](const Item& i) { return i.type == type && i.options == exact; });
  };
  EXPECT_EQ(count("hat", Item::OPTIONS_HAT_CAP), 30);
  EXPECT_EQ(count("hat", Item::OPTIONS_HAT_HAIRCLIP), 3);
  EXPECT_EQ(count("hat", Item::OPTIONS_HAT_HELMET), 15);
  EXPECT_EQ(count("hat", Item::OPTIONS_HAT_SOMBRERO), 3);
  // The hat groups add up to the type: 30 + 3 + 15 + 3 + 3 = 54. The shirt, jacket, hair and
  // facial hair groups below do the same for 86, 50, 45 and 15, so a row with an unlisted
  // combination would have to be missing from one of the counts.
  EXPECT_EQ(count("hat", 0), 3);
  EXPECT_EQ(count("shirt", Item::SHIRT_SHORT_COLLAR), 25);
  EXPECT_EQ(count("shirt", Item::SHIRT_SHORT), 35);
  EXPECT_EQ(count("shirt", Item::SHIRT_SLEEVELESS), 15);
  EXPECT_EQ(count("shirt", Item::SHIRT_LONG_COLLAR), 7);
  EXPECT_EQ(count("shirt", Item::SHIRT_LONG), 4);
  EXPECT_EQ(count("jacket", Item::JACKET_COVERARMS), 20);
  EXPECT_EQ(count("jacket", Item::JACKET_COLLAR_COVERARMS), 18);
  EXPECT_EQ(count("jacket", Item::JACKET_COLLAR_SHORTSLEEVE), 5);
  // The vests with only a neck part and the collared sleeveless jackets carry the same bit.
  static_assert(Item::JACKET_COLLAR_SLEEVELESS == Item::OPTIONS_HAS_NECK);
  EXPECT_EQ(count("jacket", Item::OPTIONS_HAS_NECK), 4 + 3);
  EXPECT_EQ(count("hair", Item::OPTIONS_HAS_BACK_HAIR), 24);
  // Zero means no back hair: 24 + 21 are the 45 hair rows.
  EXPECT_EQ(count("hair", 0), 21);
  EXPECT_EQ(count("facialhair", Item::FACIALHAIR_JUSTBASE), 4);
  EXPECT_EQ(count("facialhair", Item::FACIALHAIR_FULL), 3);
  EXPECT_EQ(count("facialhair", Item::FACIALHAIR_JUSTMOUTH), 8);
  EXPECT_EQ(count("pants", 0), 62);
  EXPECT_EQ(count("shoes", 0), 19);
  EXPECT_EQ(count("accb", 0), 28);
  EXPECT_EQ(count("accd", Item::OPTIONS_TRACKEYES), 11);

  // Both ends are inclusive, in the same unit as the item's price.
  struct PriceRange {
    int low, high;
  };
  const std::map<std::string, PriceRange> ranges = {
      {"hat", {1500, 25000}},    {"shirt", {4500, 10000}}, {"pants", {2500, 5000}},
      {"jacket", {6500, 17500}}, {"shoes", {5000, 6000}},  {"accb", {3000, 8500}},
      {"accd", {5000, 9000}},    {"acca", {5000, 15000}},  {"accc", {2000, 8000}}};
  std::map<std::string, std::pair<int, int>> seen;
  for (const auto& item : data.clothing) {
    auto r = ranges.find(item.type);
    // Hair and facial hair have no range, being free.
    if (r == ranges.end()) continue;
    EXPECT_GE(item.price, r->second.low) << item.tag;
    EXPECT_LE(item.price, r->second.high) << item.tag;
    EXPECT_EQ(item.price % 500, 0) << item.tag;
    // The first item of a type enters its price as both low and high. For later items try_emplace
    // leaves the entry alone and returns it, and the next two lines widen it. Because low and high
    // are references, the map itself is updated.
    auto& [low, high] = seen.try_emplace(item.type, item.price, item.price).first->second;
    low = std::min(low, item.price);
    high = std::max(high, item.price);
  }
  // A type with no rows would be created here as 0 and 0 and fail the comparison, so a type
  // missing from the table is noticed as well.
  for (const auto& [type, r] : ranges)
    EXPECT_EQ(seen[type], std::make_pair(r.low, r.high)) << type << ": both ends of the range are used";
  // The most common prices.
  auto pricedAt = [&](std::string_view type, int price) {
    return std::count_if(data.clothing.begin(), data.clothing.end(),
                         [&](const Item& i) { return i.type == type && i.price == price; });
  };
  // A count at one price catches a repricing that stays within the range and its steps of 500,
  // which the checks above would let through.
  EXPECT_EQ(pricedAt("hat", 4500), 13);
  EXPECT_EQ(pricedAt("shirt", 10000), 18);
  EXPECT_EQ(pricedAt("pants", 5000), 28);
  EXPECT_EQ(pricedAt("jacket", 15000), 16);
  EXPECT_EQ(pricedAt("shoes", 5000), 15);
  EXPECT_EQ(pricedAt("accb", 4500), 14);
  EXPECT_EQ(pricedAt("accd", 6000), 7);
}

TEST(ClothingTable, PrizesAreNeverSold) {
  const ClothingData data;
  // Every clothing prize of the mini-game show, gender-free where it comes in both.
  const std::vector<std::string> prizes = {"hat14",
                                           "body_backpack01",
                                           "goldwatch",
                                           "hat05",
                                           "shirt_07",
                                           "ballhat07",
                                           "pants_11",
                                           "bodyacc_01",
                                           "belt_06",
                                           "shoes11",
                                           "jacket_gondoliers",
                                           "hat12",
                                           "shirt_tomatoes",
                                           "shoes9",
                                           "pants_tomatoes",
                                           "belt_04",
                                           "jacket_09",
                                           "glasses12",
                                           "pants_06",
                                           "glasses03",
                                           "belt_11",
                                           "shirt_06",
                                           "hat20",
                                           "shoes12",
                                           "jacket_04",
                                           "uniform",
                                           "belt_10",
                                           "body_backbag02",
                                           "ballhat09",
                                           "uniform_pants",
                                           "jacket_woollies",
                                           "camppack",
                                           "hat03",
                                           "glasses07",
                                           "pants_12",
                                           "belt_09",
                                           "shirt_00",
                                           "jacket_turkeys",
                                           "shirt_13",
                                           "pants_10",
                                           "bodyacc_04",
                                           "pants_coconuts",
                                           "belt_02",
                                           "jacket_02",
                                           "pants_sizzlers",
                                           "pants_13",
                                           "belt_07",
                                           "shirt_09",
                                           "jacket_06"};
  int rows = 0;
  for (const auto& id : prizes) {
    // The second argument lets a name without its gender ending count as existing; "shirt_07" may
    // stand for a male and a female row.
    ASSERT_TRUE(data.clothingExists(id, true)) << id;
    // Tries the bare name and both endings. Tags that do not exist give a null pointer and are
    // passed over, so a name adds as many rows as it really has.
    for (const std::string& tag : {id, id + "_male", id + "_female"})
      if (const ClothingItem* item = data.getItemFromSKU(tag)) {
        EXPECT_FALSE(item->inStore) << tag;
        ++rows;
      }
  }
  // More rows than names, because a prize that comes for both genders has a row for each. The
  // count also catches a twin that vanished, which the existence check above would not notice
  // while the other one remains.
  EXPECT_EQ(rows, 81);
  // The others kept out of the shop besides hair and facial hair.
  const auto keptOut =
      tagsWhere(data, [](const Item& i) { return !i.inStore && i.type != "hair" && i.type != "facialhair"; });
  // Together with the 60 hair and facial hair rows this makes 152, which is what 399 rows less the
  // 247 in the shop leave. 81 of the 92 are the prize rows counted above, so 11 are kept out for
  // another reason.
  EXPECT_EQ(keptOut.size(), 92u);
  EXPECT_EQ(data.getItemFromSKU("hat13")->price, 25000);
}

TEST(ClothingData, LookupsByTag) {
  const ClothingData data;
  // shirt_00 exists only with a gender ending, so the bare name is unknown until the second
  // argument allows endings to be tried. The empty tag stays unknown even then.
  EXPECT_FALSE(data.clothingExists("shirt_00"));
  EXPECT_TRUE(data.clothingExists("shirt_00", true));
  EXPECT_TRUE(data.clothingExists("uniform", true));
  EXPECT_TRUE(data.clothingExists("hat27"));
  EXPECT_FALSE(data.clothingExists("", true));
  EXPECT_FALSE(data.clothingExists("hat99", true));

  // Option 0 asks for nothing in particular, so it is true for a tag that exists, even one with no
  // options set. It is false for an unknown or empty tag.
  EXPECT_TRUE(data.clothingHasOption("pants_01_male", 0));
  EXPECT_FALSE(data.clothingHasOption("nothing_here", 0));
  EXPECT_FALSE(data.clothingHasOption("", 0));
  EXPECT_TRUE(data.clothingHasOption("armwarmers_male", Item::SHIRT_LONG));
  EXPECT_FALSE(data.clothingHasOption("armwarmers_male", Item::OPTIONS_ONLYONEARM));
  EXPECT_TRUE(data.clothingHasOption("charmbracelets", Item::OPTIONS_ONLYONEARM));
  EXPECT_TRUE(data.clothingHasOption("body_backbag01", Item::BODYACC_FULL | Item::OPTIONS_ACCSTAYSBACK));

  // Asks the question for the tag of each row. Two say yes, the same number as the flag count in
  // the first test, and the row of the bulky version itself is not one of them.
  EXPECT_EQ(tagsWhere(data, [&](const Item& i) { return data.clothingHasBulky(i.tag); }),
            (std::vector<std::string>{"jacket_uniform_male", "jacket_vazuzav_male"}));
  EXPECT_FALSE(data.clothingHasBulky("jacket_uniform_male_bulky"));
  EXPECT_FALSE(data.clothingHasBulky("missing"));

  const ClothingItem* item = data.getItemFromSKU("body_backbag01");
  // Stops the test here if the item is gone, as the next lines read through the pointer.
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->title, "Brown Bag");
  EXPECT_EQ(item->description, "Keep all of your stuff handy.  For boys AND girls!");
  EXPECT_EQ(item->price, 8000);
  EXPECT_EQ(item->type, "acca");
  EXPECT_EQ(data.getItemFromSKU(""), nullptr);
  EXPECT_EQ(data.getItemFromSKU("Hat27"), nullptr) << "tags match exactly";
}

TEST(ClothingData, StartingWardrobes) {
  const ClothingData data;
  // Captures the log because one of the calls below is also checked by the line it writes.
  test::TraceCapture log;
  // A ready-made worker's list has an order of its own: the trousers, row 140 of the table, come
  // before the uniform, row 54. The gender argument settles which ending the tags get.
  EXPECT_EQ(data.getSKUsForInventory("dizer", "male"),
            (std::vector<std::string>{"pants_vazuzav_male", "jacket_uniform_male", "hair_vazuzav_1", "shoes17",
                                      "shoes18", "visor_vazuzav", "jacket_vazuzav_male"}));
  // Only the start of the line is compared, enough to show that the list is logged in the order in
  // which it is returned.
  EXPECT_TRUE(log.contains("Generate Inventory: pants_vazuzav_male,jacket_uniform_male,hair_vazuzav_1,"));
  EXPECT_EQ(data.getSKUsForInventory("zizu", "female"),
            (std::vector<std::string>{"pants_vazuzav_female", "jacket_uniform_female", "hair_direv_1", "shoes17",
                                      "shoes19", "visor_workers", "shirt_direv_female", "pants_direv_female", "hat27",
                                      "charmbracelets"}));

  const auto male = data.getSKUsForInventory("custom", "male");
  const auto female = data.getSKUsForInventory("custom", "female");
  // The custom lists are the default rows that fit the gender. Of the 10 default rows that are not
  // hair, 8 fit each gender: a visor, a uniform, trousers, shoes and four pairs of glasses. With
  // 45 hair rows that makes 53 for a woman, and 15 facial hair rows more make 68 for a man.
  EXPECT_EQ(male.size(), 68u);
  EXPECT_EQ(female.size(), 53u);
  // These lists run in table order, unlike the ready-made ones, so the first four tags end with
  // the first hair row. The 44 hair rows after it lie between this part and the last five tags.
  const std::vector<std::string> femaleStart(female.begin(), female.begin() + 4);
  EXPECT_EQ(femaleStart, (std::vector<std::string>{"visor_workers", "jacket_uniform_female", "pants_vazuzav_female",
                                                   "hair_short_1"}));
  const std::vector<std::string> femaleEnd(female.end() - 5, female.end());
  EXPECT_EQ(femaleEnd, (std::vector<std::string>{"shoes17", "glasses04", "glasses05", "glasses08", "glasses09"}));
  // Facial hair is male in the table, so it must be missing here and complete in the male list.
  for (const auto& tag : female) EXPECT_NE(data.getItemFromSKU(tag)->type, "facialhair") << tag;
  EXPECT_EQ(std::count_if(male.begin(), male.end(),
                          [&](const std::string& t) { return data.getItemFromSKU(t)->type == "facialhair"; }),
            15);
}

// The third argument chooses between the shop, when true or left out, and the owned items, when
// false. A true fourth argument asks for the default inventory instead, whatever the third one
// says.
TEST(ClothingData, TheThreeQueryModes) {
  ClothingData data;
  // Without a profile only the default-inventory mode can answer.
  {
    // The block ends the capture, so the message looked for can only come from the two calls made
    // without a profile. They return empty lists and log the reason.
    test::TraceCapture log;
    EXPECT_TRUE(data.getAvailableClothingTags("any", "female").empty());
    EXPECT_TRUE(data.getAvailableClothingTags("hat", "female", false).empty());
    EXPECT_TRUE(log.contains("before the profile is attached"));
  }
  // The visor is listed twice and once after hat27, though it stands before it in the table. The
  // owned query below must still return it once and first, which shows that it walks the table and
  // asks about each row, not the profile's list.
  OwnedClothing owned({"hat27", "shirt_01_female", "visor_vazuzav", "pants_01_male", "visor_vazuzav"});
  data.setProfile(&owned);

  // Default inventory: ownership and the shop flag play no part.
  EXPECT_EQ(data.getAvailableClothingTags("accd", "female", true, true),
            (std::vector<std::string>{"glasses04", "glasses05", "glasses08", "glasses09"}));
  EXPECT_EQ(data.getAvailableClothingTags("facialhair", "male", false, true).size(), 15u);
  // The gender still counts in this mode: the 15 facial hair rows are male, so a woman gets none.
  EXPECT_TRUE(data.getAvailableClothingTags("facialhair", "female", false, true).empty());
  EXPECT_EQ(data.getAvailableClothingTags("hair", "female", true, true).size(), 45u);

  // The shop: every type, sold, fitting, not owned, in table order.
  const auto shop = data.getAvailableClothingTags("any", "female");
  // Works the answer out from the raw rows. Fitting means not made for the other gender, so rows
  // for "all" are included.
  const auto expected = tagsWhere(
      data, [&](const Item& i) { return i.inStore && i.gender != "male" && !owned.alreadyOwnsClothing(i.tag); });
  EXPECT_EQ(shop, expected);
  for (const auto& tag : shop) EXPECT_NE(data.getItemFromSKU(tag)->gender, "male") << tag;
  // shirt_01_female is owned and drops out, while its neighbour shirt_02_female, not owned, shows
  // that the whole group was not removed.
  EXPECT_EQ(std::find(shop.begin(), shop.end(), "shirt_01_female"), shop.end());
  EXPECT_NE(std::find(shop.begin(), shop.end(), "shirt_02_female"), shop.end());
  EXPECT_EQ(data.getAvailableClothingTags("hat", "female"), shop) << "the type is not consulted";
  EXPECT_EQ(data.getAvailableClothingTags("any", "female", true, false, true), shop) << "no hair is sold";

  // Owned: table order, not the order of purchase; of the type and gender.
  EXPECT_EQ(data.getAvailableClothingTags("hat", "female", false),
            (std::vector<std::string>{"visor_vazuzav", "hat27"}));
  // The one pair of trousers owned is male, so the same ownership gives nothing for a woman and
  // one tag for a man.
  EXPECT_TRUE(data.getAvailableClothingTags("pants", "female", false).empty());
  EXPECT_EQ(data.getAvailableClothingTags("pants", "male", false), (std::vector<std::string>{"pants_01_male"}));

  // The catalogue's view through the adapter.
  WorkerData look;
  // The adapter takes the worker's gender from this object, so the look is set up before it is
  // asked.
  look.setupPremadeFemale();
  ClothingShopWardrobe wardrobe(data, look);
  EXPECT_EQ(wardrobe.workerGender(), "female");
  // The empty type does not narrow the list, in line with the shop mode not consulting the type,
  // and the adapter must return the same tags in the same order as the direct query.
  EXPECT_EQ(wardrobe.getAvailableClothingTags("", "female", true, false, true), shop);
}

TEST(ClothingData, DamagedTablesAreRefusedWithTheRowNamed) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each table is broken in one way, so the message can be tied to one rule. The fourth and fifth
  // are a pair: a hat must have a description and a hair row must not. Parser messages count rows
  // from 0, so "row 1" in the repeated tag's case is the second row.
  const std::vector<Case> cases = {
      {R"([{"tag":"a","title":"A","description":"d","type":"cape"}])", "unknown type 'cape'"},
      {R"([{"tag":"a","title":"A","description":"d","type":"hat","gender":"both"}])", "field 'gender'"},
      {R"([{"tag":"a","title":"A","description":"d","type":"hat","options":"OPTIONS_HAT_CAP|HAT_BIG"}])",
       "unknown option 'HAT_BIG'"},
      {R"([{"tag":"a","title":"A","type":"hat"}])", "missing field 'description'"},
      {R"([{"tag":"a","title":"A","description":"d","type":"hair"}])", "unknown field 'description'"},
      {R"([{"tag":"a","title":"A","description":"d","type":"hat"},{"tag":"a","title":"B","description":"d","type":"hat"}])",
       "row 1 (a): the tag appears twice"},
      {R"([{"tag":"a","title":"A","description":"d","type":"hat","holidayBonus":13}])", "holidayBonus"},
      {R"([{"tag":"a","title":"A","description":"d","type":"hat","price":-5}])", "price"},
  };
  for (const auto& c : cases) {
    try {
      ClothingData::parseTable(c.json, "test.json");
      // Reached only when parseTable returned normally, that is, when it accepted a table it
      // should refuse. An exception of another type is not caught here and fails the test as well.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const CatalogReader::Error& e) {
      // Looks for a part of the message, so its wording around that part may change. The next
      // check requires the name passed as the second argument, which tells the reader which table
      // was at fault.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
    }
  }
  // The smallest sound hair row, with no description, shop flag or gender. It shows the values
  // that missing fields take: an empty description, sold in the shop, and fitting all.
  const auto rows = ClothingData::parseTable(
      R"([{"tag":"h","title":"H","type":"hair","options":"OPTIONS_HAS_BACK_HAIR|OPTIONS_PREMADE"}])", "ok.json");
  ASSERT_EQ(rows.size(), 1u);
  // Names joined by "|" in the JSON become the bits joined by | in the number. OPTIONS_PREMADE is
  // accepted by the parser although the first test forbids it in the game's own table.
  EXPECT_EQ(rows[0].options, Item::OPTIONS_HAS_BACK_HAIR | Item::OPTIONS_PREMADE);
  EXPECT_EQ(rows[0].description, "");
  EXPECT_TRUE(rows[0].inStore);
  EXPECT_EQ(rows[0].gender, "all");
}

}  // namespace
}  // namespace slush

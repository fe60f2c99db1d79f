/*
 * Pins the food ids and cook times that other data refers to by spelling or value. The group lists
 * are checked for size and for overlap, the classifiers against a table of ids that includes near
 * misses, and the cook times for exact equality. A renamed, added or moved ingredient therefore
 * shows up here first as a wrong count or a wrong class.
 */
#include "data/FoodData.h"

#include <gtest/gtest.h>

#include <set>

namespace slush {
namespace {

TEST(FoodData, GroupsHoldFiftySixDistinctIds) {
  EXPECT_EQ(FoodData::sizes().size(), 3u);
  EXPECT_EQ(FoodData::blends().size(), 3u);
  EXPECT_EQ(FoodData::mixables().size(), 16u);
  EXPECT_EQ(FoodData::syrups().size(), 12u);
  EXPECT_EQ(FoodData::shakers().size(), 8u);
  EXPECT_EQ(FoodData::sauces().size(), 4u);
  EXPECT_EQ(FoodData::creams().size(), 2u);
  EXPECT_EQ(FoodData::placeables().size(), 8u);
  std::set<std::string> all;
  for (auto* group : {&FoodData::sizes(), &FoodData::blends(), &FoodData::mixables(), &FoodData::syrups(),
                      &FoodData::shakers(), &FoodData::sauces(), &FoodData::creams(), &FoodData::placeables()})
    all.insert(group->begin(), group->end());
  // The set drops repeats, so reaching the full sum 3 + 3 + 16 + 12 + 8 + 4 + 2 + 8 = 56 proves
  // that no id is listed twice, within a group or across two.
  EXPECT_EQ(all.size(), 56u);
  // Spellings that follow no pattern.
  EXPECT_EQ(FoodData::SYRUP_STRAWBERRY, "berrysyrup");
  EXPECT_EQ(FoodData::SYRUP_PUMPKINPIE, "pumpkinsyrup");
  EXPECT_EQ(FoodData::MIX_MEDIUM, "mediumblend");
  EXPECT_EQ(FoodData::PLACE_CHERRY, "cherries");
  EXPECT_EQ(FoodData::TOPPING_BUTTERSCOTCH_SAUCE, "buttertop");
}

TEST(FoodData, Classifiers) {
  struct Case {
    std::string id;
    bool mixingSyrup, toppingSyrup, shaker;
  };
  // Matching is exact and case-sensitive: "ChocoSyrup", "NUTS" and the empty string belong to no
  // class. Note that "whippedcream" counts as a topping syrup while "chococream" does not.
  const Case cases[] = {
      {"chocosyrup", true, false, false},
      {"bluemoonsyrup", true, false, false},
      {"chocotop", false, true, false},
      {"blueberrytop", false, true, false},
      {"whippedcream", false, true, false},
      {"chococream", false, false, false},
      {"nuts", false, false, true},
      {"pomegranate", false, false, true},
      {"medium", false, false, false},
      {"mediumblend", false, false, false},
      {"pbcups", false, false, false},
      {"cherries", false, false, false},
      {"", false, false, false},
      {"ChocoSyrup", false, false, false},
      {"NUTS", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoodData::isMixingSyrup(c.id), c.mixingSyrup) << c.id;
    EXPECT_EQ(FoodData::isToppingSyrup(c.id), c.toppingSyrup) << c.id;
    EXPECT_EQ(FoodData::isShaker(c.id), c.shaker) << c.id;
  }
  // Syrups and shakers are left out because they are what the two classifiers accept.
  // isToppingSyrup is not asked here, since "chocotop" and "whippedcream" answer true to it.
  for (auto* group : {&FoodData::sizes(), &FoodData::blends(), &FoodData::mixables(), &FoodData::sauces(),
                      &FoodData::creams(), &FoodData::placeables()})
    for (const std::string& id : *group) EXPECT_FALSE(FoodData::isMixingSyrup(id) || FoodData::isShaker(id)) << id;
}

TEST(FoodData, CookTimes) {
  EXPECT_EQ(FoodData::getMaxCookTime(), 2400);
  EXPECT_EQ(FoodData::getTargetCookTime(), 1608);
  EXPECT_EQ(FoodData::getSafeRemoveBuffer(), 210);
}

}  // namespace
}  // namespace slush

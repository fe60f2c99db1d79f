// A stand-in for the player profile, for roster tests: it answers
// hasTopping from the real topping index (the ingredient rows of the unlock
// table, in table order, with their titles and ranks).
//
// STAND-IN: the list below is the one place that the catalogue's unlock
// table (GameData.unlockArray) replaces once it exists; build the index
// from that table then, and drop this copy.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/RosterProfile.h"

namespace slush::test {

struct IngredientRow {
  const char* tag;
  const char* title;
  int rank;
};

inline const std::vector<IngredientRow>& ingredientRows() {
  static const std::vector<IngredientRow> rows{
    {"small", "Small Cup", 16},
    {"medium", "Medium Cup", 0},
    {"large", "Large Cup", 5},
    {"pbcups", "Nutty Butter Cups", 0},
    {"strawberries", "Strawberries", 0},
    {"blueberries", "Blueberries", 0},
    {"cookiedough", "Cookie Dough", 34},
    {"oreobits", "Vazized Bits", 6},
    {"marshmallows", "Marshmallows", 8},
    {"pineapple", "Pineapple", 14},
    {"mnms", "Yum n' Ms", 37},
    {"birthdaycake", "Birthday Cake", 1},
    {"blackberries", "Blackberries", 18},
    {"brownie", "Fudge Brownie", 4},
    {"cherrycordial", "Cherry Cordials", 20},
    {"cinnamonroll", "Cinnamon Roll", 24},
    {"cottonpuffs", "Cotton Puffs", 27},
    {"kiwi", "Kiwi", 31},
    {"peach", "Peaches", 40},
    {"chocosyrup", "Chocolate Syrup", 0},
    {"vanillasyrup", "Vanilla Syrup", 0},
    {"berrysyrup", "Strawberry Syrup", 2},
    {"mintsyrup", "Mint Syrup", 7},
    {"bananasyrup", "Banana Syrup", 10},
    {"rainbowsyrup", "Rainbow Sherbet Syrup", 36},
    {"bluemoonsyrup", "Blue Moon Syrup", 29},
    {"neapolitansyrup", "Neapolitan Syrup", 22},
    {"powsiclesyrup", "Powsicle Syrup", 39},
    {"pumpkinsyrup", "Pumpkin Pie Syrup", 32},
    {"purpleburplesyrup", "Purple Burple Syrup", 13},
    {"redvelvetsyrup", "Red Velvet Syrup", 26},
    {"chocotop", "Chocolate Topping", 0},
    {"strawberrytop", "Strawberry Topping", 0},
    {"whippedcream", "Whipped Cream", 0},
    {"buttertop", "Butterscotch Topping", 11},
    {"chococream", "Chocolate Cream", 17},
    {"blueberrytop", "Blueberry Topping", 28},
    {"nuts", "Peanuts", 0},
    {"sprinkles", "Sprinkles", 0},
    {"chips", "Chocolate Chips", 3},
    {"mints", "Shaved Mints", 12},
    {"charms", "Tropical Charms", 23},
    {"derps", "Wildberry Derps", 9},
    {"coconut", "Shaved Coconut", 19},
    {"pomegranate", "Pomegranate", 38},
    {"cherries", "Cherries", 0},
    {"oreos", "Vazizeds", 0},
    {"bananas", "Bananas", 15},
    {"cookies", "Cookies", 25},
    {"gummies", "Gummy Onions", 30},
    {"swizzle", "Hazelnut Swizzles", 35},
    {"waffle", "Waffle Cone Wedges", 21},
    {"cloudberry", "Cloudberries", 33},
  };
  return rows;
}

class StandInProfile : public RosterProfile {
 public:
  // A new slot: every rank-0 ingredient unlocked and revealed.
  StandInProfile() {
    for (const IngredientRow& row : ingredientRows()) {
      toppingIndexes.push_back(row.tag);
      toppingNames.push_back(row.title);
      unlocked.push_back(row.rank == 0);
      revealed.push_back(row.rank == 0);
    }
  }

  std::vector<std::string> toppingIndexes;
  std::vector<std::string> toppingNames;
  std::vector<bool> unlocked;
  std::vector<bool> revealed;
  int currentDay = 1;

  size_t indexOf(const std::string& id) const {
    auto at = std::find(toppingIndexes.begin(), toppingIndexes.end(), id);
    if (at == toppingIndexes.end()) throw std::invalid_argument("not in the topping index: " + id);
    return static_cast<size_t>(at - toppingIndexes.begin());
  }
  void unlock(const std::string& id, bool reveal = true) {
    unlocked[indexOf(id)] = true;
    if (reveal) revealed[indexOf(id)] = true;
  }
  // Everything up to and including the rank, unlocked and revealed.
  void reachRank(int rank) {
    for (size_t i = 0; i < ingredientRows().size(); ++i)
      if (ingredientRows()[i].rank <= rank) unlocked[i] = revealed[i] = true;
  }
  void lockAll() {
    std::fill(unlocked.begin(), unlocked.end(), false);
    std::fill(revealed.begin(), revealed.end(), false);
  }

  bool hasTopping(const std::string& id, bool mustBeRevealed) const override {
    auto at = std::find(toppingIndexes.begin(), toppingIndexes.end(), id);
    if (at == toppingIndexes.end()) return false;
    size_t i = static_cast<size_t>(at - toppingIndexes.begin());
    return unlocked[i] && (!mustBeRevealed || revealed[i]);
  }
  int getMonth() const override { return 1; }
  bool isNewYear() const override { return false; }
  int getCurrentDay() const override { return currentDay; }
  const std::vector<std::string>& getToppingIndexes() const override { return toppingIndexes; }
  const std::vector<std::string>& getToppingNames() const override { return toppingNames; }
};

}  // namespace slush::test

// A stand-in for the player profile, for roster tests: it answers
// hasTopping from the real topping index, the ingredient rows of the unlock
// schedule in table order, with their titles and ranks.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/RosterProfile.h"
#include "data/UnlockData.h"

namespace slush::test {

class StandInProfile : public RosterProfile {
 public:
  // A new slot: every rank-0 ingredient unlocked and revealed.
  StandInProfile() {
    for (const UnlockData& row : UnlockData::table()) {
      if (!row.isIngredient()) continue;
      toppingIndexes.push_back(row.tag);
      toppingNames.push_back(row.title);
      ranks.push_back(row.rank);
      unlocked.push_back(row.rank == 0);
      revealed.push_back(row.rank == 0);
    }
  }

  std::vector<std::string> toppingIndexes;
  std::vector<std::string> toppingNames;
  std::vector<int> ranks;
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
    for (size_t i = 0; i < ranks.size(); ++i)
      if (ranks[i] <= rank) unlocked[i] = revealed[i] = true;
  }
  void lockAll() {
    std::fill(unlocked.begin(), unlocked.end(), false);
    std::fill(revealed.begin(), revealed.end(), false);
  }

  bool hasTopping(std::string_view id, bool mustBeRevealed = false) const override {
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

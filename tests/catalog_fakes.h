// Stand-ins for the profile and the wardrobe, for the catalogue's tests.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/CatalogProfile.h"
#include "data/CatalogWardrobe.h"
#include "data/GameData.h"

namespace slush::testing {

// Lookups answer from the public sets and fields below, which a test may fill by hand or through
// one of the two factories. Each factory returns a separate profile, so changing one leaves other
// tests alone.
class FakeProfile : public CatalogProfile {
 public:
  // A new slot: the rank-0 ingredients of the schedule, nothing bought.
  static FakeProfile newSlot(const GameData& data) {
    FakeProfile p;
    for (const auto& row : data.unlockArray)
      if (row.type == UnlockData::TYPE_TOPPING && row.rank == 0) p.toppings.insert(row.tag);
    return p;
  }
  // Every ingredient of the schedule unlocked.
  static FakeProfile everythingUnlocked(const GameData& data) {
    FakeProfile p;
    // Wider than newSlot: rank is ignored, and isIngredient() decides which rows count instead of
    // one type constant.
    for (const auto& row : data.unlockArray)
      if (row.isIngredient()) p.toppings.insert(row.tag);
    return p;
  }

  // The views are copied to strings because a plain std::set<std::string> can't be searched by
  // string_view. The second argument has no effect here.
  bool hasTopping(std::string_view id, bool) const override { return toppings.count(std::string(id)) > 0; }
  bool alreadyOwnsFurniture(std::string_view tag) const override { return furniture.count(std::string(tag)) > 0; }
  bool hasBonus(std::string_view tag) const override { return bonuses.count(std::string(tag)) > 0; }
  std::string getWhichCharacter() const override { return character; }
  int getMonth() const override { return month; }

  std::set<std::string> toppings, furniture, bonuses;
  std::string character = "custom";
  int month = 1;
};

// Gives the same offered list whatever is asked, so a test checks the question through calls
// rather than through the answer.
class FakeWardrobe : public CatalogWardrobe {
 public:
  struct Call {
    std::string type, gender;
    bool inStore, defaultInventory, readyMadeHair;
  };
  std::string workerGender() const override { return gender; }
  std::vector<std::string> getAvailableClothingTags(std::string_view type, std::string_view g, bool inStore,
                                                    bool defaultInventory, bool readyMadeHair) const override {
    calls.push_back({std::string(type), std::string(g), inStore, defaultInventory, readyMadeHair});
    return offered;
  }

  std::string gender = "male";
  std::vector<std::string> offered = {"shirt_00_male", "hat_02"};
  // Mutable because the const query has to append to it; entries stay in call order.
  mutable std::vector<Call> calls;
};

}  // namespace slush::testing

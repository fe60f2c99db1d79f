// The wardrobe: the game's 399 clothing rows in their fixed order, and the
// lookups made against them. The game module creates one at start-up and
// keeps it for the life of the app; nothing changes it afterwards. Every list
// it returns follows the table order, which is part of the behaviour (shop
// offer, editor choices, a new worker's wardrobe), and every tag is part of
// the save format.
//
// Lookups that miss answer a neutral result (null, false, an empty list)
// without logging: asking about a tag that is not a row is normal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/ClothingItem.h"

namespace slush {

class WardrobeProfile;

class ClothingData {
 public:
  // Loads the table (throws CatalogReader::Error when it is damaged).
  ClothingData();

  // The profile is attached once it exists; until then the shop and owned
  // lists are empty (and say so in the log).
  void setProfile(const WardrobeProfile* profile) { profile_ = profile; }

  std::vector<ClothingItem> clothing;

  // Three modes, tried in this order:
  //  - defaultOnly: the rows of `type` that fit `gender` and belong to the
  //    default inventory (ownership and the shop flag are not consulted);
  //  - fromStore: every row in the shop that fits `gender` and is not owned,
  //    of any type (`type` is ignored), hair only when its premade bit equals
  //    `premade`;
  //  - else: the owned rows of `type` that fit `gender`.
  std::vector<std::string> getAvailableClothingTags(std::string_view type, std::string_view gender,
                                                    bool fromStore = true, bool defaultOnly = false,
                                                    bool premade = false) const;
  // The row with that tag has every bit of the mask; false for no row.
  bool clothingHasOption(std::string_view tag, uint32_t mask) const;
  // The row with that tag has bulky art; false for no row.
  bool clothingHasBulky(std::string_view tag) const;
  // A row has the tag; with `gendered`, also when one has tag + "_male" or
  // tag + "_female" (a gender-free id from a badge or a prize list).
  bool clothingExists(std::string_view tag, bool gendered = false) const;
  // The starting clothing inventory for a character id ("dizer", "zizu", or
  // any other id for a custom worker of the given gender).
  std::vector<std::string> getSKUsForInventory(std::string_view characterId, std::string_view gender) const;
  // The row with that tag, or null.
  const ClothingItem* getItemFromSKU(std::string_view tag) const;

  // The game's rows, read from the compiled-in table on first use.
  static const std::vector<ClothingItem>& table();
  static std::vector<ClothingItem> parseTable(std::string_view json, std::string source);

 private:
  const WardrobeProfile* profile_ = nullptr;
};

}  // namespace slush

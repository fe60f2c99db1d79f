/*
 * Builds wardrobe rows and checks the two kinds of text the table parser meets: option names,
 * which become bits, and slot types. Both checks are exact, case-sensitive searches through short
 * fixed lists.
 */
#include "data/ClothingItem.h"

#include <algorithm>
#include <array>
#include <utility>

namespace slush {

// The parameters come in the order the parser passes them, while the members are set in the order
// the class declares them. Each string is moved out of its parameter, so code added to the body
// must read the member instead.
ClothingItem::ClothingItem(std::string tag_, std::string title_, std::string description_, std::string type_,
                           int price_, std::string gender_, uint32_t options_, bool inStore_,
                           bool addToDefaultInventory_, int holidayBonus_, bool hasBulkyVersion_)
    : gender(std::move(gender_)),
      type(std::move(type_)),
      tag(std::move(tag_)),
      title(std::move(title_)),
      description(std::move(description_)),
      options(options_),
      price(price_),
      inStore(inStore_),
      addToDefaultInventory(addToDefaultInventory_),
      holidayBonus(holidayBonus_),
      hasBulkyVersion(hasBulkyVersion_) {}

bool ClothingItem::optionByName(std::string_view name, uint32_t& bits) {
  // The size must match the number of entries. Too small does not compile; too large leaves
  // entries with an empty name and 0 bits, and an empty option name would then be accepted.
  static constexpr std::array<std::pair<std::string_view, uint32_t>, 38> kNames = {{
      {"OPTIONS_HIDE_SHIRTNECK", OPTIONS_HIDE_SHIRTNECK},
      {"OPTIONS_HIDE_SHIRTBICEP", OPTIONS_HIDE_SHIRTBICEP},
      {"OPTIONS_HIDE_JACKETNECK", OPTIONS_HIDE_JACKETNECK},
      {"OPTIONS_HAS_BICEP", OPTIONS_HAS_BICEP},
      {"OPTIONS_HAS_FOREARM", OPTIONS_HAS_FOREARM},
      {"OPTIONS_HAS_NECK", OPTIONS_HAS_NECK},
      {"OPTIONS_HAS_FRONTBODY", OPTIONS_HAS_FRONTBODY},
      {"OPTIONS_HAS_BACKBODY", OPTIONS_HAS_BACKBODY},
      {"OPTIONS_HAS_BACK_HAIR", OPTIONS_HAS_BACK_HAIR},
      {"OPTIONS_HAS_MOUTH_FACIALHAIR", OPTIONS_HAS_MOUTH_FACIALHAIR},
      {"OPTIONS_HAS_BASE_FACIALHAIR", OPTIONS_HAS_BASE_FACIALHAIR},
      {"OPTIONS_TRACKEYES", OPTIONS_TRACKEYES},
      {"OPTIONS_ONLYONEARM", OPTIONS_ONLYONEARM},
      {"OPTIONS_HIDE_SHIRTFOREARM", OPTIONS_HIDE_SHIRTFOREARM},
      {"OPTIONS_PREMADE", OPTIONS_PREMADE},
      {"OPTIONS_BEHINDCOLLAR", OPTIONS_BEHINDCOLLAR},
      {"OPTIONS_ACCSTAYSBACK", OPTIONS_ACCSTAYSBACK},
      {"OPTIONS_HAT_CAP", OPTIONS_HAT_CAP},
      {"OPTIONS_HAT_HELMET", OPTIONS_HAT_HELMET},
      {"OPTIONS_HAT_SOMBRERO", OPTIONS_HAT_SOMBRERO},
      {"OPTIONS_HAT_HAIRCLIP", OPTIONS_HAT_HAIRCLIP},
      {"SHIRT_SHORT", SHIRT_SHORT},
      {"SHIRT_LONG", SHIRT_LONG},
      {"SHIRT_SLEEVELESS", SHIRT_SLEEVELESS},
      {"SHIRT_SHORT_COLLAR", SHIRT_SHORT_COLLAR},
      {"SHIRT_LONG_COLLAR", SHIRT_LONG_COLLAR},
      {"FACIALHAIR_FULL", FACIALHAIR_FULL},
      {"FACIALHAIR_JUSTMOUTH", FACIALHAIR_JUSTMOUTH},
      {"FACIALHAIR_JUSTBASE", FACIALHAIR_JUSTBASE},
      {"BODYACC_FULL", BODYACC_FULL},
      {"BODYACC_FULL_NECK", BODYACC_FULL_NECK},
      {"BODYACC_FRONT", BODYACC_FRONT},
      {"BODYACC_BACK", BODYACC_BACK},
      {"JACKET_COLLAR_COVERARMS", JACKET_COLLAR_COVERARMS},
      {"JACKET_COLLAR_COVERARMSANDNECK", JACKET_COLLAR_COVERARMSANDNECK},
      {"JACKET_COVERARMS", JACKET_COVERARMS},
      {"JACKET_COLLAR_SHORTSLEEVE", JACKET_COLLAR_SHORTSLEEVE},
      {"JACKET_COLLAR_SLEEVELESS", JACKET_COLLAR_SLEEVELESS},
  }};
  // A named union yields all its bits at once: SHIRT_LONG gives 8 | 16 = 24. When no name matches,
  // bits keeps the value the caller put in.
  for (const auto& [n, b] : kNames)
    if (n == name) {
      bits = b;
      return true;
    }
  return false;
}

// Compares whole texts, so "shirt" is a type and "Shirt" is not.
bool ClothingItem::isType(std::string_view type) {
  return std::find(std::begin(TYPES), std::end(TYPES), type) != std::end(TYPES);
}

}  // namespace slush

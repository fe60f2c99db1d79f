// One row of the wardrobe: a piece of clothing, a hair style or an accessory
// the worker can wear. The tag names the item's art ("worker_" + tag + a
// part ending), is what the worker look and the profile's clothing inventory
// store, and is therefore part of the save format. The option bits say which
// art parts the item has and how it layers with the others.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slush {

class ClothingItem {
 public:
  static constexpr std::string_view GENDER_MALE = "male";
  static constexpr std::string_view GENDER_FEMALE = "female";
  static constexpr std::string_view GENDER_ALL = "all";

  // Slot types; each is also the name of the worker look's field for that slot.
  static constexpr std::string_view TYPE_SHIRT = "shirt";
  static constexpr std::string_view TYPE_PANTS = "pants";
  static constexpr std::string_view TYPE_JACKET = "jacket";
  static constexpr std::string_view TYPE_SHOES = "shoes";
  static constexpr std::string_view TYPE_HAIR = "hair";
  static constexpr std::string_view TYPE_FACIALHAIR = "facialhair";
  static constexpr std::string_view TYPE_ACC_BODY = "acca";
  static constexpr std::string_view TYPE_ACC_BELT = "accb";
  static constexpr std::string_view TYPE_ACC_ARMS = "accc";
  static constexpr std::string_view TYPE_ACC_FACE = "accd";
  static constexpr std::string_view TYPE_HAT = "hat";
  static constexpr std::string_view TYPES[] = {TYPE_SHIRT,    TYPE_PANTS,      TYPE_JACKET,   TYPE_SHOES,
                                               TYPE_HAIR,     TYPE_FACIALHAIR, TYPE_ACC_BODY, TYPE_ACC_BELT,
                                               TYPE_ACC_ARMS, TYPE_ACC_FACE,   TYPE_HAT};

  // Option bits.
  static constexpr uint32_t OPTIONS_HIDE_SHIRTNECK = 1u << 0;
  static constexpr uint32_t OPTIONS_HIDE_SHIRTBICEP = 1u << 1;
  static constexpr uint32_t OPTIONS_HIDE_JACKETNECK = 1u << 2;
  static constexpr uint32_t OPTIONS_HAS_BICEP = 1u << 3;
  static constexpr uint32_t OPTIONS_HAS_FOREARM = 1u << 4;
  static constexpr uint32_t OPTIONS_HAS_NECK = 1u << 5;
  static constexpr uint32_t OPTIONS_HAS_FRONTBODY = 1u << 6;
  static constexpr uint32_t OPTIONS_HAS_BACKBODY = 1u << 7;
  static constexpr uint32_t OPTIONS_HAS_BACK_HAIR = 1u << 8;
  static constexpr uint32_t OPTIONS_HAS_MOUTH_FACIALHAIR = 1u << 9;
  static constexpr uint32_t OPTIONS_HAS_BASE_FACIALHAIR = 1u << 10;
  static constexpr uint32_t OPTIONS_TRACKEYES = 1u << 11;
  static constexpr uint32_t OPTIONS_ONLYONEARM = 1u << 12;
  static constexpr uint32_t OPTIONS_HIDE_SHIRTFOREARM = 1u << 13;
  static constexpr uint32_t OPTIONS_PREMADE = 1u << 14;
  static constexpr uint32_t OPTIONS_BEHINDCOLLAR = 1u << 15;
  static constexpr uint32_t OPTIONS_ACCSTAYSBACK = 1u << 16;
  static constexpr uint32_t OPTIONS_HAT_CAP = 1u << 17;
  static constexpr uint32_t OPTIONS_HAT_HELMET = 1u << 18;
  static constexpr uint32_t OPTIONS_HAT_SOMBRERO = 1u << 19;
  static constexpr uint32_t OPTIONS_HAT_HAIRCLIP = 1u << 20;

  // Named unions of bits.
  static constexpr uint32_t SHIRT_SHORT = OPTIONS_HAS_BICEP;
  static constexpr uint32_t SHIRT_LONG = OPTIONS_HAS_BICEP | OPTIONS_HAS_FOREARM;
  static constexpr uint32_t SHIRT_SLEEVELESS = 0;
  static constexpr uint32_t SHIRT_SHORT_COLLAR = OPTIONS_HAS_BICEP | OPTIONS_HAS_NECK;
  static constexpr uint32_t SHIRT_LONG_COLLAR = OPTIONS_HAS_BICEP | OPTIONS_HAS_FOREARM | OPTIONS_HAS_NECK;
  static constexpr uint32_t FACIALHAIR_FULL = OPTIONS_HAS_BASE_FACIALHAIR | OPTIONS_HAS_MOUTH_FACIALHAIR;
  static constexpr uint32_t FACIALHAIR_JUSTMOUTH = OPTIONS_HAS_MOUTH_FACIALHAIR;
  static constexpr uint32_t FACIALHAIR_JUSTBASE = OPTIONS_HAS_BASE_FACIALHAIR;
  static constexpr uint32_t BODYACC_FULL = OPTIONS_HAS_BACKBODY | OPTIONS_HAS_FRONTBODY;
  static constexpr uint32_t BODYACC_FULL_NECK = OPTIONS_HAS_BACKBODY | OPTIONS_HAS_FRONTBODY | OPTIONS_HAS_NECK;
  static constexpr uint32_t BODYACC_FRONT = OPTIONS_HAS_FRONTBODY;
  static constexpr uint32_t BODYACC_BACK = OPTIONS_HAS_BACKBODY;
  static constexpr uint32_t JACKET_COLLAR_COVERARMS =
      OPTIONS_HAS_NECK | OPTIONS_HAS_BICEP | OPTIONS_HAS_FOREARM | OPTIONS_HIDE_SHIRTBICEP | OPTIONS_HIDE_SHIRTFOREARM;
  static constexpr uint32_t JACKET_COLLAR_COVERARMSANDNECK = JACKET_COLLAR_COVERARMS | OPTIONS_HIDE_SHIRTNECK;
  static constexpr uint32_t JACKET_COVERARMS =
      OPTIONS_HAS_BICEP | OPTIONS_HAS_FOREARM | OPTIONS_HIDE_SHIRTBICEP | OPTIONS_HIDE_SHIRTFOREARM;
  static constexpr uint32_t JACKET_COLLAR_SHORTSLEEVE = OPTIONS_HAS_NECK | OPTIONS_HAS_BICEP | OPTIONS_HIDE_SHIRTBICEP;
  static constexpr uint32_t JACKET_COLLAR_SLEEVELESS = OPTIONS_HAS_NECK;

  ClothingItem(std::string tag, std::string title, std::string description, std::string type, int price = 0,
               std::string gender = std::string(GENDER_ALL), uint32_t options = 0, bool inStore = true,
               bool addToDefaultInventory = false, int holidayBonus = 0, bool hasBulkyVersion = false);

  std::string gender = std::string(GENDER_ALL);
  std::string type;
  std::string tag;
  std::string title;
  std::string description;  // "" for hair and facial hair
  uint32_t options = 0;
  int price = 0;  // cents
  bool inStore = true;
  // Owned from the start by a newly made custom worker.
  bool addToDefaultInventory = false;
  // Month (1 to 12) of the holiday the item belongs to, 0 for none.
  int holidayBonus = 0;
  // A bulky look wears the item's "_bulky" art instead.
  bool hasBulkyVersion = false;

  // True when every bit of the mask is set; a mask of 0 is always true.
  bool hasOption(uint32_t mask) const { return (options & mask) == mask; }
  // Fits a worker of the given gender: the row's gender is "all" or that one.
  bool fits(std::string_view workerGender) const { return gender == GENDER_ALL || gender == workerGender; }

  // The value of an option bit or named union by its constant's name
  // ("OPTIONS_HAS_NECK", "SHIRT_LONG"); false when there is no such name.
  static bool optionByName(std::string_view name, uint32_t& bits);
  static bool isType(std::string_view type);
};

}  // namespace slush

/*
 * Groups the ingredient ids into lists and answers which group an id belongs to. Most tests search
 * the matching list through contains(), so adding an id to a list also changes its test;
 * isToppingSyrup() names its ids itself and has to be edited separately. The cook-time figures are
 * fixed, with the target derived from the maximum.
 */
#include "data/FoodData.h"

#include <algorithm>

#include "api/utils/MathUtility.h"

namespace slush {

namespace {
// Compares the whole id, case included, so an unknown or empty id is simply not found.
bool contains(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

const std::vector<std::string>& FoodData::sizes() {
  // Each list is a local static, built on the first call and kept until the program ends. The
  // reference handed out therefore stays valid, and the id constants are not read before somebody
  // asks for the list.
  static const std::vector<std::string> v{SIZE_SMALL, SIZE_MEDIUM, SIZE_LARGE};
  return v;
}

const std::vector<std::string>& FoodData::blends() {
  static const std::vector<std::string> v{MIX_CHUNKY, MIX_MEDIUM, MIX_SMOOTH};
  return v;
}

const std::vector<std::string>& FoodData::mixables() {
  static const std::vector<std::string> v{
      MIXABLE_PBCUPS,       MIXABLE_MARSHMALLOWS, MIXABLE_STRAWBERRIES, MIXABLE_MNMS,
      MIXABLE_PINEAPPLE,    MIXABLE_COOKIEDOUGH,  MIXABLE_OREOBITS,     MIXABLE_BLUEBERRIES,
      MIXABLE_KIWI,         MIXABLE_BROWNIE,      MIXABLE_BIRTHDAYCAKE, MIXABLE_CHERRYCORDIAL,
      MIXABLE_BLACKBERRIES, MIXABLE_PEACH,        MIXABLE_CINNAMONROLL, MIXABLE_COTTONPUFFS};
  return v;
}

const std::vector<std::string>& FoodData::syrups() {
  static const std::vector<std::string> v{SYRUP_CHOCOLATE,  SYRUP_STRAWBERRY,   SYRUP_MINT,       SYRUP_BANANA,
                                          SYRUP_VANILLA,    SYRUP_RAINBOW,      SYRUP_PUMPKINPIE, SYRUP_POWSICLE,
                                          SYRUP_NEAPOLITAN, SYRUP_PURPLEBURPLE, SYRUP_REDVELVET,  SYRUP_BLUEMOON};
  return v;
}

const std::vector<std::string>& FoodData::shakers() {
  static const std::vector<std::string> v{TOPPING_CHIPS,  TOPPING_SPRINKLES, TOPPING_MINTS,   TOPPING_NUTS,
                                          TOPPING_CHARMS, TOPPING_DERPS,     TOPPING_COCONUT, TOPPING_POMEGRANATE};
  return v;
}

const std::vector<std::string>& FoodData::sauces() {
  static const std::vector<std::string> v{TOPPING_CHOCOLATE_SAUCE, TOPPING_BUTTERSCOTCH_SAUCE, TOPPING_STRAWBERRY_SAUCE,
                                          TOPPING_BLUEBERRY_SAUCE};
  return v;
}

const std::vector<std::string>& FoodData::creams() {
  static const std::vector<std::string> v{TOPPING_WHIPPEDCREAM, TOPPING_CHOCOLATECREAM};
  return v;
}

const std::vector<std::string>& FoodData::placeables() {
  static const std::vector<std::string> v{PLACE_CHERRY,  PLACE_OREO,    PLACE_COOKIE, PLACE_BANANA,
                                          PLACE_GUMMIES, PLACE_SWIZZLE, PLACE_WAFFLE, PLACE_CLOUDBERRY};
  return v;
}

bool FoodData::isMixingSyrup(std::string_view id) {
  // Sauces are a separate group: "chocosyrup" passes here, "chocotop" does not.
  return contains(syrups(), id);
}

bool FoodData::isToppingSyrup(std::string_view id) {
  // This set cuts across sauces() and creams(), so it can't be replaced by either list's test.
  return id == TOPPING_CHOCOLATE_SAUCE || id == TOPPING_BUTTERSCOTCH_SAUCE || id == TOPPING_WHIPPEDCREAM ||
         id == TOPPING_STRAWBERRY_SAUCE || id == TOPPING_BLUEBERRY_SAUCE;
}

bool FoodData::isShaker(std::string_view id) {
  return contains(shakers(), id);
}

int FoodData::getMaxCookTime() {
  return 2400;
}

int FoodData::getTargetCookTime() {
  // Rounding comes before the cast because a floating-point product can land just under a whole
  // number, and the cast alone would then drop a unit.
  return static_cast<int>(MathUtility::roundHalfUp(0.67 * getMaxCookTime()));
}

int FoodData::getSafeRemoveBuffer() {
  return 210;
}

bool FoodData::isSize(std::string_view id) {
  return contains(sizes(), id);
}
bool FoodData::isBlend(std::string_view id) {
  return contains(blends(), id);
}
bool FoodData::isMixable(std::string_view id) {
  return contains(mixables(), id);
}
bool FoodData::isSauce(std::string_view id) {
  return contains(sauces(), id);
}
bool FoodData::isCream(std::string_view id) {
  return contains(creams(), id);
}
bool FoodData::isPlaceable(std::string_view id) {
  return contains(placeables(), id);
}
bool FoodData::isPourable(std::string_view id) {
  // Wider than isToppingSyrup(): "chococream" and "sprinkles" pass here but not there. Placeable
  // pieces such as "cherries" fail both.
  return isCream(id) || isSauce(id) || isShaker(id);
}

}  // namespace slush

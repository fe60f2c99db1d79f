// The shop's ingredient vocabulary: one lower-case id per cup size, blend,
// mix-in, syrup, shaken topping, sauce, cream and placeable piece. The ids
// are also frame labels and part of the save format: compare them exactly.
// (Do not read these constants from another file's static initialisers.)
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace slush {

class FoodData {
 public:
  FoodData() = delete;

  inline static const std::string SIZE_SMALL{"small"};
  inline static const std::string SIZE_MEDIUM{"medium"};
  inline static const std::string SIZE_LARGE{"large"};

  inline static const std::string MIX_CHUNKY{"chunky"};
  inline static const std::string MIX_MEDIUM{"mediumblend"};
  inline static const std::string MIX_SMOOTH{"smooth"};

  inline static const std::string MIXABLE_PBCUPS{"pbcups"};
  inline static const std::string MIXABLE_MARSHMALLOWS{"marshmallows"};
  inline static const std::string MIXABLE_STRAWBERRIES{"strawberries"};
  inline static const std::string MIXABLE_MNMS{"mnms"};
  inline static const std::string MIXABLE_PINEAPPLE{"pineapple"};
  inline static const std::string MIXABLE_COOKIEDOUGH{"cookiedough"};
  inline static const std::string MIXABLE_OREOBITS{"oreobits"};
  inline static const std::string MIXABLE_BLUEBERRIES{"blueberries"};
  inline static const std::string MIXABLE_KIWI{"kiwi"};
  inline static const std::string MIXABLE_BROWNIE{"brownie"};
  inline static const std::string MIXABLE_BIRTHDAYCAKE{"birthdaycake"};
  inline static const std::string MIXABLE_CHERRYCORDIAL{"cherrycordial"};
  inline static const std::string MIXABLE_BLACKBERRIES{"blackberries"};
  inline static const std::string MIXABLE_PEACH{"peach"};
  inline static const std::string MIXABLE_CINNAMONROLL{"cinnamonroll"};
  inline static const std::string MIXABLE_COTTONPUFFS{"cottonpuffs"};

  inline static const std::string SYRUP_CHOCOLATE{"chocosyrup"};
  inline static const std::string SYRUP_STRAWBERRY{"berrysyrup"};
  inline static const std::string SYRUP_MINT{"mintsyrup"};
  inline static const std::string SYRUP_BANANA{"bananasyrup"};
  inline static const std::string SYRUP_VANILLA{"vanillasyrup"};
  inline static const std::string SYRUP_RAINBOW{"rainbowsyrup"};
  inline static const std::string SYRUP_PUMPKINPIE{"pumpkinsyrup"};
  inline static const std::string SYRUP_POWSICLE{"powsiclesyrup"};
  inline static const std::string SYRUP_NEAPOLITAN{"neapolitansyrup"};
  inline static const std::string SYRUP_PURPLEBURPLE{"purpleburplesyrup"};
  inline static const std::string SYRUP_REDVELVET{"redvelvetsyrup"};
  inline static const std::string SYRUP_BLUEMOON{"bluemoonsyrup"};

  inline static const std::string TOPPING_CHIPS{"chips"};
  inline static const std::string TOPPING_SPRINKLES{"sprinkles"};
  inline static const std::string TOPPING_MINTS{"mints"};
  inline static const std::string TOPPING_NUTS{"nuts"};
  inline static const std::string TOPPING_CHARMS{"charms"};
  inline static const std::string TOPPING_DERPS{"derps"};
  inline static const std::string TOPPING_COCONUT{"coconut"};
  inline static const std::string TOPPING_POMEGRANATE{"pomegranate"};

  inline static const std::string TOPPING_CHOCOLATE_SAUCE{"chocotop"};
  inline static const std::string TOPPING_BUTTERSCOTCH_SAUCE{"buttertop"};
  inline static const std::string TOPPING_STRAWBERRY_SAUCE{"strawberrytop"};
  inline static const std::string TOPPING_BLUEBERRY_SAUCE{"blueberrytop"};

  inline static const std::string TOPPING_WHIPPEDCREAM{"whippedcream"};
  inline static const std::string TOPPING_CHOCOLATECREAM{"chococream"};

  inline static const std::string PLACE_CHERRY{"cherries"};
  inline static const std::string PLACE_OREO{"oreos"};
  inline static const std::string PLACE_COOKIE{"cookies"};
  inline static const std::string PLACE_BANANA{"bananas"};
  inline static const std::string PLACE_GUMMIES{"gummies"};
  inline static const std::string PLACE_SWIZZLE{"swizzle"};
  inline static const std::string PLACE_WAFFLE{"waffle"};
  inline static const std::string PLACE_CLOUDBERRY{"cloudberry"};

  // True exactly for the 12 syrups.
  static bool isMixingSyrup(std::string_view id);
  // True for the four sauces and whipped cream; false for chocolate cream.
  static bool isToppingSyrup(std::string_view id);
  // True exactly for the 8 shaken toppings.
  static bool isShaker(std::string_view id);

  static int getMaxCookTime();       // 2400
  static int getTargetCookTime();    // 0.67 × max, rounded: 1608
  static int getSafeRemoveBuffer();  // 210

  // The ids of each group in vocabulary order, and membership tests.
  static const std::vector<std::string>& sizes();
  static const std::vector<std::string>& blends();
  static const std::vector<std::string>& mixables();
  static const std::vector<std::string>& syrups();
  static const std::vector<std::string>& shakers();
  static const std::vector<std::string>& sauces();
  static const std::vector<std::string>& creams();
  static const std::vector<std::string>& placeables();
  static bool isSize(std::string_view id);
  static bool isBlend(std::string_view id);
  static bool isMixable(std::string_view id);
  static bool isSauce(std::string_view id);
  static bool isCream(std::string_view id);
  static bool isPlaceable(std::string_view id);
  // A cream, a sauce or a shaken topping: what an order pours on top.
  static bool isPourable(std::string_view id);
};

}  // namespace slush

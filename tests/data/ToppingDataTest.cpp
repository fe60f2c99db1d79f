/*
 * Checks the topping holder in two states: empty as constructed, then filled by assigning
 * toppingItems directly. Lookups by type and by month read that list, and the records are also
 * checked for the defaults their shorter constructor call leaves in place.
 */
#include "data/ToppingData.h"

#include <gtest/gtest.h>

namespace slush {
namespace {

TEST(ToppingData, HolderAsCreatedAnswersNothing) {
  ToppingData data;
  EXPECT_EQ(data.getToppingItemData("nuts"), nullptr);
  EXPECT_TRUE(data.getHolidayToppingData(0).empty());
  EXPECT_TRUE(data.getHolidayToppingData(10).empty());
  EXPECT_TRUE(data.getHolidayToppers(0).empty());
  const std::vector<std::string> empty3{"topper_empty", "topper_empty", "topper_empty"};
  // Month 0 has no toppers at all, while other months without data, even -1, get three
  // "topper_empty" placeholders.
  for (int month : {1, 2, 12, -1}) EXPECT_EQ(data.getHolidayToppers(month), empty3) << month;
}

TEST(ToppingData, RecordsByTypeAndMonth) {
  ToppingData data;
  std::vector<std::uint32_t> colors{0x663300, 0x884400};
  auto sauce = std::make_shared<ToppingItem>("chocotop", "sauce_piece", 1, 30, 4, 5, 6, 2, 9, true, &colors, 0x221100);
  auto plain = std::make_shared<ToppingItem>("nuts", "nut_piece", 0, 20, 10, 7, 5, 1, 12);
  data.toppingItems = {sauce, plain};
  // Comparing shared pointers compares identity: the lookup hands back the stored record, not an
  // equal copy.
  EXPECT_EQ(data.getToppingItemData("nuts"), plain);
  EXPECT_EQ(data.getHolidayToppingData(0), (std::vector<std::shared_ptr<ToppingItem>>{plain}));
  // January without the new year is read as no month at all.
  EXPECT_TRUE(data.getHolidayToppingData(1).empty());
  EXPECT_EQ(data.getHolidayToppingData(1, true), (std::vector<std::shared_ptr<ToppingItem>>{sauce}));

  EXPECT_EQ(sauce->month, 1);
  EXPECT_EQ(sauce->capacity, 30);
  EXPECT_EQ(sauce->sauceColors, colors);
  EXPECT_EQ(sauce->sauceGlowColor, 0x221100u);
  EXPECT_TRUE(plain->sauceColors.empty());
  EXPECT_EQ(plain->rotationMax, 360);
  // The round brackets matter: (6, 3) is six entries of 3, where braces would make a vector of two
  // numbers.
  EXPECT_EQ(plain->sauceThicknessDone, (std::vector<double>(6, 3)));
  EXPECT_EQ(plain->sauceThicknessFall, (std::vector<double>(6, 2)));
}

}  // namespace
}  // namespace slush

/*
 * Checks one customer record by itself: its default fields, the order it picks for a month, and
 * the default order it can give itself. Orders are added to a record and come back from
 * getCustomerOrder as a pointer, which is null while the record has none. The order in which they
 * were added matters, since the first match wins.
 */
#include "data/CustomerDataFile.h"

#include <gtest/gtest.h>

namespace slush {
namespace {

// Only the size is set, and it serves as a label that tells which stored order came back.
CustomerOrder orderOf(int month, const std::string& size) {
  CustomerOrder order(month);
  order.size = size;
  return order;
}

TEST(CustomerDataFile, PlainRecordIsThePlaceholder) {
  CustomerDataFile placeholder;
  EXPECT_EQ(placeholder.customerName, "Placeholder");
  EXPECT_EQ(placeholder.customerClipName, "Placeholder");
  EXPECT_EQ(placeholder.customerFirstGame, "Gaffo's Crustwell");
  EXPECT_EQ(placeholder.thumbColor, "lime");
  EXPECT_FALSE(placeholder.isCloser);
  EXPECT_FALSE(placeholder.isHuge);
  EXPECT_EQ(placeholder.holidayOutfit, 0);
  EXPECT_TRUE(placeholder.customerOrders.empty());
  EXPECT_EQ(placeholder.getCustomerOrder(), nullptr);
}

// January is added first, so a lookup that simply took the first order would fail. May finds the
// earlier of its two orders, and July, which has none, falls back to the first all-year order.
TEST(CustomerDataFile, OrderForTheMonth) {
  CustomerDataFile record;
  record.addCustomerOrder(orderOf(1, "january"));
  record.addCustomerOrder(orderOf(0, "first all-year"));
  record.addCustomerOrder(orderOf(0, "second all-year"));
  record.addCustomerOrder(orderOf(5, "first may"));
  record.addCustomerOrder(orderOf(5, "second may"));
  struct Case {
    int month;
    bool newYear;
    const char* size;
  };
  const Case cases[] = {
      {1, false, "first all-year"},  // January counts only in a new year
      {1, true, "january"},         {0, false, "first all-year"}, {5, false, "first may"}, {7, false, "first all-year"},
  };
  for (const Case& c : cases) {
    auto order = record.getCustomerOrder(c.month, c.newYear);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->size, c.size) << c.month << " " << c.newYear;
  }
}

// A new record has no orders; the default one exists only after setupOrder.
TEST(CustomerDataFile, DefaultOrder) {
  CustomerDataFile record;
  record.setupOrder();
  auto order = record.getCustomerOrder();
  ASSERT_NE(order, nullptr);
  CustomerOrder expected(0);
  expected.size = "medium";
  expected.mixable = "strawberries";
  expected.syrup = "chocosyrup";
  expected.blend = "mediumblend";
  expected.addToppings({"whippedcream", "chocotop", "sprinkles"});
  expected.addPlaceables("", "cherries", "");
  EXPECT_EQ(*order, expected);
}

}  // namespace
}  // namespace slush

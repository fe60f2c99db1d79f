/*
 * Checks the order as a value: how it turns into ticket rows, which parts of that array are
 * shared, and that copies are independent. The array lists size, mixable, syrup and blend, then
 * one row per topping, then the rows of placeables. Rows are held by pointer, so a change made
 * through one can reach the order, and the tests separate the rows where it does from those where
 * it doesn't.
 */
#include "data/CustomerOrder.h"

#include <gtest/gtest.h>

namespace slush {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Copies the rows out from behind their pointers, so that comparisons look at the text and not at
// addresses.
Rows rowsOf(const OrderArray& array) {
  Rows rows;
  for (const OrderRowPtr& row : array) rows.push_back(*row);
  return rows;
}

// Fills an order to the limit: four base rows, three toppings and two placeable rows make nine.
// The last call leaves out its third piece, which becomes a blank slot.
CustomerOrder nineRowOrder() {
  CustomerOrder order;
  order.size = "large";
  order.mixable = "strawberries";
  order.syrup = "redvelvetsyrup";
  order.blend = "mediumblend";
  order.addTopping("whippedcream");
  order.addToppings({"nuts", "pomegranate"});
  order.addPlaceables("bananas", "bananas", "bananas");
  order.addPlaceables("cookies", "cherries");
  return order;
}

TEST(CustomerOrder, ArrayForm) {
  CustomerOrder plain;
  EXPECT_EQ(plain.month, 0);
  EXPECT_EQ(rowsOf(plain.getOrderAsArray()), (Rows{{"small"}, {"pbcups"}, {"chocosyrup"}, {"chunky"}}));

  EXPECT_EQ(rowsOf(nineRowOrder().getOrderAsArray()), (Rows{{"large"},
                                                            {"strawberries"},
                                                            {"redvelvetsyrup"},
                                                            {"mediumblend"},
                                                            {"whippedcream"},
                                                            {"nuts"},
                                                            {"pomegranate"},
                                                            {"bananas", "bananas", "bananas"},
                                                            {"cookies", "cherries", ""}}));
  EXPECT_EQ(nineRowOrder().getOrderAsArray().size(), CustomerOrder::MAX_ROWS);

  // A row added without pieces still counts as a row.
  CustomerOrder emptyRow;
  emptyRow.addPlaceables();
  OrderArray rows = emptyRow.getOrderAsArray();
  // Four default rows and the blank one. Rows are counted by calls to addPlaceables, not by the
  // pieces in them.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(*rows[4], (std::vector<std::string>{"", "", ""}));
}

TEST(CustomerOrder, ArrayHandsOutTheOrdersOwnPlaceableRows) {
  CustomerOrder order = nineRowOrder();
  OrderArray rows = order.getOrderAsArray();
  rows.pop_back();             // the outer list is the caller's
  rows[0]->front() = "small";  // so are the one-entry rows
  // Row 4 is the cream, the first row after the four base ones. It is built for the array, so
  // adding to it must not change the toppings.
  rows[4]->push_back("chococream");
  EXPECT_EQ(order.size, "large");
  EXPECT_EQ(order.toppings, (std::vector<std::string>{"whippedcream", "nuts", "pomegranate"}));
  EXPECT_EQ(order.placeables.size(), 2u);

  (*rows[7])[1] = "";  // a three-slot row is the order's own
  EXPECT_EQ(*order.placeables[0], (std::vector<std::string>{"bananas", "", "bananas"}));
  // Compares pointers: asking again hands out the same row, not an equal copy.
  EXPECT_EQ(order.getOrderAsArray()[7], order.placeables[0]);
}

TEST(CustomerOrder, CloneAndCopyShareNothing) {
  CustomerOrder order = nineRowOrder();
  order.month = 3;
  // This is itself a copy, so it is a valid witness only if copying is deep. The last check
  // therefore compares a row with literal text.
  const CustomerOrder before = order;
  CustomerOrder clone = order.clone();
  CustomerOrder copy = order;
  EXPECT_EQ(clone, order);
  EXPECT_EQ(copy, order);
  clone.addTopping("chips");
  (*clone.placeables[1])[2] = "oreos";
  (*copy.placeables[0])[0] = "";
  copy.placeables.pop_back();
  EXPECT_EQ(order, before);
  EXPECT_EQ(*order.placeables[1], (std::vector<std::string>{"cookies", "cherries", ""}));
}

TEST(CustomerOrder, PlaceablesAsList) {
  CustomerOrder order;
  order.addPlaceables("", "cherries", "");
  order.addPlaceables("bananas", "bananas", "");
  // Blank slots are skipped and duplicates are kept, row by row from left to right. The total thus
  // counts 3 pieces out of 6 slots.
  EXPECT_EQ(order.getPlaceablesAsList(), (std::vector<std::string>{"cherries", "bananas", "bananas"}));
  EXPECT_EQ(order.getPlaceableTotal(), 3);
  EXPECT_EQ(order.output(), "?");
}

}  // namespace
}  // namespace slush

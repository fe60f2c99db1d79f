/*
 * Keeps a customer's orders in the order added and picks the one that fits a month. setupOrder()
 * adds a month-0 order, which gives later lookups something to fall back on.
 */
#include "data/CustomerDataFile.h"

#include "data/FoodData.h"

namespace slush {

CustomerDataFile::CustomerDataFile() = default;

void CustomerDataFile::addCustomerOrder(CustomerOrder order) {
  customerOrders.push_back(std::make_shared<CustomerOrder>(std::move(order)));
}

std::shared_ptr<const CustomerOrder> CustomerDataFile::getCustomerOrder(int month, bool newYear) const {
  // January orders are skipped unless newYear is set: with orders for months 1 and 0, month 1
  // without newYear gives the month-0 order.
  bool januaryOutsideNewYear = month == 1 && !newYear;
  if (!januaryOutsideNewYear)
    for (const auto& order : customerOrders)
      if (order && order->month == month) return order;
  for (const auto& order : customerOrders)
    if (order && order->month == 0) return order;
  return nullptr;
}

void CustomerDataFile::setupOrder() {
  CustomerOrder order(0);
  order.size = FoodData::SIZE_MEDIUM;
  order.mixable = FoodData::MIXABLE_STRAWBERRIES;
  order.syrup = FoodData::SYRUP_CHOCOLATE;
  order.blend = FoodData::MIX_MEDIUM;
  order.addTopping(FoodData::TOPPING_WHIPPEDCREAM);
  order.addToppings({FoodData::TOPPING_CHOCOLATE_SAUCE, FoodData::TOPPING_SPRINKLES});
  order.addPlaceables("", FoodData::PLACE_CHERRY, "");
  addCustomerOrder(std::move(order));
}

}  // namespace slush

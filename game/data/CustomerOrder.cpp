/*
 * Builds, copies, compares and flattens a dessert order. The add methods append to two lists,
 * toppings and placeable rows, and getOrderAsArray() strings these behind the four single choices.
 * Placeable rows sit behind shared pointers, so the copy operations clone them while the array
 * hands them out as they are.
 */
#include "data/CustomerOrder.h"

namespace slush {

CustomerOrder::CustomerOrder(int month_) : month(month_) {}

CustomerOrder::CustomerOrder(const CustomerOrder& other)
    : month(other.month),
      size(other.size),
      mixable(other.mixable),
      syrup(other.syrup),
      blend(other.blend),
      toppings(other.toppings) {
  placeables.reserve(other.placeables.size());
  // A null row turns into three empty slots, so a copy holds no null rows.
  for (const OrderRowPtr& row : other.placeables)
    placeables.push_back(std::make_shared<OrderRow>(row ? *row : OrderRow{"", "", ""}));
}

CustomerOrder& CustomerOrder::operator=(const CustomerOrder& other) {
  // The temporary is an rvalue, so this calls the move assignment and does not recurse. If the
  // deep copy throws, this order is still unchanged.
  if (this != &other) *this = CustomerOrder(other);
  return *this;
}

void CustomerOrder::addTopping(const std::string& id) {
  toppings.push_back(id);
}

void CustomerOrder::addToppings(std::initializer_list<std::string> ids) {
  for (const std::string& id : ids) addTopping(id);
}

void CustomerOrder::addToppings(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) addTopping(id);
}

void CustomerOrder::addPlaceables(const std::string& left, const std::string& centre, const std::string& right) {
  placeables.push_back(std::make_shared<OrderRow>(OrderRow{left, centre, right}));
}

OrderArray CustomerOrder::getOrderAsArray() const {
  OrderArray rows;
  // Two toppings and one placeable row give 4 + 2 + 1 = 7 rows.
  rows.reserve(4 + toppings.size() + placeables.size());
  for (const std::string* single : {&size, &mixable, &syrup, &blend})
    rows.push_back(std::make_shared<OrderRow>(OrderRow{*single}));
  for (const std::string& topping : toppings) rows.push_back(std::make_shared<OrderRow>(OrderRow{topping}));
  for (const OrderRowPtr& row : placeables) rows.push_back(row);
  return rows;
}

std::vector<std::string> CustomerOrder::getPlaceablesAsList() const {
  std::vector<std::string> pieces;
  for (const OrderRowPtr& row : placeables) {
    // Null rows are skipped here, whereas getOrderAsArray() passes them on as null.
    if (!row) continue;
    for (const std::string& slot : *row)
      if (!slot.empty()) pieces.push_back(slot);
  }
  return pieces;
}

int CustomerOrder::getPlaceableTotal() const {
  return static_cast<int>(getPlaceablesAsList().size());
}

CustomerOrder CustomerOrder::clone() const {
  return CustomerOrder(*this);
}

bool CustomerOrder::operator==(const CustomerOrder& other) const {
  if (month != other.month || size != other.size || mixable != other.mixable || syrup != other.syrup ||
      blend != other.blend || toppings != other.toppings || placeables.size() != other.placeables.size())
    return false;
  for (size_t i = 0; i < placeables.size(); ++i)
    if (!placeables[i] || !other.placeables[i] ? placeables[i] != other.placeables[i]
                                               : *placeables[i] != *other.placeables[i])
      return false;
  return true;
}

}  // namespace slush

// One order for a frozen dessert and its array form.
//
// The order array is how an order travels between screens: [size],
// [mix-in], [syrup], [blend], one [topping] per pourable topping in pouring
// order, then one [left, centre, right] row per row of placeable pieces ("" =
// empty slot). Readers tell the two kinds of row apart by length. The
// one-entry rows are new for every call, but the three-slot rows are the
// order's own row lists, shared: writing into one changes the order.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace slush {

using OrderRow = std::vector<std::string>;
using OrderRowPtr = std::shared_ptr<OrderRow>;
using OrderArray = std::vector<OrderRowPtr>;

class CustomerOrder {
 public:
  // The most rows a ticket can show.
  static constexpr size_t MAX_ROWS = 9;

  explicit CustomerOrder(int month = 0);
  // Copies are deep (the same as clone()): a copy shares no row with the
  // order it was made from.
  CustomerOrder(const CustomerOrder& other);
  CustomerOrder& operator=(const CustomerOrder& other);
  CustomerOrder(CustomerOrder&&) noexcept = default;
  CustomerOrder& operator=(CustomerOrder&&) noexcept = default;
  ~CustomerOrder() = default;

  int month = 0;
  std::string size = "small";
  std::string mixable = "pbcups";
  std::string syrup = "chocosyrup";
  std::string blend = "chunky";
  std::vector<std::string> toppings;    // pourable toppings in pouring order
  std::vector<OrderRowPtr> placeables;  // rows of exactly three slots

  void addTopping(const std::string& id);
  void addToppings(std::initializer_list<std::string> ids);
  void addToppings(const std::vector<std::string>& ids);
  void addPlaceables(const std::string& left = "", const std::string& centre = "", const std::string& right = "");

  OrderArray getOrderAsArray() const;
  // The non-empty slots of all rows, row by row, left to right.
  std::vector<std::string> getPlaceablesAsList() const;
  int getPlaceableTotal() const;
  std::string output() const { return "?"; }
  CustomerOrder clone() const;

  // Field-by-field equality of two orders (rows compared by content).
  bool operator==(const CustomerOrder& other) const;
};

}  // namespace slush

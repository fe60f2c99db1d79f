// The table of the 80 customers, compiled into the game from
// data/customers/roster.json and checked when first used. Row i is
// customer index i + 1; the order is part of the save format.
//
// A row: {"class", "name", "clip", "color", optional "title", "closer",
// "huge", "outfit", and "order": {"size", "mixable", "syrup", "blend",
// "toppings": [cream, sauces..., shaken toppings...], "placeables":
// [[left, centre, right], ...]}}. A row without "order" keeps the base
// record's default order (the food critic, whose orders are generated).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rt/value.h"

namespace slush {

class CustomerRosterTable {
 public:
  static constexpr size_t CUSTOMER_COUNT = 80;
  static constexpr int CLOSER_COUNT = 7;

  CustomerRosterTable() = delete;

  // The compiled-in rows (an empty list when the table cannot be read).
  static const rt::ValueArray& rows();
  // What was wrong with the compiled-in table; empty for a good one.
  static const std::vector<std::string>& problems();

  // Parses a table's text with the catalogue's table reader; a syntax
  // error or a top level that is not a list of objects is reported and
  // gives an empty list.
  static rt::ValueArray parse(std::string_view json, std::vector<std::string>& problems);
  // Checks every row (the first fault of each); each problem names the
  // file, the row with its customer index and name, and the field.
  static std::vector<std::string> validate(const rt::ValueArray& rows);
  // The card colours the customer cards have frames for.
  static const std::vector<std::string>& colorLabels();
};

}  // namespace slush

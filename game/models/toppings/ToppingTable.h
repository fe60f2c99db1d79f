// The pour parameters of the fourteen pourable toppings, read once from the
// compiled-in table pourables.json and checked as they are read: a row may
// leave out any field (it keeps the record's default), but a field of the
// wrong kind, out of range or unknown is refused with the row and field.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "models/toppings/Topping.h"

namespace slush {

class ToppingTable {
 public:
  struct UnknownTopping : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
  };

  // Reads a table from JSON text; throws CatalogReader::Error on a bad row.
  ToppingTable(std::string source, std::string_view json);
  // The game's table, read on first use.
  static const ToppingTable& shared();

  // The record of an id; throws UnknownTopping for an id the table lacks.
  const Topping& get(std::string_view id) const;
  const Topping* find(std::string_view id) const;
  // Every record, in table order.
  const std::vector<Topping>& records() const { return records_; }

 private:
  std::vector<Topping> records_;
};

}  // namespace slush

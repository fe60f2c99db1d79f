/*
 * Answers id lookups from the shared ToppingTable: forId hands back a copy, exists only tests.
 */
#include "models/toppings/Topping.h"

#include "models/toppings/ToppingTable.h"

namespace slush {

Topping Topping::forId(std::string_view id) {
  return ToppingTable::shared().get(id);
}

bool Topping::exists(std::string_view id) {
  return ToppingTable::shared().find(id) != nullptr;
}

}  // namespace slush

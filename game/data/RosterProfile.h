// What the customer roster asks of the open player profile. The profile
// (UserData) implements it; the roster holds it without owning it. The
// hasTopping and getMonth signatures match CatalogProfile's, so one override
// in the profile serves both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace slush {

class RosterProfile {
 public:
  virtual ~RosterProfile() = default;

  // True when the ingredient id is in the topping index and unlocked (and,
  // with mustBeRevealed, also revealed to the player). False for blends and
  // any id outside the index.
  virtual bool hasTopping(std::string_view id, bool mustBeRevealed = false) const = 0;
  // The calendar month and new-year flag that stored orders are looked up by.
  virtual int getMonth() const = 0;
  virtual bool isNewYear() const = 0;
  // The open slot's day number, from 1; seeds the food critic's order.
  virtual int getCurrentDay() const = 0;
  // The topping index: ingredient ids and their titles, position for position.
  virtual const std::vector<std::string>& getToppingIndexes() const = 0;
  virtual const std::vector<std::string>& getToppingNames() const = 0;
};

}  // namespace slush

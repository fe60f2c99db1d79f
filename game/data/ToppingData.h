// Holder of per-topping pour records and of holiday cup toppers by month.
// The game keeps one from start-up; its lists stay as declared.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ToppingItem.h"

namespace slush {

class GameModule;

class ToppingData {
 public:
  explicit ToppingData(GameModule* gameObj = nullptr);

  GameModule* gameObj = nullptr;
  std::vector<std::shared_ptr<ToppingItem>> toppingItems;
  // Cup topper names indexed by month; month 0 holds an empty list.
  std::vector<std::vector<std::string>> toppersByMonth{{}};

  // The first record of that type, or null.
  std::shared_ptr<ToppingItem> getToppingItemData(const std::string& type) const;
  // Every record of that month; January outside a new year matches nothing.
  std::vector<std::shared_ptr<ToppingItem>> getHolidayToppingData(int month, bool newYear = false) const;
  // A copy of the month's toppers, or three "topper_empty" for a month the
  // list does not reach (January outside a new year included).
  std::vector<std::string> getHolidayToppers(int month, bool newYear = false) const;
};

}  // namespace slush

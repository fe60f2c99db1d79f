/*
 * Looks up topping records by type or month and cup toppers by month, with linear scans over lists
 * held in the object. Both month lookups pass through effectiveMonth first, so they treat January
 * alike.
 */
#include "data/ToppingData.h"

namespace slush {

namespace {
// January counts as a holiday month only in a new year.
int effectiveMonth(int month, bool newYear) {
  // 999 stands for no month: it matches no record unless one carries that number, and lies past a
  // short topper list.
  return month == 1 && !newYear ? 999 : month;
}
}  // namespace

ToppingData::ToppingData(GameModule* gameObj_) : gameObj(gameObj_) {}

std::shared_ptr<ToppingItem> ToppingData::getToppingItemData(const std::string& type) const {
  for (const auto& item : toppingItems)
    if (item && item->type == type) return item;
  return nullptr;
}

std::vector<std::shared_ptr<ToppingItem>> ToppingData::getHolidayToppingData(int month, bool newYear) const {
  int m = effectiveMonth(month, newYear);
  std::vector<std::shared_ptr<ToppingItem>> out;
  for (const auto& item : toppingItems)
    if (item && item->month == m) out.push_back(item);
  return out;
}

std::vector<std::string> ToppingData::getHolidayToppers(int month, bool newYear) const {
  int m = effectiveMonth(month, newYear);
  // The sign test comes first because a negative month cast to size_t would become a huge index.
  if (m >= 0 && static_cast<size_t>(m) < toppersByMonth.size()) return toppersByMonth[static_cast<size_t>(m)];
  return {"topper_empty", "topper_empty", "topper_empty"};
}

}  // namespace slush

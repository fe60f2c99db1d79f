// One row of the unlock schedule: what a player rank makes available.
//
// The built-in schedule (table()) holds the 53 ingredient rows first, then
// one row per roster customer in customer-index order. The position of an
// ingredient among the "topping"/"toppingfiller" rows is its topping index,
// which saves store, so the row order must never change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slush {

class UnlockData {
 public:
  static constexpr std::string_view TYPE_TOPPING = "topping";
  static constexpr std::string_view TYPE_CUSTOMER = "customer";
  static constexpr std::string_view TYPE_FILLER = "filler";
  static constexpr std::string_view TYPE_TOPPINGFILLER = "toppingfiller";
  static constexpr int DEFAULT_MAX_RANK = 2147483647;

  // A missing title is the tag.
  UnlockData(int rank, std::string type, std::string tag, std::optional<std::string> title = std::nullopt,
             int maxRank = DEFAULT_MAX_RANK);

  // For "topping" and "customer" rows the rank that unlocks the row (0: from
  // the first day); for "filler" rows the lowest rank the filler query offers it.
  int rank = 0;
  std::string type;
  // An ingredient id for ingredient rows, a customer's display name otherwise.
  std::string tag;
  std::string title;
  // Last rank of a "toppingfiller" row's window.
  int maxRank = 0;

  // True for the rows that count towards the topping index.
  bool isIngredient() const { return type == TYPE_TOPPING || type == TYPE_TOPPINGFILLER; }

  // The game's schedule, read from its compiled-in table and checked on
  // first use; throws CatalogReader::Error when the table is damaged.
  static const std::vector<UnlockData>& table();
  // Reads a schedule from JSON text (`source` names it in errors).
  static std::vector<UnlockData> parseTable(std::string_view json, std::string source);
};

}  // namespace slush

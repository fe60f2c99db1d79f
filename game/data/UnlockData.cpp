/*
 * Turns the schedule's JSON into checked rows and keeps the built-in set for the whole run.
 * table() calls parseTable once, and each row passes through the constructor before its tag is
 * tested for duplicates.
 */
#include "data/UnlockData.h"

#include <set>
#include <utility>

#include "data/CatalogReader.h"

namespace slush {

UnlockData::UnlockData(int rank_, std::string type_, std::string tag_, std::optional<std::string> title_, int maxRank_)
    : rank(rank_), type(std::move(type_)), tag(std::move(tag_)), maxRank(maxRank_) {
  // Reads the member, not tag_, which the initialiser list has already moved from.
  this->title = title_ ? std::move(*title_) : this->tag;
}

std::vector<UnlockData> UnlockData::parseTable(std::string_view json, std::string source) {
  // Ingredient ids and customer names are unique each among their own kind.
  std::set<std::string> ingredients, customers;
  return CatalogReader(std::move(source), json).readRows<UnlockData>([&](CatalogReader::Row& row) {
    std::string tag = row.requireTag();
    int rank = row.requireInt("rank", 0, DEFAULT_MAX_RANK);
    std::string type = row.requireString("type");
    if (type != TYPE_TOPPING && type != TYPE_CUSTOMER && type != TYPE_FILLER && type != TYPE_TOPPINGFILLER)
      row.fail("unknown type '" + type + "'");
    std::optional<std::string> title = row.nullableString("title");
    int maxRank = row.intOr("maxRank", DEFAULT_MAX_RANK, 0, DEFAULT_MAX_RANK);
    UnlockData unlock(rank, std::move(type), std::move(tag), std::move(title), maxRank);
    // Filler rows share the customers' set, so a filler and a customer cannot have the same tag,
    // while an ingredient and a customer can.
    if (!(unlock.isIngredient() ? ingredients : customers).insert(unlock.tag).second) row.fail("the tag appears twice");
    return unlock;
  });
}

const std::vector<UnlockData>& UnlockData::table() {
  // If parsing throws, the static stays uninitialised and the next call parses again.
  static const std::vector<UnlockData> rows = parseTable(CatalogReader::embeddedText("unlocks.json"), "unlocks.json");
  return rows;
}

}  // namespace slush

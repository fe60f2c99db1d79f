/*
 * Turns the catalogue's upgrade JSON into Upgrade rows. table() passes the embedded text to
 * parseTable, whose callback reads one row at a time and moves its fields into the constructor.
 * The finished list is built once and then shared by reference.
 */
#include "data/Upgrade.h"

#include <set>
#include <utility>

#include "data/CatalogReader.h"

namespace slush {

Upgrade::Upgrade(std::string tag_, std::string title_, int price_, std::string effect_, std::string description_,
                 int waitingOffset_, bool inLobby_, std::optional<std::string> lobbyClipName_,
                 std::optional<std::string> toppingType_)
    : tag(std::move(tag_)),
      title(std::move(title_)),
      price(price_),
      effect(std::move(effect_)),
      description(std::move(description_)),
      waitingOffset(waitingOffset_),
      inLobby(inLobby_),
      lobbyClipName(std::move(lobbyClipName_)),
      toppingType(std::move(toppingType_)) {}

std::vector<Upgrade> Upgrade::parseTable(std::string_view json, std::string source) {
  // Declared outside the callback so that one set serves the whole table; a set made per row could
  // not hold the tags of earlier rows.
  std::set<std::string> seen;
  return CatalogReader(std::move(source), json).readRows<Upgrade>([&](CatalogReader::Row& row) {
    std::string tag = row.requireTag(&seen);
    std::string title = row.requireString("title");
    int price = row.requireInt("price", 0, 100000000);
    std::string effect = row.requireString("effect");
    std::string description = row.requireString("description");
    int waitingOffset = row.intOr("waitingOffset", 0, 0, 3600);
    bool inLobby = row.boolOr("inLobby", false);
    auto lobbyClipName = row.nullableString("lobbyClipName");
    auto toppingType = row.nullableString("toppingType");
    return Upgrade(std::move(tag), std::move(title), price, std::move(effect), std::move(description), waitingOffset,
                   inLobby, std::move(lobbyClipName), std::move(toppingType));
  });
}

const std::vector<Upgrade>& Upgrade::table() {
  // A function-local static is initialised once, even with several threads. If parsing throws, it
  // stays uninitialised and the next call parses again.
  static const std::vector<Upgrade> rows = parseTable(CatalogReader::embeddedText("upgrades.json"), "upgrades.json");
  return rows;
}

}  // namespace slush

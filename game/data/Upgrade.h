// One station upgrade sold in the shop. The tag is what the profile records
// when it is bought and the frame label of the shop's upgrade thumbnail.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slush {

class Upgrade {
 public:
  Upgrade(std::string tag, std::string title, int price, std::string effect, std::string description,
          int waitingOffset = 0, bool inLobby = false, std::optional<std::string> lobbyClipName = std::nullopt,
          std::optional<std::string> toppingType = std::nullopt);

  std::string tag;
  std::string title;
  int price = 0;  // cents
  std::string effect;
  std::string description;
  int waitingOffset = 0;  // seconds of extra patience
  bool inLobby = false;
  std::optional<std::string> lobbyClipName;
  // An ingredient that must be unlocked before the shop offers the upgrade.
  std::optional<std::string> toppingType;
  // 1-based position in the shop table, written when the row is looked up by tag.
  int index = -1;

  // The game's nine upgrades, read from the compiled-in table on first use;
  // throws CatalogReader::Error when the table is damaged.
  static const std::vector<Upgrade>& table();
  static std::vector<Upgrade> parseTable(std::string_view json, std::string source);
};

}  // namespace slush

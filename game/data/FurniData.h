// One row of the lobby catalogue: a piece of furniture, a wall poster, a
// wallpaper or a flooring. The tag is the key of the profile's inventory and
// lobby layout and, for furniture and posters, the class name of the art;
// wallpapers are "wall" + N and floorings "floor" + N, N being the frame of
// the wallpaper and flooring clips.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace slush {

class FurniData {
 public:
  static constexpr std::string_view TYPE_FURNI = "furni";
  static constexpr std::string_view TYPE_POSTER = "poster";
  static constexpr std::string_view TYPE_WALLPAPER = "wallpaper";
  static constexpr std::string_view TYPE_FLOORING = "flooring";

  static constexpr std::string_view SPECIAL_ARCADE = "arcade";
  static constexpr std::string_view SPECIAL_COFFEE = "coffee";
  static constexpr std::string_view SPECIAL_SODA = "soda";
  static constexpr std::string_view SPECIAL_PUNCH = "punch";
  static constexpr std::string_view SPECIAL_BUBBLEGUM = "bubblegum";
  static constexpr std::string_view SPECIAL_NEWSPAPER = "newspaper";
  static constexpr std::string_view SPECIAL_BOOK = "book";
  static constexpr std::string_view SPECIAL_COMICS = "comics";
  static constexpr std::string_view SPECIAL_MUSIC = "music";
  static constexpr std::string_view SPECIAL_SCORE = "score";
  static constexpr std::string_view SPECIAL_SCOREBUBBLEGUM = "scorebubblegum";
  // The special, score type and topping type of a row without such a role.
  static constexpr std::string_view VALUE_NONE = "none";

  static constexpr int SCORE_MONTH_MULTI = 2;

  // Arguments in the catalogue's own order, which differs from the fields'.
  FurniData(std::string theme, std::string tag, std::string title, int price, std::string effect,
            std::string description, std::string type, int width = 1, int depth = 1, int waitingOffset = 0,
            std::string special = std::string(VALUE_NONE), std::string scoreType = std::string(VALUE_NONE),
            std::string toppingType = std::string(VALUE_NONE), bool inStore = true);

  std::string tag;
  std::string title;
  int price = 0;  // cents
  // "Waiting", or for a score row the name of what its bonus rewards.
  std::string effect;
  std::string description;
  // Seconds of extra patience while placed; also the base of the points.
  int waitingOffset = 0;
  std::string type;
  int width = 1;  // grid cells
  int depth = 1;  // wall-grid rows for posters, 1 for everything else
  std::string special;
  // Score rows: "build", "mix" or "customer"; music rows: the kind of music.
  std::string scoreType;
  // Score rows: the ingredient, cup size, blend or customer that the bonus rewards.
  std::string toppingType;
  bool inStore = true;
  std::string theme;  // one letter

  // Lobby points: waitingOffset x 10, doubled when the row is of `monthTheme`.
  int getMaxPoints(std::string_view monthTheme = "") const;
  // Rows whose special is "score" or "scorebubblegum".
  bool isScoreItem() const;

  // The game's 233 rows, read from the compiled-in table on first use;
  // throws CatalogReader::Error when the table is damaged.
  static const std::vector<FurniData>& table();
  static std::vector<FurniData> parseTable(std::string_view json, std::string source);
};

}  // namespace slush

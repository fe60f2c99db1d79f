/*
 * Turns the JSON furniture catalogue into checked FurniData rows and works out what a row scores.
 * table() parses the embedded text once and keeps the result, while parseTable() does the same
 * work for text handed in by the caller. Each row is read field by field, tested against the fixed
 * type and special names and the size rules, and only then built. Error messages carry the source
 * name given to the reader.
 */
#include "data/FurniData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <utility>

#include "data/CatalogReader.h"

namespace slush {

// The initialisers follow the order of the fields, which is the order C++ runs them in, not the
// order of the parameters. Several neighbouring parameters are strings, so swapped arguments would
// still compile.
FurniData::FurniData(std::string theme_, std::string tag_, std::string title_, int price_, std::string effect_,
                     std::string description_, std::string type_, int width_, int depth_, int waitingOffset_,
                     std::string special_, std::string scoreType_, std::string toppingType_, bool inStore_)
    : tag(std::move(tag_)),
      title(std::move(title_)),
      price(price_),
      effect(std::move(effect_)),
      description(std::move(description_)),
      waitingOffset(waitingOffset_),
      type(std::move(type_)),
      width(width_),
      depth(depth_),
      special(std::move(special_)),
      scoreType(std::move(scoreType_)),
      toppingType(std::move(toppingType_)),
      inStore(inStore_),
      theme(std::move(theme_)) {}

int FurniData::getMaxPoints(std::string_view monthTheme) const {
  // An offset of 30 gives 300 points, or 600 in the matching month; an offset of 0 gives none
  // either way. Parsed rows have a one-letter theme, so the default empty monthTheme never doubles
  // them.
  const int points = waitingOffset * 10;
  return theme == monthTheme ? points * SCORE_MONTH_MULTI : points;
}

bool FurniData::isScoreItem() const {
  return special == SPECIAL_SCORE || special == SPECIAL_SCOREBUBBLEGUM;
}

namespace {

constexpr std::array<std::string_view, 4> kTypes = {FurniData::TYPE_FURNI, FurniData::TYPE_POSTER,
                                                    FurniData::TYPE_WALLPAPER, FurniData::TYPE_FLOORING};
// A special missing from this list is rejected by parseTable(), so a new constant has to be added
// here too.
constexpr std::array<std::string_view, 12> kSpecials = {
    FurniData::VALUE_NONE,        FurniData::SPECIAL_ARCADE, FurniData::SPECIAL_COFFEE,
    FurniData::SPECIAL_SODA,      FurniData::SPECIAL_PUNCH,  FurniData::SPECIAL_BUBBLEGUM,
    FurniData::SPECIAL_NEWSPAPER, FurniData::SPECIAL_BOOK,   FurniData::SPECIAL_COMICS,
    FurniData::SPECIAL_MUSIC,     FurniData::SPECIAL_SCORE,  FurniData::SPECIAL_SCOREBUBBLEGUM};

template <size_t N>
bool oneOf(const std::array<std::string_view, N>& names, std::string_view s) {
  return std::find(names.begin(), names.end(), s) != names.end();
}

// True when `tag` is `prefix` followed by a frame number from 1 without
// leading zeros, as the wallpaper and flooring clips are numbered.
bool isFrameTag(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return false;
  std::string_view digits = tag.substr(prefix.size());
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // With prefix "wall", "wall12" passes. "wall" alone fails because from_chars finds no number,
  // which also keeps digits[0] from being read on an empty view. "wall1a" fails on the leftover
  // letter, "wall-3" on the range, "wall012" on the leading zero, and a number too big for int on
  // the error code.
  return ec == std::errc() && end == digits.data() + digits.size() && n >= 1 && digits[0] != '0';
}

}  // namespace

std::vector<FurniData> FurniData::parseTable(std::string_view json, std::string source) {
  // Declared outside the row callback so that one set serves the whole table.
  std::set<std::string> seen;
  return CatalogReader(std::move(source), json).readRows<FurniData>([&](CatalogReader::Row& row) {
    std::string tag = row.requireTag(&seen);
    std::string theme = row.requireString("theme");
    if (theme.size() != 1) row.fail("field 'theme' must be one letter");
    std::string title = row.requireString("title");
    std::string type = row.requireString("type");
    if (!oneOf(kTypes, type)) row.fail("unknown type '" + type + "'");
    if (type == TYPE_WALLPAPER && !isFrameTag(tag, "wall")) row.fail("a wallpaper's tag must be \"wall\" + frame");
    if (type == TYPE_FLOORING && !isFrameTag(tag, "floor")) row.fail("a flooring's tag must be \"floor\" + frame");
    // Prices are in cents, so 1250 means 12.50.
    int price = row.requireInt("price", 0, 100000000);
    int width = row.intOr("width", 1, 1, 64);
    int depth = row.intOr("depth", 1, 1, 64);
    // Width and depth default to 1, so a row needs to state them only when it is larger.
    if (type != TYPE_POSTER && depth != 1) row.fail("only posters may be more than one row deep");
    if ((type == TYPE_WALLPAPER || type == TYPE_FLOORING) && width != 1)
      row.fail("a wallpaper or flooring is one cell wide");
    int waitingOffset = row.intOr("waitingOffset", 0, 0, 3600);
    std::string special = row.stringOr("special", std::string(VALUE_NONE));
    if (!oneOf(kSpecials, special)) row.fail("unknown special '" + special + "'");
    std::string scoreType = row.stringOr("scoreType", std::string(VALUE_NONE));
    std::string toppingType = row.stringOr("toppingType", std::string(VALUE_NONE));
    std::string effect = row.requireString("effect");
    std::string description = row.requireString("description");
    bool inStore = row.boolOr("inStore", true);
    // The strings are moved out here, so checks that read them must stay above this line.
    return FurniData(std::move(theme), std::move(tag), std::move(title), price, std::move(effect),
                     std::move(description), std::move(type), width, depth, waitingOffset, std::move(special),
                     std::move(scoreType), std::move(toppingType), inStore);
  });
}

const std::vector<FurniData>& FurniData::table() {
  // If parsing throws, the static stays uninitialised and the next call tries again.
  static const std::vector<FurniData> rows =
      parseTable(CatalogReader::embeddedText("furniture.json"), "furniture.json");
  return rows;
}

}  // namespace slush

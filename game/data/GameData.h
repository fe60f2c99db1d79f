// The catalogue: the game's fixed tables and the lookups made against them.
// The game module creates one at start-up, before the profile, and keeps it
// for the life of the app. It holds the unlock schedule, the shop upgrades
// and the lobby furniture; the shop lists read the profile and the wardrobe
// through narrow interfaces attached once those exist.
//
// Every lookup that can miss answers a neutral result (null, -1, an empty
// list) instead of reading outside a table. The tables are fixed after
// construction: pointers into them stay valid for the object's life.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/FurniData.h"
#include "data/UnlockData.h"
#include "data/Upgrade.h"

namespace rt {
class Bitmap;
class BitmapData;
}  // namespace rt

namespace slush {

class CatalogProfile;
class CatalogWardrobe;

class GameData {
 public:
  static constexpr int MONTH_JANUARY = 1;
  static constexpr int MONTH_FEBRUARY = 2;
  static constexpr int MONTH_MARCH = 3;
  static constexpr int MONTH_APRIL = 4;
  static constexpr int MONTH_MAY = 5;
  static constexpr int MONTH_JUNE = 6;
  static constexpr int MONTH_JULY = 7;
  static constexpr int MONTH_AUGUST = 8;
  static constexpr int MONTH_SEPTEMBER = 9;
  static constexpr int MONTH_OCTOBER = 10;
  static constexpr int MONTH_NOVEMBER = 11;
  static constexpr int MONTH_DECEMBER = 12;

  // Resolution factor of the placeable cache; pieces show its bitmaps at
  // 1 / PLACEABLE_UPSCALE.
  static constexpr double PLACEABLE_UPSCALE = 1.6;
  // Scale at which a number cut from a digit sheet is shown.
  static constexpr double TEXT_SHEET_SCALE = 0.625;
  // Glyph widths in sheet pixels: the digits 0 to 9, then the extra glyph
  // (none on the rank sheets). The sheets hold them side by side.
  static constexpr std::array<int, 11> RANK_LARGE_WIDTHS = {89, 50, 87, 81, 90, 90, 90, 87, 90, 91, 0};
  static constexpr std::array<int, 11> RANK_SMALL_WIDTHS = {80, 45, 74, 70, 78, 80, 78, 77, 78, 77, 0};
  static constexpr std::array<int, 11> QUALITY_WIDTHS = {41, 23, 38, 38, 41, 39, 41, 39, 40, 41, 43};
  // The largest number a digit sheet writes; larger ones are held there.
  static constexpr long long TEXT_SHEET_MAX = 999999999;

  // Loads the three tables (throws CatalogReader::Error if one is damaged),
  // takes the three digit sheets from the art library and finds the music
  // furniture.
  GameData();
  ~GameData();
  // It owns the placeable cache's bitmaps, which it releases: one instance only.
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  // The profile and the wardrobe are created after the catalogue; until
  // they are attached the shop lists are empty (and say so in the log).
  void setProfile(const CatalogProfile* profile) { profile_ = profile; }
  void setWardrobe(const CatalogWardrobe* wardrobe) { wardrobe_ = wardrobe; }

  // --- Unlock schedule ---
  std::vector<UnlockData> unlockArray;

  // Rows of the given rank other than fillers; with `filler`, the filler
  // rows whose rank is at most the given one. Table order, never null.
  std::vector<const UnlockData*> getUnlocksAtRank(int rank, bool filler = false) const;
  // "toppingfiller" rows whose window holds the rank; on a rank-up the
  // first rank of a window does not count.
  std::vector<const UnlockData*> getFillerToppingsAtRank(int rank, bool rankUp = false) const;
  // Position of the ingredient among the ingredient rows (the topping index
  // saves use), or -1 for an id without a row (blends, "none"); not logged,
  // as asking about such ids is normal.
  int getToppingIndex(std::string_view id) const;

  // --- Shop upgrades ---
  std::vector<Upgrade> shopItems;

  // The first row with exactly this tag, its 1-based position written into
  // its `index`; null (and logged) when there is none.
  Upgrade* getUpgradeFromTag(std::string_view tag);
  // The row at a 1-based position; null (and logged) outside 1..size.
  const Upgrade* getUpgradeAt(int index) const;

  // --- Lobby furniture ---
  std::vector<FurniData> furniItems;
  std::string boomboxTag;
  std::string jukeboxTag;
  std::string phonographTag;
  // The furniture tag of a music kind ("jukebox", "phonograph", "boombox"), "" for any other.
  const std::string& musicTag(const std::string& kind) const;
  // Theme letter of each month, by month number 0 to 12.
  std::array<std::string, 13> themeTagsPerMonth = {"", "N", "V", "S", "E", "O", "L", "J", "B", "P", "H", "T", "C"};

  // The first row with exactly this tag; null (and logged) when there is none.
  const FurniData* getFurniFromTag(std::string_view tag) const;
  // The month's theme letter; "unknown" (and logged) outside 0..12.
  std::string getThemeTagForMonth(int month) const;
  // The tags one shop tab offers, in table order: "furniture", "poster",
  // "wallfloor", "upgrades" or "clothing"; any other name gives an empty list.
  std::vector<std::string> getStoreTags(std::string_view tab) const;
  // Every sold row except the starter wallpaper and flooring.
  std::vector<std::string> getFurniStoreTags() const;
  // Finds the boombox, jukebox and phonograph rows (run by the constructor;
  // a later row of one kind wins, a music row of unknown kind is logged).
  void setMusicTags();

  // --- Digit sheets ---
  std::shared_ptr<rt::BitmapData> rankLargeSheet;  // library bitmap "ranktext_large"
  std::shared_ptr<rt::BitmapData> rankSmallSheet;  // "ranktext_small"
  std::shared_ptr<rt::BitmapData> qualitySheet;    // "qualitytext"
  std::array<int, 11> rankLargeWidths = RANK_LARGE_WIDTHS;
  std::array<int, 11> rankSmallWidths = RANK_SMALL_WIDTHS;
  std::array<int, 11> qualityWidths = QUALITY_WIDTHS;

  // Takes one instance of each digit sheet from the library; a missing one
  // is logged and its numbers come out blank.
  void setupTextSheets();
  // A new smoothed bitmap of the number in the sheet's digits, at scale
  // 0.625: "large" and "small" pick the rank sheets, any other name the
  // quality sheet; `extraGlyph` appends the sheet's extra glyph. Numbers are
  // written as non-negative whole numbers (others are held to 0 ..
  // TEXT_SHEET_MAX, rounded down, and logged). The caller owns the result.
  std::shared_ptr<rt::Bitmap> getTextSheet(std::string_view sheet, double number, bool extraGlyph = false) const;

  // --- Placeable cache ---
  // Parallel lists, empty until the first day's set-up builds the cache.
  std::vector<std::string> placeableBitmapNames;
  std::vector<std::shared_ptr<rt::BitmapData>> placeableBitmaps;
  std::vector<double> placeableBitmapX;  // left of the art bounds, unscaled
  std::vector<double> placeableBitmapY;  // top of the art bounds, unscaled
  // A second cache that nothing fills.
  std::vector<std::string> batterBitmapNames;
  std::vector<std::shared_ptr<rt::BitmapData>> batterBitmaps;

  // Without a name, draws the eight placeable pieces and the turned cookie
  // afresh (a locked piece gets a 1 x 1 blank); with a library class name,
  // adds that one clip to a cache that has been built.
  void setupPlaceableBitmaps(std::string_view className = {});
  bool hasPlaceableCache() const { return placeablesBuilt_; }
  // The cached bitmap (shared, not copied), or null when the name is not
  // cached or the cache is not built yet.
  std::shared_ptr<rt::BitmapData> getPlaceableBitmap(std::string_view name) const;
  // The cached offsets, or 0 in the same cases.
  double getPlaceableOffsetX(std::string_view name) const;
  double getPlaceableOffsetY(std::string_view name) const;
  void setupBatterBitmaps() {}
  std::shared_ptr<rt::BitmapData> getBatterBitmap(std::string_view) const { return nullptr; }

  // --- Sky and odds and ends ---
  // First frame of the current month's block of the sky animation.
  int getSkyStartingFrame() const;
  // The sports team named by 1 to 7, "" for any other number.
  static std::string getTeamSKU(int team);

 private:
  bool offeredByUnlocks(const FurniData& item) const;
  // Index of a cached piece, or -1.
  int placeableIndex(std::string_view name) const;
  void releasePlaceableBitmaps();
  // Draws one library clip at PLACEABLE_UPSCALE and appends it to the cache.
  void addPlaceable(const std::string& name, const std::string& className, int frame);
  void addPlaceholder(const std::string& name);

  bool placeablesBuilt_ = false;

  const CatalogProfile* profile_ = nullptr;
  const CatalogWardrobe* wardrobe_ = nullptr;
};

}  // namespace slush

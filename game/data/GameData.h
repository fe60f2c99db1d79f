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
#include <string>
#include <string_view>
#include <vector>

#include "data/FurniData.h"
#include "data/UnlockData.h"
#include "data/Upgrade.h"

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

  // Loads the three tables (throws CatalogReader::Error if one is damaged)
  // and finds the music furniture.
  GameData();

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

  // --- Sky and odds and ends ---
  // First frame of the current month's block of the sky animation.
  int getSkyStartingFrame() const;
  // The sports team named by 1 to 7, "" for any other number.
  static std::string getTeamSKU(int team);

 private:
  bool offeredByUnlocks(const FurniData& item) const;

  const CatalogProfile* profile_ = nullptr;
  const CatalogWardrobe* wardrobe_ = nullptr;
};

}  // namespace slush

// The profile's furniture and lobby: the owned items, the placed copies,
// wallpaper and flooring, freshness and the lobby score.
#include "data/UserData.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/ProfileHost.h"

namespace slush {

// ======================================================================
// Furniture and the lobby
// ======================================================================

FurniRow* UserData::findFurniRow(std::string_view tag) {
  // A linear scan by tag. The result points into furniInventory, so adding a row can invalidate
  // it; don't keep it across a push_back.
  auto at = std::find_if(furniInventory.begin(), furniInventory.end(), [&](const FurniRow& r) { return r.tag == tag; });
  return at == furniInventory.end() ? nullptr : &*at;
}

const FurniRow* UserData::findFurniRow(std::string_view tag) const {
  return const_cast<UserData*>(this)->findFurniRow(tag);
}

// Keeps one row per tag: a second copy raises stock from 1 to 2 instead of adding a row. A new row
// starts with 1 in stock, 0 placed, freshness 1 and 0 days placed.
void UserData::addFurniToInventory(const std::string& tag) {
  if (FurniRow* row = findFurniRow(tag))
    row->stock += 1;
  else
    furniInventory.push_back({tag, 1, 0, 1, 0});
}

// A row with stock 0 still counts, so a tag whose copies are all placed is owned.
bool UserData::alreadyOwnsFurniture(std::string_view tag) const {
  return findFurniRow(tag) != nullptr;
}

double UserData::getFurniAmount(std::string_view tag, bool withPlaced) const {
  const FurniRow* row = findFurniRow(tag);
  if (row == nullptr) return 0;
  return row->stock + (withPlaced ? row->placed : 0);
}

// Walks the inventory backwards, so the rows added last come first. Wallpaper and flooring are
// listed even at stock 0, which keeps the one in use in its own list; under "any" that exception
// doesn't apply and the stock test drops it.
std::vector<std::string> UserData::getFurniAvailable(std::string_view type) const {
  const bool backdrop = type == FurniData::TYPE_WALLPAPER || type == FurniData::TYPE_FLOORING;
  const GameData& catalogue = gameObj.gameData();
  std::vector<std::string> out;
  for (auto it = furniInventory.rbegin(); it != furniInventory.rend(); ++it) {
    if (!backdrop && it->stock < 1) continue;
    // "any" skips the catalogue lookup, so that list can also hold tags the catalogue doesn't
    // know.
    if (type != "any") {
      const FurniData* furni = catalogue.getFurniFromTag(it->tag);
      if (furni == nullptr || furni->type != type) continue;
    }
    out.push_back(it->tag);
  }
  return out;
}

// Sees laid-out pieces only; the wallpaper and flooring in use are kept in lobbyWallpaper and
// lobbyFlooring.
bool UserData::isFurniInLobby(std::string_view tag) const {
  return std::any_of(lobbyPlacement.begin(), lobbyPlacement.end(), [&](const LobbyRow& r) { return r.tag == tag; });
}

// Moves one copy from stock to placed and adds its layout row, so stock plus placed stays the
// same. x and y are stored as given.
bool UserData::placeFurniInLobby(const std::string& tag, double x, double y) {
  FurniRow* row = findFurniRow(tag);
  if (row == nullptr || row->stock < 1) return false;
  row->stock -= 1;
  row->placed += 1;
  lobbyPlacement.push_back({tag, x, y});
  return true;
}

bool UserData::removeFurniFromLobby(const std::string& tag, double x, double y) {
  // Uses exact equality, so callers must pass the very x and y the layout row holds. Of several
  // equal rows only the first goes.
  auto at = std::find_if(lobbyPlacement.begin(), lobbyPlacement.end(),
                         [&](const LobbyRow& r) { return r.tag == tag && r.x == x && r.y == y; });
  if (at == lobbyPlacement.end()) return false;
  lobbyPlacement.erase(at);
  FurniRow* row = findFurniRow(tag);
  if (row == nullptr) return false;
  row->placed = std::max(0.0, row->placed - 1);
  row->stock += 1;
  return true;
}

// Swaps the rows first and the number last: the old backdrop becomes 1 in stock and 0 placed, the
// new one 0 and 1. Picking the one already in use changes nothing in the end, because it is taken
// down before it is put up.
bool UserData::placeBackdropInLobby(const std::string& tag, double n, std::string_view prefix, std::string_view type,
                                    double& inUse) {
  const double old = inUse;
  try {
    FurniRow* current = findFurniRow(std::string(prefix) + rt::numberToString(inUse));
    if (current != nullptr) {
      current->stock = 1;
      current->placed = 0;
    } else {
      // The row of the one in use is gone: put every owned one of this kind
      // back in stock, so the swap below leaves exactly one up.
      Tracer::error("The " + std::string(type) + " in use has no inventory row; repairing the rows for " + tag);
      const GameData& catalogue = gameObj.gameData();
      for (FurniRow& row : furniInventory) {
        const FurniData* furni = catalogue.getFurniFromTag(row.tag);
        if (furni != nullptr && furni->type == type) {
          // A row with 0 in stock and 1 placed becomes 1 and 0.
          row.stock = std::max(1.0, row.stock + row.placed);
          row.placed = 0;
        }
      }
    }
    if (FurniRow* next = findFurniRow(tag)) {
      next->stock = 0;
      next->placed = 1;
    }
    inUse = n;
    return true;
  } catch (const std::exception& e) {
    Tracer::error("Could not swap the " + std::string(type) + ": " + e.what());
    inUse = old;
    return false;
  }
}

bool UserData::placeWallpaperInLobby(const std::string& tag, double n) {
  return placeBackdropInLobby(tag, n, "wall", FurniData::TYPE_WALLPAPER, lobbyWallpaper);
}

bool UserData::placeFlooringInLobby(const std::string& tag, double n) {
  return placeBackdropInLobby(tag, n, "floor", FurniData::TYPE_FLOORING, lobbyFlooring);
}

void UserData::updateFurniFreshness() {
  for (FurniRow& row : furniInventory) {
    if (row.placed <= 0) {
      row.freshness = 1;
      row.daysPlaced = 0;
      continue;
    }
    // Each call counts as one day for a placed row. The first two cost nothing, the third takes
    // freshness from 1 to 0.98, and later ones take 0.02 more until it reaches 0. All copies of a
    // tag share this value.
    row.daysPlaced += 1;
    if (row.daysPlaced >= 3) row.freshness = std::max(0.0, row.freshness - 0.02);
  }
}

double UserData::getFurniItemFreshness(std::string_view tag) const {
  const FurniRow* row = findFurniRow(tag);
  return row == nullptr ? 0 : row->freshness;
}

// An average weighted by placed copies: three at 1.0 and one at 0.6 give 3.6 / 4 = 0.9. With
// nothing placed the result is 1.
double UserData::getLobbyFreshness() const {
  double weighted = 0, placed = 0;
  for (const FurniRow& row : furniInventory) {
    if (row.placed <= 0) continue;
    weighted += row.freshness * row.placed;
    placed += row.placed;
  }
  return placed > 0 ? weighted / placed : 1;
}

// One tag per laid-out copy, repeats included, then the two backdrops, which have no layout row of
// their own.
std::vector<std::string> UserData::lobbyTags() const {
  std::vector<std::string> tags;
  tags.reserve(lobbyPlacement.size() + 2);
  for (const LobbyRow& row : lobbyPlacement) tags.push_back(row.tag);
  tags.push_back("wall" + rt::numberToString(lobbyWallpaper));
  tags.push_back("floor" + rt::numberToString(lobbyFlooring));
  return tags;
}

double UserData::maxPointsOf(std::string_view tag) const {
  const FurniData* furni = gameObj.gameData().getFurniFromTag(tag);
  return furni == nullptr ? 0 : furni->getMaxPoints(getHolidayThemeThisMonth());
}

double UserData::getLobbyMaxPoints() const {
  double total = 0;
  for (const std::string& tag : lobbyTags()) total += maxPointsOf(tag);
  return total;
}

namespace {
// Theme groups of the lobby in order of first appearance: (theme, points, members).
struct ThemeGroup {
  std::string theme;
  double points = 0;
  double members = 0;
};
}  // namespace

double UserData::getLobbyMatchingPoints() const {
  std::vector<ThemeGroup> groups;
  const GameData& catalogue = gameObj.gameData();
  for (const std::string& tag : lobbyTags()) {
    const FurniData* furni = catalogue.getFurniFromTag(tag);
    if (furni == nullptr) continue;
    auto at = std::find_if(groups.begin(), groups.end(), [&](const ThemeGroup& g) { return g.theme == furni->theme; });
    if (at == groups.end()) {
      groups.push_back({furni->theme, 0, 0});
      // push_back may have moved the storage, so the iterator is taken again.
      at = groups.end() - 1;
    }
    at->points += furni->getMaxPoints(getHolidayThemeThisMonth());
    at->members += 1;
  }
  double total = 0;
  for (const ThemeGroup& g : groups) {
    // Lone pieces earn half their points, pairs three quarters, larger groups all, rounded up per
    // group. With 5 points a piece, groups of one, two and three give 3 + 8 + 15 = 26 of a
    // possible 30.
    double factor = g.members == 1 ? 0.5 : g.members == 2 ? 0.75 : 1;
    total += std::ceil(g.points * factor);
  }
  return total;
}

double UserData::getLobbyPercent() const {
  double max = getLobbyMaxPoints();
  // Avoids dividing by zero. Otherwise 0.667 is the base and the last 0.333 scales with matching
  // and freshness: 20 of 40 points at freshness 0.5 give about 0.75.
  if (!(max > 0)) return 0.667;
  return 0.667 + 0.333 * getLobbyMatchingPoints() / max * getLobbyFreshness();
}

double UserData::getLobbyMatchingInTheme(std::string_view theme) const {
  const GameData& catalogue = gameObj.gameData();
  double count = 0;
  for (const std::string& tag : lobbyTags()) {
    const FurniData* furni = catalogue.getFurniFromTag(tag);
    if (furni != nullptr && furni->theme == theme) ++count;
  }
  return count;
}

// Only the counts are returned, in the order the themes first appear: tags of themes A, B, A give
// {2, 1}.
std::vector<double> UserData::getLobbyItemsPerTheme() const {
  std::vector<std::string> themes;
  std::vector<double> counts;
  const GameData& catalogue = gameObj.gameData();
  for (const std::string& tag : lobbyTags()) {
    const FurniData* furni = catalogue.getFurniFromTag(tag);
    if (furni == nullptr) continue;
    auto at = std::find(themes.begin(), themes.end(), furni->theme);
    if (at == themes.end()) {
      themes.push_back(furni->theme);
      counts.push_back(1);
    } else {
      counts[static_cast<size_t>(at - themes.begin())] += 1;
    }
  }
  return counts;
}

bool UserData::hasBonusFurniture(std::string_view scoreType, std::string_view toppingType) const {
  const GameData& catalogue = gameObj.gameData();
  for (const LobbyRow& row : lobbyPlacement) {
    // Both types must match on the same placed item; two items with one match each don't count.
    const FurniData* furni = catalogue.getFurniFromTag(row.tag);
    if (furni != nullptr && furni->isScoreItem() && furni->scoreType == scoreType && furni->toppingType == toppingType)
      return true;
  }
  return false;
}

double UserData::getBonusWaitOffset() const {
  const GameData& catalogue = gameObj.gameData();
  double total = 0;
  // Each placed copy adds its offset again. Wallpaper and flooring add none, as they aren't in
  // lobbyPlacement.
  for (const LobbyRow& row : lobbyPlacement) {
    const FurniData* furni = catalogue.getFurniFromTag(row.tag);
    if (furni != nullptr) total += furni->waitingOffset;
  }
  Tracer::log("Lobby furniture adds " + rt::numberToString(total) + " to the waiting time");
  return total;
}

}  // namespace slush

#include "data/GameData.h"

#include <array>

#include "data/CatalogProfile.h"
#include "data/CatalogWardrobe.h"
#include "rt/log.h"

namespace slush {

namespace {

constexpr std::string_view kStarterWall = "wall1";
constexpr std::string_view kStarterFloor = "floor1";

}  // namespace

GameData::GameData() : unlockArray(UnlockData::table()), shopItems(Upgrade::table()), furniItems(FurniData::table()) {
  setMusicTags();
}

std::vector<const UnlockData*> GameData::getUnlocksAtRank(int rank, bool filler) const {
  std::vector<const UnlockData*> out;
  for (const auto& row : unlockArray) {
    const bool isFiller = row.type == UnlockData::TYPE_FILLER;
    if (filler ? (isFiller && row.rank <= rank) : (!isFiller && row.rank == rank)) out.push_back(&row);
  }
  return out;
}

std::vector<const UnlockData*> GameData::getFillerToppingsAtRank(int rank, bool rankUp) const {
  std::vector<const UnlockData*> out;
  for (const auto& row : unlockArray) {
    if (row.type != UnlockData::TYPE_TOPPINGFILLER || rank > row.maxRank) continue;
    if (rank > row.rank || (rank == row.rank && !rankUp)) out.push_back(&row);
  }
  return out;
}

int GameData::getToppingIndex(std::string_view id) const {
  int index = 0;
  for (const auto& row : unlockArray) {
    if (!row.isIngredient()) continue;
    if (row.tag == id) return index;
    ++index;
  }
  return -1;
}

Upgrade* GameData::getUpgradeFromTag(std::string_view tag) {
  for (size_t i = 0; i < shopItems.size(); ++i) {
    if (shopItems[i].tag == tag) {
      shopItems[i].index = static_cast<int>(i) + 1;
      return &shopItems[i];
    }
  }
  rt::logWarn("GameData: no shop upgrade with tag \"" + std::string(tag) + "\"");
  return nullptr;
}

const Upgrade* GameData::getUpgradeAt(int index) const {
  if (index < 1 || index > static_cast<int>(shopItems.size())) {
    rt::logWarn("GameData: no shop upgrade at position " + std::to_string(index));
    return nullptr;
  }
  return &shopItems[static_cast<size_t>(index) - 1];
}

const FurniData* GameData::getFurniFromTag(std::string_view tag) const {
  for (const auto& item : furniItems)
    if (item.tag == tag) return &item;
  rt::logWarn("GameData: no furniture with tag \"" + std::string(tag) + "\"");
  return nullptr;
}

std::string GameData::getThemeTagForMonth(int month) const {
  if (month < 0 || month >= static_cast<int>(themeTagsPerMonth.size())) {
    rt::logWarn("GameData: no furniture theme for month " + std::to_string(month));
    return "unknown";
  }
  return themeTagsPerMonth[static_cast<size_t>(month)];
}

bool GameData::offeredByUnlocks(const FurniData& item) const {
  // A bonus for an ingredient waits until the player can use that ingredient;
  // bonuses for a blend or a customer are always on offer.
  if (!item.isScoreItem() || item.scoreType != "build") return true;
  return profile_->hasTopping(item.toppingType, false);
}

std::vector<std::string> GameData::getStoreTags(std::string_view tab) const {
  std::vector<std::string> tags;
  const bool furnitureTab = tab == "furniture" || tab == "poster" || tab == "wallfloor";
  if (!furnitureTab && tab != "upgrades" && tab != "clothing") {
    rt::logWarn("GameData: no shop tab \"" + std::string(tab) + "\"");
    return tags;
  }
  if (!profile_) {
    rt::logError("GameData: shop tab \"" + std::string(tab) + "\" asked for before a profile is attached");
    return tags;
  }
  if (furnitureTab) {
    for (const auto& item : furniItems) {
      if (item.tag == kStarterWall || item.tag == kStarterFloor || !item.inStore || !offeredByUnlocks(item)) continue;
      if (tab == "furniture" && item.type == FurniData::TYPE_FURNI) {
        tags.push_back(item.tag);
      } else if (tab == "poster" && item.type == FurniData::TYPE_POSTER) {
        tags.push_back(item.tag);
      } else if (tab == "wallfloor" &&
                 (item.type == FurniData::TYPE_WALLPAPER || item.type == FurniData::TYPE_FLOORING) &&
                 !profile_->alreadyOwnsFurniture(item.tag)) {
        tags.push_back(item.tag);
      }
    }
  } else if (tab == "upgrades") {
    for (const auto& upgrade : shopItems) {
      if (profile_->hasBonus(upgrade.tag)) continue;
      if (upgrade.toppingType && !profile_->hasTopping(*upgrade.toppingType, false)) continue;
      tags.push_back(upgrade.tag);
    }
  } else if (!wardrobe_) {
    rt::logError("GameData: the clothing tab asked for before the wardrobe is attached");
  } else {
    const std::string character = profile_->getWhichCharacter();
    const bool readyMade = character == "dizer" || character == "zizu";
    tags = wardrobe_->getAvailableClothingTags("", wardrobe_->workerGender(), true, false, readyMade);
  }
  return tags;
}

std::vector<std::string> GameData::getFurniStoreTags() const {
  std::vector<std::string> tags;
  for (const auto& item : furniItems)
    if (item.inStore && item.tag != kStarterWall && item.tag != kStarterFloor) tags.push_back(item.tag);
  return tags;
}

void GameData::setMusicTags() {
  for (const auto& item : furniItems) {
    if (item.special != FurniData::SPECIAL_MUSIC) continue;
    if (item.scoreType == "boombox") {
      boomboxTag = item.tag;
    } else if (item.scoreType == "phonograph") {
      phonographTag = item.tag;
    } else if (item.scoreType == "jukebox") {
      jukeboxTag = item.tag;
    } else {
      rt::logError("Unknown music furniture - scoreType needs to be set to the music type: " + item.tag);
    }
  }
}

int GameData::getSkyStartingFrame() const {
  int month = MONTH_JANUARY;
  if (profile_) {
    month = profile_->getMonth();
  } else {
    rt::logWarn("GameData: sky frame asked for before a profile is attached; using January");
  }
  switch (month) {
    case 0: case MONTH_JANUARY: case MONTH_DECEMBER: return 1;
    case MONTH_FEBRUARY: case MONTH_NOVEMBER: return 8;
    case MONTH_MARCH: return 15;
    case MONTH_APRIL: return 29;
    case MONTH_MAY: case MONTH_SEPTEMBER: return 36;
    case MONTH_JUNE: case MONTH_AUGUST: return 43;
    case MONTH_JULY: return 50;
    case MONTH_OCTOBER: return 57;
    default: return 1;
  }
}

std::string GameData::getTeamSKU(int team) {
  static constexpr std::array<std::string_view, 7> kTeams = {"tomatoes",  "sizzlers",  "hardshells", "coconuts",
                                                             "flapjacks", "buffaloes", "crushers"};
  if (team < 1 || team > static_cast<int>(kTeams.size())) return "";
  return std::string(kTeams[static_cast<size_t>(team) - 1]);
}

}  // namespace slush

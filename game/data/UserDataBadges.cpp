// The profile's badges and mini-game records: plays, prizes and badge
// rewards.
#include "data/UserData.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/ProfileHost.h"
#include "managers/ChallengeManager.h"

namespace slush {

// An index of -1 means no mini-game and is ignored quietly; other bad indexes are logged. Neither
// reaches the badge manager.
void UserData::recordMinigamePlayed(int index) {
  if (index == -1) return;
  if (index < 0 || static_cast<size_t>(index) >= minigamesPlayed.size()) {
    Tracer::error("No mini-game with the index " + std::to_string(index));
    return;
  }
  minigamesPlayed[static_cast<size_t>(index)] += 1;
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordPlayingMinigame();
}

// Goes straight into the total rather than today's tally, so saveScores does not add it a second
// time.
void UserData::earnMinigameTips(double amount) {
  totalTips += amount;
  saveData();
}

void UserData::earnMinigameTickets(double amount) {
  totalTickets += amount;
  saveData();
}

// One more prize won in mini-game `index` (when it is one), for the tally and the badges.
void UserData::countMinigamePrize(int index) {
  // A prize given with the default index of -1 skips the per-game tally but still counts towards
  // the badges.
  if (index >= 0 && static_cast<size_t>(index) < minigamePrizes.size()) minigamePrizes[static_cast<size_t>(index)] += 1;
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordEarningPrize();
}

// The tag is looked up before anything changes, so an unknown prize leaves the profile as it was.
// The save comes last to include the item, the tally and the new-item flag.
void UserData::earnMinigameFurniture(const std::string& tag, int index) {
  const FurniData* furni = gameObj.gameData().getFurniFromTag(tag);
  if (furni == nullptr) {
    Tracer::error("A mini-game prize names no furniture: " + tag);
    return;
  }
  addFurniToInventory(tag);
  countMinigamePrize(index);
  metric("Earned " + furni->title, "Bonus Furni");
  hasNewFurni = true;
  saveData();
}

void UserData::earnMinigameClothing(const std::string& tag, int index) {
  const ClothingItem* item = gameObj.clothingData().getItemFromSKU(tag);
  if (item == nullptr) {
    Tracer::error("A mini-game prize names no clothing: " + tag);
    return;
  }
  clothingInventory.push_back(tag);
  countMinigamePrize(index);
  metric("Earned " + item->title, "Bonus Clothing");
  hasNewClothing = true;
  addNewClothingFlag(item->type);
  saveData();
}

// Marks the badge and adds its reward in memory without saving. It does not consult hasBadge, so a
// repeated call adds the tips and tickets again. With no badge manager, indexes 0 to 99 are
// accepted.
void UserData::earnBadge(int index, const std::string& title, double tips, double tickets) {
  const ChallengeManager* badges = gameObj.challengeManager();
  int rows = badges != nullptr ? badges->getNumberOfBadges() : 100;
  if (index < 0 || index >= rows) {
    Tracer::error("No badge with the index " + std::to_string(index));
    return;
  }
  // The list grows on demand: badge 5 on a three-entry list makes six entries, with 3 and 4 left
  // at 0. This is why hasBadge checks the length first.
  if (medalsEarned.size() <= static_cast<size_t>(index)) medalsEarned.resize(static_cast<size_t>(index) + 1, 0);
  medalsEarned[static_cast<size_t>(index)] = 1;
  totalTips += tips;
  totalTickets += tickets;
  metric("Badge " + std::to_string(index) + ": " + title, "Badges");
}

bool UserData::hasBadge(int index) const {
  return index >= 0 && static_cast<size_t>(index) < medalsEarned.size() &&
         medalsEarned[static_cast<size_t>(index)] == 1;
}

// Counts entries equal to exactly 1, the same test hasBadge uses.
double UserData::getTotalBadgesEarned() const {
  return static_cast<double>(std::count(medalsEarned.begin(), medalsEarned.end(), 1.0));
}

}  // namespace slush

/*
 * Sorts prize ids into four parallel lists, measures how much of the list the profile owns, and
 * turns that count into a level and a won prize. The lists have to be filled by setupPrizes before
 * the ownership and prize methods give a useful answer. choosePrize, clearPrize and winTips each
 * overwrite the same four result fields, and reportResult passes on whatever they hold. Shop,
 * catalogue and profile are reached through the screen reference, so the screen must outlive the
 * game.
 */
#include "screens/minigames/MiniGame.h"

#include <cmath>

#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/ClothingItem.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "rt/random.h"
#include "screens/MiniGameHost.h"
#include "screens/MiniGameScreen.h"

namespace slush {

MiniGame::MiniGame(MiniGameScreen& show, std::shared_ptr<rt::MovieClip> holder)
    : screen(show), container(std::move(holder)) {}

MiniGame::~MiniGame() = default;

void MiniGame::setupPrizes(const std::vector<std::string>& ids) {
  ClothingData& clothing = screen.gameObj.clothingData();
  GameData& catalogue = screen.gameObj.gameData();
  for (const std::string& id : ids) {
    prizeSKUs.push_back(id);
    if (clothing.clothingExists(id)) {
      prizeIsClothing.push_back(true);
      prizeClothingMode.push_back("");
      allowedForRandom.push_back(0);
    } else if (clothing.clothingExists(id, true)) {
      // An id found only by the second lookup is marked as clothing by gender. The bare id is
      // stored, and ownsPrize and tempCheckPrizes add the suffix later.
      prizeIsClothing.push_back(true);
      prizeClothingMode.push_back("gender");
      allowedForRandom.push_back(0);
    } else {
      prizeIsClothing.push_back(false);
      prizeClothingMode.push_back("");
      const FurniData* row = catalogue.getFurniFromTag(id);
      if (!row) {
        // An unknown id stays in the list so that the four lists keep the same length; its 0 keeps
        // it out of the repeat draw.
        Tracer::error("ERROR - UNKNOWN FURNI FOR MINIGAME: " + id);
        allowedForRandom.push_back(0);
      } else {
        const bool repeatable = row->type == FurniData::TYPE_FURNI || row->type == FurniData::TYPE_POSTER;
        allowedForRandom.push_back(repeatable ? 1 : 0);
      }
    }
  }
}

bool MiniGame::ownsPrize(size_t i) {
  UserData& profile = screen.gameObj.profile();
  // The lists have equal lengths, so this one check covers the kind and mode lookups too.
  if (i >= prizeSKUs.size()) return false;
  const std::string& id = prizeSKUs[i];
  if (!prizeIsClothing[i]) return profile.alreadyOwnsFurniture(id);
  if (prizeClothingMode[i] == "gender")
    return profile.alreadyOwnsClothing(id + "_" + screen.gameObj.workerData().gender);
  return profile.alreadyOwnsClothing(id);
}

// With the first prize owned, the second not and the third owned, this gives 1 while
// getPrizesAlreadyWon gives 2. The result doubles as the index of the first prize not owned, or
// the list size when none is left.
int MiniGame::getStartingLevel() {
  int n = 0;
  while (static_cast<size_t>(n) < prizeSKUs.size() && ownsPrize(static_cast<size_t>(n))) ++n;
  tempCheckPrizes();
  return n;
}

int MiniGame::getPrizesAlreadyWon() {
  int n = 0;
  for (size_t i = 0; i < prizeSKUs.size(); ++i)
    if (ownsPrize(i)) ++n;
  return n;
}

void MiniGame::tempCheckPrizes() {
  Tracer::debug("Checking the mini-game prizes against the shop");
  ClothingData& clothing = screen.gameObj.clothingData();
  GameData& catalogue = screen.gameObj.gameData();
  auto checkClothing = [&](const std::string& tag) {
    if (const ClothingItem* row = clothing.getItemFromSKU(tag); row && row->inStore)
      Tracer::error("A mini-game prize is sold in the shop: " + tag + " inStore=true");
  };
  for (size_t i = 0; i < prizeSKUs.size(); ++i) {
    const std::string& id = prizeSKUs[i];
    if (!prizeIsClothing[i]) {
      if (const FurniData* row = catalogue.getFurniFromTag(id); row && row->inStore)
        Tracer::error("A mini-game prize is sold in the shop: " + id + " inStore=true");
    } else if (prizeClothingMode[i] == "gender") {
      checkClothing(id + "_male");
      checkClothing(id + "_female");
    } else {
      checkClothing(id);
    }
  }
}

int MiniGame::randomLevel() {
  const int level = static_cast<int>(std::ceil(rt::randomUniform() * MAX_LEVEL));
  return level < 1 ? 1 : (level > MAX_LEVEL ? MAX_LEVEL : level);
}

int MiniGame::levelForStartingLevel(int n, bool randomWhenAllOwned) const {
  // With 14 prizes, n = 3 gives level 4 and n = 13 gives 14; n = 14 falls through to the last or a
  // random level.
  if (n < static_cast<int>(prizeSKUs.size()) && n < MAX_LEVEL) return n + 1;
  return randomWhenAllOwned ? randomLevel() : MAX_LEVEL;
}

void MiniGame::choosePrize() {
  const int n = getStartingLevel();
  amountToWin = 1;
  if (static_cast<size_t>(n) < prizeSKUs.size()) {
    skuToWin = prizeSKUs[static_cast<size_t>(n)];
    skuIsClothing = prizeIsClothing[static_cast<size_t>(n)];
    skuClothingMode = prizeClothingMode[static_cast<size_t>(n)];
    return;
  }
  std::vector<size_t> repeats;
  for (size_t i = 0; i < prizeSKUs.size(); ++i)
    if (allowedForRandom[i] == 1) repeats.push_back(i);
  if (repeats.empty()) {
    Tracer::error("Every prize of the mini-game is owned and none can be won again: no prize");
    clearPrize();
    return;
  }
  // Three repeats and a draw of 0.7 give floor(2.1) = 2, the last of them; the clamp below covers
  // a draw of exactly 1.
  size_t pick = static_cast<size_t>(std::floor(rt::randomUniform() * static_cast<double>(repeats.size())));
  if (pick >= repeats.size()) pick = repeats.size() - 1;
  const size_t at = repeats[pick];
  skuToWin = prizeSKUs[at];
  skuIsClothing = prizeIsClothing[at];
  skuClothingMode = prizeClothingMode[at];
}

void MiniGame::clearPrize() {
  // The empty optional, not an empty string, stands for no prize.
  skuToWin.reset();
  amountToWin = 0;
  skuIsClothing = false;
  skuClothingMode.clear();
}

void MiniGame::winTips(double cents) {
  skuToWin = "tips";
  amountToWin = cents;
  skuIsClothing = false;
  skuClothingMode.clear();
}

void MiniGame::reportResult() {
  screen.finishMiniGame(skuToWin, amountToWin, skuIsClothing, skuClothingMode);
}

}  // namespace slush

#include "data/UserData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "api/utils/MathUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/CustomerData.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/ProfileHost.h"
#include "data/UnlockData.h"
#include "data/Upgrade.h"
#include "data/WorkerData.h"
#include "managers/ChallengeManager.h"
#include "rt/storage.h"

namespace slush {

namespace {

const std::vector<std::string> RANK_TITLES = {
    "!",
    "Newbie",
    "Trainee",
    "Tray Cleaner",
    "Cashier",
    "Brownie Buddy",
    "Super Sizer",
    "Vazized Pro",
    "Mint Master",
    "Marshmallow Pro",
    "Derp Server",
    "Banana Buddy",
    "Butterscotch Pro",
    "Mint Shaver",
    "Burple Buddy",
    "Pineapple Fan",
    "Banana Slicer",
    "Portion Controller",
    "Chocolate Champ",
    "Blackberry Buddy",
    "Coconut Shaver",
    "Cherry Champ",
    "Waffle Wedger",
    "Neapolitician",
    "Tropical Charmer",
    "Cinnamon Roller",
    "Cookie Lover",
    "Red Velvet Fan",
    "Cotton Candy Fan",
    "Blueberry Buddy",
    "Blue Moon Master",
    "Gummy Guru",
    "Kiwi Champ",
    "Pumpkin Picker",
    "Cloudberry Champ",
    "Cookie Dough Pro",
    "Swizzle Master",
    "Sherbet Swirler",
    "Candy Champ",
    "Pomegranadier",
    "Powsicle Pro",
    "Peach Slicer",
    "Cherry Topper",
    "Cream Whipper",
    "Blueberry Expert",
    "Peanut Buddy",
    "Sprinkle Server",
    "Vanilla Fan",
    "Chocolate Chipper",
    "Strawberry Slicer",
    "Birthday Cake Baker",
    "Razivad Champ",
    "Sundae Master",
    "Mixable Master",
    "Ice Cream Machinist",
    "Syrup Specialist",
    "Blender Boss",
    "Master of Sundaes",
    "Ice Cream King",
    "Sundae Shop Manager",
    "Dessert Legend",
    "Slushmont Master",
    "Better Than Gaffo!",
};

const std::vector<std::string> TRAINING_FLAG_NAMES = {"boost",     "closer",      "critic",  "ribbon", "decorate",
                                                      "inventory", "poster",      "furni",   "ticket", "cups",
                                                      "toptrim",   "lobbypoints", "minigame"};

constexpr double RANDOM_MODULUS = 2147483647;
constexpr double RANDOM_MULTIPLIER = 16807;
constexpr double RANDOM_OFFSET = 2.33e-10;

// A count or amount as a whole number the money texts can format safely.
std::int64_t wholeForText(double x) {
  if (!std::isfinite(x)) return 0;
  return static_cast<std::int64_t>(std::clamp(std::floor(x), -9e15, 9e15));
}

}  // namespace

UserData::UserData(ProfileHost& gameObj_)
    : gameObj(gameObj_), trainingFlagNames(TRAINING_FLAG_NAMES), rankTitles(RANK_TITLES) {
  setupToppingIndexes();
}

UserData::~UserData() {
  flushStatusListener_.remove();
}

void UserData::metric(const std::string& name, const std::string& category) {
  gameObj.trackCustomMetric(name, category);
}

int UserData::getCurrentDay() const {
  return static_cast<int>(std::clamp(currentDay, 1.0, MAX_DAY));
}

// ======================================================================
// Day tallies and quality
// ======================================================================

void UserData::clearScoresForToday() {
  todayScore = todayTickets = todayTips = todayWaitScore = todayMixScore = todayToppingScore = todayBuildScore = 0;
  todayCustomers = todayMeterIceCream = todayMeterTopping = todayMeterSyrup = 0;
}

void UserData::addToDailyScore(double waiting, double topping, double mixing, double building, double points,
                               double tips, double tickets) {
  todayWaitScore += waiting;
  todayToppingScore += topping;
  todayMixScore += mixing;
  todayBuildScore += building;
  todayScore += points;
  todayTips += tips;
  todayTickets += tickets;
}

void UserData::earnExtraDailyTicket(double n) {
  todayTickets += n;
}

namespace {
double flooredAverage(double tally, double count) {
  return count > 0 ? std::floor(tally / count) : 0;
}
}  // namespace

double UserData::getTodayWaitingAverage() const {
  return flooredAverage(todayWaitScore, todayCustomers);
}
double UserData::getTodayToppingAverage() const {
  return flooredAverage(todayToppingScore, todayCustomers);
}
double UserData::getTodayBuildAverage() const {
  return flooredAverage(todayBuildScore, todayCustomers);
}
double UserData::getTodayMixAverage() const {
  return flooredAverage(todayMixScore, todayCustomers);
}

double UserData::getTodayTotalAverage() const {
  return std::floor(
      (getTodayWaitingAverage() + getTodayBuildAverage() + getTodayMixAverage() + getTodayToppingAverage()) / 4);
}

double UserData::getCurrentPercentQuality(double n) const {
  if (!(n > 0)) return 0;
  return std::floor((todayWaitScore / n + todayBuildScore / n + todayMixScore / n + todayToppingScore / n) / 4);
}

// ======================================================================
// Totals and rank
// ======================================================================

std::string UserData::moneyText(double cents) {
  std::int64_t whole = wholeForText(cents);
  bool negative = whole < 0;
  std::int64_t magnitude = negative ? -whole : whole;
  std::int64_t rest = magnitude % 100;
  std::string text = negative ? "-$" : "$";
  text += StringUtility::addCommasToNumber(magnitude / 100);
  text += rest < 10 ? ".0" : ".";
  text += std::to_string(rest);
  return text;
}

double UserData::getTotalPoints(bool includeToday) const {
  return totalScore + (includeToday ? todayScore : 0);
}

std::string UserData::getTipsTodayText() const {
  return moneyText(todayTips);
}

double UserData::getTipsTotal(bool includeToday) const {
  return totalTips + (includeToday ? todayTips : 0);
}

std::string UserData::getTipsTotalText(bool includeToday) const {
  return moneyText(getTipsTotal(includeToday));
}

double UserData::getTicketsTotal(bool includeToday) const {
  return std::max(0.0, totalTickets + (includeToday ? todayTickets : 0));
}

void UserData::useTicket(double n) {
  totalTickets = std::max(0.0, totalTickets - n);
}

std::string UserData::getRankTitle(double rank) const {
  if (rank == -1) rank = myRank;
  if (!(rank >= 1)) rank = 1;  // also NaN
  size_t last = rankTitles.size() - 1;
  size_t at = rank >= static_cast<double>(last) ? last : static_cast<size_t>(rank);
  return rankTitles[at];
}

double UserData::getRankLimit(double rank) const {
  if (!(rank > 1)) return 0;
  rank = std::floor(rank);
  const double plateau = rankPlateauLimit;
  if (rank <= plateau) return rankMultiplier * (rank * (rank + 1) / 2 - 1);
  return rankMultiplier * (plateau * (plateau + 1) / 2 - 1) + rankMultiplier * plateau * (rank - plateau);
}

double UserData::getPointsUntilNextRank(bool subtractToday) const {
  return getRankLimit(myRank + 1) - totalScore - (subtractToday ? todayScore : 0);
}

double UserData::getCurrentPointPercentage() const {
  double span = getRankLimit(myRank + 1) - lastRankLimit;
  if (!(span > 0)) return 0;
  return std::clamp((totalScore + todayScore - lastRankLimit) / span, 0.0, 1.0);
}

double UserData::saveScores() {
  totalScore += todayScore;
  totalTips += todayTips;
  totalMoneyEarned += todayTips;
  totalTickets += todayTickets;
  totalTicketsEarned += todayTickets;

  const double nextLimit = getRankLimit(myRank + 1);
  if (totalScore >= nextLimit) {
    myRank += 1;
    lastRankLimit = nextLimit;
    if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordRank(myRank);
    unlockCustomerAndTopping(true);
  } else {
    unlockCustomerAndTopping(false);
  }
  updateFurniFreshness();
  currentDay += 1;
  clearScoresForToday();
  saveData(true);
  return myRank;
}

void UserData::unlockCustomer(int index, bool reveal) {
  size_t i = static_cast<size_t>(index);
  customersUnlocked[i] = 1;
  if (reveal) {
    customerFirstVisit[i] = currentDay;
    customerVisits[i] = 1;
  }
}

void UserData::unlockCustomerAndTopping(bool rankUp, bool reveal) {
  GameData& catalogue = gameObj.gameData();
  CustomerData& roster = gameObj.customerData();
  const int rank = static_cast<int>(std::clamp(myRank, 1.0, MAX_RANK));

  std::vector<const UnlockData*> rows;
  bool fillers = false;
  if (rankUp) {
    rows = catalogue.getUnlocksAtRank(rank);
  } else if (currentDay == 1) {
    rows = catalogue.getUnlocksAtRank(1);
  } else {
    rows = catalogue.getUnlocksAtRank(rank, true);
    fillers = true;
  }

  if (!fillers) {
    for (const UnlockData* row : rows) {
      if (row->type == UnlockData::TYPE_CUSTOMER) {
        int index = roster.getCustomerIndex(row->tag);
        if (!validCustomer(index)) {
          Tracer::error("Could not find customer data for unlocking: " + row->tag);
          continue;
        }
        unlockCustomer(index, reveal);
      } else if (row->type == UnlockData::TYPE_TOPPING) {
        int index = getToppingIndex(row->tag);
        if (index < 0 || static_cast<size_t>(index) >= toppingsUnlocked.size()) {
          Tracer::error("Cound not find topping index for unlocking:" + row->tag);
          continue;
        }
        toppingsUnlocked[static_cast<size_t>(index)] = 1;
        if (reveal && static_cast<size_t>(index) < toppingsRevealed.size())
          toppingsRevealed[static_cast<size_t>(index)] = 1;
      }
    }
  } else {
    // At most one filler customer a day: the first still locked.
    for (const UnlockData* row : rows) {
      int index = roster.getCustomerIndex(row->tag);
      if (!validCustomer(index)) {
        Tracer::error("Could not find customer data for unlocking filler: " + row->tag);
        continue;
      }
      if (customersUnlocked[static_cast<size_t>(index)] == 0) {
        unlockCustomer(index, reveal);
        break;
      }
    }
  }

  // Ingredient fillers work like customer fillers: the first still locked.
  for (const UnlockData* row : catalogue.getFillerToppingsAtRank(rank, rankUp)) {
    int index = getToppingIndex(row->tag);
    if (index < 0 || static_cast<size_t>(index) >= toppingsUnlocked.size()) continue;
    if (toppingsUnlocked[static_cast<size_t>(index)] == 0) {
      toppingsUnlocked[static_cast<size_t>(index)] = 1;
      if (reveal && static_cast<size_t>(index) < toppingsRevealed.size())
        toppingsRevealed[static_cast<size_t>(index)] = 1;
      break;
    }
  }
}

double UserData::getWeeklyWage() const {
  return baseWeeklyWage + wageIncreasePerRank * (myRank - 1);
}

std::string UserData::getWeeklyWageText() const {
  return moneyText(getWeeklyWage());
}

bool UserData::isPayday() const {
  return std::fmod(currentDay, 7) == 0;
}

std::string UserData::getPaydayMessage(bool withAmount) const {
  double d = 7 - std::fmod(currentDay, 7);
  if (d == 7) return withAmount ? "Payday! " + getWeeklyWageText() : "Payday Today!";
  if (d == 1) return "Payday in 1 Day!";
  return "Payday in " + rt::numberToString(d) + " Days!";
}

double UserData::getMeterAward(std::string_view award) const {
  if (award == "awesome") return 100;
  if (award == "great") return 50;
  if (award == "good") return 25;
  return 0;
}

std::string UserData::getMeterAwardText(std::string_view award) const {
  return moneyText(getMeterAward(award));
}

// ======================================================================
// Purchases, prizes and badges
// ======================================================================

bool UserData::purchaseBonus(const std::string& tag, bool noSave) {
  const Upgrade* upgrade = gameObj.gameData().getUpgradeFromTag(tag);
  if (upgrade == nullptr) return false;
  if (totalTips < upgrade->price) {
    Tracer::info("Not enough tips for the upgrade " + tag);
    return false;
  }
  if (!hasBonus(tag)) bonusUpgrades.push_back(tag);
  totalTips -= upgrade->price;
  if (ChallengeManager* badges = gameObj.challengeManager()) {
    badges->recordUpgrade(tag);
    badges->recordPurchase("upgrade");
  }
  metric("Purchased " + upgrade->title, "Purchases");
  if (!noSave) saveData();
  return true;
}

bool UserData::purchaseClothing(const std::string& tag, bool noSave) {
  const ClothingItem* item = gameObj.clothingData().getItemFromSKU(tag);
  if (item == nullptr) {
    Tracer::error("No clothing item to buy: " + tag);
    return false;
  }
  if (totalTips < item->price) {
    Tracer::info("Not enough tips for the clothing " + tag);
    return false;
  }
  clothingInventory.push_back(tag);
  totalTips -= item->price;
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordPurchase("clothing");
  metric("Purchased " + item->title, "Clothing Purchases");
  hasNewClothing = true;
  addNewClothingFlag(item->type);
  if (!noSave) saveData();
  return true;
}

bool UserData::purchaseFurniture(const std::string& tag, bool noSave) {
  const FurniData* furni = gameObj.gameData().getFurniFromTag(tag);
  if (furni == nullptr) return false;
  if (totalTips < furni->price) {
    Tracer::info("Not enough tips for the furniture " + tag);
    return false;
  }
  addFurniToInventory(tag);
  totalTips -= furni->price;
  std::string category = furni->type;
  if (category == FurniData::TYPE_WALLPAPER || category == FurniData::TYPE_FLOORING) category = "wallfloor";
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordPurchase(category);
  metric("Purchased " + furni->title, "Furni Purchases");
  hasNewFurni = true;
  if (!noSave) saveData();
  return true;
}

bool UserData::hasBonus(std::string_view tag) const {
  return std::any_of(bonusUpgrades.begin(), bonusUpgrades.end(),
                     [&](const rt::Value& v) { return v.isString() && v.getString() == tag; });
}

bool UserData::alreadyOwnsClothing(std::string_view tag) const {
  return std::find(clothingInventory.begin(), clothingInventory.end(), tag) != clothingInventory.end();
}

void UserData::addNewClothingFlag(const std::string& type) {
  if (!hasNewClothingFlag(type)) hasNewClothingTypes.push_back(type);
}

void UserData::removeNewClothingFlag(const std::string& type) {
  auto at = std::find(hasNewClothingTypes.begin(), hasNewClothingTypes.end(), type);
  if (at != hasNewClothingTypes.end()) hasNewClothingTypes.erase(at);
}

bool UserData::hasNewClothingFlag(std::string_view type) const {
  return std::find(hasNewClothingTypes.begin(), hasNewClothingTypes.end(), type) != hasNewClothingTypes.end();
}

void UserData::recordMinigamePlayed(int index) {
  if (index == -1) return;
  if (index < 0 || static_cast<size_t>(index) >= minigamesPlayed.size()) {
    Tracer::error("No mini-game with the index " + std::to_string(index));
    return;
  }
  minigamesPlayed[static_cast<size_t>(index)] += 1;
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordPlayingMinigame();
}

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
  if (index >= 0 && static_cast<size_t>(index) < minigamePrizes.size()) minigamePrizes[static_cast<size_t>(index)] += 1;
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordEarningPrize();
}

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

void UserData::earnBadge(int index, const std::string& title, double tips, double tickets) {
  const ChallengeManager* badges = gameObj.challengeManager();
  int rows = badges != nullptr ? badges->getNumberOfBadges() : 100;
  if (index < 0 || index >= rows) {
    Tracer::error("No badge with the index " + std::to_string(index));
    return;
  }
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

double UserData::getTotalBadgesEarned() const {
  return static_cast<double>(std::count(medalsEarned.begin(), medalsEarned.end(), 1.0));
}

// ======================================================================
// Customers
// ======================================================================

size_t UserData::customerListSize() const {
  return static_cast<size_t>(std::max(0, gameObj.customerData().getCustomerTotal())) + 1;
}

bool UserData::validCustomer(int index) const {
  return index >= 1 && static_cast<size_t>(index) < customersUnlocked.size() &&
         static_cast<size_t>(index) < customerFirstVisit.size() && static_cast<size_t>(index) < customerVisits.size();
}

double UserData::customerEntry(const std::vector<double>& list, int index) const {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return 0;
  return list[static_cast<size_t>(index)];
}

void UserData::setupDefaultCustomerData() {
  customersUnlocked = customerStars = customerSeals = customerVisits = customerFirstVisit = {0};
  size_t size = customerListSize();
  for (auto* list : {&customersUnlocked, &customerStars, &customerSeals, &customerVisits, &customerFirstVisit})
    list->assign(size, 0);
  CustomerData& roster = gameObj.customerData();
  for (const UnlockData& row : gameObj.gameData().unlockArray) {
    if (row.type != UnlockData::TYPE_CUSTOMER && row.type != UnlockData::TYPE_FILLER) continue;
    int index = roster.getCustomerIndex(row.tag);
    if (index < 1 || static_cast<size_t>(index) >= size) {
      Tracer::error("Error with Default Customer Index: " + row.tag);
      continue;
    }
    bool starts = row.rank == 0 && row.type == UnlockData::TYPE_CUSTOMER;
    customersUnlocked[static_cast<size_t>(index)] = starts ? 1 : 0;
    customerFirstVisit[static_cast<size_t>(index)] = starts ? 1 : 0;
  }
}

void UserData::addToCustomersToday(int index) {
  todayCustomers += 1;
  if (!validCustomer(index)) {
    Tracer::error("No customer with the index " + std::to_string(index));
    return;
  }
  size_t i = static_cast<size_t>(index);
  customersUnlocked[i] = 1;
  if (customerFirstVisit[i] == 0 || customerVisits[i] == 0) customerFirstVisit[i] = currentDay;
}

void UserData::recordCustomerVisit(int index) {
  if (index < 0 || static_cast<size_t>(index) >= customerVisits.size()) return;
  customerVisits[static_cast<size_t>(index)] += 1;
}

bool UserData::alreadyEarnedCustomer(int index) const {
  return customerEntry(customersUnlocked, index) == 1 && customerEntry(customerFirstVisit, index) > 0;
}

double UserData::getCustomerStars(int index) const {
  return customerEntry(customerStars, index);
}
double UserData::getCustomerSeal(int index) const {
  return customerEntry(customerSeals, index);
}
double UserData::getCustomerFirstDay(int index) const {
  return customerEntry(customerFirstVisit, index);
}
double UserData::getCustomerTotalOrders(int index) const {
  return customerEntry(customerVisits, index);
}

void UserData::earnCustomerStar(int index, double stars) {
  if (index < 0 || static_cast<size_t>(index) >= customerStars.size()) return;
  customerStars[static_cast<size_t>(index)] = stars;
}

void UserData::earnCustomerSeal(int index, double award) {
  if (index < 0 || static_cast<size_t>(index) >= customerSeals.size()) return;
  customerSeals[static_cast<size_t>(index)] = award;
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordCustomerSeal(award);
}

void UserData::earnBlueRibbon() {
  lastRibbon = currentDay;
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordRibbon();
}

bool UserData::hasRibbon() const {
  return lastRibbon > 0 && currentDay <= lastRibbon + ribbonDaysActive;
}

std::vector<int> UserData::getCustomerPool(int count, bool visitedOnly) const {
  const size_t first = static_cast<size_t>(closerCustomers) + 1;
  std::vector<int> pool;
  std::vector<int> candidates;
  for (size_t i = first; i < customersUnlocked.size(); ++i) {
    if (customersUnlocked[i] != 1) continue;
    int index = static_cast<int>(i);
    bool belowGold = getCustomerSeal(index) < 3;
    bool visited = getCustomerTotalOrders(index) > 0;
    if (belowGold && (!visitedOnly || visited))
      pool.push_back(index);
    else
      candidates.push_back(index);
  }
  if (static_cast<int>(pool.size()) < count) {
    Tracer::info("Not Enough Non-Gold Customers! Grab from the full pool.");
    while (static_cast<int>(pool.size()) < count && !candidates.empty()) {
      size_t pick =
          std::min(candidates.size() - 1,
                   static_cast<size_t>(std::floor(MathUtility::random() * static_cast<double>(candidates.size()))));
      pool.push_back(candidates[pick]);
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
  }
  std::sort(pool.begin(), pool.end());
  return pool;
}

int UserData::getNewestCustomer() const {
  const size_t first = static_cast<size_t>(closerCustomers) + 1;
  int best = 0;
  double bestDay = -1;
  for (size_t i = first; i < customersUnlocked.size(); ++i) {
    if (customersUnlocked[i] != 1) continue;
    double day = getCustomerFirstDay(static_cast<int>(i));
    if (day == 0) return static_cast<int>(i);
    if (day > bestDay) {
      bestDay = day;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int UserData::getCloserCustomer() const {
  int closers = static_cast<int>(closerCustomers);
  int n = static_cast<int>(std::fmod(std::max(1.0, std::floor(currentDay)), closers));
  return n == 0 ? closers : n;
}

// ======================================================================
// Ingredients
// ======================================================================

void UserData::setupToppingIndexes() {
  toppingIndexes.clear();
  toppingNames.clear();
  toppingLookup_.clear();
  for (const UnlockData& row : gameObj.gameData().unlockArray) {
    if (!row.isIngredient()) continue;
    toppingLookup_.emplace(row.tag, static_cast<int>(toppingIndexes.size()));
    toppingIndexes.push_back(row.tag);
    toppingNames.push_back(row.title);
  }
}

void UserData::setupDefaultToppingData() {
  toppingsUnlocked.assign(toppingIndexes.size(), 0);
  toppingsRevealed.assign(toppingIndexes.size(), 0);
  for (const UnlockData& row : gameObj.gameData().unlockArray) {
    if (!row.isIngredient()) continue;
    int index = getToppingIndex(row.tag);
    if (index < 0) {
      Tracer::error("Error with default topping index: " + row.tag);
      continue;
    }
    bool starts = row.rank == 0 && row.type == UnlockData::TYPE_TOPPING;
    toppingsUnlocked[static_cast<size_t>(index)] = starts ? 1 : 0;
    toppingsRevealed[static_cast<size_t>(index)] = starts ? 1 : 0;
  }
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordUnlockTopping();
}

int UserData::getToppingIndex(std::string_view id) const {
  auto at = toppingLookup_.find(std::string(id));
  return at == toppingLookup_.end() ? -1 : at->second;
}

bool UserData::hasTopping(std::string_view id, bool mustBeRevealed) const {
  int index = getToppingIndex(id);
  if (index < 0) return false;
  size_t i = static_cast<size_t>(index);
  if (i >= toppingsUnlocked.size() || toppingsUnlocked[i] != 1) return false;
  return !mustBeRevealed || (i < toppingsRevealed.size() && toppingsRevealed[i] == 1);
}

std::vector<std::string> UserData::getAllToppingsToReveal() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < toppingIndexes.size(); ++i) {
    bool unlocked = i < toppingsUnlocked.size() && toppingsUnlocked[i] == 1;
    bool revealed = i < toppingsRevealed.size() && toppingsRevealed[i] == 1;
    if (unlocked && !revealed) out.push_back(toppingIndexes[i]);
  }
  return out;
}

std::string UserData::getToppingToReveal() const {
  std::vector<std::string> all = getAllToppingsToReveal();
  return all.empty() ? "none" : all.front();
}

void UserData::rememberRevealedTopping(std::string_view id) {
  int index = getToppingIndex(id);
  if (index >= 0 && static_cast<size_t>(index) < toppingsRevealed.size())
    toppingsRevealed[static_cast<size_t>(index)] = 1;
}

// ======================================================================
// Furniture and the lobby
// ======================================================================

FurniRow* UserData::findFurniRow(std::string_view tag) {
  auto at = std::find_if(furniInventory.begin(), furniInventory.end(), [&](const FurniRow& r) { return r.tag == tag; });
  return at == furniInventory.end() ? nullptr : &*at;
}

const FurniRow* UserData::findFurniRow(std::string_view tag) const {
  return const_cast<UserData*>(this)->findFurniRow(tag);
}

void UserData::addFurniToInventory(const std::string& tag) {
  if (FurniRow* row = findFurniRow(tag))
    row->stock += 1;
  else
    furniInventory.push_back({tag, 1, 0, 1, 0});
}

bool UserData::alreadyOwnsFurniture(std::string_view tag) const {
  return findFurniRow(tag) != nullptr;
}

double UserData::getFurniAmount(std::string_view tag, bool withPlaced) const {
  const FurniRow* row = findFurniRow(tag);
  if (row == nullptr) return 0;
  return row->stock + (withPlaced ? row->placed : 0);
}

std::vector<std::string> UserData::getFurniAvailable(std::string_view type) const {
  const bool backdrop = type == FurniData::TYPE_WALLPAPER || type == FurniData::TYPE_FLOORING;
  const GameData& catalogue = gameObj.gameData();
  std::vector<std::string> out;
  for (auto it = furniInventory.rbegin(); it != furniInventory.rend(); ++it) {
    if (!backdrop && it->stock < 1) continue;
    if (type != "any") {
      const FurniData* furni = catalogue.getFurniFromTag(it->tag);
      if (furni == nullptr || furni->type != type) continue;
    }
    out.push_back(it->tag);
  }
  return out;
}

bool UserData::isFurniInLobby(std::string_view tag) const {
  return std::any_of(lobbyPlacement.begin(), lobbyPlacement.end(), [&](const LobbyRow& r) { return r.tag == tag; });
}

bool UserData::placeFurniInLobby(const std::string& tag, double x, double y) {
  FurniRow* row = findFurniRow(tag);
  if (row == nullptr || row->stock < 1) return false;
  row->stock -= 1;
  row->placed += 1;
  lobbyPlacement.push_back({tag, x, y});
  return true;
}

bool UserData::removeFurniFromLobby(const std::string& tag, double x, double y) {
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
    row.daysPlaced += 1;
    if (row.daysPlaced >= 3) row.freshness = std::max(0.0, row.freshness - 0.02);
  }
}

double UserData::getFurniItemFreshness(std::string_view tag) const {
  const FurniRow* row = findFurniRow(tag);
  return row == nullptr ? 0 : row->freshness;
}

double UserData::getLobbyFreshness() const {
  double weighted = 0, placed = 0;
  for (const FurniRow& row : furniInventory) {
    if (row.placed <= 0) continue;
    weighted += row.freshness * row.placed;
    placed += row.placed;
  }
  return placed > 0 ? weighted / placed : 1;
}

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
      at = groups.end() - 1;
    }
    at->points += furni->getMaxPoints(getHolidayThemeThisMonth());
    at->members += 1;
  }
  double total = 0;
  for (const ThemeGroup& g : groups) {
    double factor = g.members == 1 ? 0.5 : g.members == 2 ? 0.75 : 1;
    total += std::ceil(g.points * factor);
  }
  return total;
}

double UserData::getLobbyPercent() const {
  double max = getLobbyMaxPoints();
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
    const FurniData* furni = catalogue.getFurniFromTag(row.tag);
    if (furni != nullptr && furni->isScoreItem() && furni->scoreType == scoreType && furni->toppingType == toppingType)
      return true;
  }
  return false;
}

double UserData::getBonusWaitOffset() const {
  const GameData& catalogue = gameObj.gameData();
  double total = 0;
  for (const LobbyRow& row : lobbyPlacement) {
    const FurniData* furni = catalogue.getFurniFromTag(row.tag);
    if (furni != nullptr) total += furni->waitingOffset;
  }
  Tracer::log("Lobby furniture adds " + rt::numberToString(total) + " to the waiting time");
  return total;
}

// ======================================================================
// Teams and hints
// ======================================================================

int UserData::getHomeTeam() const {
  double week = std::ceil(std::max(1.0, currentDay) / 7);
  return static_cast<int>(std::fmod(week - 1, NUMBER_OF_TEAMS)) + 1;
}

int UserData::getAwayTeam() {
  int home = getHomeTeam();
  std::vector<int> others;
  for (int team = 1; team <= NUMBER_OF_TEAMS; ++team)
    if (team != home) others.push_back(team);
  setRandomSeed(currentDay);
  randomize();
  randomize();
  double r = randomize();
  size_t at = std::min(others.size() - 1,
                       static_cast<size_t>(std::max(0.0, std::floor(r * static_cast<double>(others.size())))));
  return others[at];
}

void UserData::setRandomSeed(double seed) {
  // Kept a whole number in 0 .. modulus - 1, so every draw stays in (0, 1).
  double s = std::isfinite(seed) ? std::fmod(std::floor(seed), RANDOM_MODULUS) : 0;
  if (s < 0) s += RANDOM_MODULUS;
  randomSeed = s;
  randomize();
}

double UserData::randomize(bool seeded) {
  if (!seeded) return MathUtility::random();
  randomSeed = std::fmod(randomSeed * RANDOM_MULTIPLIER, RANDOM_MODULUS);
  return randomSeed / RANDOM_MODULUS + RANDOM_OFFSET;
}

bool UserData::hasTrained(std::string_view name) const {
  auto at = std::find(trainingFlagNames.begin(), trainingFlagNames.end(), name);
  if (at == trainingFlagNames.end()) return false;
  size_t i = static_cast<size_t>(at - trainingFlagNames.begin());
  return i < trainingFlags.size() && trainingFlags[i] == 1;
}

void UserData::setTrained(std::string_view name) {
  auto at = std::find(trainingFlagNames.begin(), trainingFlagNames.end(), name);
  if (at == trainingFlagNames.end()) return;
  size_t i = static_cast<size_t>(at - trainingFlagNames.begin());
  if (trainingFlags.size() <= i) trainingFlags.resize(i + 1, 0);
  trainingFlags[i] = 1;
}

// ======================================================================
// Save slots
// ======================================================================

namespace {

rt::Value numbersToValue(const std::vector<double>& list) {
  rt::ValueArray out;
  out.reserve(list.size());
  for (double n : list) out.emplace_back(n);
  return rt::Value(std::move(out));
}

rt::Value textsToValue(const std::vector<std::string>& list) {
  rt::ValueArray out;
  out.reserve(list.size());
  for (const std::string& s : list) out.emplace_back(s);
  return rt::Value(std::move(out));
}

// Cuts a text to at most `limit` bytes without splitting a UTF-8 character.
std::string cutText(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// The number at the start of a text ("12", " 12.5 and more"), or NaN.
double leadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return std::nan("");
  try {
    return std::stod(std::string(text.substr(start, i - start)));
  } catch (const std::exception&) {
    return std::nan("");
  }
}

bool isClothingType(std::string_view type) {
  return std::find(WorkerData::SLOTS.begin(), WorkerData::SLOTS.end(), type) != WorkerData::SLOTS.end();
}

}  // namespace

// Reads one stored slot into the record. Every value is checked; whatever
// is repaired is noted (and, unless quiet, logged and kept in loadRepairs).
class UserData::SlotReader {
 public:
  // Repairs kept and logged one by one; past this many only counted.
  static constexpr size_t MAX_REPAIR_LINES = 50;

  SlotReader(UserData& user, const rt::Value& data, int slot, bool quiet = false)
      : user_(user), data_(data), slot_(slot), quiet_(quiet) {}
  ~SlotReader() {
    if (unlisted_ > 0) note("and " + std::to_string(unlisted_) + " more repairs of the same kinds");
  }

  const rt::Value& get(std::string_view key) const { return data_.get(key); }

  void repaired(const std::string& what) {
    if (quiet_) return;
    if (user_.loadRepairs.size() >= MAX_REPAIR_LINES) {
      ++unlisted_;
      return;
    }
    note(what);
  }

  // The catalogue row of a tag, or null (quietly: a damaged save may name
  // thousands of unknown tags).
  const FurniData* lookUp(const std::string& tag) const {
    const auto& furni = user_.furniByTag();
    auto at = furni.find(tag);
    return at == furni.end() ? nullptr : at->second;
  }

  // A number. A required key is read as stored (a missing one takes the
  // fallback); an optional key that tests false takes the fallback. Texts
  // holding a number are read as that number; anything else that is not a
  // finite number takes the fallback. The result is brought into
  // [min, max] and, when asked, floored to a whole number.
  double number(std::string_view key, double fallback, double min, double max, bool whole, bool required) {
    const rt::Value& v = get(key);
    if (required ? v.isUndefined() : !v.truthy()) {
      if (required) repaired("'" + std::string(key) + "' was missing");
      return fallback;
    }
    double n = v.isNumber() || v.isString() || v.isBool() ? v.asNumber() : std::nan("");
    if (!std::isfinite(n)) {
      repaired("'" + std::string(key) + "' was not a number");
      return fallback;
    }
    if (!v.isNumber()) repaired("'" + std::string(key) + "' held " + v.toJson() + ", read as " + rt::numberToString(n));
    return bring(key, n, min, max, whole);
  }

  double bring(std::string_view key, double n, double min, double max, bool whole) {
    double out = whole ? std::floor(n) : n;
    out = std::clamp(out, min, max);
    if (out != n)
      repaired("'" + std::string(key) + "' " + rt::numberToString(n) + " became " + rt::numberToString(out));
    return out;
  }

  // A colour, read by presence so that pure black is kept.
  uint32_t colour(std::string_view key, uint32_t fallback) {
    const rt::Value& v = get(key);
    if (v.isUndefined() || v.isNull()) return fallback;
    if (!v.isNumber() || !std::isfinite(v.getNumber()) || v.getNumber() < 0 || v.getNumber() > 0xFFFFFF ||
        std::floor(v.getNumber()) != v.getNumber()) {
      repaired("'" + std::string(key) + "' was not a colour");
      return fallback;
    }
    return static_cast<uint32_t>(v.getNumber());
  }

  bool flag(std::string_view key) const { return get(key).truthy(); }

  // A list of numbers, each entry brought into range (entries that are not
  // numbers become 0), then padded with 0 or cut to `size` (0: as stored).
  std::vector<double> numbers(std::string_view key, double min, double max, bool whole, size_t size) {
    std::vector<double> out;
    const rt::Value& v = get(key);
    size_t fixed = 0;
    if (v.isArray()) {
      out.reserve(v.size());
      for (const rt::Value& entry : v.getArray()) {
        double n = entry.isNumber() ? entry.getNumber() : entry.isBool() ? entry.asNumber() : std::nan("");
        double kept = std::isfinite(n) ? std::clamp(whole ? std::floor(n) : n, min, max) : 0;
        if (kept != n) ++fixed;
        out.push_back(kept);
      }
    }
    if (fixed > 0) repaired("'" + std::string(key) + "' had " + std::to_string(fixed) + " entries out of range");
    if (size > 0 && out.size() != size) {
      if (out.size() > size) repaired("'" + std::string(key) + "' was cut to " + std::to_string(size) + " entries");
      out.resize(size, 0);
    }
    return out;
  }

  // A 0/1 list; any entry that tests true reads as 1.
  std::vector<double> flags(std::string_view key, size_t size) {
    std::vector<double> out;
    const rt::Value& v = get(key);
    size_t fixed = 0;
    if (v.isArray()) {
      for (const rt::Value& entry : v.getArray()) {
        double n = entry.truthy() ? 1 : 0;
        if (!(entry.isNumber() && entry.getNumber() == n)) ++fixed;
        out.push_back(n);
      }
    }
    if (fixed > 0)
      repaired("'" + std::string(key) + "' had " + std::to_string(fixed) + " entries that were not 0 or 1");
    if (size > 0 && out.size() != size) {
      if (out.size() > size) repaired("'" + std::string(key) + "' was cut to " + std::to_string(size) + " entries");
      out.resize(size, 0);
    }
    return out;
  }

  std::vector<std::string> texts(std::string_view key) {
    std::vector<std::string> out;
    const rt::Value& v = get(key);
    size_t dropped = 0;
    for (const rt::Value& entry : v.isArray() ? v.getArray() : rt::ValueArray{}) {
      if (entry.isString())
        out.push_back(entry.getString());
      else
        ++dropped;
    }
    if (dropped > 0)
      repaired("'" + std::string(key) + "' dropped " + std::to_string(dropped) + " entries that were not texts");
    return out;
  }

  std::string name() {
    const rt::Value& v = get("playername");
    if (!v.isString()) {
      repaired("'playername' was missing or not a text");
      return "Anonymous";
    }
    std::string name = cutText(v.getString(), MAX_NAME_BYTES);
    if (name.size() != v.getString().size())
      repaired("'playername' was cut to " + std::to_string(name.size()) + " bytes");
    return name;
  }

  bool isList(std::string_view key, bool logIfNot) {
    const rt::Value& v = get(key);
    if (v.isArray()) return true;
    if (logIfNot && v.truthy()) repaired("'" + std::string(key) + "' was not a list");
    return false;
  }

  void readTotals();
  void readLobby();
  void readToppings();
  void readCustomers();
  void readWorker();
  void readWardrobeAndBadges();
  void readFlags();

 private:
  void readInventory();
  void readLayout();
  void repairBackdrop(std::string_view prefix, std::string_view type, double& inUse, std::string_view key);
  void reconcilePlaced();

  void note(const std::string& what) {
    std::string line = "Save slot " + std::to_string(slot_) + " repaired: " + what;
    user_.loadRepairs.push_back(line);
    Tracer::warn(line);
  }

  UserData& user_;
  const rt::Value& data_;
  int slot_;
  bool quiet_;
  size_t unlisted_ = 0;
};

void UserData::SlotReader::readTotals() {
  UserData& u = user_;
  u.myRank = number("rank", 1, 1, MAX_RANK, true, true);
  u.totalScore = number("score", 0, 0, MAX_AMOUNT, true, true);
  u.totalTips = number("tips", 0, 0, MAX_AMOUNT, true, true);
  u.currentDay = number("day", 1, 1, MAX_DAY, true, true);
  u.myName = name();
  u.totalMoneyEarned = number("allmoney", u.totalTips, 0, MAX_AMOUNT, true, false);
  const rt::Value& character = get("character");
  u.whichCharacter = "dizer";
  if (character.truthy()) {
    if (character.isString() &&
        (character.getString() == "dizer" || character.getString() == "zizu" || character.getString() == "custom")) {
      u.whichCharacter = character.getString();
    } else {
      repaired("'character' was not a known character");
    }
  }
  // Ten placeholders, then the bought upgrades' tags.
  u.bonusUpgrades.clear();
  if (isList("bonuses", true)) {
    size_t fixed = 0;
    const std::vector<Upgrade>& shop = u.gameObj.gameData().shopItems;
    for (const rt::Value& entry : get("bonuses").getArray()) {
      if (entry.isString()) {
        const std::string& tag = entry.getString();
        bool sold = std::any_of(shop.begin(), shop.end(), [&](const Upgrade& up) { return up.tag == tag; });
        if (!sold || u.hasBonus(tag)) {
          repaired("'bonuses' dropped " + std::string(sold ? "a second " : "the unknown upgrade ") + "'" +
                   cutText(tag, 40) + "'");
          continue;
        }
        u.bonusUpgrades.push_back(entry);
      } else {
        if (!(entry.isNumber() && entry.getNumber() == 0)) ++fixed;
        u.bonusUpgrades.emplace_back(0);
      }
    }
    if (fixed > 0) repaired("'bonuses' had " + std::to_string(fixed) + " entries that were neither 0 nor a tag");
  }
  while (u.bonusUpgrades.size() < 10) u.bonusUpgrades.emplace_back(0);
}

void UserData::SlotReader::readInventory() {
  UserData& u = user_;
  u.furniInventory.clear();
  if (!isList("inventory", true)) return;
  std::unordered_map<std::string, size_t> rowOf;
  for (const rt::Value& entry : get("inventory").getArray()) {
    if (!entry.isArray() || !entry.at(0).isString()) {
      repaired("an inventory row was not a furniture row");
      continue;
    }
    FurniRow row;
    row.tag = entry.at(0).getString();
    if (lookUp(row.tag) == nullptr) {
      repaired("the inventory row of the unknown furniture '" + row.tag + "' was dropped");
      continue;
    }
    auto field = [&](size_t i, double fallback, double max) {
      const rt::Value& f = entry.at(i);
      if (f.isUndefined()) return fallback;  // older, shorter rows
      double n = f.isNumber() ? f.getNumber() : std::nan("");
      if (!std::isfinite(n)) {
        repaired("a field of the inventory row '" + row.tag + "' was not a number");
        return fallback;
      }
      double kept = std::clamp(max > 1 ? std::floor(n) : n, 0.0, max);
      if (kept != n) repaired("a field of the inventory row '" + row.tag + "' was out of range");
      return kept;
    };
    row.stock = field(1, 0, MAX_AMOUNT);
    row.placed = field(2, 0, MAX_AMOUNT);
    row.freshness = field(3, 1, 1);
    row.daysPlaced = field(4, 0, MAX_DAY);
    auto [seen, fresh] = rowOf.emplace(row.tag, u.furniInventory.size());
    if (!fresh) {
      FurniRow* same = &u.furniInventory[seen->second];
      repaired("two inventory rows of '" + row.tag + "' were merged");
      same->stock = std::min(MAX_AMOUNT, same->stock + row.stock);
      same->placed = std::min(MAX_AMOUNT, same->placed + row.placed);
      same->freshness = std::min(same->freshness, row.freshness);
      same->daysPlaced = std::max(same->daysPlaced, row.daysPlaced);
      continue;
    }
    u.furniInventory.push_back(std::move(row));
  }
}

void UserData::SlotReader::readLayout() {
  UserData& u = user_;
  u.lobbyPlacement.clear();
  if (!isList("lobby", true)) return;
  // Every placed copy covers at least one grid cell of its own.
  const size_t cells = WALL_GRID_WIDTH * WALL_GRID_HEIGHT + FLOOR_GRID_WIDTH * FLOOR_GRID_HEIGHT;
  for (const rt::Value& entry : get("lobby").getArray()) {
    if (u.lobbyPlacement.size() >= cells) {
      repaired("the lobby held more rows than it has cells; the rest were dropped");
      break;
    }
    if (!entry.isArray() || !entry.at(0).isString() || !entry.at(1).isNumber() || !entry.at(2).isNumber()) {
      repaired("a lobby row was not a layout row and was dropped");
      continue;
    }
    LobbyRow row{entry.at(0).getString(), entry.at(1).getNumber(), entry.at(2).getNumber()};
    const FurniData* furni = lookUp(row.tag);
    if (furni == nullptr || furni->type == FurniData::TYPE_WALLPAPER || furni->type == FurniData::TYPE_FLOORING) {
      repaired("the lobby row of '" + row.tag + "', which is no furniture or poster, was dropped");
      continue;
    }
    const bool poster = furni->type == FurniData::TYPE_POSTER;
    const double gridWidth = poster ? WALL_GRID_WIDTH : FLOOR_GRID_WIDTH;
    const double gridHeight = poster ? WALL_GRID_HEIGHT : FLOOR_GRID_HEIGHT;
    const bool inside = std::isfinite(row.x) && std::isfinite(row.y) && std::floor(row.x) == row.x &&
                        std::floor(row.y) == row.y && row.x >= 0 && row.y >= 0 && row.x + furni->width <= gridWidth &&
                        row.y + furni->depth <= gridHeight;
    if (!inside) {
      repaired("the lobby row of '" + row.tag + "' lay outside the grid and was dropped");
      continue;
    }
    if (std::find(u.lobbyPlacement.begin(), u.lobbyPlacement.end(), row) != u.lobbyPlacement.end()) {
      repaired("a second lobby row of '" + row.tag + "' on the same cell was dropped");
      continue;
    }
    u.lobbyPlacement.push_back(std::move(row));
  }
}

// The copies counted as placed follow the layout: extra ones go back into
// stock, and a laid-out item without an inventory row gets one.
void UserData::SlotReader::reconcilePlaced() {
  UserData& u = user_;
  for (const LobbyRow& row : u.lobbyPlacement) {
    if (u.findFurniRow(row.tag) == nullptr) {
      repaired("the laid-out '" + row.tag + "' had no inventory row");
      u.furniInventory.push_back({row.tag, 0, 0, 1, 0});
    }
  }
  for (FurniRow& row : u.furniInventory) {
    const FurniData* furni = lookUp(row.tag);
    if (furni == nullptr || furni->type == FurniData::TYPE_WALLPAPER || furni->type == FurniData::TYPE_FLOORING)
      continue;
    double laidOut = static_cast<double>(std::count_if(u.lobbyPlacement.begin(), u.lobbyPlacement.end(),
                                                       [&](const LobbyRow& r) { return r.tag == row.tag; }));
    if (row.placed == laidOut) continue;
    repaired("'" + row.tag + "' counted " + rt::numberToString(row.placed) + " placed copies for " +
             rt::numberToString(laidOut) + " in the lobby");
    if (row.placed > laidOut) row.stock = std::min(MAX_AMOUNT, row.stock + row.placed - laidOut);
    row.placed = laidOut;
  }
}

// The wallpaper (or flooring) in use must be a catalogue row of its kind;
// its inventory row is up (0 in stock, 1 placed), every other one of the
// kind is in stock.
void UserData::SlotReader::repairBackdrop(std::string_view prefix, std::string_view type, double& inUse,
                                          std::string_view key) {
  UserData& u = user_;
  inUse = number(key, 1, 1, 1e6, true, false);
  std::string tag = std::string(prefix) + rt::numberToString(inUse);
  const FurniData* furni = lookUp(tag);
  if (furni == nullptr || furni->type != type) {
    repaired("'" + std::string(key) + "' named no " + std::string(type) + " and became 1");
    inUse = 1;
    tag = std::string(prefix) + "1";
  }
  if (u.findFurniRow(tag) == nullptr) {
    repaired("the " + std::string(type) + " in use had no inventory row");
    u.furniInventory.push_back({tag, 0, 1, 1, 0});
  }
  for (FurniRow& row : u.furniInventory) {
    const FurniData* of = lookUp(row.tag);
    if (of == nullptr || of->type != type) continue;
    if (row.tag == tag) {
      if (row.stock != 0 || row.placed != 1) {
        repaired("the " + std::string(type) + " in use was not counted as up");
        row.stock = 0;
        row.placed = 1;
      }
    } else if (row.placed != 0 || row.stock < 1) {
      repaired("the " + std::string(type) + " '" + row.tag + "' was not counted as in stock");
      row.stock = 1;
      row.placed = 0;
    }
  }
}

void UserData::SlotReader::readLobby() {
  UserData& u = user_;
  readInventory();
  readLayout();
  repairBackdrop("wall", FurniData::TYPE_WALLPAPER, u.lobbyWallpaper, "wallpaper");
  repairBackdrop("floor", FurniData::TYPE_FLOORING, u.lobbyFlooring, "flooring");
  reconcilePlaced();
  u.lobbyTrim = colour("lobbytrim", u.defaultLobbyTrim);
  u.lobbyTop = colour("lobbytop", u.defaultLobbyTop);
}

void UserData::SlotReader::readToppings() {
  UserData& u = user_;
  const size_t size = u.toppingIndexes.size();
  if (isList("toppings", true)) {
    u.toppingsUnlocked = flags("toppings", size);
  } else {
    u.setupDefaultToppingData();
  }
  u.toppingsRevealed = isList("toppingsrevealed", true) ? flags("toppingsrevealed", size) : u.toppingsUnlocked;
  u.minigamesPlayed = isList("minigamesPlayed", true)
                          ? numbers("minigamesPlayed", 0, MAX_AMOUNT, true, NUMBER_OF_MINIGAMES)
                          : std::vector<double>(NUMBER_OF_MINIGAMES, 0);
  u.minigamePrizes = isList("minigamePrizes", true)
                         ? numbers("minigamePrizes", 0, MAX_AMOUNT, true, NUMBER_OF_MINIGAMES)
                         : std::vector<double>(NUMBER_OF_MINIGAMES, 0);
  u.lastRibbon = number("ribbon", 0, 0, MAX_DAY, true, false);
  u.totalTickets = number("tickets", 0, 0, MAX_AMOUNT, true, false);
  u.totalTicketsEarned = number("alltickets", u.totalTickets, 0, MAX_AMOUNT, true, false);
}

void UserData::SlotReader::readCustomers() {
  UserData& u = user_;
  const size_t size = u.customerListSize();
  if (!isList("unlocked", false)) {
    repaired("'unlocked' was missing; the customers start over");
    u.setupDefaultCustomerData();
    return;
  }
  for (const char* key : {"stars", "seals", "visits", "first"}) isList(key, true);
  u.customersUnlocked = flags("unlocked", size);
  u.customerStars = numbers("stars", 0, 4, true, size);
  u.customerSeals = numbers("seals", 0, 3, true, size);
  u.customerVisits = numbers("visits", 0, MAX_AMOUNT, true, size);
  u.customerFirstVisit = numbers("first", 0, MAX_DAY, true, size);
  // Entry 0 stands for no customer.
  for (auto* list :
       {&u.customersUnlocked, &u.customerStars, &u.customerSeals, &u.customerVisits, &u.customerFirstVisit})
    (*list)[0] = 0;
}

void UserData::SlotReader::readWorker() {
  UserData& u = user_;
  WorkerData& worker = u.gameObj.workerData();
  // One slot's look never leaks into another.
  worker.setupDefaults();
  const rt::Value& saved = get("workerdata");
  if (saved.truthy() && saved.isObject()) {
    worker.populateWorkerData(saved);
    int fixes = worker.repair(u.gameObj.clothingData());
    if (fixes > 0) repaired("the worker's look had " + std::to_string(fixes) + " values out of range or unknown");
    return;
  }
  if (saved.truthy()) repaired("'workerdata' was not a look record");
  if (u.whichCharacter == "dizer") {
    worker.setupPremadeMale();
  } else if (u.whichCharacter == "zizu") {
    worker.setupPremadeFemale();
  } else {
    Tracer::error("Could not load previously-saved custom worker data.");
  }
}

void UserData::SlotReader::readWardrobeAndBadges() {
  UserData& u = user_;
  if (isList("clothinginventory", true)) {
    u.clothingInventory.clear();
    const std::unordered_set<std::string>& known = u.clothingTags();
    size_t unknown = 0;
    for (std::string& tag : texts("clothinginventory")) {
      if (known.count(tag) > 0)
        u.clothingInventory.push_back(std::move(tag));
      else
        ++unknown;
    }
    if (unknown > 0) repaired("'clothinginventory' dropped " + std::to_string(unknown) + " tags of no clothing item");
  } else {
    Tracer::error("Could not find clothing inventory on save slot!  Generate a fresh batch.");
    u.clothingInventory = u.gameObj.clothingData().getSKUsForInventory(u.whichCharacter, u.gameObj.workerData().gender);
  }
  size_t badges = 100;
  if (const ChallengeManager* manager = u.gameObj.challengeManager())
    badges = static_cast<size_t>(manager->getNumberOfBadges());
  u.medalsEarned = flags("medalsEarned", 0);
  if (u.medalsEarned.size() > badges) {
    repaired("'medalsEarned' was cut to the badge table");
    u.medalsEarned.resize(badges);
  }
  u.medalProgress = numbers("medalProgress", -MAX_AMOUNT, MAX_AMOUNT, false, 0);
  if (u.medalProgress.size() > badges) u.medalProgress.resize(badges);
  u.hasNewClothing = flag("hasnewclothing");
  u.hasNewClothingTypes.clear();
  for (const std::string& type : texts("hasnewclothingtypes")) {
    if (!isClothingType(type))
      repaired("'hasnewclothingtypes' named the unknown type '" + cutText(type, 40) + "'");
    else if (!u.hasNewClothingFlag(type))
      u.hasNewClothingTypes.push_back(type);
  }
  u.hasNewFurni = flag("hasnewfurni");
  u.trainingFlags = flags("trainingflags", 0);
  if (u.trainingFlags.size() > u.trainingFlagNames.size()) {
    repaired("'trainingflags' was cut to the hints");
    u.trainingFlags.resize(u.trainingFlagNames.size());
  }
}

void UserData::SlotReader::readFlags() {
  UserData& u = user_;
  u.didShowParade = flag("shownparade");
  u.seenFloatsInParade = number("floatsparade", 0, 0, MAX_AMOUNT, true, false);
  u.didClickTwitter = flag("clicktwitter");
  u.didClickFacebook = flag("clickfacebook");
  u.hasVisitedUpgradeShop = flag("visitedshop");
  u.hasVisitedBadgesScreen = flag("visitedbadges");
  u.hasVisitedLobbyEditor = flag("visitedlobby");
  u.hasPlacedFurniture = flag("placedfurni");
}

const std::unordered_map<std::string, const FurniData*>& UserData::furniByTag() {
  if (furniByTag_.empty())
    for (const FurniData& row : gameObj.gameData().furniItems) furniByTag_.emplace(row.tag, &row);
  return furniByTag_;
}

const std::unordered_set<std::string>& UserData::clothingTags() {
  if (clothingTags_.empty())
    for (const ClothingItem& item : gameObj.clothingData().clothing) clothingTags_.insert(item.tag);
  return clothingTags_;
}

std::string UserData::slotEntryName(int slot) const {
  return saveSlotPrefix + std::to_string(slot);
}

std::shared_ptr<rt::StoreEntry> UserData::openEntry(int slot) const {
  try {
    return rt::LocalStore::instance().open(slotEntryName(slot), "/");
  } catch (const std::exception& e) {
    Tracer::error("Could not open save slot " + std::to_string(slot) + ": " + e.what());
    return nullptr;
  }
}

void UserData::loadData(int slot) {
  if (!validSlot(slot)) {
    Tracer::error("There is no save slot " + std::to_string(slot) + " to load.");
    return;
  }
  loadRepairs.clear();
  whichSlot = slot;
  ChallengeManager* badges = gameObj.challengeManager();
  if (badges != nullptr) badges->resetAllTallies();
  so = openEntry(slot);
  if (so == nullptr) return;

  if (!so->data.get("rank").truthy()) {
    Tracer::error("No Existing Slot even though it thought there was, Create New Slot");
    createNewSlot(slot, "Nameless", "dizer");
  } else {
    // Read in place: nothing the reader does writes to the entry.
    SlotReader reader(*this, so->data, slot);
    reader.readTotals();
    reader.readLobby();
    reader.readToppings();
    lastRankLimit = getRankLimit(myRank);
    lastMonthSeen = reader.number("lastmonth", 0, 0, 12, true, false);
    reader.readCustomers();
    reader.readWorker();
    reader.readWardrobeAndBadges();
    const bool continued = reader.flag("continuedgame");
    hasContinuedGame = true;
    metric(continued ? "Continued_Game_Again" : "Continued_Game", "Slots");
    reader.readFlags();
  }

  if (badges != nullptr) badges->populateMedalProgress(medalProgress);
  clearScoresForToday();
  gameObj.submitStats();
}

void UserData::createNewSlot(int slot, std::string name, std::string character) {
  if (!validSlot(slot)) {
    Tracer::error("There is no save slot " + std::to_string(slot) + " to create.");
    return;
  }
  ChallengeManager* badges = gameObj.challengeManager();
  if (badges != nullptr) badges->resetAllTallies();
  if (name.empty() || name == " " || name == "  ") name = character == "dizer" ? "Vudir" : "Ravov";

  whichSlot = slot;
  myRank = 1;
  totalScore = 0;
  totalTips = STARTING_TIPS;
  totalTickets = totalMoneyEarned = totalTicketsEarned = lastRankLimit = lastMonthSeen = 0;
  currentDay = 1;
  myName = name;
  whichCharacter = character;
  hasNewClothing = true;
  if (character == "dizer")
    hasNewClothingTypes = {"shirt", "shoes", "hat"};
  else if (character == "zizu")
    hasNewClothingTypes = {"shirt", "shoes", "pants", "hat"};
  else
    hasNewClothingTypes = {"accd"};

  didShowParade = didClickTwitter = didClickFacebook = hasContinuedGame = false;
  hasVisitedUpgradeShop = hasVisitedLobbyEditor = hasPlacedFurniture = hasVisitedBadgesScreen = hasNewFurni = false;
  seenFloatsInParade = lastRibbon = 0;
  bonusUpgrades.clear();
  furniInventory.clear();
  clothingInventory.clear();
  lobbyPlacement.clear();
  medalsEarned.clear();
  medalProgress.clear();
  trainingFlags.clear();
  lobbyTrim = defaultLobbyTrim;
  lobbyTop = defaultLobbyTop;
  minigamesPlayed.assign(NUMBER_OF_MINIGAMES, 0);
  minigamePrizes.assign(NUMBER_OF_MINIGAMES, 0);
  bonusUpgrades.assign(10, rt::Value(0));

  WorkerData& worker = gameObj.workerData();
  ClothingData& wardrobe = gameObj.clothingData();
  if (character == "dizer") {
    worker.setupPremadeMale();
    clothingInventory = wardrobe.getSKUsForInventory("dizer", "male");
  } else if (character == "zizu") {
    worker.setupPremadeFemale();
    clothingInventory = wardrobe.getSKUsForInventory("zizu", "female");
  } else {
    clothingInventory = wardrobe.getSKUsForInventory("custom", worker.gender);
  }

  furniInventory.push_back({"wall1", 0, 1, 1, 0});
  furniInventory.push_back({"floor1", 0, 1, 1, 0});
  lobbyWallpaper = 1;
  lobbyFlooring = 1;

  setupDefaultCustomerData();
  setupDefaultToppingData();
  checkForCheats(name);

  // A fresh entry: nothing of an earlier career in this slot survives.
  so = openEntry(slot);
  if (so != nullptr) {
    so->clear();
    writeSlotKeys(true);
  }
  flushSaveSlot();
  clearScoresForToday();
}

void UserData::checkForCheats(const std::string& name) {
  if (!gameObj.isCheatMode()) return;
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  static constexpr std::string_view WORD = "cheatrank";
  size_t at = lower.find(WORD);
  if (at != std::string::npos) {
    size_t from = at + WORD.size();
    size_t to = lower.find(WORD, from);
    double rank =
        leadingNumber(std::string_view(lower).substr(from, to == std::string::npos ? std::string::npos : to - from));
    // At most the top of the table of titles' reach; a missing, broken or
    // too small number replays rank 1 only.
    rank = std::isfinite(rank) && rank >= 2 ? std::min(std::floor(rank), CHEAT_RANK_MAX) : 1;
    cheatLevelUp(rank);
    totalTips = CHEAT_TIPS;
    totalTickets = CHEAT_TICKETS;
  }
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordUnlockTopping();
}

void UserData::cheatLevelUp(double rank) {
  myRank = 1;
  totalScore = 0;
  lastRankLimit = 0;
  currentDay = 1;
  unlockCustomerAndTopping(false, true);
  const int top = static_cast<int>(std::clamp(rank, 1.0, CHEAT_RANK_MAX));
  for (int r = 2; r <= top; ++r) {
    myRank = r;
    currentDay = r;
    lastRankLimit = getRankLimit(r);
    totalScore = lastRankLimit + 1;
    unlockCustomerAndTopping(true, r < top);
  }
}

void UserData::writeWorkerKeys() {
  so->data.set("workerdata", gameObj.workerData().getDataToSave());
  so->data.set("playername", myName);
  so->data.set("hasnewclothing", hasNewClothing);
  so->data.set("hasnewclothingtypes", textsToValue(hasNewClothingTypes));
}

void UserData::writeSlotKeys(bool creating) {
  rt::Value& d = so->data;
  d.set("day", currentDay);
  d.set("rank", myRank);
  d.set("tips", totalTips);
  d.set("tickets", totalTickets);
  d.set("score", totalScore);
  d.set("allmoney", totalMoneyEarned);
  d.set("alltickets", totalTicketsEarned);
  d.set("lastmonth", lastMonthSeen);
  writeWorkerKeys();
  d.set("unlocked", numbersToValue(customersUnlocked));
  d.set("stars", numbersToValue(customerStars));
  d.set("seals", numbersToValue(customerSeals));
  d.set("visits", numbersToValue(customerVisits));
  d.set("first", numbersToValue(customerFirstVisit));
  d.set("bonuses", rt::Value(bonusUpgrades));
  d.set("ribbon", lastRibbon);
  rt::ValueArray inventory;
  for (const FurniRow& row : furniInventory)
    inventory.push_back(rt::Value::array({row.tag, row.stock, row.placed, row.freshness, row.daysPlaced}));
  d.set("inventory", rt::Value(std::move(inventory)));
  rt::ValueArray lobby;
  for (const LobbyRow& row : lobbyPlacement) lobby.push_back(rt::Value::array({row.tag, row.x, row.y}));
  d.set("lobby", rt::Value(std::move(lobby)));
  d.set("wallpaper", lobbyWallpaper);
  d.set("flooring", lobbyFlooring);
  d.set("lobbytrim", lobbyTrim);
  d.set("lobbytop", lobbyTop);
  d.set("clothinginventory", textsToValue(clothingInventory));
  d.set("hasnewfurni", hasNewFurni);
  d.set("toppings", numbersToValue(toppingsUnlocked));
  d.set("toppingsrevealed", numbersToValue(toppingsRevealed));
  d.set("minigamesPlayed", numbersToValue(minigamesPlayed));
  d.set("minigamePrizes", numbersToValue(minigamePrizes));
  d.set("continuedgame", hasContinuedGame);
  d.set("visitedshop", hasVisitedUpgradeShop);
  d.set("visitedbadges", hasVisitedBadgesScreen);
  d.set("shownparade", didShowParade);
  d.set("floatsparade", seenFloatsInParade);
  d.set("clicktwitter", didClickTwitter);
  d.set("clickfacebook", didClickFacebook);
  const ChallengeManager* badges = gameObj.challengeManager();
  if (creating) {
    d.set("character", whichCharacter);
    // A new career has no badges, unless the cheat path already earned
    // some: then the live lists are kept, so those are not paid twice.
    const bool live = gameObj.isCheatMode() && badges != nullptr;
    d.set("medalsEarned", live ? numbersToValue(medalsEarned) : rt::Value::array());
    d.set("medalProgress", live ? numbersToValue(badges->getMedalProgressArray()) : rt::Value::array());
    trainingFlags.clear();
    d.set("trainingflags", rt::Value::array());
  } else {
    d.set("medalsEarned", numbersToValue(medalsEarned));
    d.set("medalProgress",
          badges != nullptr ? numbersToValue(badges->getMedalProgressArray()) : numbersToValue(medalProgress));
    d.set("trainingflags", numbersToValue(trainingFlags));
    d.set("version", saveSlotVersion);
    // The character is written when a career starts; a save only puts back
    // one that a damaged entry lost.
    if (d.get("character") != rt::Value(whichCharacter)) d.set("character", whichCharacter);
    d.set("visitedlobby", hasVisitedLobbyEditor);
    d.set("placedfurni", hasPlacedFurniture);
  }
}

void UserData::saveData(bool submit) {
  if (!validSlot(static_cast<int>(whichSlot))) {
    Tracer::error("Refusing to save: no save slot is open.");
    return;
  }
  if (so == nullptr) {
    Tracer::error("Saved data was missing for this save.  Generating a new one.");
    so = openEntry(static_cast<int>(whichSlot));
    if (so == nullptr) return;
  }
  writeSlotKeys(false);
  flushSaveSlot();
  if (submit) gameObj.submitStats();
}

void UserData::saveCharacterData() {
  if (!validSlot(static_cast<int>(whichSlot))) {
    Tracer::error("Refusing to save the worker: no save slot is open.");
    return;
  }
  if (so == nullptr) {
    Tracer::error("Saved data was missing for this character save.  Generating a new one.");
    so = openEntry(static_cast<int>(whichSlot));
    if (so == nullptr) return;
  }
  writeWorkerKeys();
  flushSaveSlot();
}

void UserData::showMessageBar(const std::string& text) {
  gameObj.showMessageBar(text);
  messageBarShown_ = true;
}

void UserData::removeOwnMessageBar() {
  if (!messageBarShown_) return;
  gameObj.removeMessageBar();
  messageBarShown_ = false;
}

void UserData::listenForFlushStatus() {
  if (flushStatusListener_.active() && flushStatusEntry_ == so.get()) return;
  flushStatusListener_.remove();
  flushStatusEntry_ = so.get();
  flushStatusListener_ = so->listen(rt::EventType::STATUS, [this](rt::Event& e) {
    flushStatusListener_.remove();
    flushStatusEntry_ = nullptr;
    const auto* status = dynamic_cast<const rt::StatusEvent*>(&e);
    if (status != nullptr && status->code == rt::FLUSH_SUCCESS) {
      removeOwnMessageBar();
      Tracer::log("Saved.");
    } else {
      showMessageBar(TEXT_SAVE_REFUSED);
    }
  });
}

void UserData::flushSaveSlot() {
  if (so == nullptr) {
    Tracer::error("Trying to Flush/Save, but there's no save slot!");
    return;
  }
  rt::FlushResult result;
  try {
    result = so->flush(static_cast<size_t>(saveSlotMaxSize));
  } catch (const std::exception& e) {
    Tracer::error("Error saving to Save Slot, may be disabled from saving.", e.what());
    showMessageBar(TEXT_SAVE_ERROR);
    return;
  }
  if (result == rt::FlushResult::Pending) {
    showMessageBar(TEXT_SAVE_PENDING);
    listenForFlushStatus();
    return;
  }
  removeOwnMessageBar();
  Tracer::log("Saved.");
}

void UserData::eraseSlot(int slot) {
  if (!validSlot(slot)) {
    Tracer::error("There is no save slot " + std::to_string(slot) + " to erase.");
    return;
  }
  std::shared_ptr<rt::StoreEntry> entry = openEntry(slot);
  if (entry == nullptr) return;
  try {
    entry->deleteFile();
  } catch (const std::exception& e) {
    Tracer::error("Could not erase save slot " + std::to_string(slot) + ": " + e.what());
  }
}

void UserData::closeSaveSlot() {
  whichSlot = 0;
  so = nullptr;
}

std::optional<SlotLabels> UserData::loadLabelsForSlot(int slot) {
  if (!validSlot(slot)) return std::nullopt;
  std::shared_ptr<rt::StoreEntry> entry = openEntry(slot);
  if (entry == nullptr || !entry->data.get("rank").truthy()) return std::nullopt;
  SlotReader reader(*this, entry->data, slot, true);
  SlotLabels labels;
  const rt::Value& name = entry->data.get("playername");
  labels.name = name.truthy() && name.isString() ? cutText(name.getString(), MAX_NAME_BYTES) : "Anonymous";
  labels.score = reader.number("score", 0, 0, MAX_AMOUNT, true, true);
  labels.tips = reader.number("tips", 0, 0, MAX_AMOUNT, true, true);
  labels.rank = reader.number("rank", 1, 1, MAX_RANK, true, true);
  labels.day = reader.number("day", 1, 1, MAX_DAY, true, true);
  labels.title = getRankTitle(labels.rank);
  return labels;
}

std::optional<rt::Value> UserData::loadSlotDataForBackup(int slot) {
  if (!validSlot(slot)) return std::nullopt;
  std::shared_ptr<rt::StoreEntry> entry = openEntry(slot);
  if (entry == nullptr || !entry->data.get("rank").truthy()) return std::nullopt;
  return entry->data;
}

}  // namespace slush

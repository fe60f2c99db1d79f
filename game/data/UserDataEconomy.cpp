// The profile's economy: the day's tallies and quality, the totals, ranks
// and the end-of-day step with its unlocks, wages and meter awards, and
// shop purchases.
#include "data/UserData.h"

#include <algorithm>
#include <cmath>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/CustomerData.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/ProfileHost.h"
#include "data/UnlockData.h"
#include "data/Upgrade.h"
#include "managers/ChallengeManager.h"

namespace slush {

namespace {

// A count or amount as a whole number the money texts can format safely.
std::int64_t wholeForText(double x) {
  // NaN and infinity become 0, since casting them is undefined. The clamp keeps the rest well
  // inside 64 bits, so moneyText can negate the result without overflow.
  if (!std::isfinite(x)) return 0;
  return static_cast<std::int64_t>(std::clamp(std::floor(x), -9e15, 9e15));
}

}  // namespace

// ======================================================================
// Day tallies and quality
// ======================================================================

void UserData::clearScoresForToday() {
  // Clears the day only, not the totals. saveScores must add the tallies to the totals before
  // calling this, or the day's earnings would be lost.
  todayScore = todayTickets = todayTips = todayWaitScore = todayMixScore = todayToppingScore = todayBuildScore = 0;
  todayCustomers = todayMeterIceCream = todayMeterTopping = todayMeterSyrup = 0;
}

// Adds one result to the day. The totals wait for saveScores, and todayCustomers is not changed
// here although the averages divide by it.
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

// Rounds down twice, first each average and then their mean. With two customers and tallies of 3,
// 1, 3 and 1 the averages are 1, 0, 1 and 0, giving 0, whereas getCurrentPercentQuality(2) rounds
// once and gives 1.
double UserData::getTodayTotalAverage() const {
  return std::floor(
      (getTodayWaitingAverage() + getTodayBuildAverage() + getTodayMixAverage() + getTodayToppingAverage()) / 4);
}

double UserData::getCurrentPercentQuality(double n) const {
  // Written as a negated test so that NaN also returns 0.
  if (!(n > 0)) return 0;
  return std::floor((todayWaitScore / n + todayBuildScore / n + todayMixScore / n + todayToppingScore / n) / 4);
}

// ======================================================================
// Totals and rank
// ======================================================================

std::string UserData::moneyText(double cents) {
  std::int64_t whole = wholeForText(cents);
  bool negative = whole < 0;
  // The sign is taken off first because % keeps the sign of a negative number in C++. So -1205
  // becomes 12 and 5, and the text "-$12.05".
  std::int64_t magnitude = negative ? -whole : whole;
  std::int64_t rest = magnitude % 100;
  std::string text = negative ? "-$" : "$";
  text += StringUtility::addCommasToNumber(magnitude / 100);
  // Pads single-digit cents: a rest of 5 is written as ".05", not ".5".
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

// Spending more than is held leaves 0 and reports nothing, so the caller has to check the balance.
// Today's tickets are not drawn on.
void UserData::useTicket(double n) {
  totalTickets = std::max(0.0, totalTickets - n);
}

std::string UserData::getRankTitle(double rank) const {
  if (rank == -1) rank = myRank;
  // Must follow the -1 test, which would otherwise be read as a rank below 1.
  if (!(rank >= 1)) rank = 1;  // also NaN
  size_t last = rankTitles.size() - 1;
  // Compared as doubles before the cast, so a huge rank picks the last title instead of
  // overflowing the index.
  size_t at = rank >= static_cast<double>(last) ? last : static_cast<size_t>(rank);
  return rankTitles[at];
}

double UserData::getRankLimit(double rank) const {
  if (!(rank > 1)) return 0;
  rank = std::floor(rank);
  const double plateau = rankPlateauLimit;
  // Up to the plateau, reaching rank r costs r times the multiplier more than the rank before.
  // With 150, rank 2 needs 150 * (3 - 1) = 300 points and rank 3 needs 150 * (6 - 1) = 750.
  if (rank <= plateau) return rankMultiplier * (rank * (rank + 1) / 2 - 1);
  // Past the plateau each rank costs the same. Rank 12 needs 11550 points and each later one 150 *
  // 12 = 1800 more, so rank 13 needs 13350.
  return rankMultiplier * (plateau * (plateau + 1) / 2 - 1) + rankMultiplier * plateau * (rank - plateau);
}

// Negative once the points counted have passed the next limit, which can happen before saveScores
// grants the rank.
double UserData::getPointsUntilNextRank(bool subtractToday) const {
  return getRankLimit(myRank + 1) - totalScore - (subtractToday ? todayScore : 0);
}

// Measures progress from lastRankLimit, which saveScores moves at each rank-up. At rank 1 with 120
// points in total and 30 today, (150 - 0) / 300 gives 0.5. The clamp holds the value at 1 when
// today's points already pass the limit.
double UserData::getCurrentPointPercentage() const {
  double span = getRankLimit(myRank + 1) - lastRankLimit;
  if (!(span > 0)) return 0;
  return std::clamp((totalScore + todayScore - lastRankLimit) / span, 0.0, 1.0);
}

double UserData::saveScores() {
  // The day joins the totals before the rank test, so today's points count towards today's
  // rank-up.
  totalScore += todayScore;
  totalTips += todayTips;
  totalMoneyEarned += todayTips;
  totalTickets += todayTickets;
  totalTicketsEarned += todayTickets;

  const double nextLimit = getRankLimit(myRank + 1);
  // An if and not a loop: surplus points stay in totalScore and are tested again next day. A rank
  // 1 player ending on 800 points becomes rank 2, then rank 3 a day later, even without new
  // points.
  if (totalScore >= nextLimit) {
    myRank += 1;
    lastRankLimit = nextLimit;
    if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordRank(myRank);
    // Runs after myRank is raised, because the unlock step reads the new rank from it.
    unlockCustomerAndTopping(true);
  } else {
    unlockCustomerAndTopping(false);
  }
  updateFurniFreshness();
  // The day advances only after the unlocks, which test for day 1 and may stamp the current day as
  // a first visit. The save follows so that it stores the new day.
  currentDay += 1;
  clearScoresForToday();
  saveData(true);
  return myRank;
}

// The caller must have checked the index, as the lists are accessed without a bounds test. Without
// reveal the customer is unlocked but the visit records are left as they are.
void UserData::unlockCustomer(int index, bool reveal) {
  size_t i = static_cast<size_t>(index);
  customersUnlocked[i] = 1;
  if (reveal) {
    customerFirstVisit[i] = currentDay;
    customerVisits[i] = 1;
  }
}

// Chooses what the day brings. A rank-up grants the scheduled rows, the end of day one without a
// rank-up grants those of rank 1, and other days offer a filler customer. Each path then tries one
// filler ingredient.
void UserData::unlockCustomerAndTopping(bool rankUp, bool reveal) {
  GameData& catalogue = gameObj.gameData();
  CustomerData& roster = gameObj.customerData();
  const int rank = static_cast<int>(std::clamp(myRank, 1.0, MAX_RANK));

  std::vector<const UnlockData*> rows;
  bool fillers = false;
  if (rankUp) {
    // Every rank up to the new one: a rank passed before its own rows were
    // granted (a rank-up at the end of day one passes rank 1) keeps them.
    for (int r = 1; r <= rank; ++r)
      for (const UnlockData* row : catalogue.getUnlocksAtRank(r)) rows.push_back(row);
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
        // Granted before (an earlier rank's row): visits and first day stay.
        if (customersUnlocked[static_cast<size_t>(index)] != 0) continue;
        unlockCustomer(index, reveal);
      } else if (row->type == UnlockData::TYPE_TOPPING) {
        int index = getToppingIndex(row->tag);
        if (index < 0 || static_cast<size_t>(index) >= toppingsUnlocked.size()) {
          Tracer::error("Cound not find topping index for unlocking:" + row->tag);
          continue;
        }
        // Setting the flag again changes nothing, so an ingredient needs no earlier-grant test as
        // a customer does.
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
        // Stops only after a grant, so customers already unlocked are passed over. If the first of
        // three rows is unlocked, the second is granted today and the third waits.
        break;
      }
    }
  }

  // Ingredient fillers work like customer fillers: the first still locked.
  for (const UnlockData* row : catalogue.getFillerToppingsAtRank(rank, rankUp)) {
    // Reached after a rank-up too, so a new rank can bring a filler ingredient on top of its own
    // rows. Rows with no usable index are skipped without a log line.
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

// Rank 1 earns the base wage: 10000 cents, or $100.00. Rank 5 earns 10000 + 500 * 4 = 12000.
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
  // Day 10 leaves a remainder of 3, so payday is 4 days off. On a payday the remainder is 0 and d
  // is 7, which therefore means today and not a week away.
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
  // Both refusals come before any change, so a false result leaves the tips and the upgrade list
  // untouched. Tips equal to the price are enough.
  const Upgrade* upgrade = gameObj.gameData().getUpgradeFromTag(tag);
  if (upgrade == nullptr) return false;
  if (totalTips < upgrade->price) {
    Tracer::info("Not enough tips for the upgrade " + tag);
    return false;
  }
  // Keeps a tag from being listed twice.
  if (!hasBonus(tag)) bonusUpgrades.push_back(tag);
  totalTips -= upgrade->price;
  if (ChallengeManager* badges = gameObj.challengeManager()) {
    badges->recordUpgrade(tag);
    badges->recordPurchase("upgrade");
  }
  metric("Purchased " + upgrade->title, "Purchases");
  // With noSave the purchase exists only in memory until the caller, or a later step, saves.
  if (!noSave) saveData();
  return true;
}

// Ownership is not checked here: buying the same tag again appends it and charges again. Callers
// can ask alreadyOwnsClothing first.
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
  // The new-item flags are set before the save so that they are stored with the purchase.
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
  // Wallpaper and flooring count as one category for the badges; other furniture is recorded under
  // its own type.
  if (category == FurniData::TYPE_WALLPAPER || category == FurniData::TYPE_FLOORING) category = "wallfloor";
  if (ChallengeManager* badges = gameObj.challengeManager()) badges->recordPurchase(category);
  metric("Purchased " + furni->title, "Furni Purchases");
  hasNewFurni = true;
  if (!noSave) saveData();
  return true;
}

bool UserData::hasBonus(std::string_view tag) const {
  // The type test comes first because the list opens with number entries, which hold no string to
  // compare.
  return std::any_of(bonusUpgrades.begin(), bonusUpgrades.end(),
                     [&](const rt::Value& v) { return v.isString() && v.getString() == tag; });
}

bool UserData::alreadyOwnsClothing(std::string_view tag) const {
  return std::find(clothingInventory.begin(), clothingInventory.end(), tag) != clothingInventory.end();
}

void UserData::addNewClothingFlag(const std::string& type) {
  // Each type is held once, so removeNewClothingFlag can clear it by erasing the first match.
  if (!hasNewClothingFlag(type)) hasNewClothingTypes.push_back(type);
}

void UserData::removeNewClothingFlag(const std::string& type) {
  auto at = std::find(hasNewClothingTypes.begin(), hasNewClothingTypes.end(), type);
  if (at != hasNewClothingTypes.end()) hasNewClothingTypes.erase(at);
}

bool UserData::hasNewClothingFlag(std::string_view type) const {
  return std::find(hasNewClothingTypes.begin(), hasNewClothingTypes.end(), type) != hasNewClothingTypes.end();
}

}  // namespace slush

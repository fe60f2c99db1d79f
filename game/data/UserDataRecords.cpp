// The profile's per-customer and per-ingredient records: unlocks, stars,
// seals, visits, the ribbon, the day's customer pool and the topping index.
#include "data/UserData.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/ProfileHost.h"
#include "data/UnlockData.h"
#include "managers/ChallengeManager.h"

namespace slush {

// ======================================================================
// Customers
// ======================================================================

size_t UserData::customerListSize() const {
  // Entry 0 stands for no customer, so a total of 50 needs 51 entries. A negative total counts as
  // 0, which keeps the size at 1 or more.
  return static_cast<size_t>(std::max(0, gameObj.customerData().getCustomerTotal())) + 1;
}

// Tests the index against three lists because addToCustomersToday indexes all three and their
// lengths are not assumed equal. Index 0 is refused.
bool UserData::validCustomer(int index) const {
  return index >= 1 && static_cast<size_t>(index) < customersUnlocked.size() &&
         static_cast<size_t>(index) < customerFirstVisit.size() && static_cast<size_t>(index) < customerVisits.size();
}

// Reading outside the list gives 0, so the getters below need no checks of their own.
double UserData::customerEntry(const std::vector<double>& list, int index) const {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return 0;
  return list[static_cast<size_t>(index)];
}

void UserData::setupDefaultCustomerData() {
  // All five lists are indexed by the same customer number, so they are always reset together and
  // to one length.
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
    // Only rank 0 rows of the customer type start unlocked, with first visit day 1. Filler rows
    // pass the type test above but stay locked until addToCustomersToday unlocks them.
    bool starts = row.rank == 0 && row.type == UnlockData::TYPE_CUSTOMER;
    customersUnlocked[static_cast<size_t>(index)] = starts ? 1 : 0;
    customerFirstVisit[static_cast<size_t>(index)] = starts ? 1 : 0;
  }
}

void UserData::addToCustomersToday(int index) {
  // Counted before the index is checked, so an unknown customer still raises the day's total.
  todayCustomers += 1;
  if (!validCustomer(index)) {
    Tracer::error("No customer with the index " + std::to_string(index));
    return;
  }
  size_t i = static_cast<size_t>(index);
  customersUnlocked[i] = 1;
  // With no visits yet, the first day is set to today, replacing the default 1 of a starting
  // customer. Call this before recordCustomerVisit: once visits is 1, a day that is already set
  // stays.
  if (customerFirstVisit[i] == 0 || customerVisits[i] == 0) customerFirstVisit[i] = currentDay;
}

void UserData::recordCustomerVisit(int index) {
  if (index < 0 || static_cast<size_t>(index) >= customerVisits.size()) return;
  customerVisits[static_cast<size_t>(index)] += 1;
}

bool UserData::alreadyEarnedCustomer(int index) const {
  // Unlocked alone isn't enough; a first day must be set as well.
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

// Stores the given value as it is, so a lower one replaces a higher one.
void UserData::earnCustomerStar(int index, double stars) {
  if (index < 0 || static_cast<size_t>(index) >= customerStars.size()) return;
  customerStars[static_cast<size_t>(index)] = stars;
}

// The seal is stored before the badges are told. The manager may be null, and then only the record
// changes.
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
  // The last day is included: a ribbon earned on day 10 with 3 active days holds through day 13. A
  // lastRibbon of 0 means none was earned.
  return lastRibbon > 0 && currentDay <= lastRibbon + ribbonDaysActive;
}

// Takes unlocked customers past the closers whose seal is below 3, with visitedOnly just those who
// have ordered. If that gives fewer than count, the rest are drawn at random from the ones passed
// over, which can include unvisited customers. The result can be longer than count, since nothing
// trims it, or shorter when too few are unlocked.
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
      // The min keeps the pick inside the list even if the random value were to reach 1.
      size_t pick =
          std::min(candidates.size() - 1,
                   static_cast<size_t>(std::floor(MathUtility::random() * static_cast<double>(candidates.size()))));
      pool.push_back(candidates[pick]);
      // Erasing the pick keeps a customer from being drawn twice.
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
  }
  // Random picks were appended at the end, so the pool is put back in index order.
  std::sort(pool.begin(), pool.end());
  return pool;
}

// Returns the unlocked customer with the latest first day, leaving out the closers. On equal days
// the lowest index wins, and 0 means nobody qualified.
int UserData::getNewestCustomer() const {
  const size_t first = static_cast<size_t>(closerCustomers) + 1;
  int best = 0;
  double bestDay = -1;
  for (size_t i = first; i < customersUnlocked.size(); ++i) {
    if (customersUnlocked[i] != 1) continue;
    double day = getCustomerFirstDay(static_cast<int>(i));
    // Unlocked but without a first day is newer than any dated visit, so the search ends here.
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
  // The closers take turns by day. With 7 of them, day 8 gives 1, while day 7 gives remainder 0
  // and so stands for closer 7. Days below 1 count as day 1.
  int n = static_cast<int>(std::fmod(std::max(1.0, std::floor(currentDay)), closers));
  return n == 0 ? closers : n;
}

// ======================================================================
// Ingredients
// ======================================================================

void UserData::setupToppingIndexes() {
  // A topping's index is its position among the ingredient rows of unlockArray, and the unlocked
  // and revealed lists use the same positions. Reordering those rows changes what a stored list
  // means.
  toppingIndexes.clear();
  toppingNames.clear();
  toppingLookup_.clear();
  for (const UnlockData& row : gameObj.gameData().unlockArray) {
    if (!row.isIngredient()) continue;
    // emplace keeps the first entry, so a repeated tag resolves to its first position.
    toppingLookup_.emplace(row.tag, static_cast<int>(toppingIndexes.size()));
    toppingIndexes.push_back(row.tag);
    toppingNames.push_back(row.title);
  }
}

// setupToppingIndexes must have run first, since it decides the length of both lists and fills the
// lookup.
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
    // Starting toppings are marked revealed at once, so they never show up in
    // getAllToppingsToReveal.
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

// An unknown id counts as not owned. With mustBeRevealed, a topping that is unlocked but not yet
// shown gives false too.
bool UserData::hasTopping(std::string_view id, bool mustBeRevealed) const {
  int index = getToppingIndex(id);
  if (index < 0) return false;
  size_t i = static_cast<size_t>(index);
  if (i >= toppingsUnlocked.size() || toppingsUnlocked[i] != 1) return false;
  return !mustBeRevealed || (i < toppingsRevealed.size() && toppingsRevealed[i] == 1);
}

// Missing entries in a short list read as not set, so the lists may differ in length. The order is
// that of the topping indexes.
std::vector<std::string> UserData::getAllToppingsToReveal() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < toppingIndexes.size(); ++i) {
    bool unlocked = i < toppingsUnlocked.size() && toppingsUnlocked[i] == 1;
    bool revealed = i < toppingsRevealed.size() && toppingsRevealed[i] == 1;
    if (unlocked && !revealed) out.push_back(toppingIndexes[i]);
  }
  return out;
}

// "none" stands for an empty list, so callers must test for that text.
std::string UserData::getToppingToReveal() const {
  std::vector<std::string> all = getAllToppingsToReveal();
  return all.empty() ? "none" : all.front();
}

void UserData::rememberRevealedTopping(std::string_view id) {
  int index = getToppingIndex(id);
  if (index >= 0 && static_cast<size_t>(index) < toppingsRevealed.size())
    toppingsRevealed[static_cast<size_t>(index)] = 1;
}

}  // namespace slush

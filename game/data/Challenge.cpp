/*
 * Holds one challenge's kind, its parameters and its running tally. The constructor finds the
 * kind's set-up method in a table, lets it copy the parameters that kind uses into members, and
 * then reads the title, reward and display fields common to all kinds. The read helpers tell a
 * missing key, which takes a fallback, from a present one, which is converted. After that the
 * tally calls move progress and report whether targetAmount is reached; acting on that is left to
 * the caller.
 */
#include "data/Challenge.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace slush {

namespace {

using Setup = void (Challenge::*)();

}  // namespace

const std::vector<std::string_view>& Challenge::allTypes() {
  static const std::vector<std::string_view> types = {RANK,
                                                      UPGRADES,
                                                      FURNITURE,
                                                      REWARDFURNI,
                                                      CLOTHING,
                                                      REWARDCLOTHING,
                                                      REWARDANY,
                                                      PURCHASES,
                                                      SEALS,
                                                      USETOPPING,
                                                      SCORE,
                                                      RIBBON,
                                                      SERVICEQUALITY,
                                                      SERVECUSTOMERS,
                                                      PAYDAY,
                                                      UNLOCKTOPPING,
                                                      HAT,
                                                      METER,
                                                      MINIGAME,
                                                      PRIZE,
                                                      MULTIPRIZE,
                                                      TAGGED,
                                                      UNLOCKCUSTOMER,
                                                      UNLOCKSEASON,
                                                      UNLOCKHOLIDAY,
                                                      SERVECUSTOMERSINMONTH,
                                                      SERVECLOTHING};
  return types;
}

// Lists the keys particular to a kind, leaving out those shared by many kinds, such as
// targetAmount and the titles; a kind with none, or an unknown one, gives an empty list.
std::vector<std::string_view> Challenge::parameterKeys(std::string_view type) {
  if (type == UPGRADES || type == FURNITURE || type == CLOTHING || type == PURCHASES) return {"upgrades"};
  if (type == SEALS) return {"sealType"};
  if (type == USETOPPING) return {"topping"};
  if (type == SCORE) return {"customer", "score", "scoreType"};
  if (type == SERVICEQUALITY) return {"percentQuality"};
  if (type == SERVECUSTOMERS || type == UNLOCKCUSTOMER) return {"customers"};
  if (type == UNLOCKTOPPING) return {"toppings"};
  if (type == HAT) return {"hat"};
  if (type == METER) return {"machine", "scoreType"};
  if (type == TAGGED || type == UNLOCKSEASON) return {"tagName"};
  if (type == SERVECUSTOMERSINMONTH) return {"customers", "month"};
  if (type == SERVECLOTHING) return {"customers", "clothing"};
  return {};
}

// False for a single text even when it equals t, so a caller must compare text itself, for example
// with the fallback 'any'.
bool Challenge::TextOrList::listHas(std::string_view t) const {
  return isList && std::find(items.begin(), items.end(), t) != items.end();
}

Challenge::Challenge(std::string_view type, rt::Value params_) : challengeType(type), params(std::move(params_)) {
  // Built once and shared by all challenges. REWARDFURNI, REWARDCLOTHING and REWARDANY have no
  // entry, so they, like an unknown type, skip the kind's set-up and keep the members' defaults,
  // targetAmount included.
  static const std::map<std::string_view, Setup, std::less<>> setups = {
      {RANK, &Challenge::setupRank},
      {UPGRADES, &Challenge::setupUpgrades},
      {FURNITURE, &Challenge::setupFurniture},
      {CLOTHING, &Challenge::setupClothing},
      {PURCHASES, &Challenge::setupPurchases},
      {SEALS, &Challenge::setupSeals},
      {USETOPPING, &Challenge::setupUseTopping},
      {SCORE, &Challenge::setupScore},
      {RIBBON, &Challenge::setupRibbon},
      {SERVICEQUALITY, &Challenge::setupServiceQuality},
      {SERVECUSTOMERS, &Challenge::setupServeCustomers},
      {PAYDAY, &Challenge::setupPayDay},
      {UNLOCKTOPPING, &Challenge::setupUnlockTopping},
      {HAT, &Challenge::setupHat},
      {METER, &Challenge::setupMeter},
      {MINIGAME, &Challenge::setupMinigame},
      {PRIZE, &Challenge::setupPrize},
      {MULTIPRIZE, &Challenge::setupMultiPrize},
      {TAGGED, &Challenge::setupTagged},
      {UNLOCKCUSTOMER, &Challenge::setupUnlockCustomers},
      {UNLOCKSEASON, &Challenge::setupUnlockSeason},
      {UNLOCKHOLIDAY, &Challenge::setupUnlockHoliday},
      {SERVECUSTOMERSINMONTH, &Challenge::setupServeCustomersInMonth},
      {SERVECLOTHING, &Challenge::setupServeClothing},
  };
  // Must come before the set-up: with an empty object each lookup falls back instead of hitting a
  // value that has no keys.
  if (!this->params.isObject()) this->params = rt::Value::object();
  if (auto it = setups.find(challengeType); it != setups.end()) (this->*(it->second))();
  setupTitles();
}

// --- reading parameters ---

std::string Challenge::readText(std::string_view key, std::string fallback) const {
  const rt::Value& v = params.get(key);
  // Only a missing key takes the fallback; a present non-string, such as the number 5, goes
  // through asString.
  if (v.isUndefined()) return fallback;
  return v.isString() ? v.getString() : v.asString();
}

double Challenge::readNumber(std::string_view key, double fallback) const {
  const rt::Value& v = params.get(key);
  if (v.isUndefined()) return fallback;
  double n = v.asNumber();
  // A value that converts to NaN or infinity counts as missing, so later comparisons with the
  // tally stay meaningful.
  return std::isfinite(n) ? n : fallback;
}

Challenge::TextOrList Challenge::readTextOrList(std::string_view key, std::string_view fallback) const {
  TextOrList out;
  const rt::Value& v = params.get(key);
  if (v.isUndefined()) {
    out.text = std::string(fallback);
  } else if (v.isArray()) {
    // isList separates the two forms: a list fills items and leaves text unset, even when it holds
    // one entry or none.
    out.isList = true;
    for (const rt::Value& item : v.getArray())
      out.items.push_back(item.isString() ? item.getString() : item.asString());
  } else {
    out.text = v.isString() ? v.getString() : v.asString();
  }
  return out;
}

void Challenge::readTarget() {
  // The current value is the fallback, so a missing key keeps the member's default.
  targetAmount = readNumber("targetAmount", targetAmount);
}

void Challenge::setupTitles() {
  title = readText("title", title);
  description = readText("description", description);
  // Money and tickets fall back to 0 outright, while title and description keep their current
  // values.
  rewardMoney = readNumber("rewardMoney", 0);
  tickets = readNumber("tickets", 0);
  const rt::Value& shown = params.get("showTally");
  showTally = shown.isUndefined() ? false : shown.truthy();
}

// --- per-kind set-up ---

void Challenge::setupRank() {
  readTarget();
}

void Challenge::setupUpgrades() {
  readTarget();
  upgrades = readTextOrList("upgrades", "any");
}

void Challenge::setupFurniture() {
  setupUpgrades();
}
void Challenge::setupClothing() {
  setupUpgrades();
}
void Challenge::setupPurchases() {
  setupUpgrades();
}

void Challenge::setupSeals() {
  readTarget();
  sealType = readText("sealType", sealType);
}

void Challenge::setupUseTopping() {
  readTarget();
  topping = readText("topping", topping);
}

void Challenge::setupScore() {
  readTarget();
  customer = readText("customer", "any");
  score = readNumber("score", score);
  scoreType = readText("scoreType", scoreType);
}

void Challenge::setupRibbon() {
  readTarget();
}

void Challenge::setupServiceQuality() {
  readTarget();
  percentQuality = readNumber("percentQuality", percentQuality);
}

void Challenge::setupServeCustomers() {
  readTarget();
  customers = readTextOrList("customers", "all");
}

void Challenge::setupPayDay() {
  readTarget();
}

void Challenge::setupUnlockTopping() {
  readTarget();
  toppings = readTextOrList("toppings", "all");
}

void Challenge::setupHat() {
  readTarget();
  hat = readText("hat", hat);
}

void Challenge::setupMeter() {
  readTarget();
  machine = readText("machine", "any");
  // Falls back to 'any' here, whereas setupScore keeps the member's default for the same field.
  scoreType = readText("scoreType", "any");
}

void Challenge::setupMinigame() {
  readTarget();
}
void Challenge::setupPrize() {
  readTarget();
}
void Challenge::setupMultiPrize() {
  readTarget();
}

void Challenge::setupTagged() {
  readTarget();
  tagName = readText("tagName", tagName);
}

void Challenge::setupUnlockCustomers() {
  readTarget();
  customers = readTextOrList("customers", "all");
}

void Challenge::setupUnlockSeason() {
  // Fixed at one, ignoring any targetAmount parameter: a tally of 1 completes it.
  targetAmount = 1;
  tagName = readText("tagName", tagName);
}

void Challenge::setupUnlockHoliday() {
  readTarget();
}

void Challenge::setupServeCustomersInMonth() {
  readTarget();
  customers = readTextOrList("customers", "all");
  month = readNumber("month", month);
}

void Challenge::setupServeClothing() {
  readTarget();
  // The fallback is 'any' here, not the 'all' used by the other kinds that read 'customers', so
  // code testing for the fallback must handle both words.
  customers = readTextOrList("customers", "any");
  const rt::Value& v = params.get("clothing");
  // A single value becomes a list of one, so readers of clothing deal with one form; a missing key
  // adds nothing.
  if (v.isArray()) {
    for (const rt::Value& item : v.getArray()) clothing.push_back(item.isString() ? item.getString() : item.asString());
  } else if (!v.isUndefined()) {
    clothing.push_back(v.isString() ? v.getString() : v.asString());
  }
}

// --- tally ---

bool Challenge::addToTally(double amount) {
  // The tally has no upper limit: with a target of 3, adding 2 twice gives 4, and the call returns
  // true then and on each later call that leaves the tally at 3 or more.
  tally += amount;
  return tally >= targetAmount;
}

bool Challenge::setTally(double value) {
  tally = value;
  return tally >= targetAmount;
}

// An unforced call leaves the tally as it is.
void Challenge::clearTally(bool force) {
  if (force) tally = 0;
}

double Challenge::getProgressPercent() const {
  if (targetAmount == 0) return 0;
  // Rounded down so that a near miss does not read as complete: 199 of 200 is 99.5 and gives 99.
  // Beyond the target the result stays at 100.
  if (tally < targetAmount) return std::floor(tally / targetAmount * 100);
  return 100;
}

}  // namespace slush

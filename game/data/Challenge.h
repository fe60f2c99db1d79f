// One badge: a career goal (reach a rank, serve 30 sundaes with cherries,
// earn 15 gold customer awards) counted by one of the badge manager's
// progress hooks, with the texts shown for it, its one-time reward and its
// running tally. The badge table (ChallengeManager::badges) holds 100 of
// them; whether one has been earned is kept by the profile, not here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rt/value.h"

namespace slush {

class Challenge {
 public:
  // The kinds of badge; each is counted by one hook of the badge manager.
  static constexpr std::string_view RANK = "rank";
  static constexpr std::string_view UPGRADES = "upgrades";
  static constexpr std::string_view FURNITURE = "furniture";
  static constexpr std::string_view REWARDFURNI = "rewardfurni";
  static constexpr std::string_view CLOTHING = "clothing";
  static constexpr std::string_view REWARDCLOTHING = "rewardclothing";
  static constexpr std::string_view REWARDANY = "rewardany";
  static constexpr std::string_view PURCHASES = "purchases";
  static constexpr std::string_view SEALS = "seals";
  static constexpr std::string_view USETOPPING = "usetopping";
  static constexpr std::string_view SCORE = "score";
  static constexpr std::string_view RIBBON = "ribbon";
  static constexpr std::string_view SERVICEQUALITY = "servicequality";
  static constexpr std::string_view SERVECUSTOMERS = "servecustomers";
  static constexpr std::string_view PAYDAY = "payday";
  static constexpr std::string_view UNLOCKTOPPING = "unlocktopping";
  static constexpr std::string_view HAT = "hat";
  static constexpr std::string_view METER = "meter";
  static constexpr std::string_view MINIGAME = "minigame";
  static constexpr std::string_view PRIZE = "prize";
  static constexpr std::string_view MULTIPRIZE = "multiprize";
  static constexpr std::string_view TAGGED = "tagged";
  static constexpr std::string_view UNLOCKCUSTOMER = "unlockcustomer";
  static constexpr std::string_view UNLOCKSEASON = "unlockseason";
  static constexpr std::string_view UNLOCKHOLIDAY = "unlockholiday";
  static constexpr std::string_view SERVECUSTOMERSINMONTH = "servecustomersinmonth";
  static constexpr std::string_view SERVECLOTHING = "serveclothing";

  // Every kind, in the order above.
  static const std::vector<std::string_view>& allTypes();
  // The parameter keys the kind's set-up reads (beside the common ones:
  // targetAmount, title, description, rewardMoney, tickets, showTally).
  static std::vector<std::string_view> parameterKeys(std::string_view type);

  // A parameter that is either one text ("any", "all", "poster") or a list
  // of texts (upgrade tags, customer names, ingredient ids).
  struct TextOrList {
    bool isList = false;
    std::string text;
    std::vector<std::string> items;

    bool isText(std::string_view t) const { return !isList && text == t; }
    // The list holds the text (never true for a single text).
    bool listHas(std::string_view t) const;
  };

  // `params` is an object of the keys above; missing keys take the kind's
  // defaults. The record keeps its own copy of every list it is given.
  Challenge(std::string_view type, rt::Value params = rt::Value::object());

  std::string title;
  std::string description;
  double rewardMoney = 0;  // cents
  double tickets = 0;
  std::string challengeType;
  double targetAmount = 0;
  double tally = 0;
  TextOrList upgrades;
  std::string sealType = "bronze";
  std::string topping = "soft";
  std::string customer = "any";
  double score = 0;
  std::string scoreType = "Waiting";
  double percentQuality = 100;
  TextOrList customers;
  TextOrList toppings;
  // Read by nothing: no badge of the hat kind exists.
  std::string hat = "hat_none";
  std::string machine = "icecream";
  std::string tagName;
  double month = -1;
  std::vector<std::string> clothing;
  bool showTally = false;
  rt::Value params;

  // Adds to the tally; true when it is now at or above the target.
  bool addToTally(double amount = 1);
  // Sets the tally (it may go down); true when it is at or above the target.
  bool setTally(double value);
  // Zeroes the tally, but only when forced.
  void clearTally(bool force = false);
  double getRewardAmount() const { return rewardMoney; }
  double getTicketAmount() const { return tickets; }
  // 0 with no target; the floored percentage below it; 100 once reached.
  double getProgressPercent() const;

 private:
  void setupTitles();
  void setupRank();
  void setupUpgrades();
  void setupFurniture();
  void setupClothing();
  void setupPurchases();
  void setupSeals();
  void setupUseTopping();
  void setupScore();
  void setupRibbon();
  void setupServiceQuality();
  void setupServeCustomers();
  void setupPayDay();
  void setupUnlockTopping();
  void setupHat();
  void setupMeter();
  void setupMinigame();
  void setupPrize();
  void setupMultiPrize();
  void setupTagged();
  void setupUnlockCustomers();
  void setupUnlockSeason();
  void setupUnlockHoliday();
  void setupServeCustomersInMonth();
  void setupServeClothing();

  void readTarget();
  TextOrList readTextOrList(std::string_view key, std::string_view fallback) const;
  std::string readText(std::string_view key, std::string fallback) const;
  double readNumber(std::string_view key, double fallback) const;
};

}  // namespace slush

// The badge manager: the fixed table of 100 badges, the progress hooks that
// every subsystem calls when something worth a badge happens (their names
// begin with "record"), the earning of badges through the profile, and the
// notice that drops down from the top of the screen for each badge earned,
// one at a time, in the order earned.
//
// The position of a badge in `badges` is its badge index: it indexes the
// profile's saved earned flags and tallies, so rows are never reordered.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Challenge.h"
#include "rt/events.h"
#include "rt/value.h"

namespace rt {
class MovieClip;
}

namespace slush {

class ProfileHost;
class UserData;

class ChallengeManager {
 public:
  // Builds the table from the compiled-in data file (throws
  // CatalogReader::Error when the file is damaged).
  explicit ChallengeManager(ProfileHost& gameObj);
  ~ChallengeManager();
  ChallengeManager(const ChallengeManager&) = delete;
  ChallengeManager& operator=(const ChallengeManager&) = delete;

  // Reads a badge table from JSON text; every row is checked (known kind,
  // only the keys of its kind, numbers where numbers belong) and a bad row
  // fails with the source, the row and the key in the message.
  static std::vector<Challenge> parseBadgeTable(std::string_view json, const std::string& source);
  // The game's table, read once.
  static const std::vector<Challenge>& badgeTable();

  ProfileHost& gameObj;

  // --- the notice ---
  std::shared_ptr<rt::MovieClip> badgeDropdown;
  double dropdownX = 158;
  double dropdownStartY = 0;
  double dropdownHeight = 48;
  double dropdownSpeed = 4;
  double dropdownOnScreenWait = 120;
  double dropdownOnScreenTimer = 0;

  std::vector<Challenge> badges;
  // Badges waiting for their notice; the head is the one on screen.
  std::vector<int> badgeQueue;

  // --- tallies and the profile ---
  void resetAllTallies();
  // Restores the tallies from a saved list: entries that are not a non-zero
  // finite number count as 0; entries beyond the table are ignored, rows
  // beyond the list keep their tally. Never earns a badge.
  void populateMedalProgress(const rt::Value& saved);
  void populateMedalProgress(const std::vector<double>& saved);
  // The 100 tallies in row order.
  std::vector<double> getMedalProgressArray() const;

  // --- questions of the badge pages (an index outside the table answers
  // "", 0 or false) ---
  std::string getChallengeTitle(int index = -1) const;
  std::string getChallengeDescription(int index = -1) const;
  double getChallengeRewardAmount(int index = -1) const;
  double getChallengeTicketAmount(int index = -1) const;
  // "(12/30)" while a badge that shows its tally is below its target.
  std::string getBadgeTallyString(int index) const;
  double getBadgeTally(int index) const;
  int getNumberOfBadges() const { return static_cast<int>(badges.size()); }
  // A use-topping badge whose ingredient the player has not unlocked.
  bool shouldLockBadge(int index) const;

  // --- progress hooks ---
  void recordRank(double newRank);
  void recordUnlockCustomer(const std::string& customerName);
  void recordUnlockTopping();
  void recordPlayingMinigame();
  void recordEarningPrize();
  void recordUpgrade(const std::string& tag);
  void recordPurchase(const std::string& category = "furniture");
  void recordTagged(const std::string& tag, double amount = 1);
  void recordCustomerSeal(double level = 0, const std::string& kind = "");
  void recordRibbon();
  void recordPayDay();
  void recordMeterAward(const std::string& machine, const std::string& award);
  void recordServiceQuality(double percent = 100);
  // The four grades are percentages 0 to 100; servedIds are the ordered
  // ingredients found on the served cup; wornClothing the worker's tags
  // without gender endings.
  // `customerIndex` names the served customer in the roster (the name alone
  // does not find a customer named after the worker); below 1 the name is
  // looked up.
  void recordServeOrder(const std::string& customerName, double waiting, double building, double mixing, double topping,
                        double points, const std::vector<std::string>& servedIds,
                        const std::vector<std::string>& wornClothing = {}, int customerIndex = -1);
  // The season and holiday cards never show (months are switched off); no
  // badge of these kinds exists.
  void recordUnlockSeason(const std::string& season);
  void recordUnlockHoliday(double month);

  // --- the notice ---
  // Queues the notice of a badge and starts it when none is showing.
  void showEarningBadge(int index);
  void checkForDisplayingBadges();
  void clickBadgeDropdown(rt::Event& e);
  void animateBadgeDropdown(rt::Event& e);
  // Takes a notice off the screen at once and forgets the queue.
  void destroy();

 private:
  UserData* profile() const;
  bool validIndex(int index) const { return index >= 0 && index < getNumberOfBadges(); }
  // Earns the badge unless the profile already holds it.
  void earnIfNew(int index);
  // Roster indexes of a customer parameter ("all": the whole roster).
  std::vector<int> customerIndexes(const Challenge::TextOrList& names) const;
  void removeDropdown();
  void startDropdown(int index);

  rt::ListenerBag dropdownListeners_;
};

}  // namespace slush

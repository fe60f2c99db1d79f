// The player profile of the open save slot: every value that outlives a day
// (rank, points, tips, tickets, the day, the player's name and character,
// per-customer and per-ingredient records, furniture and lobby layout,
// badge records, mini-game counts, one-time flags), the tallies of the day
// being played, and the rules that change them (the economy, ranks and
// unlocks, purchases and prizes, the lobby score).
//
// Three save slots keep separate careers, each one entry of the local store
// ("gaffosslushmonthd1" to "gaffosslushmonthd3", path "/"). A stored entry
// is treated as outside input: loading checks every key and repairs what is
// out of range, logging each repair (see loadRepairs), so the rest of the
// game only ever sees a playable profile.
//
// The profile is created once at start-up after the catalogue and the
// roster, and lives until the app exits.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/CatalogProfile.h"
#include "data/RosterProfile.h"
#include "data/WardrobeProfile.h"
#include "rt/events.h"
#include "rt/value.h"

namespace rt {
class StoreEntry;
}

namespace slush {

class FurniData;
class ProfileHost;

// One owned furniture item, poster, wallpaper or flooring.
struct FurniRow {
  std::string tag;
  double stock = 0;       // copies owned and not in the lobby
  double placed = 0;      // copies in the lobby
  double freshness = 1;   // 1 when new, lowered while placed
  double daysPlaced = 0;  // day ends passed with copies placed
  bool operator==(const FurniRow&) const = default;
};

// One placed copy: the first cell it covers on the floor grid (furniture)
// or the wall grid (posters).
struct LobbyRow {
  std::string tag;
  double x = 0;
  double y = 0;
  bool operator==(const LobbyRow&) const = default;
};

// What the slot selection screen shows of a stored slot.
struct SlotLabels {
  std::string name;
  double score = 0;
  double tips = 0;
  double rank = 1;
  std::string title;
  double day = 1;
  // The save could not be opened this run (it is left alone): the slot can
  // be neither played, erased nor started afresh until the next run.
  bool unavailable = false;
};

class UserData : public RosterProfile, public CatalogProfile, public WardrobeProfile {
 public:
  static constexpr size_t NUMBER_OF_MINIGAMES = 7;
  // Mini-game index: positions in the per-game play and prize counts.
  static constexpr int MINIGAME_CRAVINGS = 0;
  static constexpr int MINIGAME_MESS = 1;
  static constexpr int MINIGAME_HOTSHOT = 2;
  static constexpr int MINIGAME_HOMERUN = 3;
  static constexpr int MINIGAME_PUTT = 4;
  static constexpr int MINIGAME_HALLWAY = 5;
  static constexpr int MINIGAME_BLAST = 6;
  static constexpr int NUMBER_OF_SLOTS = 3;
  static constexpr int NUMBER_OF_TEAMS = 12;
  // Tips of a new career, cents.
  static constexpr double STARTING_TIPS = 2000;
  // Tips and tickets of a career started on the cheat path.
  static constexpr double CHEAT_TIPS = 500000;
  static constexpr double CHEAT_TICKETS = 90;
  static constexpr double CHEAT_RANK_MAX = 200;
  // Lobby grids, in cells (posters hang on the wall grid, furniture stands
  // on the floor grid).
  static constexpr int WALL_GRID_WIDTH = 16;
  static constexpr int WALL_GRID_HEIGHT = 7;
  static constexpr int FLOOR_GRID_WIDTH = 16;
  static constexpr int FLOOR_GRID_HEIGHT = 3;
  // The largest counts, money and points a save may hold: well inside the
  // whole numbers a double carries exactly.
  static constexpr double MAX_AMOUNT = 1e15;
  static constexpr double MAX_RANK = 1e6;
  static constexpr double MAX_DAY = 1e9;
  // Names longer than this (in bytes) are cut when a save is loaded.
  static constexpr size_t MAX_NAME_BYTES = 200;

  // Message-bar texts of a save that did not go through.
  static constexpr const char* TEXT_SAVE_ERROR =
      "Your computer won't let your progress be saved!  Right-click and choose 'Settings...', then choose "
      "'Unlimited'.";
  static constexpr const char* TEXT_SAVE_PENDING =
      "You need to Allow this site to save your game progress in the pop-up.";
  static constexpr const char* TEXT_SAVE_REFUSED = "Your game progress will not be saved!";

  // Builds the topping index from the catalogue's unlock schedule; opens no
  // slot.
  explicit UserData(ProfileHost& gameObj);
  ~UserData() override;
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  ProfileHost& gameObj;

  // --- the record (saved under the key in the comment) ---
  std::string saveSlotPrefix = "gaffosslushmonthd";
  std::string saveSlotVersion = "1.0";  // version
  double saveSlotMaxSize = 15360;
  std::shared_ptr<rt::StoreEntry> so;  // the open slot's entry, or null
  double lastMonthSeen = 0;            // lastmonth
  bool playedALevel = false;
  double playedLevelsToday = 0;
  double myRank = 1;                     // rank
  std::string myName = "Anonymous";      // playername
  std::string whichCharacter = "dizer";  // character
  double lastRibbon = 0;                 // ribbon
  double ribbonDaysActive = 3;
  double totalMoneyEarned = 0;    // allmoney
  double totalTicketsEarned = 0;  // alltickets
  double totalScore = 0;          // score
  double totalTips = 0;           // tips
  double totalTickets = 0;        // tickets
  double currentDay = 1;          // day
  double todayScore = 0, todayTickets = 0, todayTips = 0, todayWaitScore = 0, todayMixScore = 0, todayToppingScore = 0,
         todayBuildScore = 0, todayCustomers = 0, todayMeterIceCream = 0, todayMeterTopping = 0, todayMeterSyrup = 0;
  bool didShowParade = false;           // shownparade
  double seenFloatsInParade = 0;        // floatsparade
  bool didClickTwitter = false;         // clicktwitter
  bool didClickFacebook = false;        // clickfacebook
  bool hasContinuedGame = false;        // continuedgame
  bool hasVisitedUpgradeShop = false;   // visitedshop
  bool hasVisitedLobbyEditor = false;   // visitedlobby
  bool hasPlacedFurniture = false;      // placedfurni
  bool hasVisitedBadgesScreen = false;  // visitedbadges
  double closerCustomers = 7;
  double totalBonuses = 9;
  double lobbyWallpaper = 1;      // wallpaper
  double lobbyFlooring = 1;       // flooring
  uint32_t lobbyTrim = 0xC580FF;  // lobbytrim
  uint32_t lobbyTop = 0x00FF2D;   // lobbytop
  uint32_t defaultLobbyTrim = 0xC580FF;
  uint32_t defaultLobbyTop = 0x00FF2D;
  bool hasNewClothing = false;  // hasnewclothing
  bool hasNewFurni = false;     // hasnewfurni
  double rankPlateauLimit = 12;
  double rankMultiplier = 150;
  double lastRankLimit = 0;
  double baseWeeklyWage = 10000;
  double wageIncreasePerRank = 500;
  double whichSlot = 0;
  double numberOfMinigames = NUMBER_OF_MINIGAMES;
  std::int64_t randomSeed = 56789;  // the seeded generator's state (ParkMillerRandom)
  // Per customer index (entry 0 stands for no customer).
  std::vector<double> customersUnlocked;   // unlocked
  std::vector<double> customerStars;       // stars
  std::vector<double> customerSeals;       // seals
  std::vector<double> customerVisits;      // visits
  std::vector<double> customerFirstVisit;  // first
  std::vector<std::string> trainingFlagNames;
  std::vector<double> trainingFlags;  // trainingflags
  // Per topping index.
  std::vector<double> toppingsUnlocked;  // toppings
  std::vector<double> toppingsRevealed;  // toppingsrevealed
  std::vector<std::string> toppingIndexes;
  std::vector<std::string> toppingNames;
  // Ten 0 entries, then the tags of bought upgrades in buying order.
  rt::ValueArray bonusUpgrades;                  // bonuses
  std::vector<FurniRow> furniInventory;          // inventory
  std::vector<LobbyRow> lobbyPlacement;          // lobby
  std::vector<std::string> clothingInventory;    // clothinginventory
  std::vector<std::string> hasNewClothingTypes;  // hasnewclothingtypes
  std::vector<std::string> rankTitles;
  std::vector<double> medalsEarned;                                                   // medalsEarned
  std::vector<double> medalProgress;                                                  // medalProgress (as loaded)
  std::vector<double> minigamesPlayed = std::vector<double>(NUMBER_OF_MINIGAMES, 0);  // minigamesPlayed
  std::vector<double> minigamePrizes = std::vector<double>(NUMBER_OF_MINIGAMES, 0);   // minigamePrizes

  // What the last load of a slot repaired, one line each (also logged).
  std::vector<std::string> loadRepairs;

  // --- save slots ---
  // Opens the slot and reads every key into the record, or creates the
  // slot ("Nameless", "dizer") when it is empty. Slots outside 1..3 are
  // refused and logged.
  void loadData(int slot);
  // Resets the record to a new career, writes every key and flushes.
  void createNewSlot(int slot, std::string name, std::string character = "dizer");
  // Writes every key of the open slot and flushes; then the badge report
  // unless told not to. Refused (and logged) with no slot open.
  void saveData(bool submit = true);
  // Writes the worker's look, name and new-clothing flags and flushes.
  void saveCharacterData();
  // Deletes everything stored for the slot (its file too); the record in
  // memory and the open slot are untouched.
  void eraseSlot(int slot);
  // Forgets the open slot; the record keeps its values.
  void closeSaveSlot();
  // Labels of a stored slot, or nothing for an empty one.
  std::optional<SlotLabels> loadLabelsForSlot(int slot);
  // The file the slot's damaged save was kept aside as when it was opened this
  // run, answered once a run ("" after that, and when the save was read).
  std::string takeKeptAsideSave(int slot);
  // A copy of a stored slot's whole key set, or nothing for an empty one.
  std::optional<rt::Value> loadSlotDataForBackup(int slot);
  // Earned badges wait in memory for the next save.
  void saveAfterBadge() {}
  void flushSaveSlot();
  // Keeps the slot's file aside and drops the keys the game does not write;
  // false when there are none or the file could not be moved.
  bool keepUnknownKeysAside();
  void checkForCheats(const std::string& name);
  void cheatLevelUp(double rank);
  // The store entry name of a slot.
  std::string slotEntryName(int slot) const;

  // --- day tallies and quality ---
  void clearScoresForToday();
  void addToDailyScore(double waiting, double topping, double mixing, double building, double points, double tips,
                       double tickets = 0);
  void earnExtraDailyTicket(double n = 1);
  // Floor of the tally divided by today's customers; 0 with none.
  double getTodayWaitingAverage() const;
  double getTodayToppingAverage() const;
  double getTodayBuildAverage() const;
  double getTodayMixAverage() const;
  double getTodayTotalAverage() const;
  // The hand-over screen's running quality for a lineup of n; 0 for n = 0.
  double getCurrentPercentQuality(double n) const;
  double getTodayTotalScore() const { return todayScore; }

  // --- totals and rank ---
  double getTotalPoints(bool includeToday = false) const;
  double getTipsToday() const { return todayTips; }
  std::string getTipsTodayText() const;
  double getTipsTotal(bool includeToday = false) const;
  std::string getTipsTotalText(bool includeToday = false) const;
  double getTicketsTotal(bool includeToday = false) const;
  void useTicket(double n);
  double getRank() const { return myRank; }
  double getDay() const { return currentDay; }
  // The title of a rank (-1: the present one); ranks below 1 read as 1,
  // ranks past the list as the last.
  std::string getRankTitle(double rank = -1) const;
  // Total points needed for a rank.
  double getRankLimit(double rank) const;
  double getPointsUntilNextRank(bool subtractToday = false) const;
  double getCurrentPointPercentage() const;
  // The end-of-day step: adds the day to the totals, at most one rank-up
  // and the unlocks, ages the furniture, advances the day, saves. Returns
  // the rank after the day.
  double saveScores();
  void unlockCustomerAndTopping(bool rankUp = false, bool reveal = false);
  double getWeeklyWage() const;
  std::string getWeeklyWageText() const;
  std::string getPaydayMessage(bool withAmount = false) const;
  bool isPayday() const;
  // "awesome" 100, "great" 50, "good" 25 cents, else 0.
  double getMeterAward(std::string_view award) const;
  std::string getMeterAwardText(std::string_view award) const;
  // "$" + dollars with thousands commas + "." + two digits of cents.
  static std::string moneyText(double cents);

  // --- purchases, prizes, badges ---
  bool purchaseBonus(const std::string& tag, bool noSave = false);
  bool purchaseClothing(const std::string& tag, bool noSave = false);
  bool purchaseFurniture(const std::string& tag, bool noSave = false);
  bool hasBonus(std::string_view tag) const override;
  bool alreadyOwnsClothing(std::string_view tag) const override;
  void addNewClothingFlag(const std::string& type);
  void removeNewClothingFlag(const std::string& type);
  bool hasNewClothingFlag(std::string_view type) const;
  void recordMinigamePlayed(int index);
  void earnMinigameTips(double amount);
  void earnMinigameTickets(double amount);
  void earnMinigameFurniture(const std::string& tag, int index = -1);
  void earnMinigameClothing(const std::string& tag, int index = -1);
  void earnBadge(int index, const std::string& title = "", double tips = 0, double tickets = 0);
  bool hasBadge(int index) const;
  double getTotalBadgesEarned() const;

  // --- customers ---
  void setupDefaultCustomerData();
  void addToCustomersToday(int index);
  void recordCustomerVisit(int index);
  bool alreadyEarnedCustomer(int index) const;
  double getCustomerStars(int index) const;
  double getCustomerSeal(int index) const;
  double getCustomerFirstDay(int index) const;
  double getCustomerTotalOrders(int index) const;
  void earnCustomerStar(int index, double stars);
  void earnCustomerSeal(int index, double award);
  void earnBlueRibbon();
  bool hasRibbon() const;
  std::vector<int> getCustomerPool(int count, bool visitedOnly = false) const;
  int getNewestCustomer() const;
  int getCloserCustomer() const;

  // --- ingredients ---
  void setupToppingIndexes();
  void setupDefaultToppingData();
  bool hasTopping(std::string_view id, bool mustBeRevealed = false) const override;
  // Position in the topping index, or -1.
  int getToppingIndex(std::string_view id) const;
  std::string getToppingToReveal() const;
  std::vector<std::string> getAllToppingsToReveal() const;
  void rememberRevealedTopping(std::string_view id);

  // --- furniture and the lobby ---
  bool alreadyOwnsFurniture(std::string_view tag) const override;
  double getFurniAmount(std::string_view tag, bool withPlaced = false) const;
  std::vector<std::string> getFurniAvailable(std::string_view type = "any") const;
  bool isFurniInLobby(std::string_view tag) const;
  bool placeFurniInLobby(const std::string& tag, double x, double y);
  bool removeFurniFromLobby(const std::string& tag, double x, double y);
  bool placeWallpaperInLobby(const std::string& tag, double n);
  bool placeFlooringInLobby(const std::string& tag, double n);
  void updateFurniFreshness();
  double getFurniItemFreshness(std::string_view tag) const;
  double getLobbyFreshness() const;
  double getLobbyMaxPoints() const;
  double getLobbyMatchingPoints() const;
  double getLobbyPercent() const;
  double getLobbyMatchingInTheme(std::string_view theme) const;
  std::vector<double> getLobbyItemsPerTheme() const;
  std::string getHolidayThemeThisMonth() const { return "nothing"; }
  bool hasBonusFurniture(std::string_view scoreType, std::string_view toppingType) const;
  double getBonusWaitOffset() const;
  // The inventory row of a tag, or null.
  FurniRow* findFurniRow(std::string_view tag);
  const FurniRow* findFurniRow(std::string_view tag) const;

  // --- calendar, teams, hints ---
  int getMonth() const override { return 1; }
  bool isNewYear() const override { return false; }
  bool isBeyondNewJanuary() const { return false; }
  int getHomeTeam() const;
  int getAwayTeam();
  void setRandomSeed(double seed);
  double randomize(bool seeded = true);
  bool hasTrained(std::string_view name) const;
  void setTrained(std::string_view name);

  // --- what the roster and the catalogue read ---
  int getCurrentDay() const override;
  const std::vector<std::string>& getToppingIndexes() const override { return toppingIndexes; }
  const std::vector<std::string>& getToppingNames() const override { return toppingNames; }
  std::string getWhichCharacter() const override { return whichCharacter; }

 private:
  class SlotReader;
  friend class SlotReader;

  std::shared_ptr<rt::StoreEntry> openEntry(int slot) const;
  // True when a slot is open and its store entry is there to write (opened
  // again, logged, when it went missing); logs the refusal otherwise. `what`
  // and `entry` name what is saved in the log lines.
  bool slotReadyToSave(const char* what, const char* entry);
  std::set<int> keptAsideTold_;  // slots whose kept-aside save the player was told of
  bool validSlot(int slot) const { return slot >= 1 && slot <= NUMBER_OF_SLOTS; }
  void writeSlotKeys(bool creating);
  void writeWorkerKeys();
  void metric(const std::string& name, const std::string& category);
  void countMinigamePrize(int index);
  void showMessageBar(const std::string& text);
  void removeOwnMessageBar();
  void listenForFlushStatus();
  void addFurniToInventory(const std::string& tag);
  bool placeBackdropInLobby(const std::string& tag, double n, std::string_view prefix, std::string_view type,
                            double& inUse);
  // The catalogue's maximum points of a tag (0 for an unknown tag).
  double maxPointsOf(std::string_view tag) const;
  // The layout rows' tags, then the wallpaper's and the flooring's.
  std::vector<std::string> lobbyTags() const;
  // The per-customer lists' length: one entry per roster customer plus 0.
  size_t customerListSize() const;
  double customerEntry(const std::vector<double>& list, int index) const;
  bool validCustomer(int index) const;
  void unlockCustomer(int index, bool reveal);

  // Lookups a load makes thousands of times, built on the first load (the
  // catalogue and the wardrobe never change).
  const std::unordered_map<std::string, const FurniData*>& furniByTag();
  const std::unordered_set<std::string>& clothingTags();

  std::unordered_map<std::string, int> toppingLookup_;
  std::unordered_map<std::string, const FurniData*> furniByTag_;
  std::unordered_set<std::string> clothingTags_;
  // The message bar this profile put up and has not taken away.
  bool messageBarShown_ = false;
  rt::ListenerHandle flushStatusListener_;
  rt::StoreEntry* flushStatusEntry_ = nullptr;
};

}  // namespace slush

// The customer roster: one record per customer, by customer index (1 to 80,
// 0 being an empty placeholder), and every question asked about a customer:
// names and traits, the day's order with locked ingredients substituted, the
// food critic's generated order, and the roster's seeded random generator.
//
// The roster is created before the profile and the worker's look exist; the
// game module attaches them afterwards (setProfile, setWorkerGenderSource).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CustomerDataFile.h"
#include "data/CustomerOrder.h"
#include "rt/value.h"

namespace slush {

class GameModule;
class RosterProfile;

class CustomerData {
 public:
  static constexpr int CRITIC_INDEX = 1;
  // Stored key of the customer who is shown as the worker's counterpart.
  inline static const std::string SHARED_WORKER_KEY{"VazuzavOrDirev"};
  static constexpr std::int64_t RANDOM_MODULUS = 2147483647;
  static constexpr std::int64_t RANDOM_MULTIPLIER = 16807;
  static constexpr double RANDOM_OFFSET = 0.000000000233;
  // Redraws of the critic's topping pick before it picks among the others.
  static constexpr int CRITIC_REDRAW_LIMIT = 32;

  explicit CustomerData(GameModule* gameObj = nullptr);

  GameModule* gameObj = nullptr;
  std::int64_t randomSeed = 1020304;
  // The definitions in roster order: index i is entry i - 1.
  std::vector<std::string> customersIncluded;
  // Position i holds the record of customer index i; 0 is the placeholder.
  std::vector<std::unique_ptr<CustomerDataFile>> customerDataFiles;

  // The open profile (not owned; may be null until the profile exists).
  void setProfile(const RosterProfile* profile) { profile_ = profile; }
  const RosterProfile* profile() const { return profile_; }
  // Answers the worker's gender ("male", "female"), or nothing while there
  // is no worker record. Asked at every lookup of the shared worker slot.
  using GenderSource = std::function<std::optional<std::string>()>;
  void setWorkerGenderSource(GenderSource source) { workerGender_ = std::move(source); }

  void setupCustomerData();

  // --- identity and traits (index 1 to 80; anything else is logged and
  // answers the placeholder's values) ---
  // The first index from 1 whose display or clip name is the text; -1 if none.
  int getCustomerIndex(const std::string& name) const;
  std::string getCustomerName(int index) const;
  std::string getCustomerClipName(int index) const;
  std::string getCustomerFirstGame(int index) const;
  std::string getCustomerColor(int index) const;
  int getCustomerHolidayOutfitMonth(int index) const;
  int getCustomerTotal() const;
  bool isCloser(int index) const;
  bool isHuge(int index) const;
  int getCustomerFavoriteHoliday(int index) const;

  // --- lineup helpers ---
  // customers: one index or a list; an rt::Value that is neither counts as
  // an empty list.
  bool customersHaveTopping(int customer, const std::string& id);
  bool customersHaveTopping(const std::vector<int>& customers, const std::string& id);
  bool customersHaveTopping(const rt::Value& customers, const std::string& id);
  int getCustomerWithTopping(const std::string& id, const std::vector<int>& customers);
  bool customersHaveHolidayOrder(int customer, int month);
  bool customersHaveHolidayOrder(const std::vector<int>& customers, int month);
  bool customersHaveHolidayOrder(const rt::Value& customers, int month);
  int getCustomerWithHolidayOrder(int month, const std::vector<int>& customers);
  std::vector<int> getCustomersWithHolidayOrder(int month, const std::vector<int>& customers);

  // --- orders ---
  // The critic's order of the day for index 1, else the substituted order.
  // Empty for an index outside the roster.
  OrderArray getCustomerOrder(int index);
  std::optional<CustomerOrder> getCustomerOrderData(int index);
  // The stored order with locked ingredients replaced or dropped; with
  // mustBeRevealed, unlocked but unrevealed ingredients count as locked.
  std::optional<CustomerOrder> getAvailableOrder(int index, bool mustBeRevealed = false) const;
  // The stored order itself (read only), also the critic's default one.
  std::shared_ptr<const CustomerOrder> getCustomerCompleteOrderData(int index) const;
  OrderArray getCustomerCompleteOrder(int index);
  // Generated from the ingredients the player has, seeded by the day (an
  // explicit seed above -1 replaces the day).
  CustomerOrder getFoodCriticOrder(std::int64_t seed = -1);
  // "Medium Vanilla Sundae with Blueberries"; "Different every time!" for
  // the critic.
  std::string getCustomerToppingString(int index) const;
  void outputTallies();

  // --- seeded random (Park–Miller minimal standard) ---
  // Sets the state (brought into 0 .. 2^31 - 2) and discards one draw.
  void setRandomSeed(std::int64_t seed);
  // Seeded: the next state / (2^31 - 1) + 0.000000000233, strictly inside
  // (0, 1) for a state above 0. Unseeded: the game's unseeded generator.
  double randomize(bool seeded = true);

 private:
  const CustomerDataFile* record(int index) const;  // null outside 1..80, logged
  const CustomerDataFile& placeholder() const;
  bool isSharedWorkerSlot(const CustomerDataFile& record) const;
  bool workerIsMale() const;
  // A field of the record, or for the shared worker slot the text that
  // goes with the worker's gender.
  std::string identity(int index, std::string CustomerDataFile::*field, const char* forMaleWorker,
                       const char* otherwise) const;
  bool available(const std::string& id, bool mustBeRevealed) const;
  std::shared_ptr<const CustomerOrder> storedOrder(const CustomerDataFile& record) const;
  bool orderArrayHolds(int index, const std::string& id);
  std::optional<int> orderMonth(int index);
  std::string getToppingRealName(const std::string& id) const;
  std::vector<std::string> criticCandidates(const std::vector<std::string>& master);
  const std::string& criticPick(const std::vector<std::string>& list);

  const RosterProfile* profile_ = nullptr;
  GenderSource workerGender_;
};

}  // namespace slush

// The day's customers: which of the roster come today and in which order
// (the lineup, decided once when the day is set up), their release one at a
// time into the order line during the shift, the three lines of customers
// on the floor with the moves between them, and the idle poses the waiting
// customers take near the lobby's furniture whenever the order station is
// shown.
//
// One manager exists per day, from the day's set-up to its removal.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace slush {

class Customer;
class FurnitureItem;
class CustomerHost;
class GameModule;

class CustomerManager {
 public:
  using Line = std::vector<std::shared_ptr<Customer>>;

  static constexpr const char* ORDER_LINE = "orderline";
  static constexpr const char* LEAVE_LINE = "leaveline";
  static constexpr const char* WAIT_LINE = "waitline";
  // Positions of a line that have furniture in range.
  static constexpr int POSED_POSITIONS = 6;
  // Where an arcade's player stands inside the cabinet's clip.
  static constexpr double ARCADE_X = 84, ARCADE_Y = -190;
  // Spawn intervals are at most these many frames.
  static constexpr double MAX_SPAWN_TIMING = 1500;
  static constexpr double MAX_MIN_SPAWN_TIMING = 1200;
  // From this rank on no customer is announced as the newest.
  static constexpr double NO_NEWEST_FROM_RANK = 62;

  // A manager for the game module's shift (the usual way).
  explicit CustomerManager(GameModule* gameObj);
  // A manager over any host (tests).
  explicit CustomerManager(std::unique_ptr<CustomerHost> host);
  explicit CustomerManager(CustomerHost& host);
  ~CustomerManager();
  CustomerManager(const CustomerManager&) = delete;
  CustomerManager& operator=(const CustomerManager&) = delete;

  // --- the lineup and spawning
  // Empties the lines and decides the lineup (the constructor runs it).
  void setupManager();
  // Day one: the first two regular customers.
  void trainingLineup();
  // A normal day: the newest customer, a customer who orders the
  // ingredient to reveal, random picks from the pool, the closer.
  void decideLineup();
  // Sets the two spawn intervals and, outside training, spawns the first
  // customer at once.
  void startSpawningCustomers();
  // The next customer of the lineup walks in, if any is left.
  void spawnCustomer();
  void addCustomer(int index);
  // The per-frame spawning rule.
  void updateManager();
  // Every customer of the lineup came; with allGone nobody is on the floor
  // any more, else nobody but the one being served.
  bool outOfCustomers(bool allGone = false) const;

  // --- the lines
  void shiftCustomersInOrderLine();
  void shiftCustomersInWaitLine(size_t from);
  // The customer with that index in the wait line, else on the leave path
  // (who is sent into the wait line at once); null when there is none.
  std::shared_ptr<Customer> getWaitingCustomer(int index);
  // Takes a served customer out of the wait line (the ones behind move up)
  // and destroys it.
  void deleteCustomer(const std::shared_ptr<Customer>& customer);
  // Which line (and where in it) a customer stands; -1 when in none.
  int positionInLine(const Customer& customer, const Line& line) const;

  // --- idle poses
  // Gives every standing customer of the wait line, then of the order line,
  // a pose: many of them at the lobby's furniture, the others a plain one.
  void updateCustomersForBonuses();
  // The furniture the customer at that position of the line ("waitline" or
  // "orderline") may use, in layout order.
  std::vector<std::shared_ptr<FurnitureItem>> getBonusesWithinRange(const std::string& line, int position) const;
  // Every customer of the wait line, then of the order line, back into its
  // line holder.
  void resetAllCustomerContainers();
  // The columns of the lobby floor in front of a line position (none from
  // position 6 on).
  static std::vector<int> columnsInFront(int position);

  // Destroys every customer of the three lines; safe to call twice.
  void destroy();

  CustomerHost& host() { return host_; }

  int totalCustomers = 0;
  double minSpawnTiming = 0;
  double spawnTiming = 0;
  std::int64_t lastSpawnTime = 0;
  double totalTime = 0;
  bool showNewCustomer = false;
  int showNewCustomerNum = 1;
  Line orderline, leaveline, waitline;
  // The lineup's size by rank (index min(rank, 10)), the closer included.
  std::array<int, 11> numberOfCustomers{4, 4, 4, 5, 5, 5, 6, 6, 7, 7, 8};
  std::vector<int> customerLineup;

 private:
  void poseWithFurniture(Customer& customer, FurnitureItem& item, int variation);
  void plainPose(Customer& customer);
  // A whole number from 1 to n from the host's random draw.
  int draw(int n);
  std::unique_ptr<CustomerHost> ownedHost_;
  CustomerHost& host_;
};

}  // namespace slush

// The wrong tickets of the right-ticket game. Each wrong order is made from
// the customer's right order by one of seven kinds of change, from a
// stranger's order (kind 1) to rearranged pieces (kind 7), with the game's
// own seeded Park-Miller generator, so that the same customer at the same
// level always gets the same wrong orders. Changed slots draw from six pools
// of what the player has unlocked and revealed, without anything of the
// customer's own order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/CustomerOrder.h"

namespace slush {

class RuzevudeOrders {
 public:
  static constexpr std::int64_t RANDOM_MULTIPLIER = 16807;
  static constexpr std::int64_t RANDOM_MODULUS = 2147483647;
  static constexpr double RANDOM_OFFSET = 2.33e-10;
  // Food-critic orders tried while a wrong order still equals the right one.
  static constexpr int MAX_REPLACEMENTS = 1000;

  using HasIngredient = std::function<bool(const std::string& id)>;
  using CriticOrder = std::function<CustomerOrder(std::int64_t seed)>;

  // hasIngredient: unlocked and revealed; criticOrder: the roster's
  // food-critic order for a seed.
  RuzevudeOrders(HasIngredient hasIngredient, CriticOrder criticOrder);

  int whichDifficulty = 1;
  std::int64_t randomSeed = 1;

  // --- the generator: no draw on seeding
  void setRandomSeed(std::int64_t seed);
  double randomize();
  const std::string& getRandomItem(const std::vector<std::string>& list);

  // --- the pools, each without the excluded ids; a pool left empty is its
  // fallback alone
  std::vector<std::string> getSizesAvailable(const std::vector<std::string>& exclude = {}) const;
  std::vector<std::string> getMixablesAvailable(const std::vector<std::string>& exclude = {}) const;
  std::vector<std::string> getSaucesAvailable(const std::vector<std::string>& exclude = {}) const;
  std::vector<std::string> getShakersAvailable(const std::vector<std::string>& exclude = {}) const;
  std::vector<std::string> getTopSyrupsAvailable(const std::vector<std::string>& exclude = {}) const;
  std::vector<std::string> getPlaceablesAvailable(const std::vector<std::string>& exclude = {}) const;

  // A wrong order of a kind 1 to 7 for a right order, the customer's
  // complete order and the customer's index; never equal to the right one.
  CustomerOrder createWrongOrder(const CustomerOrder& right, const CustomerOrder& complete, int kind,
                                 int customerIndex);
  static bool doOrdersMatch(const CustomerOrder& a, const CustomerOrder& b);

  static bool isCream(const std::string& id);

  // --- a round's ticket set
  struct TicketShape {
    int count = 2;   // tickets shown
    int offset = 0;  // the wrong tickets show kinds 1 + offset upwards
  };
  struct TicketSet {
    std::vector<CustomerOrder> orders;  // in screen order, left to right
    int whichTicketIsCorrect = 0;
  };
  // The tickets of a level (1 to 14, clamped) and round (1 to 5).
  static TicketShape ticketShape(int level, int round);
  // Where ticket i of n rests: 110 apart, centred on the design screen.
  static double ticketRestX(int count, int i);
  // The four wrong orders of kinds 1 + k to 4 + k (all made, whatever the
  // count), then the right ticket's place from the next draw.
  TicketSet createTicketSet(const CustomerOrder& right, const CustomerOrder& complete, int round, int customerIndex);
  // Tips in cents for the rounds won short of all five.
  static double tipsForRounds(int roundsWon);

 private:
  std::vector<std::string> pool(const std::vector<std::string>& candidates, const std::string& fallback,
                                const std::vector<std::string>& exclude) const;
  HasIngredient has_;
  CriticOrder critic_;
};

}  // namespace slush

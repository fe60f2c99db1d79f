// The grades of a served order: waiting, building, mixing and topping, each
// a whole number from 0 to 100, and the order quality made from them.
//
// Every grade is worked out in doubles in a fixed order of steps, rounding
// halves up where a step rounds. Lobby furniture that favours an
// ingredient, a blend or a customer adds small random extras whose odds are
// the lobby factor (a draw from the runtime's generator below it passes);
// each extra draws its own number at its own step, so a seeded generator
// gives the same grades every time. A grade that comes out not a number
// counts 0, and no grade leaves 0 to 100.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CustomerOrder.h"
#include "models/GradedCup.h"

namespace slush {

class Grading {
 public:
  Grading() = delete;

  // What the lobby lends the grades: the profile's lobby factor (0.667 to
  // 1), its waiting bonus in seconds, and whether score-bonus furniture of a
  // kind ("build", "mix", "customer") for an id stands in the lobby.
  class Lobby {
   public:
    virtual ~Lobby();
    virtual double lobbyPercent() const = 0;
    virtual double bonusWaitOffset() const = 0;
    virtual bool hasBonusFurniture(std::string_view scoreType, std::string_view id) const = 0;
  };

  // The customer's times on the floor, in frames of the shift's counter.
  struct Waits {
    double timeEntered = 0;
    double timeOrderTaken = 0;
    // Customers in the wait and leave lines when the order was taken.
    double customersAlreadyWaiting = 0;
    // The frame of the hand-over.
    double now = 0;
  };

  // Patience from entering the shop until the order is taken, and for
  // building and topping once it is taken.
  static constexpr double IDEAL_WAIT_BEFORE_ORDER = 750;
  static constexpr double IDEAL_WAIT_FOR_ORDER_BUFFER = 1800;
  static constexpr double CLOSER_CUTOFF = 60;

  // The patience for blending an order of that blend.
  static double blendAllowance(std::string_view blend);
  // The blend units an order of that blend asks for; NaN for an unknown blend.
  static double blendTarget(std::string_view blend);

  static double waiting(const Waits& waits, std::string_view blend, const Lobby& lobby);
  static double building(const CustomerOrder& order, const GradedCup& cup, const Lobby& lobby);
  static double mixing(std::string_view blend, double totalTimeBlended, const Lobby& lobby);
  // The placed pieces against the ordered rows (the same three slot targets
  // in every row); nothing when no piece was ordered and none placed.
  static std::optional<double> placeables(const std::vector<OrderRowPtr>& rows,
                                          const std::vector<GradedCup::Piece>& pieces, const Lobby& lobby);

  // The pourable toppings against the cup's layers: the grade (which may be
  // below 0), the nodes spilled outside the mouth by ordered layers, and
  // which ordered entries a layer matched.
  struct Pourables {
    double grade = 100;
    double spill = 0;
    std::vector<bool> matched;
  };
  static Pourables pourables(const std::vector<std::string>& ordered, const std::vector<GradedCup::Layer>& layers,
                             const Lobby& lobby);
  static double topping(const CustomerOrder& order, const GradedCup& cup, const Lobby& lobby);

  // The mean of the four grades, made strict for closers, with the food
  // critic's poster bonus.
  static double orderQuality(double building, double mixing, double waiting, double topping, bool isCloser,
                             std::string_view customerName, const Lobby& lobby);

  // Adds a furniture extra unless that would pass 100, in which case the
  // grade becomes 100.
  static double cappedExtra(double grade, double extra);
  // NaN becomes 0; the grade is held within 0 to 100.
  static double settle(double grade);
};

}  // namespace slush

// What the hand-over station needs of the game besides what both counters
// need: the cup that arrived with its ticket and the customer it is for,
// the order as the roster knows it, the lobby's bonuses for the grading,
// the profile's stars, awards, ribbon, tips and day tallies, the badge
// hooks and usage metrics, and what the other stations hold for the routing.
//
// The game module answers every call (GameGiveOrderHost adapts it); tests
// hand in a fake.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CustomerOrder.h"
#include "models/Grading.h"
#include "screens/CounterHost.h"

namespace slush {

class CounterCustomer;
class OrderCup;

class GiveOrderHost : public CounterHost, public Grading::Lobby {
 public:
  // --- the cup and the customer
  // The topping station's current cup, or null.
  virtual std::shared_ptr<OrderCup> toppingCup() = 0;
  // The waiting customer of that index (from the wait line, else from the
  // leave line, who joins the wait line at once), or null.
  virtual std::shared_ptr<CounterCustomer> waitingCustomer(int customerIndex) = 0;
  // The served customer leaves the wait line and is destroyed.
  virtual void deleteCustomer(const std::shared_ptr<CounterCustomer>& customer) = 0;
  // Every customer of the lineup has come and no other waits.
  virtual bool outOfCustomers() const = 0;
  // Customers in today's lineup.
  virtual double lineupSize() const = 0;
  // The customer's order as the roster gives it today.
  virtual std::optional<CustomerOrder> customerOrderData(int customerIndex) = 0;

  // --- the profile
  virtual void earnCustomerStar(int customerIndex, double stars) = 0;
  virtual void earnCustomerSeal(int customerIndex, double award) = 0;
  virtual void earnBlueRibbon() = 0;
  virtual bool hasRibbon() const = 0;
  virtual void recordCustomerVisit(int customerIndex) = 0;
  virtual void addToDailyScore(double waiting, double topping, double mixing, double building, double points,
                               double tips) = 0;
  // The day's running quality for a lineup of n customers.
  virtual double currentPercentQuality(double lineup) const = 0;
  virtual void earnExtraDailyTicket(double n) = 0;
  // Today's tips in cents.
  virtual double tipsToday() const = 0;

  // --- badges and metrics
  virtual void recordServeOrder(const std::string& customerName, int customerIndex, double waiting, double building,
                                double mixing, double topping, double points,
                                const std::vector<std::string>& servedIds) = 0;
  virtual void trackCustomMetric(const std::string& name, const std::string& category) = 0;

  // --- routing
  // Blender alarms rung since the mix station was last shown.
  virtual int timersGoingOff() const = 0;
  virtual bool cupsWaitAtTopping() const = 0;
  virtual int blendersInUse() const = 0;
  virtual bool cupAtBuildStation() const = 0;
  // The day is over: the flag is set and the HUD's station buttons hide.
  virtual void endDay() = 0;
  // The topping station lets the served cup go and takes its next one.
  virtual void restoreAfterServing() = 0;
};

}  // namespace slush

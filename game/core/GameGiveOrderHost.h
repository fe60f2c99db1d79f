// The game module as the hand-over station sees it: the shared counter
// calls, the topping station's cup and the waiting customers, the roster's
// orders, the profile's lobby bonuses, stars, awards, ribbon, tips and day
// tallies, the badge hooks and metrics, and the other stations' state for
// the routing.
#pragma once

#include "core/GameCounterHost.h"

namespace slush {

class GameGiveOrderHost : public GameCounterHost<GiveOrderHost> {
 public:
  using GameCounterHost::GameCounterHost;

  double lobbyPercent() const override;
  double bonusWaitOffset() const override;
  bool hasBonusFurniture(std::string_view scoreType, std::string_view id) const override;

  std::shared_ptr<OrderCup> toppingCup() override;
  std::shared_ptr<CounterCustomer> waitingCustomer(int customerIndex) override;
  void deleteCustomer(const std::shared_ptr<CounterCustomer>& customer) override;
  bool outOfCustomers() const override;
  double lineupSize() const override;
  std::optional<CustomerOrder> customerOrderData(int customerIndex) override;

  void earnCustomerStar(int customerIndex, double stars) override;
  void earnCustomerSeal(int customerIndex, double award) override;
  void earnBlueRibbon() override;
  bool hasRibbon() const override;
  void recordCustomerVisit(int customerIndex) override;
  void addToDailyScore(double waiting, double topping, double mixing, double building, double points,
                       double tips) override;
  double currentPercentQuality(double lineup) const override;
  void earnExtraDailyTicket(double n) override;
  double tipsToday() const override;

  void recordServeOrder(const std::string& customerName, int customerIndex, double waiting, double building,
                        double mixing, double topping, double points,
                        const std::vector<std::string>& servedIds) override;
  void trackCustomMetric(const std::string& name, const std::string& category) override;

  int timersGoingOff() const override;
  bool cupsWaitAtTopping() const override;
  int blendersInUse() const override;
  bool cupAtBuildStation() const override;
  void endDay() override;
  void restoreAfterServing() override;
};

}  // namespace slush

// The game module as the take-order station sees it: the shared counter
// calls, the day's ticket manager, the head of the order line and the
// one-time hints.
#pragma once

#include "core/GameCounterHost.h"

namespace slush {

class GameTakeOrderHost : public GameCounterHost<TakeOrderHost> {
 public:
  using GameCounterHost::GameCounterHost;

  TicketManager* ticketManager() override;
  std::shared_ptr<CounterCustomer> firstInOrderLine() override;
  bool hasTrained(const std::string& hint) const override;
  void setTrained(const std::string& hint) override;
  void showContextTraining(const std::string& hint) override;
};

}  // namespace slush

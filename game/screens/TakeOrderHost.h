// What the take-order station needs of the game besides what both counters
// need: the day's ticket manager, the customer at the head of the order
// line, and the one-time hints of the profile and the HUD.
//
// The game module answers every call (GameTakeOrderHost adapts it); tests
// hand in a fake.
#pragma once

#include <memory>
#include <string>

#include "screens/CounterHost.h"

namespace slush {

class CounterCustomer;
class TicketManager;

class TakeOrderHost : public CounterHost {
 public:
  // The day's ticket manager, or null outside a shift.
  virtual TicketManager* ticketManager() = 0;
  // The first customer of the order line, or null.
  virtual std::shared_ptr<CounterCustomer> firstInOrderLine() = 0;

  virtual bool hasTrained(const std::string& hint) const = 0;
  virtual void setTrained(const std::string& hint) = 0;
  virtual void showContextTraining(const std::string& hint) = 0;
};

}  // namespace slush

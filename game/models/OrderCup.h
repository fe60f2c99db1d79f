// The order's cup as the ticket and the hand-over station see it: its
// ticket tray at the topping station (present once finish was pressed), the
// ticket it holds, its delivery to the customer, and at the counter the
// customer's hands, what the grading reads and which of the order's
// ingredients it carries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/CustomerOrder.h"
#include "models/GradedCup.h"

namespace rt {
class Container;
}

namespace slush {

class Ticket;

class OrderCup {
 public:
  virtual ~OrderCup() = default;

  // --- the tray at the topping station
  // The cup's ticket tray, null before finish was pressed.
  virtual std::shared_ptr<rt::Container> ticketHolderClip() const = 0;
  virtual bool hasAttachedTicket() const = 0;
  virtual bool isMovingToCustomer() const = 0;
  // Set by a ticket that has started onto the tray and is still easing into
  // it: the tray then takes no second ticket.
  virtual bool ticketPending() const = 0;
  virtual void setTicketPending() = 0;
  // The ticket has settled on the tray (it hides the station buttons), and
  // the cup leaves for the customer.
  virtual void attachTicket(const std::shared_ptr<Ticket>& ticket) = 0;
  virtual void startDeliveringCup() = 0;

  // --- at the counter
  // The customer index written on the attached ticket; -1 without one.
  virtual int ticketCustomerType() const = 0;
  // Into the customer's hands (its figure's `cupholder`), tray and spoon hidden.
  virtual void moveToGiveOrder(const std::shared_ptr<rt::Container>& holder) = 0;
  virtual GradedCup gradedCup() const = 0;
  // The ids of what the cup carries that the order names (a blend never).
  virtual std::vector<std::string> getToppingsAndIngredientNames(const OrderArray& order) const = 0;
};

}  // namespace slush

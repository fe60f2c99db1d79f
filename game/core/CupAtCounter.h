// The order's cup as the ticket and the hand-over see it (the shift's Cup).
// A ticket easing onto the tray marks the tray itself ("ticketPending"), so
// a second ticket is refused until the first has settled.
#pragma once

#include <memory>

#include "models/OrderCup.h"

namespace slush {

class Cup;
class GameModule;

class CupAtCounter : public OrderCup {
 public:
  explicit CupAtCounter(std::shared_ptr<Cup> cup) : cup_(std::move(cup)) {}

  // The topping station's current cup, or null (also while the station
  // holds no cups).
  static std::shared_ptr<OrderCup> atToppingStation(GameModule& game);

  std::shared_ptr<rt::Container> ticketHolderClip() const override;
  bool hasAttachedTicket() const override;
  bool isMovingToCustomer() const override;
  bool ticketPending() const override;
  void setTicketPending() override;
  void attachTicket(const std::shared_ptr<Ticket>& ticket) override;
  void startDeliveringCup() override;

  int ticketCustomerType() const override;
  void moveToGiveOrder(const std::shared_ptr<rt::Container>& holder) override;
  GradedCup gradedCup() const override;
  std::vector<std::string> getToppingsAndIngredientNames(const OrderArray& order) const override;

  const std::shared_ptr<Cup>& cup() const { return cup_; }

 private:
  std::shared_ptr<Cup> cup_;
};

}  // namespace slush

#include "core/CupAtCounter.h"

#include "core/GameModule.h"
#include "models/Cup.h"
#include "models/Ticket.h"
#include "screens/standins/ToppingScreen.h"

namespace slush {

namespace {

constexpr const char* PENDING = "ticketPending";

}  // namespace

std::shared_ptr<OrderCup> CupAtCounter::atToppingStation(GameModule& game) {
  std::shared_ptr<Cup> cup = game.toppingScreen ? currentCupOf(*game.toppingScreen) : nullptr;
  if (!cup || cup->isDestroyed()) return nullptr;
  return std::make_shared<CupAtCounter>(std::move(cup));
}

std::shared_ptr<rt::Container> CupAtCounter::ticketHolderClip() const {
  return cup_->isDestroyed() ? nullptr : cup_->ticketHolderClip;
}
bool CupAtCounter::hasAttachedTicket() const {
  return cup_->attachedTicket != nullptr;
}
bool CupAtCounter::isMovingToCustomer() const {
  return cup_->isMovingToCustomer;
}
bool CupAtCounter::ticketPending() const {
  return cup_->ticketHolderClip && cup_->ticketHolderClip->prop(PENDING).truthy();
}
void CupAtCounter::setTicketPending() {
  if (cup_->ticketHolderClip) cup_->ticketHolderClip->setProp(PENDING, true);
}
void CupAtCounter::attachTicket(const std::shared_ptr<Ticket>& ticket) {
  cup_->attachTicket(ticket);
}
void CupAtCounter::startDeliveringCup() {
  cup_->startDeliveringCup();
}

int CupAtCounter::ticketCustomerType() const {
  return cup_->attachedTicket ? cup_->attachedTicket->customerType : -1;
}
void CupAtCounter::moveToGiveOrder(const std::shared_ptr<rt::Container>& holder) {
  cup_->moveToGiveOrder(holder);
}

GradedCup CupAtCounter::gradedCup() const {
  GradedCup graded;
  graded.size = cup_->size;
  graded.iceCreamHeight = cup_->iceCreamHeight;
  graded.targetFillAmount = cup_->targetFillAmount;
  graded.usedMixable = cup_->getUsedMixable();
  graded.usedSyrup = cup_->getUsedSyrup();
  graded.mixableMeterPercent = cup_->mixableMeterPercent;
  graded.syrupMeterPercent = cup_->syrupMeterPercent;
  graded.totalTimeBlended = cup_->totalTimeBlended;
  // The topping station's pour record and pieces come with the topping
  // station; until then a cup reaches the customer with none.
  return graded;
}

std::vector<std::string> CupAtCounter::getToppingsAndIngredientNames(const OrderArray& order) const {
  std::vector<std::vector<std::string>> rows;
  for (const OrderRowPtr& row : order) rows.push_back(row ? *row : OrderRow{});
  return cup_->getToppingsAndIngredientNames(rows);
}

}  // namespace slush

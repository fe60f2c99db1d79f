/*
 * Lets the ticket and the hand-over work on a Cup through the OrderCup interface. Most calls go
 * straight to the cup, which holds all the state, so several adapters around one cup agree with
 * each other. gradedCup() instead copies what grading needs into a separate record. The cup
 * pointer is used unchecked and must not be null.
 */
#include "core/CupAtCounter.h"

#include "core/GameModule.h"
#include "models/Cup.h"
#include "models/CupTopper.h"
#include "models/PlaceableTopping.h"
#include "models/Ticket.h"
#include "models/toppings/Topping.h"
#include "screens/ToppingScreen.h"

namespace slush {

namespace {

constexpr const char* PENDING = "ticketPending";

}  // namespace

// Makes a new adapter on each call, so compare the cups inside, not the adapters, to tell whether
// two results are the same cup.
std::shared_ptr<OrderCup> CupAtCounter::atToppingStation(GameModule& game) {
  std::shared_ptr<Cup> cup = game.toppingScreen ? game.toppingScreen->currentCup() : nullptr;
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
// The mark lives on the tray clip, so it is seen through any adapter of this cup; without a tray
// the answer is false and setting it does nothing.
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

// -1 stands for no attached ticket.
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
  // The pour record, layer by layer from the bottom, with what one full pour
  // of each topping releases.
  if (const CupTopper* topper = cup_->topper.get()) {
    const auto& types = topper->layerTypes();
    const auto& tallies = topper->layerNodeTallies();
    const auto& columns = topper->layerNodeDistributions();
    // Types, tallies and columns are parallel lists; stopping at the shortest keeps every index
    // valid if their lengths differ.
    for (size_t i = 0; i < types.size() && i < tallies.size() && i < columns.size(); ++i) {
      GradedCup::Layer layer;
      layer.type = types[i];
      layer.tally = tallies[i];
      for (size_t c = 0; c < layer.columns.size() && c < columns[i].size(); ++c) layer.columns[c] = columns[i][c];
      // A type the topping table does not know still yields a layer, with capacity 0, so the
      // layers above it keep their places.
      layer.capacity = Topping::exists(types[i]) ? Topping::forId(types[i]).capacity : 0;
      graded.layers.push_back(std::move(layer));
    }
  }
  // The placed pieces, in placing order, where each came to rest.
  for (const auto& piece : cup_->placeablesClips)
    if (piece && piece->clip) graded.pieces.push_back({piece->type, piece->clip->x()});
  return graded;
}

std::vector<std::string> CupAtCounter::getToppingsAndIngredientNames(const OrderArray& order) const {
  std::vector<std::vector<std::string>> rows;
  // A null row becomes an empty one instead of being skipped, so later rows keep their index in
  // the order.
  for (const OrderRowPtr& row : order) rows.push_back(row ? *row : OrderRow{});
  return cup_->getToppingsAndIngredientNames(rows);
}

}  // namespace slush

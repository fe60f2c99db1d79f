/*
 * Answers the counter stations from the customer it holds, reading the fields anew at each call so
 * that later changes show through. The three moves are passed on to the customer, which carries
 * them out.
 */
#include "core/CustomerAtCounter.h"

#include "models/Customer.h"

namespace slush {

int CustomerAtCounter::customerType() const {
  return customer_->customerType;
}
std::string CustomerAtCounter::customerName() const {
  return customer_->customerName;
}
bool CustomerAtCounter::isCloser() const {
  return customer_->isCloser;
}
OrderArray CustomerAtCounter::order() const {
  return customer_->order;
}
std::shared_ptr<rt::MovieClip> CustomerAtCounter::clip() const {
  return customer_->clip;
}
// Both times are widened to double only to fit the interface; their unit is unchanged.
double CustomerAtCounter::timeEntered() const {
  return static_cast<double>(customer_->timeEntered);
}
double CustomerAtCounter::timeOrderTaken() const {
  return static_cast<double>(customer_->timeOrderTaken);
}
double CustomerAtCounter::customersAlreadyWaiting() const {
  return customer_->customersAlreadyWaiting;
}
void CustomerAtCounter::moveToTakeOrder() {
  customer_->moveToTakeOrder();
}
void CustomerAtCounter::moveToLeaveLine() {
  customer_->moveToLeaveLine();
}
void CustomerAtCounter::moveToReceiveOrder() {
  customer_->moveToReceiveOrder();
}

}  // namespace slush

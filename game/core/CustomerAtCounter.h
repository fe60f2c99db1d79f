// A customer of the day's lines as the counter stations see it.
#pragma once

#include <memory>

#include "models/CounterCustomer.h"

namespace slush {

// A forward declaration is enough here, because a shared_ptr can hold a type that is still
// incomplete.
class Customer;

class CustomerAtCounter : public CounterCustomer {
 public:
  // Shares ownership, so the customer lives at least as long as this adapter. The pointer must not
  // be null: the methods use it unchecked.
  explicit CustomerAtCounter(std::shared_ptr<Customer> customer) : customer_(std::move(customer)) {}

  int customerType() const override;
  std::string customerName() const override;
  bool isCloser() const override;
  OrderArray order() const override;
  std::shared_ptr<rt::MovieClip> clip() const override;
  double timeEntered() const override;
  double timeOrderTaken() const override;
  double customersAlreadyWaiting() const override;
  void moveToTakeOrder() override;
  void moveToLeaveLine() override;
  void moveToReceiveOrder() override;

  const std::shared_ptr<Customer>& customer() const { return customer_; }

 private:
  std::shared_ptr<Customer> customer_;
};

}  // namespace slush

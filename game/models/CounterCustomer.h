// A customer of the day as the two counter stations see it: who it is, its
// order, its figure, its times on the floor, and its moves to and from the
// counters.
#pragma once

#include <memory>
#include <string>

#include "data/CustomerOrder.h"

namespace rt {
class MovieClip;
}

namespace slush {

class CounterCustomer {
 public:
  virtual ~CounterCustomer() = default;

  // The customer index in the roster.
  virtual int customerType() const = 0;
  virtual std::string customerName() const = 0;
  virtual bool isCloser() const = 0;
  // The customer's own copy of its order.
  virtual OrderArray order() const = 0;
  // The figure (null once destroyed).
  virtual std::shared_ptr<rt::MovieClip> clip() const = 0;

  // Frames of the shift's counter: spawned, stepped up to the take-order
  // counter; and the customers already waiting at that moment.
  virtual double timeEntered() const = 0;
  virtual double timeOrderTaken() const = 0;
  virtual double customersAlreadyWaiting() const = 0;

  // Steps up to the take-order counter (stamping when and how many waited).
  virtual void moveToTakeOrder() = 0;
  // Walks off the counter along the leave path.
  virtual void moveToLeaveLine() = 0;
  // Stands at the hand-over counter.
  virtual void moveToReceiveOrder() = 0;
};

}  // namespace slush

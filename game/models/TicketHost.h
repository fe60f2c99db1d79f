// What the day's tickets need of the game around them: the HUD's ticket
// layer and the edges of the visible area, the pointer's release anywhere
// on the game, the pause and the day-one training, the roster's orders, the
// station shown and the topping station's cup with its trash button, the
// HUD's station buttons and its "ticket" hint, and the sounds.
//
// The game module answers every call (GameTicketHost adapts it); tests hand
// in a fake.
#pragma once

#include <memory>
#include <string>

#include "data/CustomerOrder.h"

namespace rt {
class Container;
class EventDispatcher;
}  // namespace rt

namespace slush {

class OrderCup;

class TicketHost {
 public:
  virtual ~TicketHost() = default;

  // --- display
  // The layer every ticket of the day lies in, above every station.
  virtual std::shared_ptr<rt::Container> ticketLayer() = 0;
  // Where a release of the pointer anywhere on the game arrives.
  virtual rt::EventDispatcher& pointerReleaseSource() = 0;
  virtual double offscreenLeft() const = 0;
  virtual double offscreenRight() const = 0;
  // Device pixels per design unit.
  virtual double upscaleAmount() const = 0;

  // --- the shift
  virtual bool isGamePaused() const = 0;
  // Day-one training is on; it is on at that step.
  virtual bool training() const = 0;
  virtual bool isTraining(int step) const = 0;
  // Finishes the training step when it is the current one.
  virtual void finishTrainingStep(int step) = 0;
  // The customer's order from the roster (the same rows as the customer's
  // own copy).
  virtual OrderArray customerOrder(int customerIndex) = 0;

  // --- the stations
  // The station the HUD shows ("order", "topping", ...).
  virtual std::string currentStation() const = 0;
  // The topping station's current cup, or null.
  virtual std::shared_ptr<OrderCup> toppingCup() = 0;
  // Hides the topping station's trash button (nothing when it has none).
  virtual void hideToppingTrashButton() = 0;
  // Hides the HUD's four station buttons.
  virtual void disableStationButtons() = 0;
  // Takes a showing "ticket" hint away.
  virtual void removeTicketHint() = 0;

  virtual void playSound(const std::string& name) = 0;
};

}  // namespace slush

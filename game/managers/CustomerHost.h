// What the day's customer manager and its customers need of the game around
// them: the shift's clock and pause, the day-one training, the profile's
// customer records, the roster's names, orders and figures, the order
// station's line holders and take-order bubble, the holders of the counter
// stations, the HUD's door chime and a uniform random source.
//
// The game module answers every call (GameCustomerHost adapts it); tests
// hand in a fake.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/CustomerOrder.h"

namespace rt {
class Container;
class MovieClip;
}  // namespace rt

namespace slush {

class FurnitureItem;

class CustomerHost {
 public:
  virtual ~CustomerHost();

  // --- the shift
  // Main-loop frames counted so far (GameControls.gameplayTimer).
  virtual std::int64_t gameplayTimer() const = 0;
  // The information menu is open or the app is in the background.
  virtual bool isGamePaused() const = 0;
  // The length of a day's clock in frames (9000).
  virtual double timePerDay() const = 0;
  virtual bool training() const = 0;
  virtual bool isTraining(int step) const = 0;
  // A uniform draw from [0, 1).
  virtual double random() = 0;

  // --- the profile
  virtual double currentDay() const = 0;
  virtual double rank() const = 0;
  // Unlocked regular customers below a gold award, topped up with gold ones
  // to `places`, in ascending index order.
  virtual std::vector<int> customerPool(int places) = 0;
  // The first unlocked customer who never came, else the one who came first
  // most recently; 0 for none.
  virtual int newestCustomer() = 0;
  // The closer of the day (1 to 7).
  virtual int closerOfTheDay() = 0;
  virtual bool alreadyEarnedCustomer(int index) = 0;
  // The first unlocked ingredient not revealed yet, or "none".
  virtual std::string toppingToReveal() = 0;
  // Counts the customer into today's visits (and unlocks and dates it).
  virtual void addToCustomersToday(int index) = 0;

  // --- the roster
  virtual bool customerHasTopping(int index, const std::string& ingredient) = 0;
  // The first of the list whose order has the ingredient; -1 for none.
  virtual int customerWithTopping(const std::string& ingredient, const std::vector<int>& customers) = 0;
  virtual std::string customerName(int index) = 0;
  virtual OrderArray customerOrder(int index) = 0;
  virtual bool isCloser(int index) = 0;
  virtual bool isHuge(int index) = 0;
  // A new customer figure (customerMC) with the customer's parts in its
  // holders, everyday look.
  virtual std::shared_ptr<rt::MovieClip> createCustomerFigure(int index) = 0;

  // --- the order station
  // One of its line holders ("orderline_holder", "leaveline_holder",
  // "waitline_holder"); null while there is no order station.
  virtual std::shared_ptr<rt::Container> lineHolder(const std::string& name) = 0;
  // The right screen edge in the station's coordinates.
  virtual double offScreenX() const = 0;
  virtual void showTakeOrderBubble(bool closer) = 0;
  // A spawn restarts the count of order-button presses for a forced spawn.
  virtual void resetClicksToStation() = 0;
  // The lineup's last customer came in: the open sign turns.
  virtual void turnOpenSign() = 0;
  // The lobby's placed furniture and posters, in layout order (the idle
  // poses); empty while there is no order station.
  virtual std::vector<std::shared_ptr<FurnitureItem>> lobbyFurniture() = 0;

  // --- the counter stations' customer holders (null when there is none)
  virtual std::shared_ptr<rt::Container> takeOrderHolder() = 0;
  virtual std::shared_ptr<rt::Container> handOverHolder() = 0;

  // --- the HUD
  virtual void showCustomerAlert() = 0;
};

}  // namespace slush

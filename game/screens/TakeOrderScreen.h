// The take-order station: the counter where the customer at the head of the
// order line speaks the order item by item in a speech bubble while the
// order is written, row by row, onto a new numbered ticket on the hanger.
// The player watches (the station buttons are hidden here); when the order
// has been spoken the station asks for the fade back to the order station,
// and at its full cover the ticket is finished and the customer walks off
// to wait.
//
// The first item is spoken 15 frames after the station opens, each further
// one after the spacing of the customer's award level (30, 22, 15 or 10
// frames), the customer stops talking one spacing after the last and the
// fade back is asked for 15 frames later: 30 + n x spacing frames for n
// items. The speech advances with the main loop, so it stands still while
// the game is paused.
//
// One per shift: the day's set-up makes it, the day's removal destroys it.
// It follows the station protocol (activateScreen, deactivateScreen,
// updateScreen every frame shown or not, initStationUpgrades, destroy).
#pragma once

#include <memory>
#include <vector>

#include "data/CustomerOrder.h"
#include "rt/display.h"
#include "screens/CounterDecor.h"

namespace slush {

class CounterCustomer;
class GameModule;
class TakeOrderHost;
class Ticket;
class Worker;

class TakeOrderScreen {
  // The game module's side of the station, when made with the game module.
  std::unique_ptr<TakeOrderHost> ownedHost_;

 public:
  // One spoken item: a one-item row (slot -1), or one filled slot of a row
  // of placeable pieces.
  struct Step {
    int row = 0;
    int slot = -1;
    bool operator==(const Step&) const = default;
  };

  static constexpr const char* SYMBOL = "takeOrderMC";

  // The game module's take-order station.
  explicit TakeOrderScreen(GameModule* gameObj);
  // A take-order station over any game (tests).
  explicit TakeOrderScreen(TakeOrderHost& host);
  ~TakeOrderScreen();
  TakeOrderScreen(const TakeOrderScreen&) = delete;
  TakeOrderScreen& operator=(const TakeOrderScreen&) = delete;

  // The steps of an order in speaking order.
  static std::vector<Step> buildSteps(const OrderArray& order);
  // The item spacing for an award level 0 to 3.
  int spacingForAward(int awardLevel) const;

  // --- the station protocol
  void activateScreen();
  void deactivateScreen();
  void updateScreen();
  void initStationUpgrades();
  // Safe to call twice.
  void destroy();

  // Starts the speech of the current customer's order.
  void initializeOrder();
  // The order has been spoken: the HUD fades back to the order station.
  void finishPlacingOrder();

  TakeOrderHost& host;
  std::shared_ptr<rt::MovieClip> clip;
  bool isActive = false;
  // Where the customer stands at the counter (the customer reads them).
  double customerScale = 1.14, customerX = 280, customerY = 95;

  int whichStep = -1;
  int stepTimer = 0;
  int shorterTimingSpacing = 15;
  int timingSpacing = 30;
  int useTimingSpacing = 15;
  int seal0Spacing = 30, seal1Spacing = 22, seal2Spacing = 15, seal3Spacing = 10;
  bool isPlacingOrder = false;

  std::shared_ptr<Ticket> currentTicket;
  std::shared_ptr<CounterCustomer> currentCustomer;
  std::unique_ptr<Worker> worker;
  std::vector<Step> stepArray;
  // The lobby behind the counter and the countertop.
  CounterDecor decor;

 private:
  void setupScreen();
  void speakStep(const Step& step);
  // Writes every step not yet spoken onto the ticket.
  void writeRemainingSteps();
  bool destroyed_ = false;
};

}  // namespace slush

// One customer of the day, from the frame it comes in until it has been
// served: its figure, its order, the stamps the grading reads, and its road
// across the floor. It walks into the order line of the lobby and waits at
// the head of the line for the take-order bubble, stands at the take-order
// station while it gives its order, walks out along the leave path and back
// in along the wait path into the wait line, passes the time there, and is
// fetched to the hand-over station when its order arrives.
//
// Walking runs on the figure's own per-frame event, beside the main loop
// (customers walk on while another station is shown), and stands still
// while the game is paused. The lines themselves belong to the manager.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/CustomerOrder.h"
#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class CustomerHost;
class CustomerManager;

class Customer : public std::enable_shared_from_this<Customer> {
 public:
  // The spots of the lines on the order station, in its coordinates (its
  // origin is the left edge of the visible area).
  static constexpr double ORDER_LINE_X = 105;
  static constexpr double ORDER_LINE_Y = 198;
  static constexpr double LEAVE_LINE_X = 152;
  static constexpr double LEAVE_LINE_Y = 186;
  static constexpr double WAIT_LINE_X = 141;
  static constexpr double WAIT_LINE_Y = 131;
  static constexpr double LINE_SCALE = 0.6;
  static constexpr double CUSTOMER_SPACING = 85;
  // How far beyond the right edge a customer starts walking into the order
  // line, and where the day's first customer starts instead.
  static constexpr double ENTER_OFFSET = 50;
  static constexpr double FIRST_CUSTOMER_START_X = 600;
  // The counter stations' spots.
  static constexpr double TAKE_ORDER_X = 280;
  static constexpr double TAKE_ORDER_Y = 95;
  static constexpr double TAKE_ORDER_SCALE = 1.14;
  static constexpr double HAND_OVER_X = 245;
  static constexpr double HAND_OVER_Y = 109;
  static constexpr double HAND_OVER_SCALE = 1;

  // A new customer of that roster index: builds its figure and walks into
  // the order line at once.
  static std::shared_ptr<Customer> create(CustomerHost& host, CustomerManager& manager, int index);
  // Takes the roster's name and order and builds the figure; create() then
  // starts it walking.
  Customer(CustomerHost& host, CustomerManager& manager, int index);
  ~Customer();
  Customer(const Customer&) = delete;
  Customer& operator=(const Customer&) = delete;

  void defineVars();
  void setupCustomer();
  void startCustomerEntering();
  // One frame of walking (the figure's per-frame handler).
  void walkCustomer();
  // At the take-order station while the order is given.
  void moveToTakeOrder();
  // Out of the order line onto the leave path, walking out mirrored.
  void moveToLeaveLine();
  // Into the wait line, walking in from the right edge.
  void moveToWaitLine();
  // At the hand-over station.
  void moveToReceiveOrder();
  void shiftInOrderLine(double x);
  void shiftInWaitLine(double x);
  // Back into its line holder at its spot, when an idle pose took it away.
  void resetContainer();
  // Plays a label of the figure (goes to it and plays); a label the figure
  // lacks plays `fallback` instead (logged once per label). Answers the
  // label played, "" when neither exists.
  std::string playLabel(const std::string& label, const std::string& fallback = "stand");
  // Stops the figure and takes it apart; safe to call twice.
  void destroy();

  std::shared_ptr<rt::MovieClip> clip;
  int customerType = 1;
  std::string customerName = "Some Guy";
  bool isCloser = false;
  bool isHuge = false;
  std::int64_t timeEntered = 0;
  std::int64_t timeOrderTaken = 0;
  int customersAlreadyWaiting = 0;
  std::string currentLine;
  bool isWalking = false;
  double walkSpeed = 4;
  double walkDir = -1;
  double targetX = 0;
  OrderArray order;
  // Seasonal hand items, switched off with the months.
  bool wearingFoamFinger = false;
  bool wearingGlove = false;
  bool hasHandExtra = false;
  bool extraIsBasket = false;

 private:
  // Puts the figure at the bottom of a holder's drawing order.
  void putInto(const std::shared_ptr<rt::Container>& holder, bool front = false);
  void listenForWalking();
  void stopListeningForWalking();
  void showLogoFrame(int frame);

  CustomerHost& host_;
  CustomerManager& manager_;
  rt::ListenerHandle walkListener_;
};

}  // namespace slush

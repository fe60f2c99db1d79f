/*
 * Builds a customer's figure and moves that one clip between the holders of the lobby lines and
 * the counter stations. The walking moves set targetX, walkDir and currentLine, and walkCustomer
 * then steps the clip once a frame until it arrives. Arriving at the end of the leave path starts
 * the way back into the wait line, without a call from outside. The manager's line vectors are
 * edited here, and a place in a line is its index times CUSTOMER_SPACING. A null clip marks a
 * customer taken down, and the moveTo methods return early on it.
 */
#include "models/Customer.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>

#include "api/utils/Tracer.h"
#include "managers/CustomerHost.h"
#include "managers/CustomerManager.h"
#include "rt/movieclip.h"

namespace slush {

namespace {

// The figure's part holders, in the order they are emptied.
constexpr const char* PART_HOLDERS[] = {"body",          "head",          "eyes",        "mouth",    "neck",
                                        "front_shoe",    "back_shoe",     "fronthand",   "backhand", "front_upperarm",
                                        "back_upperarm", "front_forearm", "back_forearm"};
// A figure may lack these holders without an error, whereas destroy() logs one when a holder from
// PART_HOLDERS is missing.
constexpr const char* OPTIONAL_HOLDERS[] = {"handextra", "hair", "back_hair"};

}  // namespace

// Entering the line is kept out of the constructor because it calls shared_from_this(), which
// throws until a shared_ptr owns the customer.
std::shared_ptr<Customer> Customer::create(CustomerHost& host, CustomerManager& manager, int index) {
  auto customer = std::make_shared<Customer>(host, manager, index);
  customer->startCustomerEntering();
  return customer;
}

Customer::Customer(CustomerHost& host, CustomerManager& manager, int index)
    : customerType(index), host_(host), manager_(manager) {
  isCloser = host_.isCloser(index);
  isHuge = host_.isHuge(index);
  defineVars();
  setupCustomer();
}

Customer::~Customer() {
  destroy();
}

void Customer::defineVars() {
  customerName = host_.customerName(customerType);
  order = host_.customerOrder(customerType);
}

void Customer::setupCustomer() {
  timeEntered = host_.gameplayTimer();
  // The figure comes with the customer's everyday look in its holders; the
  // front hand holds the customer's own hand and the hand-extra holder
  // stays empty (no seasonal hand items).
  clip = host_.createCustomerFigure(customerType);
  // Customers take no presses: furniture behind them stays touchable.
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
}

// ---------------------------------------------------------------- placing

void Customer::putInto(const std::shared_ptr<rt::Container>& holder, bool front) {
  if (!clip) return;
  if (!holder) {
    Tracer::error("No holder for " + customerName + "; the figure stays where it is.");
    return;
  }
  // Index 0 draws the figure behind those already in the holder, so later arrivals in a line stand
  // behind earlier ones.
  if (front)
    holder->addChild(clip);
  else
    holder->addChildAt(clip, 0);
}

void Customer::listenForWalking() {
  // The active() check keeps a single handler when moveToWaitLine is called from inside
  // walkCustomer, where the listener is still on.
  if (!clip || walkListener_.active()) return;
  walkListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { walkCustomer(); });
}

void Customer::stopListeningForWalking() {
  walkListener_.remove();
}

std::string Customer::playLabel(const std::string& label, const std::string& fallback) {
  if (!clip) return "";
  if (clip->hasLabel(label)) {
    clip->gotoAndPlay(label);
    return label;
  }
  static std::set<std::string> reported;
  // The set is shared by all customers, so a missing label is logged once per run, not once per
  // figure.
  if (reported.insert(label).second)
    Tracer::warn("The customer figure has no label \"" + label + "\"; it plays \"" + fallback + "\".");
  if (!clip->hasLabel(fallback)) return "";
  clip->gotoAndPlay(fallback);
  return fallback;
}

void Customer::showLogoFrame(int frame) {
  if (!clip) return;
  if (auto logo = clip->findChildAs<rt::MovieClip>("body.clip.logo")) logo->gotoAndStop(frame);
}

// ---------------------------------------------------------------- the road

void Customer::startCustomerEntering() {
  // Read before the push_back below, so the size is this customer's own index. With two already in
  // line, targetX is 105 + 85 * 2 = 275.
  const size_t i = manager_.orderline.size();
  putInto(host_.lineHolder("orderline_holder"));
  if (clip) {
    clip->setScale(LINE_SCALE);
    clip->setY(ORDER_LINE_Y);
    const bool firstOfTheDay = !manager_.customerLineup.empty() && manager_.customerLineup.front() == customerType;
    clip->setX(firstOfTheDay ? FIRST_CUSTOMER_START_X : host_.offScreenX() + ENTER_OFFSET);
  }
  targetX = ORDER_LINE_X + CUSTOMER_SPACING * static_cast<double>(i);
  walkDir = -1;
  isWalking = true;
  playLabel("walk");
  currentLine = CustomerManager::ORDER_LINE;
  manager_.orderline.push_back(shared_from_this());
  listenForWalking();
  host_.addToCustomersToday(customerType);
}

void Customer::walkCustomer() {
  if (!clip || host_.isGamePaused()) return;
  const double x = clip->x();
  // The test looks one step ahead and then snaps, so the figure never overshoots: at x 108 with
  // speed 4 and target 105, 104 <= 105 puts it on 105.
  if (walkDir < 0 && x - walkSpeed <= targetX) {
    clip->setX(targetX);
    playLabel("stand");
    isWalking = false;
    // Only the head of the line asks for the bubble on arrival; a customer who becomes the head
    // while standing gets it from shiftInOrderLine.
    if (currentLine == CustomerManager::ORDER_LINE && !manager_.orderline.empty() &&
        manager_.orderline.front().get() == this)
      host_.showTakeOrderBubble(isCloser);
    stopListeningForWalking();
  } else if (walkDir > 0 && x + walkSpeed >= targetX) {
    clip->setX(targetX);
    playLabel("stand");
    if (currentLine == CustomerManager::LEAVE_LINE) {
      // The listener and isWalking stay on here, because the same per-frame handler carries the
      // customer back in with walkDir turned to -1.
      moveToWaitLine();
    } else {
      isWalking = false;
      stopListeningForWalking();
    }
  } else {
    isWalking = true;
    clip->setX(x + walkSpeed * walkDir);
  }
}

void Customer::moveToTakeOrder() {
  if (!clip) return;  // a customer taken down already stays where it was
  timeOrderTaken = host_.gameplayTimer();
  // Customers on the leave path count too, as they are on their way to the wait line. This one is
  // still in the order line, so it does not count itself.
  customersAlreadyWaiting = static_cast<int>(manager_.waitline.size() + manager_.leaveline.size());
  stopListeningForWalking();
  putInto(host_.takeOrderHolder(), true);
  if (clip) {
    clip->setPosition(TAKE_ORDER_X, TAKE_ORDER_Y);
    clip->setScale(TAKE_ORDER_SCALE);
  }
  targetX = TAKE_ORDER_X;
  isWalking = false;
  playLabel("stand");
}

void Customer::moveToLeaveLine() {
  if (!clip) return;  // a customer taken down already stays where it was
  putInto(host_.lineHolder("leaveline_holder"));
  double w = 0;
  if (clip) {
    clip->setScaleX(-LINE_SCALE);
    clip->setScaleY(LINE_SCALE);
    // Measured after scaling, so w is the width as shown. Start and target both move right by w to
    // make up for the mirroring: a width of 60 starts the walk at 152 + 60 = 212.
    w = clip->width();
    clip->setPosition(LEAVE_LINE_X + w, LEAVE_LINE_Y);
  }
  targetX = host_.offScreenX() + w;
  walkDir = 1;
  isWalking = true;
  playLabel("walk");
  showLogoFrame(2);
  currentLine = CustomerManager::LEAVE_LINE;
  auto& orderline = manager_.orderline;
  // Holding a shared pointer keeps the customer alive while its entry is erased from one line and
  // before it is added to the next.
  auto self = shared_from_this();
  auto at = std::find(orderline.begin(), orderline.end(), self);
  if (at != orderline.end()) orderline.erase(at);
  manager_.leaveline.push_back(self);
  // Must follow the erase, so that the manager closes up a line that no longer holds this
  // customer.
  manager_.shiftCustomersInOrderLine();
  listenForWalking();
}

void Customer::moveToWaitLine() {
  if (!clip) return;  // a customer taken down already stays where it was
  const size_t i = manager_.waitline.size();
  putInto(host_.lineHolder("waitline_holder"));
  if (clip) {
    clip->setScale(LINE_SCALE);
    clip->setPosition(host_.offScreenX(), WAIT_LINE_Y);
  }
  targetX = WAIT_LINE_X + CUSTOMER_SPACING * static_cast<double>(i);
  walkDir = -1;
  isWalking = true;
  playLabel("walk");
  showLogoFrame(1);
  currentLine = CustomerManager::WAIT_LINE;
  auto self = shared_from_this();
  auto& leaveline = manager_.leaveline;
  auto at = std::find(leaveline.begin(), leaveline.end(), self);
  if (at != leaveline.end()) leaveline.erase(at);
  manager_.waitline.push_back(self);
  listenForWalking();
}

void Customer::moveToReceiveOrder() {
  if (!clip) return;  // a customer taken down already stays where it was
  // A listener left on would find the figure at its target in the next frame and play "stand" over
  // "look".
  stopListeningForWalking();
  putInto(host_.handOverHolder(), true);
  if (clip) {
    clip->setPosition(HAND_OVER_X, HAND_OVER_Y);
    clip->setScale(HAND_OVER_SCALE);
  }
  targetX = HAND_OVER_X;
  isWalking = false;
  playLabel("look");
}

void Customer::shiftInOrderLine(double x) {
  targetX = x;
  // A walking customer needs only the new target, since walkCustomer reads it every frame; a
  // standing one has no listener and is moved at once.
  if (isWalking || !clip) return;
  clip->setX(x);
  if (!manager_.orderline.empty() && manager_.orderline.front().get() == this) host_.showTakeOrderBubble(isCloser);
}

void Customer::shiftInWaitLine(double x) {
  targetX = x;
  if (!isWalking && clip) clip->setX(x);
}

void Customer::resetContainer() {
  if (!clip) return;
  const bool waiting = currentLine == CustomerManager::WAIT_LINE;
  if (!waiting && currentLine != CustomerManager::ORDER_LINE) return;
  auto holder = host_.lineHolder(waiting ? "waitline_holder" : "orderline_holder");
  if (!holder || clip->parent() == holder.get()) return;
  const int p = manager_.positionInLine(*this, waiting ? manager_.waitline : manager_.orderline);
  putInto(holder);
  const double spot = waiting ? WAIT_LINE_X : ORDER_LINE_X;
  // A negative position is treated as the head of the line. Third in the wait line gives 141 + 85
  // * 2 = 311.
  clip->setPosition(spot + CUSTOMER_SPACING * std::max(0, p), waiting ? WAIT_LINE_Y : ORDER_LINE_Y);
}

// ---------------------------------------------------------------- teardown

void Customer::destroy() {
  if (!clip) return;
  // Each stage catches its own errors, so a failure in one still lets the later ones run and the
  // clip be released.
  try {
    stopListeningForWalking();
    clip->stop();
  } catch (const std::exception&) {
    Tracer::error("Error stopping walking on customer.");
  }
  try {
    for (const char* holder : PART_HOLDERS) {
      auto h = clip->findChildAs<rt::Container>(holder);
      // Jumps to the catch below, which leaves the holders after the missing one unemptied.
      if (!h) throw std::runtime_error(std::string("no ") + holder);
      if (h->numChildren() > 0) h->removeChildAt(0);
    }
  } catch (const std::exception&) {
    Tracer::error("Error removing parts of customer");
  }
  for (const char* holder : OPTIONAL_HOLDERS) {
    auto h = clip->findChildAs<rt::Container>(holder);
    if (h && h->numChildren() > 0) h->removeChildAt(0);
  }
  try {
    if (auto* parent = clip->parent()) parent->removeChild(*clip);
  } catch (const std::exception&) {
    Tracer::error("Error removing clip from parent");
  }
  clip.reset();
}

}  // namespace slush

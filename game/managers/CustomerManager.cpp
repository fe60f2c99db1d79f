#include "managers/CustomerManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

#include "api/utils/Tracer.h"
#include "core/GameCustomerHost.h"
#include "managers/CustomerHost.h"
#include "models/Customer.h"

namespace slush {

namespace {

std::string listText(const std::vector<int>& list) {
  std::ostringstream out;
  out << '[';
  for (size_t i = 0; i < list.size(); ++i) out << (i ? ", " : "") << list[i];
  out << ']';
  return out.str();
}

// A uniform position in a list of `size` entries from a draw in [0, 1).
size_t pick(double draw, size_t size) {
  const double at = std::floor(std::clamp(draw, 0.0, 1.0) * static_cast<double>(size));
  return std::min(size - 1, static_cast<size_t>(std::max(0.0, at)));
}

void removeFrom(std::vector<int>& list, int value) {
  auto at = std::find(list.begin(), list.end(), value);
  if (at != list.end()) list.erase(at);
}

}  // namespace

CustomerHost::~CustomerHost() = default;

CustomerManager::CustomerManager(GameModule* gameObj) : CustomerManager(std::make_unique<GameCustomerHost>(*gameObj)) {}

CustomerManager::CustomerManager(std::unique_ptr<CustomerHost> host) : ownedHost_(std::move(host)), host_(*ownedHost_) {
  setupManager();
}

CustomerManager::CustomerManager(CustomerHost& host) : host_(host) {
  setupManager();
}

CustomerManager::~CustomerManager() {
  destroy();
}

// ---------------------------------------------------------------- the lineup

void CustomerManager::setupManager() {
  totalCustomers = 0;
  orderline.clear();
  leaveline.clear();
  waitline.clear();
  customerLineup.clear();
  if (host_.currentDay() == 1)
    trainingLineup();
  else
    decideLineup();
}

void CustomerManager::trainingLineup() {
  customerLineup = {8, 9};
}

void CustomerManager::decideLineup() {
  const double rank = host_.rank();
  const int n = numberOfCustomers[static_cast<size_t>(std::clamp(rank, 0.0, 10.0))];
  int places = n - 1;
  std::vector<int> pool = host_.customerPool(places);
  const int newest = rank >= NO_NEWEST_FROM_RANK ? 0 : host_.newestCustomer();
  const int closer = host_.closerOfTheDay();
  Tracer::debug("Customer pool for ", places, " places: ", listText(pool));

  customerLineup.clear();
  if (newest > 0) {
    customerLineup.push_back(newest);
    removeFrom(pool, newest);
    --places;
    if (host_.alreadyEarnedCustomer(newest)) {
      showNewCustomer = false;
    } else {
      showNewCustomer = true;
      showNewCustomerNum = newest;
    }
    Tracer::debug("Newest customer: ", newest, showNewCustomer ? " (announced)" : "");
  }

  const std::string reveal = host_.toppingToReveal();
  if (reveal != "none") {
    if (newest > 0 && host_.customerHasTopping(newest, reveal)) {
      Tracer::debug("The newest customer orders ", reveal, " already.");
    } else {
      const int featured = host_.customerWithTopping(reveal, pool);
      if (featured > 0) {
        customerLineup.push_back(featured);
        removeFrom(pool, featured);
        --places;
        Tracer::debug("Featured customer for ", reveal, ": ", featured);
      }
    }
  }

  for (int i = 0; i < places && !pool.empty(); ++i) {
    const size_t at = pick(host_.random(), pool.size());
    customerLineup.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  customerLineup.push_back(closer);
  Tracer::debug("Lineup of the day: ", listText(customerLineup));
}

// ---------------------------------------------------------------- spawning

void CustomerManager::startSpawningCustomers() {
  totalTime = host_.timePerDay();
  const size_t length = customerLineup.size();
  spawnTiming = length > 1 ? std::min(MAX_SPAWN_TIMING, std::floor(totalTime / static_cast<double>(length - 1)))
                           : MAX_SPAWN_TIMING;
  minSpawnTiming = std::min(MAX_MIN_SPAWN_TIMING, spawnTiming);
  if (!host_.training()) spawnCustomer();
}

void CustomerManager::spawnCustomer() {
  const size_t length = customerLineup.size();
  if (totalCustomers < 0 || static_cast<size_t>(totalCustomers) >= length) return;
  const int index = customerLineup[static_cast<size_t>(totalCustomers)];
  host_.resetClicksToStation();
  if (static_cast<size_t>(totalCustomers) == length - 1) host_.turnOpenSign();
  addCustomer(index);
  lastSpawnTime = host_.gameplayTimer();
}

void CustomerManager::addCustomer(int index) {
  ++totalCustomers;
  Customer::create(host_, *this, index);
  host_.showCustomerAlert();
}

void CustomerManager::updateManager() {
  if (host_.currentDay() == 1) {
    // Day one brings its two customers at the training's first and last steps.
    if (host_.isTraining(1) && orderline.empty())
      spawnCustomer();
    else if (host_.isTraining(26))
      spawnCustomer();
    return;
  }
  if (static_cast<size_t>(totalCustomers) >= customerLineup.size()) return;
  const double elapsed = static_cast<double>(host_.gameplayTimer() - lastSpawnTime);
  if (orderline.empty() && leaveline.empty() && waitline.empty())
    spawnCustomer();
  else if (elapsed >= minSpawnTiming && orderline.empty())
    spawnCustomer();
  else if (elapsed >= spawnTiming)
    spawnCustomer();
}

bool CustomerManager::outOfCustomers(bool allGone) const {
  if (static_cast<size_t>(totalCustomers) != customerLineup.size()) return false;
  if (allGone) return orderline.empty() && leaveline.empty() && waitline.empty();
  return orderline.empty() && leaveline.empty() && waitline.size() <= 1;
}

// ---------------------------------------------------------------- the lines

void CustomerManager::shiftCustomersInOrderLine() {
  // A copy: a customer told to move up may show the bubble, never change the line.
  const Line line = orderline;
  for (size_t i = 0; i < line.size(); ++i)
    line[i]->shiftInOrderLine(Customer::ORDER_LINE_X + Customer::CUSTOMER_SPACING * static_cast<double>(i));
}

void CustomerManager::shiftCustomersInWaitLine(size_t from) {
  const Line line = waitline;
  for (size_t i = from; i < line.size(); ++i)
    line[i]->shiftInWaitLine(Customer::WAIT_LINE_X + Customer::CUSTOMER_SPACING * static_cast<double>(i));
}

std::shared_ptr<Customer> CustomerManager::getWaitingCustomer(int index) {
  for (const auto& customer : waitline)
    if (customer->customerType == index) return customer;
  for (const auto& customer : leaveline) {
    if (customer->customerType != index) continue;
    auto found = customer;
    found->moveToWaitLine();
    return found;
  }
  Tracer::error("No customer ", index, " waits for an order.");
  return nullptr;
}

void CustomerManager::deleteCustomer(const std::shared_ptr<Customer>& customer) {
  if (!customer) return;
  auto keep = customer;
  auto at = std::find(waitline.begin(), waitline.end(), keep);
  if (at != waitline.end()) {
    const size_t from = static_cast<size_t>(at - waitline.begin());
    waitline.erase(at);
    shiftCustomersInWaitLine(from);
  }
  keep->destroy();
}

int CustomerManager::positionInLine(const Customer& customer, const Line& line) const {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i].get() == &customer) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------- teardown

void CustomerManager::destroy() {
  for (Line* line : {&waitline, &leaveline, &orderline}) {
    const Line customers = std::move(*line);
    line->clear();
    for (const auto& customer : customers) customer->destroy();
  }
}

}  // namespace slush

/*
 * Draws up the day's lineup as a list of customer indexes, then uses totalCustomers as the cursor
 * into it: the entry at the cursor comes in next, and a cursor at the end means nobody is left to
 * come. The constructors run the lineup step; startSpawningCustomers must follow before
 * updateManager, because it derives the intervals that the per-frame rule compares with. The three
 * line vectors are the shared state: their emptiness drives spawning, an entry's place gives its
 * floor position, and the posing code matches that place with nearby furniture. Chance comes from
 * the host's random draw, so a host with fixed draws gives repeatable results.
 */
#include "managers/CustomerManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

#include "api/utils/Tracer.h"
#include "core/GameCustomerHost.h"
#include "data/FurniData.h"
#include "managers/CustomerHost.h"
#include "models/Customer.h"
#include "models/FurnitureItem.h"
#include "rt/movieclip.h"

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
  // The clamp and the final min keep a draw of exactly 1 inside the list. For 9 entries, a draw of
  // 0.5 gives floor(4.5) = 4 and a draw of 1 gives 9, cut to 8. The list must not be empty, since
  // the 0 returned then would index nothing.
  const double at = std::floor(std::clamp(draw, 0.0, 1.0) * static_cast<double>(size));
  return std::min(size - 1, static_cast<size_t>(std::max(0.0, at)));
}

// Removes the first match only, and leaves the list alone when the value is not in it, so callers
// need not check first.
void removeFrom(std::vector<int>& list, int value) {
  auto at = std::find(list.begin(), list.end(), value);
  if (at != list.end()) list.erase(at);
}

}  // namespace

CustomerHost::~CustomerHost() = default;

CustomerManager::CustomerManager(GameModule* gameObj) : CustomerManager(std::make_unique<GameCustomerHost>(*gameObj)) {}

// The order of the members matters here: ownedHost_ is declared before host_, so the pointer is in
// place when the reference is bound to its target. The host must not be null.
CustomerManager::CustomerManager(std::unique_ptr<CustomerHost> host) : ownedHost_(std::move(host)), host_(*ownedHost_) {
  setupManager();
}

// The caller keeps ownership, so this host has to outlive the manager.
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
  // The rank is clamped and then truncated to an index, so 7.9 reads entry 7 and ranks above 10
  // read the last one. The number includes the closer, which is why one place fewer is left to
  // fill.
  const int n = numberOfCustomers[static_cast<size_t>(std::clamp(rank, 0.0, 10.0))];
  int places = n - 1;
  std::vector<int> pool = host_.customerPool(places);
  const int newest = rank >= NO_NEWEST_FROM_RANK ? 0 : host_.newestCustomer();
  const int closer = host_.closerOfTheDay();
  Tracer::debug("Customer pool for " + std::to_string(places) + " places: " + listText(pool));

  customerLineup.clear();
  if (newest > 0) {
    customerLineup.push_back(newest);
    // Taken out of the pool so that the random picks below cannot bring the same customer twice in
    // a day.
    removeFrom(pool, newest);
    --places;
    if (host_.alreadyEarnedCustomer(newest)) {
      showNewCustomer = false;
    } else {
      showNewCustomer = true;
      showNewCustomerNum = newest;
    }
    Tracer::debug("Newest customer: " + std::to_string(newest) + (showNewCustomer ? " (announced)" : ""));
  }

  const std::string reveal = host_.toppingToReveal();
  if (reveal != "none") {
    if (newest > 0 && host_.customerHasTopping(newest, reveal)) {
      Tracer::debug("The newest customer orders " + reveal + " already.");
    } else {
      // Searched after the newest customer has left the pool. The test for above 0 turns away the
      // -1 that stands for nobody, and the day then simply has one more random pick.
      const int featured = host_.customerWithTopping(reveal, pool);
      if (featured > 0) {
        customerLineup.push_back(featured);
        removeFrom(pool, featured);
        --places;
        Tracer::debug("Featured customer for " + reveal + ": " + std::to_string(featured));
      }
    }
  }

  // Draws without putting back. At rank 3 there are 5 customers and so 4 places; a newest and a
  // featured customer leave 2 for this loop, and the closer makes 5 again. A pool that runs dry
  // early gives a shorter lineup, not an error.
  for (int i = 0; i < places && !pool.empty(); ++i) {
    const size_t at = pick(host_.random(), pool.size());
    customerLineup.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // The closer has to be the last entry, because spawnCustomer turns the open sign on reaching the
  // end of the list.
  customerLineup.push_back(closer);
  Tracer::debug("Lineup of the day: " + listText(customerLineup));
}

// ---------------------------------------------------------------- spawning

void CustomerManager::startSpawningCustomers() {
  totalTime = host_.timePerDay();
  const size_t length = customerLineup.size();
  // A lineup of n has n - 1 gaps between arrivals. With 9000 frames, 8 customers give floor(9000 /
  // 7) = 1285, while 4 would give 3000 and are held to 1500. The length test also avoids dividing
  // by zero for a single customer.
  spawnTiming = length > 1 ? std::min(MAX_SPAWN_TIMING, std::floor(totalTime / static_cast<double>(length - 1)))
                           : MAX_SPAWN_TIMING;
  // Never longer than spawnTiming, so an empty order line can only bring the next customer sooner.
  minSpawnTiming = std::min(MAX_MIN_SPAWN_TIMING, spawnTiming);
  if (!host_.training()) spawnCustomer();
}

void CustomerManager::spawnCustomer() {
  const size_t length = customerLineup.size();
  // Makes a call past the end of the lineup harmless, which the day-one rule in updateManager
  // relies on when it calls on successive frames of one step.
  if (totalCustomers < 0 || static_cast<size_t>(totalCustomers) >= length) return;
  const int index = customerLineup[static_cast<size_t>(totalCustomers)];
  host_.resetClicksToStation();
  // Compared before addCustomer raises the count; afterwards the same test would turn the sign one
  // customer early.
  if (static_cast<size_t>(totalCustomers) == length - 1) host_.turnOpenSign();
  addCustomer(index);
  lastSpawnTime = host_.gameplayTimer();
}

void CustomerManager::addCustomer(int index) {
  // Counted before the figure is made, so code that asks outOfCustomers during the creation
  // already sees this customer as arrived.
  ++totalCustomers;
  Customer::create(host_, *this, index);
  host_.showCustomerAlert();
}

void CustomerManager::updateManager() {
  // The training steps set the pace on day one, and the return keeps the timed rule below out of
  // it.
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
  // Three cases, from most to least urgent: an empty floor brings someone at once, an empty order
  // line after minSpawnTiming, and a busy one after spawnTiming. With 8 customers and a 9000-frame
  // day these waits are 0, 1200 and 1285 frames.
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
  // The place in the vector alone decides the target, with entry 0 at ORDER_LINE_X and each later
  // one a further CUSTOMER_SPACING along. The line must therefore be updated before this is
  // called.
  for (size_t i = 0; i < line.size(); ++i)
    line[i]->shiftInOrderLine(Customer::ORDER_LINE_X + Customer::CUSTOMER_SPACING * static_cast<double>(i));
}

void CustomerManager::shiftCustomersInWaitLine(size_t from) {
  const Line line = waitline;
  // Customers ahead of `from` keep their places. A `from` equal to the line's size, as after the
  // last one has left, moves nobody.
  for (size_t i = from; i < line.size(); ++i)
    line[i]->shiftInWaitLine(Customer::WAIT_LINE_X + Customer::CUSTOMER_SPACING * static_cast<double>(i));
}

std::shared_ptr<Customer> CustomerManager::getWaitingCustomer(int index) {
  for (const auto& customer : waitline)
    if (customer->customerType == index) return customer;
  for (const auto& customer : leaveline) {
    if (customer->customerType != index) continue;
    // The copy keeps the customer alive and the result valid while moveToWaitLine changes the
    // lines, which may invalidate the loop's reference. Returning straight away avoids stepping
    // through a changed vector.
    auto found = customer;
    found->moveToWaitLine();
    return found;
  }
  Tracer::error("No customer " + std::to_string(index) + " waits for an order.");
  return nullptr;
}

void CustomerManager::deleteCustomer(const std::shared_ptr<Customer>& customer) {
  if (!customer) return;
  // The argument may refer to the very element of waitline that is erased below. Without this copy
  // it would then name the next customer, or nothing, and the wrong one would be destroyed.
  auto keep = customer;
  auto at = std::find(waitline.begin(), waitline.end(), keep);
  if (at != waitline.end()) {
    // After the erase this index belongs to the customer who stood behind. Removing entry 1 of 4
    // shifts the new entries 1 and 2.
    const size_t from = static_cast<size_t>(at - waitline.begin());
    waitline.erase(at);
    shiftCustomersInWaitLine(from);
  }
  keep->destroy();
}

// Compares addresses, not customerType, so it finds this very object.
int CustomerManager::positionInLine(const Customer& customer, const Line& line) const {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i].get() == &customer) return static_cast<int>(i);
  return -1;
}

// ---------------------------------------------------------------- idle poses

int CustomerManager::draw(int n) {
  return static_cast<int>(pick(host_.random(), static_cast<size_t>(n))) + 1;
}

void CustomerManager::resetAllCustomerContainers() {
  for (const Line* line : {&waitline, &orderline}) {
    const Line customers = *line;
    for (const auto& customer : customers) customer->resetContainer();
  }
}

std::vector<int> CustomerManager::columnsInFront(int position) {
  // Neighbouring positions can share a column: 5 serves positions 1 and 2, and 10 serves positions
  // 3 and 4, so one piece may be offered to both.
  switch (position) {
    case 0:
      return {0, 1, 2};
    case 1:
      return {3, 4, 5};
    case 2:
      return {5, 6, 7};
    case 3:
      return {8, 9, 10};
    case 4:
      return {10, 11, 12};
    case 5:
      return {13, 14, 15};
    default:
      return {};
  }
}

std::vector<std::shared_ptr<FurnitureItem>> CustomerManager::getBonusesWithinRange(const std::string& line,
                                                                                   int position) const {
  const std::vector<int> columns = columnsInFront(position);
  const bool waiting = line == WAIT_LINE;
  const bool aboutToOrder = line == ORDER_LINE && position == 0;
  std::vector<std::shared_ptr<FurnitureItem>> found;
  for (const auto& item : host_.lobbyFurniture()) {
    const std::string& special = item->data.special;
    if (special == FurniData::VALUE_NONE || special == FurniData::SPECIAL_SCORE || item->isOccupied) continue;
    // The customer about to order does not settle down to a game or a read.
    if (aboutToOrder && (special == FurniData::SPECIAL_ARCADE || special == FurniData::SPECIAL_BOOK ||
                         special == FurniData::SPECIAL_COMICS || special == FurniData::SPECIAL_NEWSPAPER))
      continue;
    // The wait line reaches rows 0 and 1 and the order line rows 1 and 2, so pieces in row 1 are
    // open to both lines.
    const bool rowInReach = waiting ? item->ytile == 0 || item->ytile == 1 : item->ytile == 1 || item->ytile == 2;
    if (!rowInReach) continue;
    bool columnInReach = false;
    // One covered column in reach is enough. A piece at column 4 with width 2 covers 4 and 5, and
    // so serves positions 1 and 2.
    for (int c = item->xtile; c < item->xtile + item->data.width && !columnInReach; ++c)
      columnInReach = std::find(columns.begin(), columns.end(), c) != columns.end();
    if (columnInReach) found.push_back(item);
  }
  return found;
}

void CustomerManager::updateCustomersForBonuses() {
  // Both resets come before any posing: the flags of the last round would hide the arcades, and
  // figures placed inside a cabinet must return to their line holders. The wait line is posed
  // first and so has first choice.
  for (const auto& item : host_.lobbyFurniture()) item->isOccupied = false;
  resetAllCustomerContainers();
  for (const char* name : {WAIT_LINE, ORDER_LINE}) {
    const Line customers = name == std::string(WAIT_LINE) ? waitline : orderline;
    for (size_t p = 0; p < customers.size(); ++p) {
      Customer& customer = *customers[p];
      if (customer.isWalking || !customer.clip) continue;
      bool posed = false;
      if (p < static_cast<size_t>(POSED_POSITIONS)) {
        const int variation = draw(4);
        // Asked anew for each customer, because an arcade taken a moment ago must drop out of the
        // choice.
        const auto items = getBonusesWithinRange(name, static_cast<int>(p));
        if (!items.empty()) {
          poseWithFurniture(customer, *items[pick(host_.random(), items.size())], variation);
          posed = true;
        }
      }
      if (!posed) plainPose(customer);
    }
  }
}

void CustomerManager::poseWithFurniture(Customer& customer, FurnitureItem& item, int variation) {
  const std::string& special = item.data.special;
  const std::string v = std::to_string(variation);
  if (special == FurniData::SPECIAL_ARCADE) {
    customer.playLabel("playgame" + v);
    if (item.clip) {
      // The figure now hangs in the cabinet's clip and is positioned in its coordinates, until
      // resetAllCustomerContainers takes it back.
      item.clip->addChild(customer.clip);
      customer.clip->setPosition(ARCADE_X, ARCADE_Y);
    }
    // Only an arcade is marked as taken; the other kinds can serve several customers in the same
    // round.
    item.isOccupied = true;
  } else if (special == FurniData::SPECIAL_BUBBLEGUM || special == FurniData::SPECIAL_SCOREBUBBLEGUM) {
    customer.playLabel("chewgum" + v);
  } else if (special == FurniData::SPECIAL_MUSIC) {
    customer.playLabel("dance" + std::to_string(draw(3)) + "_" + v);
  } else {
    // Specials not matched so far and not for reading fall to the drinking pose with a mug.
    const bool reading = special == FurniData::SPECIAL_BOOK || special == FurniData::SPECIAL_NEWSPAPER ||
                         special == FurniData::SPECIAL_COMICS;
    customer.playLabel((reading ? "readpaper" : "drinkcoffee") + v);
    // The prop in hand shows what the piece offers.
    auto prop = customer.clip->findChildAs<rt::MovieClip>(reading ? "book" : "mug");
    if (prop && prop->hasLabel(special))
      prop->gotoAndStop(special);
    else
      Tracer::debug(std::string("No ") + (reading ? "book" : "mug") + " look \"" + special + "\" for " +
                    customer.customerName + ".");
  }
}

void CustomerManager::plainPose(Customer& customer) {
  // The repeats are weights: of 9 entries, 6 are plain stands, 2 are phone poses and 1 is the
  // handheld.
  static const std::vector<std::string> everyone = {"stand1", "stand2",      "stand3",      "stand1",  "stand2",
                                                    "stand3", "standphone1", "standphone2", "standds1"};
  static const std::vector<std::string> huge = {"stand1", "stand2", "stand3"};
  const std::vector<std::string>& options = customer.isHuge ? huge : everyone;
  const std::string option = options[pick(host_.random(), options.size())];
  const std::string played = customer.playLabel(option + "_" + std::to_string(draw(4)));

  const bool phone = option == "standphone1" || option == "standphone2";
  // A figure without the pose shows no device either.
  if ((phone || option == "standds1") && played != "stand") {
    auto device = customer.clip->findChildAs<rt::MovieClip>(phone ? "phone" : "handheld");
    if (device && device->totalFrames() >= 5)
      device->gotoAndStop(customer.customerType % 5 + 1);
    else
      Tracer::error("Error skinning phone/handheld.");
  }

  // Customers in the same pose do not move in step: a few frames on, never
  // past the end of the pose's own section.
  const int ahead = static_cast<int>(pick(host_.random(), 12));
  try {
    rt::MovieClip& figure = *customer.clip;
    if (played.empty()) return;
    // The section ends one frame before the nearest later label, or at the clip's last frame. With
    // labels at 20 and 26, a start at 20 plus 11 frames is cut to 25. Taking the minimum makes the
    // order of the labels irrelevant.
    const int start = figure.labelFrame(played);
    int end = figure.totalFrames();
    for (const auto& [name, frame] : figure.labels())
      if (frame > start) end = std::min(end, frame - 1);
    figure.gotoAndPlay(std::min(figure.currentFrame() + ahead, end));
  } catch (const std::exception&) {
    Tracer::error("Error advancing frames");
  }
}

// ---------------------------------------------------------------- teardown

void CustomerManager::destroy() {
  for (Line* line : {&waitline, &leaveline, &orderline}) {
    // The line is emptied before its customers are destroyed, so a change to it during their
    // teardown cannot disturb this loop, and a second call finds nothing to do.
    const Line customers = std::move(*line);
    line->clear();
    for (const auto& customer : customers) customer->destroy();
  }
}

}  // namespace slush

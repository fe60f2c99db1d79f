/*
 * Holds the customer records, works out what each customer orders, and puts together their figures
 * and portraits. Records are found by position: 0 is an empty placeholder and real customers start
 * at 1. An order starts from the stored record and has locked ingredients replaced or dropped
 * according to the profile; the critic's order is drawn from a seeded random sequence instead.
 * Figures are filled part by part from the library, and the portrait sheet is drawn from such
 * figures before single portraits are cut out of it. With no profile attached, month 1 and day 1
 * are used and ingredients count as locked.
 */
#include "data/CustomerData.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "api/utils/ArrayUtility.h"
#include "api/utils/MathUtility.h"
#include "api/utils/ParkMillerRandom.h"
#include "api/utils/Tracer.h"
#include "data/FoodData.h"
#include "data/RosterProfile.h"
#include "data/customers/CustomerRosterTable.h"
#include "data/customers/RosterCustomer.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/movieclip.h"

namespace slush {

namespace {

// The critic's candidate lists. Their order decides which ingredient a draw
// picks, so it differs on purpose from the vocabulary's order.
const std::vector<std::string>& criticSizes() {
  static const std::vector<std::string> v{"small", "medium", "large"};
  return v;
}
const std::vector<std::string>& criticMixables() {
  static const std::vector<std::string> v{"pbcups",       "marshmallows", "strawberries", "mnms",
                                          "blueberries",  "pineapple",    "oreobits",     "cookiedough",
                                          "birthdaycake", "blackberries", "brownie",      "cherrycordial",
                                          "cinnamonroll", "cottonpuffs",  "kiwi",         "peach"};
  return v;
}
const std::vector<std::string>& criticSyrups() {
  static const std::vector<std::string> v{"chocosyrup",    "berrysyrup",   "mintsyrup",         "bananasyrup",
                                          "vanillasyrup",  "rainbowsyrup", "bluemoonsyrup",     "neapolitansyrup",
                                          "powsiclesyrup", "pumpkinsyrup", "purpleburplesyrup", "redvelvetsyrup"};
  return v;
}
const std::vector<std::string>& criticBlends() {
  static const std::vector<std::string> v{"mediumblend"};
  return v;
}
const std::vector<std::string>& criticCreams() {
  static const std::vector<std::string> v{"whippedcream", "chococream"};
  return v;
}
const std::vector<std::string>& criticToppings() {
  static const std::vector<std::string> v{"chocotop", "buttertop", "blueberrytop", "strawberrytop",
                                          "nuts",     "sprinkles", "mints",        "chips",
                                          "charms",   "coconut",   "derps",        "pomegranate"};
  return v;
}
const std::vector<std::string>& criticPieces() {
  static const std::vector<std::string> v{"cherries", "cookies",    "oreos",   "gummies",
                                          "bananas",  "cloudberry", "swizzle", "waffle"};
  return v;
}

// Accepts one number or an array of numbers; other shapes give an empty list, for which the
// lookups answer false. Whether a customer exists at an index is left to record().
std::vector<int> indexesOf(const rt::Value& customers) {
  std::vector<int> out;
  auto add = [&out](const rt::Value& v) {
    double n = v.numberOr(NAN);
    // Keeps whole numbers only, so 3.5 is dropped rather than cut to 3. The size limit keeps the
    // conversion to int within range.
    if (std::isfinite(n) && std::floor(n) == n && std::fabs(n) < 1e9) out.push_back(static_cast<int>(n));
  };
  if (customers.isNumber())
    add(customers);
  else if (customers.isArray())
    for (const rt::Value& v : customers.getArray())
      if (v.isNumber()) add(v);
  return out;
}

}  // namespace

CustomerData::CustomerData(GameModule* gameObj_) : gameObj(gameObj_) {
  setupCustomerData();
}

// unique_ptr can delete the records only where their type is complete, as it is here.
CustomerData::~CustomerData() = default;

// Builds the list from nothing, so pointers got from record() earlier are no longer valid
// afterwards. The placeholder goes in first and gets no entry in customersIncluded, so entry i
// there names the class of record i + 1.
void CustomerData::setupCustomerData() {
  customerDataFiles.clear();
  customersIncluded.clear();
  customerDataFiles.push_back(std::make_unique<CustomerDataFile>());
  for (const std::string& problem : CustomerRosterTable::problems()) Tracer::error(problem);
  for (const rt::Value& row : CustomerRosterTable::rows()) {
    auto customer = std::make_unique<RosterCustomer>(row);
    // Read before the move below, which leaves customer null.
    customersIncluded.push_back(customer->className);
    customerDataFiles.push_back(std::move(customer));
  }
  // Saves index customers by position: a short table keeps every index
  // with an empty record rather than shifting or losing any.
  while (customerDataFiles.size() < CustomerRosterTable::CUSTOMER_COUNT + 1) {
    customersIncluded.push_back("CustomerDataFile");
    customerDataFiles.push_back(std::make_unique<CustomerDataFile>());
  }
}

// --- identity and traits ---

const CustomerDataFile& CustomerData::placeholder() const {
  return *customerDataFiles.front();
}

// Refuses index 0 as well, since the placeholder is not a customer. The record stays owned by the
// list.
const CustomerDataFile* CustomerData::record(int index) const {
  if (index < 1 || static_cast<size_t>(index) >= customerDataFiles.size()) {
    Tracer::error("CustomerData: no customer at index " + std::to_string(index));
    return nullptr;
  }
  return customerDataFiles[static_cast<size_t>(index)].get();
}

bool CustomerData::isSharedWorkerSlot(const CustomerDataFile& r) const {
  return r.customerName == SHARED_WORKER_KEY;
}

// With no gender source, or a source that has no answer, this is false and the shared slot takes
// its second identity.
bool CustomerData::workerIsMale() const {
  if (!workerGender_) return false;
  std::optional<std::string> gender = workerGender_();
  return gender && *gender == "male";
}

// Matches the stored name or clip name, and the first record that fits wins. The shared worker
// slot is compared by its stored texts, not by the names identity() gives out for it.
int CustomerData::getCustomerIndex(const std::string& name) const {
  for (size_t i = 1; i < customerDataFiles.size(); ++i) {
    const CustomerDataFile& r = *customerDataFiles[i];
    if (r.customerName == name || r.customerClipName == name) return static_cast<int>(i);
  }
  return -1;
}

// Common path of the four text getters: the field says which text to read, and the two literals
// replace it for the shared worker slot. A bad index is logged by record() and answered with the
// placeholder's text.
std::string CustomerData::identity(int index, std::string CustomerDataFile::*field, const char* forMaleWorker,
                                   const char* otherwise) const {
  const CustomerDataFile* r = record(index);
  if (!r) return placeholder().*field;
  if (isSharedWorkerSlot(*r)) return workerIsMale() ? forMaleWorker : otherwise;
  return r->*field;
}

std::string CustomerData::getCustomerName(int index) const {
  return identity(index, &CustomerDataFile::customerName, "Roziz", "Vazuzav");
}

std::string CustomerData::getCustomerClipName(int index) const {
  return identity(index, &CustomerDataFile::customerClipName, "Roziz", "Vazuzav");
}

std::string CustomerData::getCustomerFirstGame(int index) const {
  return identity(index, &CustomerDataFile::customerFirstGame, "Gaffo Brimley", "Gaffo's Pattyvale");
}

std::string CustomerData::getCustomerColor(int index) const {
  return identity(index, &CustomerDataFile::thumbColor, "dustyblue", "lime");
}

// The 0 given for a bad index equals no month, so fillFigure then leaves the parts on frame 1.
int CustomerData::getCustomerHolidayOutfitMonth(int index) const {
  // Asked with the answer of a name lookup, which may be -1: no log here.
  if (index < 1 || static_cast<size_t>(index) >= customerDataFiles.size()) return 0;
  return customerDataFiles[static_cast<size_t>(index)]->holidayOutfit;
}

// Leaves out the placeholder, but counts the empty records added to fill a short table.
int CustomerData::getCustomerTotal() const {
  return static_cast<int>(customerDataFiles.size()) - 1;
}

bool CustomerData::isCloser(int index) const {
  const CustomerDataFile* r = record(index);
  return r ? r->isCloser : false;
}

bool CustomerData::isHuge(int index) const {
  const CustomerDataFile* r = record(index);
  return r ? r->isHuge : false;
}

// Takes the first of the customer's orders that is tied to a month. 13 lies outside the months 1
// to 12 and stands for none; closers get it whatever orders they have.
int CustomerData::getCustomerFavoriteHoliday(int index) const {
  const CustomerDataFile* r = record(index);
  if (!r || r->isCloser) return 13;
  for (const auto& order : r->customerOrders)
    if (order && order->month > 0) return order->month;
  return 13;
}

// --- lineup helpers ---

bool CustomerData::orderArrayHolds(int index, const std::string& id) {
  for (const OrderRowPtr& row : getCustomerOrder(index))
    if (row && std::find(row->begin(), row->end(), id) != row->end()) return true;
  return false;
}

bool CustomerData::customersHaveTopping(int customer, const std::string& id) {
  return orderArrayHolds(customer, id);
}

bool CustomerData::customersHaveTopping(const std::vector<int>& customers, const std::string& id) {
  return std::any_of(customers.begin(), customers.end(), [&](int c) { return orderArrayHolds(c, id); });
}

bool CustomerData::customersHaveTopping(const rt::Value& customers, const std::string& id) {
  return customersHaveTopping(indexesOf(customers), id);
}

// The order of the given list decides who is returned when several customers fit; -1 means nobody
// does.
int CustomerData::getCustomerWithTopping(const std::string& id, const std::vector<int>& customers) {
  for (int c : customers)
    if (orderArrayHolds(c, id)) return c;
  return -1;
}

// Empty when there is no order, and an empty optional equals no month, so the comparisons in the
// holiday lookups need no separate check. The critic's order is made with month 0.
std::optional<int> CustomerData::orderMonth(int index) {
  std::optional<CustomerOrder> order = getCustomerOrderData(index);
  if (!order) return std::nullopt;
  return order->month;
}

bool CustomerData::customersHaveHolidayOrder(int customer, int month) {
  return orderMonth(customer) == month;
}

bool CustomerData::customersHaveHolidayOrder(const std::vector<int>& customers, int month) {
  return std::any_of(customers.begin(), customers.end(), [&](int c) { return orderMonth(c) == month; });
}

bool CustomerData::customersHaveHolidayOrder(const rt::Value& customers, int month) {
  return customersHaveHolidayOrder(indexesOf(customers), month);
}

int CustomerData::getCustomerWithHolidayOrder(int month, const std::vector<int>& customers) {
  for (int c : customers)
    if (orderMonth(c) == month) return c;
  return -1;
}

std::vector<int> CustomerData::getCustomersWithHolidayOrder(int month, const std::vector<int>& customers) {
  std::vector<int> out;
  for (int c : customers)
    if (orderMonth(c) == month) out.push_back(c);
  return out;
}

// --- orders ---

bool CustomerData::available(const std::string& id, bool mustBeRevealed) const {
  if (!profile_) {
    Tracer::error("CustomerData: no profile attached; \"" + id + "\" counts as locked");
    return false;
  }
  return profile_->hasTopping(id, mustBeRevealed);
}

// The record chooses among its own orders by month and by whether it is New Year. The result is
// const and shared, so replacements have to be made on a new order.
std::shared_ptr<const CustomerOrder> CustomerData::storedOrder(const CustomerDataFile& r) const {
  int month = profile_ ? profile_->getMonth() : 1;
  bool newYear = profile_ ? profile_->isNewYear() : false;
  return r.getCustomerOrder(month, newYear);
}

OrderArray CustomerData::getCustomerOrder(int index) {
  std::optional<CustomerOrder> order = getCustomerOrderData(index);
  return order ? order->getOrderAsArray() : OrderArray{};
}

std::optional<CustomerOrder> CustomerData::getCustomerOrderData(int index) {
  // The critic's order is drawn, not read from the record. The size check leaves a list holding
  // nothing but the placeholder to the normal path, which logs the bad index.
  if (index == CRITIC_INDEX && customerDataFiles.size() > 1) return getFoodCriticOrder();
  return getAvailableOrder(index);
}

// Builds a new order from the stored one and leaves that untouched. Size, mixable and syrup are
// always filled, by a replacement if need be, while toppings and pieces may be left out. Month and
// blend are copied without an unlock check.
std::optional<CustomerOrder> CustomerData::getAvailableOrder(int index, bool mustBeRevealed) const {
  const CustomerDataFile* r = record(index);
  if (!r) return std::nullopt;
  std::shared_ptr<const CustomerOrder> stored = storedOrder(*r);
  if (!stored) {
    Tracer::error("CustomerData: customer " + std::to_string(index) + " has no order");
    return std::nullopt;
  }
  auto has = [&](const std::string& id) { return available(id, mustBeRevealed); };

  CustomerOrder order(stored->month);
  order.blend = stored->blend;
  order.size = has(stored->size) ? stored->size : FoodData::SIZE_MEDIUM;

  const std::string& mix = stored->mixable;
  if (has(mix))
    order.mixable = mix;
  else if (mix == FoodData::MIXABLE_COTTONPUFFS)
    order.mixable =
        has(FoodData::MIXABLE_MARSHMALLOWS) ? FoodData::MIXABLE_MARSHMALLOWS : FoodData::MIXABLE_STRAWBERRIES;
  else if (mix == FoodData::MIXABLE_KIWI)
    order.mixable = FoodData::MIXABLE_BLUEBERRIES;
  else if (mix == FoodData::MIXABLE_PEACH)
    order.mixable = has(FoodData::MIXABLE_PINEAPPLE) ? FoodData::MIXABLE_PINEAPPLE : FoodData::MIXABLE_STRAWBERRIES;
  else if (mix == FoodData::MIXABLE_BROWNIE)
    order.mixable = FoodData::MIXABLE_PBCUPS;
  else
    order.mixable = FoodData::MIXABLE_STRAWBERRIES;

  // Works like the mixable, with vanilla as the general last choice. Red velvet and purple burple
  // both fall back to strawberry if it is unlocked, otherwise vanilla.
  const std::string& syrup = stored->syrup;
  const std::string berryOrVanilla =
      has(FoodData::SYRUP_STRAWBERRY) ? FoodData::SYRUP_STRAWBERRY : FoodData::SYRUP_VANILLA;
  if (has(syrup))
    order.syrup = syrup;
  else if (syrup == FoodData::SYRUP_REDVELVET || syrup == FoodData::SYRUP_PURPLEBURPLE)
    order.syrup = berryOrVanilla;
  else if (syrup == FoodData::SYRUP_NEAPOLITAN)
    order.syrup = FoodData::SYRUP_CHOCOLATE;
  else if (syrup == FoodData::SYRUP_RAINBOW)
    order.syrup = has(FoodData::SYRUP_BANANA) ? FoodData::SYRUP_BANANA : FoodData::SYRUP_VANILLA;
  else
    order.syrup = FoodData::SYRUP_VANILLA;  // banana, blue moon and any other

  // Keeps the stored order of the toppings. Locked chocolate cream turns into whipped cream
  // without a further check; other locked toppings are dropped.
  for (const std::string& topping : stored->toppings) {
    if (has(topping))
      order.addTopping(topping);
    else if (topping == FoodData::TOPPING_CHOCOLATECREAM)
      order.addTopping(FoodData::TOPPING_WHIPPEDCREAM);
  }

  for (const OrderRowPtr& row : stored->placeables) {
    if (!row) continue;
    // Pieces keep their places: cherries, locked oreos, cherries becomes cherries, an empty slot,
    // cherries. A row with no piece left is not added at all.
    OrderRow kept{"", "", ""};
    bool anyPiece = false;
    for (size_t slot = 0; slot < 3 && slot < row->size(); ++slot) {
      const std::string& piece = (*row)[slot];
      if (!piece.empty() && has(piece)) {
        kept[slot] = piece;
        anyPiece = true;
      }
    }
    if (anyPiece) order.addPlaceables(kept[0], kept[1], kept[2]);
  }
  return order;
}

// Gives the stored order without replacements, so it may name locked ingredients. Unlike the array
// version below, it has no special case for the critic.
std::shared_ptr<const CustomerOrder> CustomerData::getCustomerCompleteOrderData(int index) const {
  const CustomerDataFile* r = record(index);
  return r ? storedOrder(*r) : nullptr;
}

OrderArray CustomerData::getCustomerCompleteOrder(int index) {
  if (index == CRITIC_INDEX && customerDataFiles.size() > 1) return getFoodCriticOrder().getOrderAsArray();
  std::shared_ptr<const CustomerOrder> stored = getCustomerCompleteOrderData(index);
  return stored ? stored->getOrderAsArray() : OrderArray{};
}

// Keeps the unlocked entries in the order of the master list, because a draw picks by position. If
// none is unlocked the whole list is returned, so criticPick never gets an empty one.
std::vector<std::string> CustomerData::criticCandidates(const std::vector<std::string>& master) {
  std::vector<std::string> list;
  for (const std::string& id : master)
    if (available(id, true)) list.push_back(id);
  if (list.empty()) {
    Tracer::error("CustomerData: the critic has nothing to pick among " + Tracer::textOf(master) +
                  "; picking among all of them");
    return master;
  }
  return list;
}

// The list must not be empty. The result refers into it, so the list has to outlive the reference.
// Each call uses up one draw, even for a list of one.
const std::string& CustomerData::criticPick(const std::vector<std::string>& list) {
  return list[ArrayUtility::pickIndex(list.size(), randomize())];
}

// Draws a whole order in a fixed sequence: size, mixable, syrup, blend, cream, further toppings,
// pieces. Swapping or adding draws changes every later pick for the same seed, and so does
// unlocking an ingredient, since it changes the candidate lists.
CustomerOrder CustomerData::getFoodCriticOrder(std::int64_t seed) {
  int day = profile_ ? profile_->getCurrentDay() : 1;
  // The day's seed is set first, and a seed of 0 or more replaces it.
  setRandomSeed(day);
  if (seed > -1) setRandomSeed(seed);

  const std::vector<std::string> sizes = criticCandidates(criticSizes());
  const std::vector<std::string> mixables = criticCandidates(criticMixables());
  const std::vector<std::string> syrups = criticCandidates(criticSyrups());
  // The blend list is not filtered by what is unlocked.
  const std::vector<std::string>& blends = criticBlends();
  const std::vector<std::string> creams = criticCandidates(criticCreams());
  const std::vector<std::string> toppings = criticCandidates(criticToppings());
  const std::vector<std::string> pieces = criticCandidates(criticPieces());

  CustomerOrder order(0);
  order.size = criticPick(sizes);
  order.mixable = criticPick(mixables);
  order.syrup = criticPick(syrups);
  order.blend = criticPick(blends);
  order.addTopping(criticPick(creams));

  // Rounding up gives one to three further toppings: a draw of 0.2 gives 1, 0.5 gives 2 and 0.9
  // gives 3. Only a draw of exactly 0 would give none.
  int further = static_cast<int>(std::ceil(randomize() * 3));
  std::optional<std::string> previous;
  for (int i = 0; i < further; ++i) {
    std::string pick = criticPick(toppings);
    if (previous && pick == *previous) {
      // Never the same sauce or shaken topping twice in a row: draw again,
      // and after a few tries pick among the others.
      std::vector<std::string> others;
      for (const std::string& t : toppings)
        if (t != *previous) others.push_back(t);
      // With a single candidate no different topping can follow it, so the order ends with the one
      // already added.
      if (others.empty()) break;
      for (int tries = 0; tries < CRITIC_REDRAW_LIMIT && pick == *previous; ++tries) pick = criticPick(toppings);
      // The list of others lacks the previous topping, so this pick must differ. Only neighbours
      // are compared; the same topping may return after another one.
      if (pick == *previous) pick = criticPick(others);
    }
    order.addTopping(pick);
    previous = pick;
  }

  // A draw above 0.5 gives three pieces, which may be alike; otherwise one piece goes in the
  // middle slot. The three named variables keep the draws in left, centre, right order, which call
  // arguments would not guarantee.
  if (randomize() > 0.5) {
    std::string left = criticPick(pieces);
    std::string centre = criticPick(pieces);
    std::string right = criticPick(pieces);
    order.addPlaceables(left, centre, right);
  } else {
    order.addPlaceables("", criticPick(pieces), "");
  }
  Tracer::debug("Got Food Critic Order: " + Tracer::textOf(order.getOrderAsArray()));
  return order;
}

std::string CustomerData::getToppingRealName(const std::string& id) const {
  if (!profile_) return "???";
  const std::vector<std::string>& ids = profile_->getToppingIndexes();
  const std::vector<std::string>& names = profile_->getToppingNames();
  auto at = std::find(ids.begin(), ids.end(), id);
  if (at == ids.end()) return "???";
  size_t i = static_cast<size_t>(at - ids.begin());
  return i < names.size() ? names[i] : "???";
}

std::string CustomerData::getCustomerToppingString(int index) const {
  const CustomerDataFile* r = record(index);
  if (!r) return "";
  if (r->customerName == "Rari") return "Different every time!";
  // Passes false for mustBeRevealed, so the text is built with a different unlock test than the
  // critic's candidates, which pass true.
  std::optional<CustomerOrder> order = getAvailableOrder(index, false);
  if (!order) return "";
  std::string syrup = getToppingRealName(order->syrup);
  std::string syrupPart = syrup.size() > 6 ? syrup.substr(0, syrup.size() - 6) : "";
  std::string mixPart = getToppingRealName(order->mixable);
  std::string sizePart = order->size;
  if (!sizePart.empty()) sizePart[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sizePart[0])));
  return sizePart + " " + syrupPart + " Sundae with " + mixPart;
}

void CustomerData::outputTallies() {
  Tracer::log("---- customer order tallies ----");
  // Starts at 2, so the placeholder and customer 1 are not checked.
  for (size_t i = 2; i < customerDataFiles.size(); ++i) customerDataFiles[i]->verifyOrder();
  Tracer::log("---- end of customer order tallies ----");
}

// --- seeded random ---

void CustomerData::setRandomSeed(std::int64_t seed) {
  randomSeed = seed;
  randomize();
}

// Only the seeded path uses randomSeed; the other takes its number from MathUtility and leaves the
// stored seed alone.
double CustomerData::randomize(bool seeded) {
  if (!seeded) return MathUtility::random();
  return ParkMillerRandom::next(randomSeed);
}

// --- customer figures ---

namespace {

// Design size of one portrait cell, and where the head's left edge lands.
constexpr double kThumbCellWidth = 41;
constexpr double kThumbCellHeight = 55;
constexpr double kThumbFigureScale = 0.3;
constexpr double kThumbHeadLeft = -25;

// Returns null, with a log line, both when the figure has no such child and when the child cannot
// hold parts, so one bad holder does not stop the others from being filled.
std::shared_ptr<rt::Container> holderOf(rt::MovieClip& figure, const char* name) {
  try {
    auto holder = std::dynamic_pointer_cast<rt::Container>(figure.child(name));
    if (!holder) Tracer::error(std::string("CustomerData: figure part holder \"") + name + "\" cannot hold a part");
    return holder;
  } catch (const std::exception& e) {
    Tracer::error(std::string("CustomerData: figure has no part holder \"") + name + "\": " + e.what());
    return nullptr;
  }
}

}  // namespace

// Each row gives the holder's name in the figure, the ending of the part's symbol, whether the
// part is required, and whether it has an outfit frame. Left and right limbs share one symbol,
// except for the hands. The two hair rows are optional.
const std::vector<CustomerData::FigureHolder>& CustomerData::figureHolders() {
  static const std::vector<FigureHolder> holders{
      {"body", "_body", true, true},
      {"head", "_head", true, true},
      {"eyes", "_eyes", true, false},
      {"mouth", "_mouth", true, false},
      {"neck", "_neck", true, true},
      {"hair", "_hair", false, true},
      {"back_hair", "_back_hair", false, true},
      {"front_shoe", "_foot", true, false},
      {"back_shoe", "_foot", true, false},
      {"fronthand", "_hand", true, false},
      {"backhand", "_hand2", true, false},
      {"front_upperarm", "_upperarm", true, true},
      {"back_upperarm", "_upperarm", true, true},
      {"front_forearm", "_forearm", true, true},
      {"back_forearm", "_forearm", true, true},
  };
  return holders;
}

// Zero, negative and non-finite scales are replaced by 1, because the cell sizes of the portrait
// sheet are computed from this value.
double CustomerData::displayScale() const {
  double u = displayScale_ ? displayScale_() : 1.0;
  if (!std::isfinite(u) || u <= 0) {
    Tracer::error("CustomerData: display scale " + std::to_string(u) + " is not usable; drawing at 1");
    return 1.0;
  }
  return u;
}

std::optional<std::string> CustomerData::workerGender() const {
  return workerGender_ ? workerGender_() : std::nullopt;
}

void CustomerData::buildCustomer(int index, rt::MovieClip& figure, bool outfitStep) {
  fillFigure(getCustomerClipName(index), getCustomerHolidayOutfitMonth(index), figure, outfitStep);
}

void CustomerData::buildCustomer(const std::string& clipName, rt::MovieClip& figure, bool outfitStep) {
  // An unknown clip name gives index -1 and so outfit month 0: the parts are still looked up by
  // the given name, but in everyday clothes.
  fillFigure(clipName, getCustomerHolidayOutfitMonth(getCustomerIndex(clipName)), figure, outfitStep);
}

// Creates each part from the symbol "customer_" + clip name + ending and puts it into its holder.
// A part that fails is logged and the rest go on. Nothing is removed first, so call clearCustomer
// before filling a figure again, or the old parts stay.
void CustomerData::fillFigure(const std::string& clipName, int outfitMonth, rt::MovieClip& figure, bool outfitStep) {
  std::shared_ptr<rt::Library> library = rt::Library::global();
  const int month = profile_ ? profile_->getMonth() : 1;
  // Frame 2 is the holiday outfit, used only while the current month is the customer's outfit
  // month; month 0 means no outfit.
  const int outfitFrame = outfitMonth > 0 && outfitMonth == month ? 2 : 1;
  for (const FigureHolder& h : figureHolders()) {
    const std::string symbol = "customer_" + clipName + h.suffix;
    // An optional part is skipped quietly when the library lacks it, while a missing required part
    // ends in the log below.
    if (!h.required && !library->hasSymbol(symbol)) continue;
    std::shared_ptr<rt::Container> holder = holderOf(figure, h.holder);
    if (!holder) continue;
    try {
      std::shared_ptr<rt::DisplayObject> part = library->create(symbol);
      part->setName("clip");
      // Goes in at index 0, the place clearCustomer removes from.
      holder->addChildAt(part, 0);
      if (outfitStep && h.outfit)
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(part)) clip->gotoAndStop(outfitFrame);
    } catch (const std::exception& e) {
      Tracer::error("CustomerData: missing customer part " + symbol + ": " + e.what());
    }
  }
}

// Undoes one fillFigure by taking the child at index 0 out of each holder. The empty check lets it
// run on a figure that was never filled.
void CustomerData::clearCustomer(rt::MovieClip& figure) {
  figure.stop();
  for (const FigureHolder& h : figureHolders()) {
    if (!h.required) continue;
    std::shared_ptr<rt::DisplayObject> holderObj = figure.findChild(h.holder);
    auto holder = std::dynamic_pointer_cast<rt::Container>(holderObj);
    if (!holder) {
      // The rig lacks a holder it must have: the rest of the group is left.
      Tracer::error("Error removing parts of customer");
      break;
    }
    if (holder->numChildren() > 0) holder->removeChildAt(0);
  }
  // Hair is optional, so a missing or empty holder is passed over without a log line. This also
  // runs when the loop above stopped early.
  for (const char* name : {"hair", "back_hair"}) {
    auto holder = figure.findChildAs<rt::Container>(name);
    if (holder && holder->numChildren() > 0) holder->removeChildAt(0);
  }
}

// --- portrait sheet ---

rt::Point CustomerData::ThumbLayout::cellOf(int index, bool silhouette) const {
  const int k = index - 1;
  const int column = k % perRow;
  const int row = k / perRow;
  return {double(column * cellWidth), double(row * 2 * cellHeight + (silhouette ? cellHeight : 0))};
}

// At scale 2 a cell is 82 by 110. With a width limit of 2048 that makes 24 per row, 100 customers
// need 5 rows, and the sheet is 1968 by 1100.
CustomerData::ThumbLayout CustomerData::thumbLayout(double upscale, int customers, double maxUpscale, int maxWidth) {
  ThumbLayout t;
  t.scale = std::min(maxUpscale, upscale);
  if (!(t.scale > 0)) t.scale = 1;
  // 41u and 55u are whole for the usual scales; a hair above them from
  // rounding must not add a pixel.
  t.cellWidth = static_cast<int>(std::ceil(kThumbCellWidth * t.scale - 1e-9));
  t.cellHeight = static_cast<int>(std::ceil(kThumbCellHeight * t.scale - 1e-9));
  // At least one cell per row, even when a cell is wider than the limit; this also keeps the
  // division below from dividing by zero.
  t.perRow = std::max(1, maxWidth / t.cellWidth);
  const int rows = std::max(1, (std::max(customers, 1) + t.perRow - 1) / t.perRow);
  t.sheetWidth = t.cellWidth * t.perRow;
  t.sheetHeight = 2 * t.cellHeight * rows;
  return t;
}

// Draws all customers once, in colour and as a silhouette, and keeps the sheet until the worker's
// gender changes, since the shared slot's figure depends on it. The old sheet is disposed before
// the new one is drawn.
void CustomerData::generateCustomerBitmap() {
  const std::string gender = workerGender().value_or("");
  if (thumbBMP && thumbGender == gender) {
    Tracer::info("using old customer thumbs.");
    return;
  }
  const auto started = std::chrono::steady_clock::now();
  if (thumbBMP) thumbBMP->dispose();
  thumbBMP.reset();
  thumbGender = gender;

  const int total = getCustomerTotal();
  const ThumbLayout layout = thumbLayout(displayScale(), total, maxThumbUpscale, maxThumbBitmapWidth);
  thumbsPerRow = layout.perRow;
  auto sheet = rt::BitmapData::create(layout.sheetWidth, layout.sheetHeight, true, 0);
  auto scratch = rt::BitmapData::create(layout.cellWidth, layout.cellHeight, true, 0);
  const rt::Rect cell(0, 0, layout.cellWidth, layout.cellHeight);
  const double figureScale = kThumbFigureScale * layout.scale;
  // Multiplies the colours by 0 and alpha by 1, which leaves a black shape with the figure's
  // outline.
  const rt::ColorTransform black(0, 0, 0, 1);

  std::shared_ptr<rt::Library> library = rt::Library::global();
  for (int k = 1; k <= total; ++k) {
    try {
      std::shared_ptr<rt::MovieClip> figure = library->createClip("customerMC");
      // Passes false for the outfit step, so portraits do not change with the month.
      buildCustomer(k, *figure, false);
      figure->gotoAndStop("portrait");
      figure->setScale(figureScale);
      double headLeft = 0;
      if (auto head = figure->findChildAs<rt::Container>("head"); head && head->numChildren() > 0) {
        std::shared_ptr<rt::DisplayObject> part = head->childAt(0);
        // Measured in the part's own coordinates, so neither the figure's scale nor its position
        // is in the number yet.
        headLeft = part->bounds(part.get()).left();
      }
      // Shifts each figure so that heads of different widths start at the same place. At scale 2
      // figureScale is 0.6, and a head starting at -60 gives x = (-25 + 60) * 0.6 = 21.
      figure->setPosition((kThumbHeadLeft - headLeft) * figureScale, 0);

      // One scratch cell serves all customers, so it must be emptied before each drawing or the
      // last figure would show through.
      scratch->fillRect(cell, 0);
      scratch->draw(*figure, figure->matrix(), {}, std::nullopt, true);
      sheet->copyPixels(*scratch, cell, layout.cellOf(k, false), true);
      scratch->fillRect(cell, 0);
      scratch->draw(*figure, figure->matrix(), black, std::nullopt, false);
      sheet->copyPixels(*scratch, cell, layout.cellOf(k, true), true);
    } catch (const std::exception& e) {
      Tracer::error("CustomerData: could not draw the portrait of customer " + std::to_string(k) + ": " + e.what());
    }
  }
  scratch->dispose();
  // Stored only after the loop, together with the layout it was drawn with, which is needed later
  // to find the cells.
  thumbBMP = sheet;
  thumbLayoutDrawn = layout;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  Tracer::info("Generate Customer Thumbs: " + std::to_string(ms) + " ms. (" + std::to_string(total) + " Customers) " +
               std::to_string(sheet->width()) + " x " + std::to_string(sheet->height()));
}

// Returns a new bitmap each time, so a portrait already handed out survives a redraw of the sheet.
// Without a sheet, or for a bad index, it is a blank one of the normal cell size rather than null.
std::shared_ptr<rt::BitmapData> CustomerData::getCustomerBitmap(int index, bool silhouette) const {
  const bool drawn = thumbBMP && !thumbBMP->disposed();
  const ThumbLayout layout =
      drawn ? thumbLayoutDrawn : thumbLayout(displayScale(), getCustomerTotal(), maxThumbUpscale, maxThumbBitmapWidth);
  auto out = rt::BitmapData::create(layout.cellWidth, layout.cellHeight, true, 0);
  if (!drawn) {
    Tracer::error("CustomerData: no portrait sheet yet; customer " + std::to_string(index) + " has a blank portrait");
    return out;
  }
  if (index < 1 || index > getCustomerTotal()) {
    Tracer::error("CustomerData: no portrait for customer index " + std::to_string(index));
    return out;
  }
  rt::Point at = layout.cellOf(index, silhouette);
  out->copyPixels(*thumbBMP, rt::Rect(at.x, at.y, layout.cellWidth, layout.cellHeight), rt::Point(0, 0), true);
  return out;
}

}  // namespace slush

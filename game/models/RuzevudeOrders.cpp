/*
 * Builds a round's tickets: the right order among wrong ones that differ from it by set kinds of
 * change. createTicketSet asks createWrongOrder for four kinds; each call reseeds randomSeed,
 * filters the candidate lists into pools, draws from them and replaces a result that still equals
 * the right order. The draws advance one shared state, so adding, dropping or reordering one can
 * change the picks that follow. The right ticket's place comes from the state that the last wrong
 * order leaves.
 */
#include "models/RuzevudeOrders.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "data/FoodData.h"

namespace slush {
namespace {

// The order inside these lists counts: pool keeps it and getRandomItem picks by index, so moving
// or inserting an id changes which item a given seed yields.
const std::vector<std::string> SIZES = {"large", "medium", "small"};
const std::vector<std::string> MIXABLES = {"pbcups",       "marshmallows", "strawberries", "mnms",
                                           "blueberries",  "pineapple",    "oreobits",     "cookiedough",
                                           "birthdaycake", "blackberries", "brownie",      "cherrycordial",
                                           "cinnamonroll", "cottonpuffs",  "kiwi",         "peach"};
const std::vector<std::string> SYRUPS = {"chocosyrup",    "berrysyrup",   "mintsyrup",         "bananasyrup",
                                         "vanillasyrup",  "rainbowsyrup", "bluemoonsyrup",     "neapolitansyrup",
                                         "powsiclesyrup", "pumpkinsyrup", "purpleburplesyrup", "redvelvetsyrup"};
const std::vector<std::string> SHAKERS = {"nuts",   "sprinkles", "mints", "chips",
                                          "charms", "coconut",   "derps", "pomegranate"};
const std::vector<std::string> TOP_SYRUPS = {"chocotop", "buttertop", "blueberrytop", "strawberrytop"};
const std::vector<std::string> PLACEABLES = {"bananas", "cherries", "cloudberry", "cookies",
                                             "gummies", "oreos",    "swizzle",    "waffle"};
// Blends a wrong order can be forced to when nothing else differs.
const std::vector<std::string> BLENDS = {"chunky", "mediumblend", "smooth"};

bool contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void appendIds(const CustomerOrder& order, std::vector<std::string>& ids, const std::vector<std::string>* skip) {
  for (const OrderRowPtr& row : order.getOrderAsArray())
    for (const std::string& id : *row)
      if (!id.empty() && !(skip && contains(*skip, id))) ids.push_back(id);
}

}  // namespace

RuzevudeOrders::RuzevudeOrders(HasIngredient hasIngredient, CriticOrder criticOrder)
    : has_(std::move(hasIngredient)), critic_(std::move(criticOrder)) {}

void RuzevudeOrders::setRandomSeed(std::int64_t seed) {
  randomSeed = seed;
}

double RuzevudeOrders::randomize() {
  // Keep the state a whole number below the modulus: the product stays exact.
  randomSeed %= RANDOM_MODULUS;
  // The % operator keeps the sign of a negative state, so -5 stays -5 and becomes 2147483642 here.
  if (randomSeed < 0) randomSeed += RANDOM_MODULUS;
  randomSeed = randomSeed * RANDOM_MULTIPLIER % RANDOM_MODULUS;
  return static_cast<double>(randomSeed) / static_cast<double>(RANDOM_MODULUS) + RANDOM_OFFSET;
}

const std::string& RuzevudeOrders::getRandomItem(const std::vector<std::string>& list) {
  static const std::string none;
  // The draw comes before the empty test, so an empty list uses up a number as well.
  const double r = randomize();
  if (list.empty()) return none;
  // With r = 0.55 and four items, 2.2 floors to index 2. The result refers into the list, which
  // must outlive it.
  const auto at = std::min(list.size() - 1, static_cast<size_t>(std::floor(r * static_cast<double>(list.size()))));
  return list[at];
}

bool RuzevudeOrders::isCream(const std::string& id) {
  return id == "whippedcream" || id == "chococream";
}

// Keeps the candidates that has_ accepts and that are not excluded. The fallback goes in
// unchecked, so it may itself be on the exclude list, and a slot drawn from it can come out
// unchanged; createWrongOrder's last comparison catches an order left equal that way.
std::vector<std::string> RuzevudeOrders::pool(const std::vector<std::string>& candidates, const std::string& fallback,
                                              const std::vector<std::string>& exclude) const {
  std::vector<std::string> out;
  for (const std::string& id : candidates)
    if (has_(id) && !contains(exclude, id)) out.push_back(id);
  if (out.empty()) out.push_back(fallback);
  return out;
}

std::vector<std::string> RuzevudeOrders::getSizesAvailable(const std::vector<std::string>& exclude) const {
  return pool(SIZES, "medium", exclude);
}
std::vector<std::string> RuzevudeOrders::getMixablesAvailable(const std::vector<std::string>& exclude) const {
  return pool(MIXABLES, "strawberries", exclude);
}
std::vector<std::string> RuzevudeOrders::getSaucesAvailable(const std::vector<std::string>& exclude) const {
  return pool(SYRUPS, "chocosyrup", exclude);
}
std::vector<std::string> RuzevudeOrders::getShakersAvailable(const std::vector<std::string>& exclude) const {
  return pool(SHAKERS, "sprinkles", exclude);
}
std::vector<std::string> RuzevudeOrders::getTopSyrupsAvailable(const std::vector<std::string>& exclude) const {
  return pool(TOP_SYRUPS, "chocotop", exclude);
}
std::vector<std::string> RuzevudeOrders::getPlaceablesAvailable(const std::vector<std::string>& exclude) const {
  return pool(PLACEABLES, "cherries", exclude);
}

bool RuzevudeOrders::doOrdersMatch(const CustomerOrder& a, const CustomerOrder& b) {
  const OrderArray x = a.getOrderAsArray(), y = b.getOrderAsArray();
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (*x[i] != *y[i]) return false;
  return true;
}

CustomerOrder RuzevudeOrders::createWrongOrder(const CustomerOrder& right, const CustomerOrder& complete, int kind,
                                               int customerIndex) {
  // Seeding at each call makes the draws independent of earlier ones. Sums can coincide: for one
  // customer, kind 2 at level 3 and kind 3 at level 2 share a seed.
  setRandomSeed(kind + whichDifficulty + customerIndex);
  std::vector<std::string> exclude;
  appendIds(right, exclude, nullptr);
  const std::vector<std::string> rightIds = exclude;
  appendIds(complete, exclude, &rightIds);

  const auto sizes = getSizesAvailable(exclude);
  const auto mixables = getMixablesAvailable(exclude);
  const auto syrups = getSaucesAvailable(exclude);
  const auto shakers = getShakersAvailable(exclude);
  // Mind the names: sauces holds topping syrups, while syrups holds what getSaucesAvailable
  // returns, the syrups of the mix.
  const auto sauces = getTopSyrupsAvailable(exclude);
  const auto pieces = getPlaceablesAvailable(exclude);

  // Each filled slot of each row becomes a pick; empty slots stay empty.
  auto pickRows = [&](CustomerOrder& w) {
    for (const OrderRowPtr& row : right.placeables) {
      OrderRow slots = *row;
      for (std::string& slot : slots)
        if (!slot.empty()) slot = getRandomItem(pieces);
      w.addPlaceables(slots[0], slots[1], slots[2]);
    }
  };

  CustomerOrder w(right.month);
  w.toppings.clear();
  w.placeables.clear();
  switch (kind) {
    case 1:
      w = critic_(kind + whichDifficulty + customerIndex);
      break;
    // Kind 2 redraws the mix syrup and keeps the topping syrups; kind 3 does the reverse. Both
    // redraw the mixable, the shakers and the pieces, and keep creams, size and blend.
    case 2:
    case 3: {
      w.size = right.size;
      w.blend = right.blend;
      w.mixable = getRandomItem(mixables);
      w.syrup = getRandomItem(syrups);
      if (kind == 3) w.syrup = right.syrup;  // the draw is spent all the same
      for (const std::string& t : right.toppings) {
        if (isCream(t))
          w.addTopping(t);
        else if (FoodData::isToppingSyrup(t))
          w.addTopping(kind == 3 ? getRandomItem(sauces) : t);
        else
          w.addTopping(getRandomItem(shakers));
      }
      pickRows(w);
      break;
    }
    // One draw decides the mix: above 0.8 the mixable is redrawn, above 0.6 up to 0.8 the syrup,
    // otherwise neither. Creams stay; other toppings become shakers, even a topping syrup, but the
    // second may become a topping syrup instead.
    case 4: {
      w.size = right.size;
      w.blend = right.blend;
      w.mixable = right.mixable;
      w.syrup = right.syrup;
      const double r = randomize();
      if (r > 0.8)
        w.mixable = getRandomItem(mixables);
      else if (r > 0.6)
        w.syrup = getRandomItem(syrups);
      for (size_t i = 0; i < right.toppings.size(); ++i) {
        const std::string& t = right.toppings[i];
        if (isCream(t)) {
          w.addTopping(t);
        } else if (i == 1) {
          const double n = randomize();
          w.addTopping(n < 0.5 ? getRandomItem(sauces) : getRandomItem(shakers));
        } else {
          w.addTopping(getRandomItem(shakers));
        }
      }
      pickRows(w);
      break;
    }
    case 5: {
      w = right.clone();
      const double r = randomize();
      // Takes something away from orders with five or more rows of toppings and pieces, and from
      // about three in ten smaller ones; the rest gain a topping, so they end with five at most.
      if (w.placeables.size() + w.toppings.size() >= 5 || r < 0.3) {
        const double n = randomize();
        if (w.placeables.size() > 1 && n < 0.5) {
          w.placeables.erase(w.placeables.begin());
        } else {
          const double q = randomize();
          const auto t = static_cast<double>(w.toppings.size());
          // With no toppings there is nothing to take away.
          if (!w.toppings.empty()) {
            // Picks an index from 1 to t - 1, so the first topping stays unless it is alone: four
            // toppings with q = 0.5 give 2.5 and index 2, while a single one gives v = 1, lowered
            // to 0.
            double v = q * (t - 1) + 1;
            if (v >= t) v = t - 1;
            w.toppings.erase(w.toppings.begin() + static_cast<std::ptrdiff_t>(std::floor(v)));
          }
        }
      } else {
        const double n = randomize();
        if (n > 0.5) {
          w.addTopping(getRandomItem(shakers));
        } else {
          std::vector<std::string> both = shakers;
          both.insert(both.end(), sauces.begin(), sauces.end());
          const std::string pick = getRandomItem(both);
          w.toppings.insert(w.toppings.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(1, w.toppings.size())),
                            pick);
        }
      }
      break;
    }
    case 6: {
      w = right.clone();
      const double r = randomize();
      if (r > 0.6)
        w.mixable = getRandomItem(mixables);
      else if (r > 0.3)
        w.syrup = getRandomItem(syrups);
      else
        w.size = getRandomItem(sizes);
      break;
    }
    case 7:
    default: {
      w.size = right.size;
      w.blend = right.blend;
      w.mixable = right.mixable;
      w.syrup = right.syrup;
      w.toppings = right.toppings;
      // A lone middle piece spreads over all three slots and a full row shrinks to its middle
      // piece; other patterns, two pieces for example, get three fresh picks.
      for (const OrderRowPtr& row : right.placeables) {
        const OrderRow& s = *row;
        if (s[0].empty() && !s[1].empty() && s[2].empty()) {
          w.addPlaceables(s[1], s[1], s[1]);
        } else if (!s[0].empty() && !s[1].empty() && !s[2].empty()) {
          w.addPlaceables("", s[1], "");
        } else {
          // Separate statements fix the order of the draws; as arguments of one call they could
          // run in any order.
          const std::string a = getRandomItem(pieces);
          const std::string b = getRandomItem(pieces);
          const std::string c = getRandomItem(pieces);
          w.addPlaceables(a, b, c);
        }
      }
      break;
    }
  }

  int tries = 0;
  // A change can miss, for example when kind 7 meets an order without pieces. Such a result is
  // replaced by a stranger's order, its seed a whole number from 0 to 999 taken from the next
  // draw.
  while (doOrdersMatch(w, right) && tries < MAX_REPLACEMENTS) {
    w = critic_(static_cast<std::int64_t>(std::floor(randomize() * 1000)));
    ++tries;
  }
  if (doOrdersMatch(w, right)) {
    // Every stranger's order came out the same: change the blend so the
    // ticket is wrong all the same.
    for (const std::string& blend : BLENDS)
      if (blend != right.blend) {
        w.blend = blend;
        break;
      }
    Tracer::error("No different wrong order after " + std::to_string(MAX_REPLACEMENTS) +
                  " stranger's orders: the blend was changed instead");
  }
  return w;
}

RuzevudeOrders::TicketShape RuzevudeOrders::ticketShape(int level, int round) {
  level = std::clamp(level, 1, 14);
  const int column = round <= 1 ? 0 : round == 2 ? 1 : 2;
  // Per level band: {count, offset} for round 1, round 2, rounds 3 to 5.
  static const TicketShape bands[6][3] = {
      {{2, 0}, {2, 0}, {3, 0}},  // level 1
      {{2, 0}, {2, 0}, {3, 1}},  // level 2
      {{3, 0}, {3, 0}, {3, 1}},  // levels 3 and 4
      {{3, 0}, {3, 1}, {4, 2}},  // levels 5 to 8
      {{4, 0}, {4, 2}, {5, 3}},  // levels 9 to 11
      {{5, 0}, {5, 2}, {5, 3}},  // levels 12 to 14
  };
  const int band = level == 1 ? 0 : level == 2 ? 1 : level <= 4 ? 2 : level <= 8 ? 3 : level <= 11 ? 4 : 5;
  // The count includes the right ticket: level 10 in round 2 gives {4, 2}, the right order plus
  // kinds 3, 4 and 5.
  return bands[band][column];
}

double RuzevudeOrders::ticketRestX(int count, int i) {
  // Three tickets take 330 of the 640 units, leaving 155 on the left; adding half a ticket puts
  // the centres at 210, 320 and 430.
  return (640 - count * 110) / 2.0 + 55 + 110 * i;
}

RuzevudeOrders::TicketSet RuzevudeOrders::createTicketSet(const CustomerOrder& right, const CustomerOrder& complete,
                                                          int round, int customerIndex) {
  const TicketShape shape = ticketShape(whichDifficulty, round);
  std::vector<CustomerOrder> wrong;
  // All four are made even when fewer are shown, so the state that sets the place below always
  // comes from kind 4 + offset. The largest count, 5, uses exactly these four.
  for (int kind = 1; kind <= 4; ++kind)
    wrong.push_back(createWrongOrder(right, complete, kind + shape.offset, customerIndex));
  TicketSet set;
  set.orders.push_back(right);
  for (int i = 1; i < shape.count; ++i) set.orders.push_back(wrong[static_cast<size_t>(i - 1)]);
  const double r = randomize();
  // With r = 0.7 and four tickets, 2.8 gives place 2, and the set becomes first wrong, second
  // wrong, right, third wrong.
  const int place = std::min(shape.count - 1, static_cast<int>(std::floor(r * shape.count)));
  // The right ticket moves to its place; the wrong ones keep their kind order.
  CustomerOrder first = set.orders.front();
  set.orders.erase(set.orders.begin());
  set.orders.insert(set.orders.begin() + place, std::move(first));
  set.whichTicketIsCorrect = place;
  return set;
}

double RuzevudeOrders::tipsForRounds(int roundsWon) {
  static const double tips[] = {0, 50, 75, 100, 150};
  return tips[std::clamp(roundsWon, 0, 4)];
}

}  // namespace slush

// The right-ticket game's wrong orders: the seeded generator, the six pools,
// the draws each kind of wrong order makes, and the guards that keep a wrong
// order from equalling the right one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "models/RuzevudeOrders.h"
#include "support/TraceCapture.h"

namespace slush::test {
namespace {

// The generator's modulus, 2^31 - 1, held as a double so that a state divided by it keeps its
// fraction.
constexpr double M = 2147483647;

CustomerOrder rightOrder() {
  CustomerOrder o;
  o.size = "medium";
  o.mixable = "strawberries";
  o.syrup = "chocosyrup";
  o.blend = "chunky";
  o.addToppings({"whippedcream", "chocotop", "sprinkles"});
  o.addPlaceables("", "cherries", "");
  o.addPlaceables("bananas", "cookies", "waffle");
  return o;
}

// Size, mixable and blend differ from rightOrder(), so this order cannot match that one whatever
// the seed. The seed's parity decides only the topping.
CustomerOrder stranger(std::int64_t seed) {
  CustomerOrder o;
  o.size = "large";
  o.mixable = "kiwi";
  o.syrup = "mintsyrup";
  o.blend = "smooth";
  o.addTopping(seed % 2 ? "whippedcream" : "chococream");
  o.addPlaceables("", "gummies", "");
  return o;
}

// Both callbacks capture this, so a test can change locked or critic after construction and orders
// sees it at the next call. A copied Fixture would still call back into the original, so each test
// builds its own.
struct Fixture {
  std::set<std::string> locked;
  std::vector<std::int64_t> criticSeeds;
  std::function<CustomerOrder(std::int64_t)> critic = stranger;
  RuzevudeOrders orders{[this](const std::string& id) { return !locked.count(id); },
                        [this](std::int64_t seed) {
                          criticSeeds.push_back(seed);
                          return critic(seed);
                        }};
};

// The state after n draws from a seed.
std::int64_t advanced(std::int64_t seed, int n) {
  // The state stays below 2^31 and the factor below 2^15, so the product fits in 64 bits before
  // the remainder is taken. From seed 1, two steps give 16807 x 16807 = 282475249.
  for (int i = 0; i < n; ++i) seed = seed * 16807 % 2147483647;
  return seed;
}

TEST(WrongOrders, TheGeneratorIsMinimalStandardWithNoDrawOnSeeding) {
  Fixture f;
  f.orders.setRandomSeed(1);
  EXPECT_EQ(f.orders.randomSeed, 1);
  // These are the successive states from seed 1, not the draws. The third already wraps: 282475249
  // x 16807 leaves 1622650073 after the modulus.
  const double expected[] = {16807, 282475249, 1622650073, 984943658, 1144108930};
  for (double s : expected) EXPECT_DOUBLE_EQ(f.orders.randomize(), s / M + 2.33e-10);
  // Every draw lies strictly inside (0, 1), so floor(draw x n) is a position.
  f.orders.setRandomSeed(2147483646);
  // The loop starts from the largest state, M - 1. Its next state is M - 16807 = 2147466840, a
  // draw of about 0.999992, so the upper bound is tested close to its edge.
  for (int i = 0; i < 1000; ++i) {
    const double d = f.orders.randomize();
    ASSERT_GT(d, 0);
    ASSERT_LT(d, 1);
  }
  const std::vector<std::string> list = {"a", "b", "c"};
  f.orders.setRandomSeed(1);
  EXPECT_EQ(f.orders.getRandomItem(list), "a");  // 16807 / M: near 0
}

TEST(WrongOrders, PoolsKeepWhatIsUnlockedAndNotExcluded) {
  Fixture f;
  f.locked = {"large", "small"};
  EXPECT_EQ(f.orders.getSizesAvailable(), std::vector<std::string>{"medium"});
  // Excluding the only unlocked size would leave nothing to pick from, so the pool hands medium
  // back in spite of the exclusion. Callers can therefore receive an id they asked to leave out.
  EXPECT_EQ(f.orders.getSizesAvailable({"medium"}), std::vector<std::string>{"medium"});  // the fallback alone
  f.locked = {"chips", "charms"};
  EXPECT_EQ(f.orders.getShakersAvailable({"sprinkles", "nuts"}),
            (std::vector<std::string>{"mints", "coconut", "derps", "pomegranate"}));
  EXPECT_EQ(f.orders.getTopSyrupsAvailable({"chocotop", "buttertop", "blueberrytop", "strawberrytop"}),
            std::vector<std::string>{"chocotop"});
  // Pool order matters because an item is picked by its position: reordering a list would change
  // the orders that existing seeds produce.
  EXPECT_EQ(f.orders.getPlaceablesAvailable().front(), "bananas");
  // chips and charms are still locked here, so these two sizes are counted under that lock.
  EXPECT_EQ(f.orders.getMixablesAvailable().size(), 16u);
  EXPECT_EQ(f.orders.getSaucesAvailable().size(), 12u);
}

TEST(WrongOrders, EachKindMakesItsOwnDrawsInOrder) {
  const CustomerOrder right = rightOrder();
  const int level = 3, customer = 7;
  for (int kind = 1; kind <= 7; ++kind) {
    Fixture f;
    f.orders.whichDifficulty = level;
    const CustomerOrder w = f.orders.createWrongOrder(right, right, kind, customer);
    EXPECT_FALSE(RuzevudeOrders::doOrdersMatch(w, right)) << kind;
    // Replay the same draws on a second generator.
    Fixture ref;
    // createWrongOrder seeds itself with kind + level + customer, so kind 2 here starts from 2 + 3
    // + 7 = 12. The reference must start from the same sum for its picks to line up.
    ref.orders.setRandomSeed(kind + level + customer);
    auto draw = [&] { return ref.orders.randomize(); };
    const auto exclude =
        std::vector<std::string>{"medium",    "strawberries", "chocosyrup", "chunky",  "whippedcream", "chocotop",
                                 "sprinkles", "cherries",     "bananas",    "cookies", "waffle"};
    // Building the pools spends no draws: kind 2 ends after seven draws, and its seven picks
    // account for all of them.
    const auto mix = ref.orders.getMixablesAvailable(exclude), syr = ref.orders.getSaucesAvailable(exclude);
    const auto shk = ref.orders.getShakersAvailable(exclude), top = ref.orders.getTopSyrupsAvailable(exclude);
    const auto pcs = ref.orders.getPlaceablesAvailable(exclude);
    auto pick = [&](const std::vector<std::string>& pool) { return ref.orders.getRandomItem(pool); };
    int draws = 0;
    switch (kind) {
      case 1:
        EXPECT_EQ(f.criticSeeds, std::vector<std::int64_t>{1 + level + customer});
        break;
      case 2: {
        EXPECT_EQ(w.mixable, pick(mix));
        EXPECT_EQ(w.syrup, pick(syr));
        EXPECT_EQ(w.toppings, (std::vector<std::string>{"whippedcream", "chocotop", pick(shk)}));
        // One pick is made for each filled place, row by row and left to right: the first row's
        // middle, then all three places of the second. Empty places stay empty and cost nothing.
        // With the mixable, syrup and shaker that makes 3 + 4 = 7 draws.
        const std::string c = pick(pcs), a = pick(pcs), b = pick(pcs), d = pick(pcs);
        EXPECT_EQ(*w.placeables[0], (OrderRow{"", c, ""}));
        EXPECT_EQ(*w.placeables[1], (OrderRow{a, b, d}));
        draws = 7;
        break;
      }
      case 3: {
        EXPECT_EQ(w.mixable, pick(mix));
        // Leaving this pick out would shift each later one by a draw, and the sauce and shaker
        // below would no longer agree.
        pick(syr);  // spent, thrown away
        EXPECT_EQ(w.syrup, "chocosyrup");
        const std::string sauce = pick(top), shaker = pick(shk);
        EXPECT_EQ(w.toppings, (std::vector<std::string>{"whippedcream", sauce, shaker}));
        draws = 8;
        break;
      }
      case 4: {
        // A first draw above 0.6 costs one more draw. Seed 14 gives about 0.00011, so the total
        // here is 1 + 0 + 2 + 1 + 4 = 8.
        const double r = draw();
        draws = 1 + (r > 0.6 ? 1 : 0) + 2 + 1 + 4;
        break;
      }
      case 5: {
        // Five toppings and rows: one thing is taken away.
        draw();
        // The second draw chooses what goes: below 0.5 a whole row, otherwise a topping, which
        // costs a third draw. Seed 15 gives about 0.973, so this run loses a topping.
        const double n = draw();
        draws = n < 0.5 ? 2 : 3;
        if (n < 0.5) {
          EXPECT_EQ(w.placeables.size(), 1u);
          EXPECT_EQ(w.toppings.size(), 3u);
        } else {
          EXPECT_EQ(w.toppings.size(), 2u);
          EXPECT_EQ(w.toppings.front(), "whippedcream");  // the cream stays
        }
        break;
      }
      case 6:
        draws = 2;
        break;
      case 7:
        // A row with only its middle filled gets that item in all three places, and a full row
        // keeps only its middle. No draw is made, so the state must still equal the seed.
        EXPECT_EQ(*w.placeables[0], (OrderRow{"cherries", "cherries", "cherries"}));
        EXPECT_EQ(*w.placeables[1], (OrderRow{"", "cookies", ""}));
        EXPECT_EQ(w.toppings, right.toppings);
        break;
    }
    if (kind != 1) {
      EXPECT_TRUE(f.criticSeeds.empty()) << kind;
      // Comparing the final state catches a draw added or dropped even when the resulting order
      // looks the same.
      EXPECT_EQ(f.orders.randomSeed, advanced(kind + level + customer, draws)) << kind;
    }
    // Nothing changed takes an id of the right order.
    const std::set<std::string> kept = {"medium", "chunky", "whippedcream", "chocotop", "chocosyrup"};
    for (const OrderRowPtr& row : w.getOrderAsArray()) {
      for (const std::string& id : *row) {
        // The kept ids are those that kind 2 or kind 3 leaves in place. An empty place is in
        // neither list and passes.
        if ((kind == 2 || kind == 3) && !kept.count(id)) {
          EXPECT_TRUE(std::find(exclude.begin(), exclude.end(), id) == exclude.end()) << kind << " " << id;
        }
      }
    }
    // The same customer, level and kind give the same order again.
    Fixture again;
    again.orders.whichDifficulty = level;
    EXPECT_TRUE(RuzevudeOrders::doOrdersMatch(again.orders.createWrongOrder(right, right, kind, customer), w));
  }
}

TEST(WrongOrders, AnOrderThatComesOutRightIsReplaced) {
  // Only the medium cup: a size change gives the right order back.
  CustomerOrder right = rightOrder();
  for (int customer = 0; customer < 40; ++customer) {
    Fixture f;
    f.locked = {"large", "small"};
    RuzevudeOrders probe = f.orders;
    probe.setRandomSeed(6 + 1 + customer);
    // Only a first draw of at most 0.3 leads to the size change wanted here. Customer 0 gives seed
    // 7 and a draw of about 0.00005, so the first pass already qualifies.
    if (probe.randomize() > 0.3) continue;
    const CustomerOrder w = f.orders.createWrongOrder(right, right, 6, customer);
    ASSERT_EQ(f.criticSeeds.size(), 1u);
    // Large is locked in this fixture, yet it appears: the stranger's order is taken as it comes,
    // without a check against the locks.
    EXPECT_EQ(w.size, "large");  // the stranger's order
    break;
  }
  // No placeable rows: kind 7 changes nothing.
  CustomerOrder bare = rightOrder();
  bare.placeables.clear();
  Fixture f;
  const CustomerOrder w = f.orders.createWrongOrder(bare, bare, 7, 2);
  ASSERT_EQ(f.criticSeeds.size(), 1u);
  EXPECT_LT(f.criticSeeds[0], 1000);
  EXPECT_FALSE(RuzevudeOrders::doOrdersMatch(w, bare));

  // A roster whose every stranger orders the same as the customer: capped, and forced apart.
  TraceCapture trace;
  Fixture stuck;
  stuck.critic = [&](std::int64_t) { return bare; };
  const CustomerOrder forced = stuck.orders.createWrongOrder(bare, bare, 7, 2);
  EXPECT_EQ(stuck.criticSeeds.size(), 1000u);
  EXPECT_FALSE(RuzevudeOrders::doOrdersMatch(forced, bare));
  // The blend is what gets changed once the tries run out, and that one difference is enough to
  // stop the two orders matching.
  EXPECT_NE(forced.blend, bare.blend);
  EXPECT_TRUE(trace.contains("No different wrong order"));
}

TEST(WrongOrders, KindFiveWithoutToppingsAddsAtTheFrontAndRemovesNothing) {
  CustomerOrder plain = rightOrder();
  plain.toppings.clear();
  plain.placeables.resize(1);
  bool removed = false, added = false;
  // Small seeds make a first draw near 0, so spread the customer numbers out.
  for (int customer = 0; customer < 6000000 && !(removed && added); customer += 12347) {
    Fixture f;
    RuzevudeOrders probe = f.orders;
    // Seeding the probe with kind 5, level 1 and the customer reveals the two draws that steer
    // createWrongOrder below. Each step of 12347 customers moves the first draw by about 0.097,
    // wrapping at 1, so both sides of 0.3 are soon reached.
    probe.setRandomSeed(5 + 1 + customer);
    const double r = probe.randomize(), n = probe.randomize();
    const CustomerOrder w = f.orders.createWrongOrder(plain, plain, 5, customer);
    if (r < 0.3) {
      // Nothing to take away: the right order again, so a stranger's.
      removed = true;
      EXPECT_EQ(f.criticSeeds.size(), 1u);
    } else if (n <= 0.5) {
      added = true;
      ASSERT_EQ(w.toppings.size(), 1u);  // inserted at min(1, 0) = 0
      EXPECT_TRUE(f.criticSeeds.empty());
    }
  }
  // Without these two checks the test would pass even if the loop never entered one of the
  // branches.
  EXPECT_TRUE(removed);
  EXPECT_TRUE(added);
}

TEST(WrongOrders, OrdersMatchRowByRow) {
  const CustomerOrder a = rightOrder();
  // Built afresh, not copied from a, because rows are held through pointers and the edit below
  // must reach b alone.
  CustomerOrder b = rightOrder();
  EXPECT_TRUE(RuzevudeOrders::doOrdersMatch(a, b));
  b.placeables[1]->at(2) = "";
  EXPECT_FALSE(RuzevudeOrders::doOrdersMatch(a, b));
  CustomerOrder c = rightOrder();
  c.addTopping("nuts");
  EXPECT_FALSE(RuzevudeOrders::doOrdersMatch(a, c));
  CustomerOrder d = rightOrder();
  // The same toppings in another sequence are a different order, so the comparison goes by
  // position.
  std::swap(d.toppings[1], d.toppings[2]);
  EXPECT_FALSE(RuzevudeOrders::doOrdersMatch(a, d));
}

}  // namespace
}  // namespace slush::test

namespace slush::test {
namespace {

TEST(RightTicket, TicketCountsByLevelBandAndRound) {
  struct Case {
    int level, round, count, offset;
  };
  // The last two cases lie outside the levels: 0 gives what level 1 gives in round 1, and 99 what
  // level 14 gives in round 5.
  const Case cases[] = {{1, 1, 2, 0},  {1, 3, 3, 0},  {2, 5, 3, 1}, {4, 3, 3, 1},  {4, 2, 3, 0},
                        {5, 3, 4, 2},  {8, 2, 3, 1},  {9, 1, 4, 0}, {11, 4, 5, 3}, {12, 1, 5, 0},
                        {14, 2, 5, 2}, {14, 5, 5, 3}, {0, 1, 2, 0}, {99, 5, 5, 3}};
  for (const Case& c : cases) {
    const auto shape = RuzevudeOrders::ticketShape(c.level, c.round);
    EXPECT_EQ(shape.count, c.count) << c.level << "/" << c.round;
    EXPECT_EQ(shape.offset, c.offset) << c.level << "/" << c.round;
  }
  // Tickets rest 110 apart, centred on 320, so x = 320 + (i - (n - 1) / 2) x 110. For n = 4 and i
  // = 0 that is 320 - 165 = 155.
  const std::vector<std::vector<double>> rests = {
      {265, 375}, {210, 320, 430}, {155, 265, 375, 485}, {100, 210, 320, 430, 540}};
  for (int n = 2; n <= 5; ++n)
    for (int i = 0; i < n; ++i) EXPECT_EQ(RuzevudeOrders::ticketRestX(n, i), rests[n - 2][i]) << n << " " << i;
  // Indexed by rounds won. The steps are uneven: 50 for the first, 25 for the second and third, 50
  // for the fourth.
  const double tips[] = {0, 50, 75, 100, 150};
  for (int won = 0; won <= 4; ++won) EXPECT_EQ(RuzevudeOrders::tipsForRounds(won), tips[won]);
}

TEST(RightTicket, TheRightTicketsPlaceFollowsTheFourthWrongOrder) {
  const CustomerOrder right = rightOrder();
  for (int level : {1, 6, 13}) {
    Fixture f;
    f.orders.whichDifficulty = level;
    const auto set = f.orders.createTicketSet(right, right, 3, 4);
    const auto shape = RuzevudeOrders::ticketShape(level, 3);
    // The count includes the right ticket, so a set of three holds two wrong orders.
    ASSERT_EQ(set.orders.size(), static_cast<size_t>(shape.count));
    EXPECT_TRUE(RuzevudeOrders::doOrdersMatch(set.orders[static_cast<size_t>(set.whichTicketIsCorrect)], right));
    // The place is the draw right after the wrong order of kind 4 + k.
    Fixture ref;
    ref.orders.whichDifficulty = level;
    // Since createWrongOrder reseeds on each call, replaying this one order is enough to reach the
    // state from which the place is drawn. At level 1 the offset is 0, so the seed is 4 + 1 + 4 =
    // 9.
    ref.orders.createWrongOrder(right, right, 4 + shape.offset, 4);
    EXPECT_EQ(set.whichTicketIsCorrect, static_cast<int>(std::floor(ref.orders.randomize() * shape.count)));
    // The wrong ones keep their kind order, and the same set comes again.
    Fixture again;
    again.orders.whichDifficulty = level;
    const auto twice = again.orders.createTicketSet(right, right, 3, 4);
    EXPECT_EQ(twice.whichTicketIsCorrect, set.whichTicketIsCorrect);
    // Comparing slot by slot also proves that the wrong orders come back in the same sequence.
    for (size_t i = 0; i < set.orders.size(); ++i)
      EXPECT_TRUE(RuzevudeOrders::doOrdersMatch(twice.orders[i], set.orders[i]));
  }
}

}  // namespace
}  // namespace slush::test

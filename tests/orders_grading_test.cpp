// The four grades of a served order and the order quality, with the worked
// examples of each grade as tables, the slot matching of placed pieces, the
// furniture extras and their odds, and the not-a-number guard.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "models/Grading.h"
#include "orders_fakes.h"

namespace slush::test {
namespace {

CustomerOrder order(const std::string& size = "medium", const std::string& mixable = "strawberries",
                    const std::string& syrup = "vanillasyrup", const std::string& blend = "chunky") {
  CustomerOrder o;
  o.size = size, o.mixable = mixable, o.syrup = syrup, o.blend = blend;
  return o;
}

// A cup built exactly as ordered: the fill on target, both meters stopped
// at the centre.
GradedCup builtCup(const CustomerOrder& o) {
  GradedCup cup;
  cup.size = o.size;
  cup.targetFillAmount = 75;
  cup.iceCreamHeight = 75;
  cup.usedMixable = o.mixable, cup.usedSyrup = o.syrup;
  cup.mixableMeterPercent = cup.syrupMeterPercent = 0.5;
  return cup;
}

// A layer of `tally` nodes with `spill` nodes off each side of the mouth and
// the rest spread evenly over the four mouth columns.
GradedCup::Layer layer(const std::string& type, double capacity, double tally, double spill = 0) {
  GradedCup::Layer l;
  l.type = type, l.capacity = capacity, l.tally = tally;
  const double each = (tally - 2 * spill) / 4;
  l.columns = {spill, each, each, each, each, spill};
  return l;
}

TEST(OrdersGrading, Waiting) {
  struct Case {
    const char* what;
    double entered, taken, waiting, now;
    const char* blend;
    double offsetSeconds, lobbyFactor, expected;
  };
  const Case cases[] = {
      {"both phases inside their patience", 100, 850, 0, 850 + 1950 + 1800, "chunky", 0, 1, 100},
      {"30 frames late to order", 0, 780, 0, 780, "chunky", 0, 1, 99},  // 99.7 floored
      {"300 frames late serving", 0, 0, 0, 1950 + 1800 + 300, "chunky", 0, 1, 97},
      {"late in both phases", 0, 1050, 0, 1050 + 2850 + 1800 + 600, "mediumblend", 0, 1, 91},
      {"smooth orders have longer", 0, 0, 0, 3750 + 1800, "smooth", 0, 1, 100},
      {"an unknown blend has the medium allowance", 0, 0, 0, 2850 + 1800 + 30, "", 0, 1, 99},
      {"one customer already waiting: 300 more in both phases", 0, 1050, 1, 1050 + 3750, "chunky", 0, 1, 100},
      {"two or more: 600 more", 0, 1350, 3, 1350 + 4350, "chunky", 0, 1, 100},
      {"two or more, 30 over", 0, 1380, 2, 1380, "chunky", 0, 1, 99},
      // The decor allowance is ceil(10 s x 30 x 0.667) = 201 frames.
      {"decor allowance", 0, 951, 0, 951, "chunky", 10, 0.667, 100},
      {"decor allowance, one frame over", 0, 952, 0, 952, "chunky", 10, 0.667, 99},
      {"never below 0", 0, 100000, 0, 200000, "chunky", 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeLobby lobby;
    lobby.waitOffset = c.offsetSeconds, lobby.percent = c.lobbyFactor;
    EXPECT_EQ(Grading::waiting({c.entered, c.taken, c.waiting, c.now}, c.blend, lobby), c.expected);
  }
}

TEST(OrdersGrading, Building) {
  const CustomerOrder o = order();
  struct Case {
    const char* what;
    std::string size, mixable, syrup;
    double height, mixMeter, syrupMeter, expected;
  };
  const Case cases[] = {
      {"all right", "medium", "strawberries", "vanillasyrup", 75, 0.5, 0.5, 100},
      {"wrong size, right mix-in and syrup at the centre", "large", "strawberries", "vanillasyrup", 75, 0.5, 0.5, 66},
      {"all three wrong", "small", "kiwi", "mintsyrup", 10, 0, 0, 0},
      {"fill and meters within 4 points cost nothing", "medium", "strawberries", "vanillasyrup", 78, 0.54, 0.46, 100},
      {"fill at 60 percent: 89.2 lifted by ceil", "medium", "strawberries", "vanillasyrup", 45, 0.5, 0.5, 90},
      {"mix-in meter 10 points off", "medium", "strawberries", "vanillasyrup", 75, 0.6, 0.5, 99},  // 98.2
      {"a wrong mix-in is not judged by its meter", "medium", "kiwi", "vanillasyrup", 75, 0, 0.5, 67},
  };
  FakeLobby lobby;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GradedCup cup = builtCup(o);
    cup.size = c.size, cup.usedMixable = c.mixable, cup.usedSyrup = c.syrup;
    cup.iceCreamHeight = c.height, cup.mixableMeterPercent = c.mixMeter, cup.syrupMeterPercent = c.syrupMeter;
    EXPECT_EQ(Grading::building(o, cup, lobby), c.expected);
  }
}

TEST(OrdersGrading, BuildingFurnitureExtrasEachDrawAndAreCapped) {
  const CustomerOrder o = order();
  GradedCup cup = builtCup(o);
  cup.iceCreamHeight = 45;  // 89.2
  FakeLobby lobby;
  lobby.percent = 0.8;
  lobby.with("build", "vanillasyrup").with("build", "medium");
  {
    ScriptedRandom r({0.9, 0.1});                     // the syrup's draw fails, the size's passes
    EXPECT_EQ(Grading::building(o, cup, lobby), 91);  // 90.2 lifted
    EXPECT_EQ(r.draws, 2);
  }
  {
    // A wrong size draws nothing for its furniture.
    ScriptedRandom r({0.1});
    cup.size = "large";
    EXPECT_EQ(Grading::building(o, cup, lobby), 67);
    EXPECT_EQ(r.draws, 1);
  }
  // The capped extra: 99.2 plus 1 would pass 100, so it becomes 100; a grade
  // whose ceiling leaves room takes the extra whole.
  EXPECT_EQ(Grading::cappedExtra(99.2, 1), 100);
  EXPECT_EQ(Grading::cappedExtra(99.2, 0), 99.2);
  EXPECT_DOUBLE_EQ(Grading::cappedExtra(96.5, 3), 99.5);
  EXPECT_EQ(Grading::cappedExtra(97.5, 3), 100);
}

TEST(OrdersGrading, Mixing) {
  struct Case {
    const char* blend;
    double blended, expected;
  };
  const Case cases[] = {
      {"chunky", 1000, 100},                                               // 100 off, within the tolerance of 150
      {"chunky", 0, 17},                                                   // 900 off: 750 beyond the tolerance
      {"smooth", 4000, 17},                                                // 1300 off, capped at one division
      {"mediumblend", 2100, 83},                                           // 150 beyond: 83.33
      {"mediumblend", 1875, 100}, {"smooth", 2400, 83}, {"none", 900, 0},  // no target: not a number, so 0
  };
  FakeLobby lobby;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.blend) + " " + std::to_string(c.blended));
    EXPECT_EQ(Grading::mixing(c.blend, c.blended, lobby), c.expected);
  }
  lobby.percent = 0.7;
  lobby.with("mix", "chunky");
  ScriptedRandom r({0.5, 0.9});
  EXPECT_EQ(Grading::mixing("chunky", 0, lobby), 20);  // 17 + 3
  EXPECT_EQ(Grading::mixing("chunky", 0, lobby), 18);  // 17 + 1
  EXPECT_EQ(Grading::mixing("chunky", 1000, lobby), 100);
}

TEST(OrdersGrading, PlaceablesMatchTheNearestSlotAndDeferToALaterOne) {
  auto rows = [](std::vector<std::vector<std::string>> slots) {
    std::vector<OrderRowPtr> out;
    for (auto& s : slots) out.push_back(std::make_shared<OrderRow>(s));
    return out;
  };
  using P = GradedCup::Piece;
  struct Case {
    const char* what;
    std::vector<OrderRowPtr> ordered;
    std::vector<P> placed;
    double expected;
  };
  const Case cases[] = {
      {"centre cherry at 5", rows({{"", "cherries", ""}}), {{"cherries", 5}}, 100},
      {"centre cherry at 12", rows({{"", "cherries", ""}}), {{"cherries", 12}}, 96},
      {"centre cherry at -20: nearest left comes earlier", rows({{"", "cherries", ""}}), {{"cherries", -20}}, 88},
      {"centre cherry at 20: waits for the right slot", rows({{"", "cherries", ""}}), {{"cherries", 20}}, 0},
      {"left cherry at 0: waits for the centre", rows({{"cherries", "", ""}}), {{"cherries", 0}}, 0},
      {"tie between left and centre goes left", rows({{"", "cherries", ""}}), {{"cherries", -15}}, 93},
      {"left and right, three placed: mean over three",
       rows({{"cherries", "", "cherries"}}),
       {{"cherries", -30}, {"cherries", 30}, {"cherries", 0}},
       67},
      {"a missing piece scores 0", rows({{"cherries", "", "cherries"}}), {{"cherries", -30}}, 50},
      {"the wrong kind scores nothing", rows({{"", "cookies", ""}}), {{"cherries", 0}}, 0},
      {"rows share the slot targets",
       rows({{"cherries", "", ""}, {"", "", "oreos"}}),
       {{"oreos", 30}, {"cherries", -46}},
       100},  // the oreo is exact, the cherry 16 off: at the allowance
      {"the left slot takes the leftmost of its kind",
       rows({{"cherries", "", ""}}),
       {{"cherries", -10}, {"cherries", -31}},
       50},  // 100 for the one at -31, 0 for the other
      {"no piece ordered but one placed", {}, {{"cherries", 0}}, 0},
  };
  FakeLobby lobby;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto grade = Grading::placeables(c.ordered, c.placed, lobby);
    ASSERT_TRUE(grade.has_value());
    EXPECT_EQ(*grade, c.expected);
  }
  EXPECT_FALSE(Grading::placeables({}, {}, lobby).has_value());
  EXPECT_FALSE(Grading::placeables(rows({{"", "", ""}}), {}, lobby).has_value());

  // Furniture for a piece adds 2 with the odds, else 1, to entries above 0.
  lobby.percent = 0.9;
  lobby.with("build", "cherries");
  ScriptedRandom r({0.1, 0.95});
  // 100 (+2, held at 100) and 96 (+1): 98.5, rounded up.
  EXPECT_EQ(*Grading::placeables(rows({{"cherries", "", "cherries"}}), {{"cherries", -30}, {"cherries", 50}}, lobby),
            99);
  EXPECT_EQ(r.draws, 2);
}

TEST(OrdersGrading, Pourables) {
  FakeLobby lobby;
  struct Case {
    const char* what;
    std::vector<std::string> ordered;
    std::vector<GradedCup::Layer> layers;
    double expected;
  };
  const Case cases[] = {
      {"as ordered", {"whippedcream", "chocotop"}, {layer("whippedcream", 80, 80), layer("chocotop", 100, 100)}, 100},
      // Right 100 percent; the order credits are 50 and 50: Order 50, minus 25.
      {"poured the other way round",
       {"whippedcream", "chocotop"},
       {layer("chocotop", 100, 100), layer("whippedcream", 80, 80)},
       75},
      // Right two thirds (minus 33); order credits 100, 100, 50: 83, minus 8.
      {"a third layer repeats the first",
       {"whippedcream", "chocotop"},
       {layer("whippedcream", 80, 80), layer("chocotop", 100, 100), layer("whippedcream", 80, 80)},
       59},
      // Pouring twice in a row makes one layer of twice the capacity: the
      // amount loses 35.
      {"sprinkles poured twice", {"sprinkles"}, {layer("sprinkles", 70, 140)}, 65},
      {"half a pour", {"whippedcream"}, {layer("whippedcream", 80, 40)}, 80},
      // Right 50 (minus 50); order credits 100 and 0 over two (minus 25); the
      // one ordered layer is perfect.
      {"one of two toppings missing", {"whippedcream", "nuts"}, {layer("whippedcream", 80, 80)}, 25},
      // All on the left half: shares 50, 50, 0, 0 (distribution 60) and the
      // left half 100 (balance 65); spread 62.5, rounded up.
      {"lopsided",
       {"chocotop"},
       {[] {
         auto l = layer("chocotop", 100, 100);
         l.columns = {0, 50, 50, 0, 0, 0};
         return l;
       }()},
       63},
      // Nothing ordered was poured: no layer counts for amount or spread.
      {"only an unordered topping", {"whippedcream"}, {layer("nuts", 30, 30)}, -250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Grading::pourables(c.ordered, c.layers, lobby).grade, c.expected);
  }
  // Furniture for a layer's topping adds 3 with the odds, else 1, to its spread.
  lobby.percent = 0.5;
  lobby.with("build", "chocotop");
  auto lopsided = layer("chocotop", 100, 100);
  lopsided.columns = {0, 50, 50, 0, 0, 0};
  ScriptedRandom r({0.2, 0.7});
  EXPECT_EQ(Grading::pourables({"chocotop"}, {lopsided}, lobby).grade, 66);  // 65.5 rounded
  EXPECT_EQ(Grading::pourables({"chocotop"}, {lopsided}, lobby).grade, 64);  // 63.5 rounded
}

TEST(OrdersGrading, Topping) {
  FakeLobby lobby;
  CustomerOrder o = order();
  o.addToppings({"whippedcream", "chocotop", "sprinkles"});
  GradedCup cup = builtCup(o);
  cup.layers = {layer("whippedcream", 80, 80), layer("chocotop", 100, 100), layer("sprinkles", 70, 70)};
  EXPECT_EQ(Grading::topping(o, cup, lobby), 100);

  // 40 nodes spilled by each layer: 120 in all, which cost 80, not 120 (the
  // pourable grade is 95 after the spills' lower spread).
  cup.layers = {layer("whippedcream", 80, 80, 20), layer("chocotop", 100, 100, 20), layer("sprinkles", 70, 70, 20)};
  EXPECT_EQ(Grading::pourables(o.toppings, cup.layers, lobby).spill, 120);
  EXPECT_EQ(Grading::topping(o, cup, lobby), 15);

  // No piece ordered but one placed: half the pourable grade, rounded.
  cup.layers = {layer("whippedcream", 80, 80), layer("chocotop", 100, 100), layer("sprinkles", 70, 35)};
  EXPECT_EQ(Grading::pourables(o.toppings, cup.layers, lobby).grade, 94);  // the sprinkles' amount 82.5 in the mean
  cup.pieces = {{"cherries", 0}};
  EXPECT_EQ(Grading::topping(o, cup, lobby), 47);
  // A piece ordered and placed well: the mean of the two.
  o.addPlaceables("", "cherries", "");
  EXPECT_EQ(Grading::topping(o, cup, lobby), 97);

  // The cream extra: one draw, given only for a matched cream with its
  // furniture (whipped cream before chocolate cream). The same furniture
  // draws first for the whipped cream layer's spread (already 100).
  lobby.percent = 0.8;
  lobby.with("build", "whippedcream");
  {
    ScriptedRandom r({0.3, 0.3});
    EXPECT_EQ(Grading::topping(o, cup, lobby), 100);  // 97 + 3
    EXPECT_EQ(r.draws, 2);
  }
  {
    ScriptedRandom r({0.3, 0.9});
    EXPECT_EQ(Grading::topping(o, cup, lobby), 98);  // 97 + 1
  }
  {
    // The cream was ordered but never poured: no extra.
    ScriptedRandom r({0.3});
    cup.layers = {layer("chocotop", 100, 100), layer("sprinkles", 70, 35)};
    const double without = Grading::topping(o, cup, lobby);
    EXPECT_EQ(r.draws, 1);
    lobby.furniture.clear();
    EXPECT_EQ(Grading::topping(o, cup, lobby), without);
  }
}

TEST(OrdersGrading, OrderQuality) {
  FakeLobby lobby;
  struct Case {
    double b, m, w, t;
    bool closer;
    const char* name;
    double expected;
  };
  const Case cases[] = {
      {100, 90, 81, 80, false, "Sam", 87},  // 87.75 floored
      {92, 92, 92, 92, true, "Sam", 80},   {91, 91, 91, 91, true, "Sam", 77},      {80, 80, 80, 80, true, "Sam", 50},
      {60, 60, 61, 60, true, "Sam", 0},    {100, 100, 100, 100, true, "Sam", 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Grading::orderQuality(c.b, c.m, c.w, c.t, c.closer, c.name, lobby), c.expected)
        << c.b << " " << c.m << " " << c.w << " " << c.t << (c.closer ? " closer" : "");

  // The critic's poster: 75 + 5 from a mean of 90; never past 100.
  lobby.with("customer", "rari");
  EXPECT_EQ(Grading::orderQuality(90, 90, 90, 90, true, "Rari", lobby), 80);
  EXPECT_EQ(Grading::orderQuality(100, 100, 100, 100, true, "Rari", lobby), 100);
  EXPECT_EQ(Grading::orderQuality(90, 90, 90, 90, true, "Sam", lobby), 75);
}

TEST(OrdersGrading, AGradeThatIsNotANumberCountsZeroAndNoneLeavesTheRange) {
  FakeLobby lobby;
  const CustomerOrder o = order();
  GradedCup cup = builtCup(o);
  cup.iceCreamHeight = 0, cup.targetFillAmount = 0;  // 0 / 0
  EXPECT_EQ(Grading::building(o, cup, lobby), 0);
  cup = builtCup(o);
  cup.mixableMeterPercent = std::nan("");
  EXPECT_EQ(Grading::building(o, cup, lobby), 0);
  EXPECT_EQ(Grading::settle(-4), 0);
  EXPECT_EQ(Grading::settle(130), 100);
  EXPECT_EQ(Grading::settle(std::nan("")), 0);
}

}  // namespace
}  // namespace slush::test

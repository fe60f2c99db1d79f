/*
 * Pins down the records that the pour simulation reads for its toppings, and the checks made while
 * a table is loaded from JSON. The first two tests read the shared table through Topping::forId
 * and compare it with literal values, so a deliberate change to a tuned number has to be made here
 * as well. The third looks at a record built without any table, whose values also stand in for
 * fields a row leaves out. The last builds separate tables from inline JSON and leaves the shared
 * one alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CatalogReader.h"
#include "data/FoodData.h"
#include "models/toppings/Topping.h"
#include "models/toppings/ToppingTable.h"

namespace slush {
namespace {

TEST(PourToppings, EveryPourableWithItsAmountAndKind) {
  struct Case {
    std::string id;
    double capacity;
    bool sauce, cream;
  };
  const std::vector<Case> cases = {
      {"chips", 30, false, false},         {"derps", 30, false, false},       {"pomegranate", 30, false, false},
      {"nuts", 30, false, false},          {"charms", 30, false, false},      {"coconut", 30, false, false},
      {"sprinkles", 70, false, false},     {"mints", 20, false, false},       {"whippedcream", 80, false, true},
      {"chococream", 80, false, true},     {"chocotop", 100, true, false},    {"buttertop", 100, true, false},
      {"strawberrytop", 100, true, false}, {"blueberrytop", 100, true, false}};
  // The equal count makes the list exhaustive: every listed id is looked up below, so a record
  // added to the table without a row here fails at this line.
  ASSERT_EQ(ToppingTable::shared().records().size(), cases.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Topping t = Topping::forId(c.id);
    EXPECT_EQ(t.type, c.id);
    EXPECT_EQ(t.capacity, c.capacity);
    EXPECT_EQ(t.isSauce, c.sauce);
    EXPECT_EQ(t.isWhippedCream, c.cream);
    // Sauces are drawn as strokes, so their piece name is left unchecked. For the rest it follows
    // from the id: "chips" gives "topping_chips_chunk".
    if (!c.sauce) {
      EXPECT_EQ(t.pieceName, "topping_" + c.id + "_chunk");
    }
    // Creams never turn; the others take any angle.
    EXPECT_EQ(t.rotationMax, c.cream ? 0 : 360);
    EXPECT_EQ(t.rotationMin, 0);
    // Two records of one id are alike in every field.
    EXPECT_EQ(t, Topping::forId(c.id));
  }
  // The ids are the vocabulary's own.
  for (const std::string& id : {FoodData::TOPPING_CHIPS, FoodData::TOPPING_CHOCOLATE_SAUCE,
                                FoodData::TOPPING_WHIPPEDCREAM, FoodData::TOPPING_POMEGRANATE})
    EXPECT_TRUE(Topping::exists(id)) << id;
  EXPECT_FALSE(Topping::exists("cherries"));  // a placeable piece, not poured
  // "none" is what a station reports while no bottle is chosen. Looking it up throws instead of
  // yielding a default record, so callers have to rule it out first.
  EXPECT_THROW(Topping::forId("none"), ToppingTable::UnknownTopping);
}

TEST(PourToppings, RowsAsTabled) {
  const Topping chips = Topping::forId("chips");
  EXPECT_EQ(chips.dropRate, 3);
  EXPECT_EQ(chips.maxSpeed, 9);
  EXPECT_EQ(chips.nudgeAmount, 1);
  EXPECT_EQ(chips.collisionPaddingX, 2);
  EXPECT_EQ(chips.collisionPaddingY, 2);
  EXPECT_EQ(chips.spritePaddingX, 2);
  const Topping mints = Topping::forId("mints");
  EXPECT_EQ(mints.dropRate, 2);
  EXPECT_EQ(mints.nudgeAmount, 2);
  EXPECT_EQ(mints.collisionPaddingX, 3);
  EXPECT_EQ(mints.spritePaddingX, 3);
  EXPECT_EQ(Topping::forId("derps").nudgeAmount, 3);
  EXPECT_EQ(Topping::forId("nuts").nudgeAmount, 1);
  EXPECT_EQ(Topping::forId("sprinkles").dropRate, 1);

  const Topping cream = Topping::forId("chococream");
  EXPECT_EQ(cream.maxSpeed, 6);
  EXPECT_EQ(cream.nudgeAmount, 6);
  EXPECT_EQ(cream.collisionPaddingX, 14);
  EXPECT_EQ(cream.collisionPaddingY, 0);
  EXPECT_EQ(cream.spritePaddingX, 16);

  // The chocolate sauce is poured narrower than the other three.
  const Topping choco = Topping::forId("chocotop"), butter = Topping::forId("buttertop");
  EXPECT_EQ(choco.collisionPaddingX, 2);
  EXPECT_EQ(choco.collisionPaddingY, 2);
  EXPECT_EQ(choco.spritePaddingX, 2);
  for (const char* id : {"buttertop", "strawberrytop", "blueberrytop"}) {
    const Topping t = Topping::forId(id);
    EXPECT_EQ(t.collisionPaddingX, 3) << id;
    EXPECT_EQ(t.collisionPaddingY, 3) << id;
    EXPECT_EQ(t.spritePaddingX, 5) << id;
    EXPECT_EQ(t.maxSpeed, 9) << id;
  }
  // The six widths run from the longest segment to the shortest. A settled buttertop segment 4.9
  // long takes the last entry, 7; at length 5 it takes 6, and at 26 it is down to 4. Falling
  // widths are smaller than settled ones at every position.
  EXPECT_EQ(choco.sauceThicknessDone, (std::array<double, 6>{2, 2, 3, 3, 4, 4}));
  EXPECT_EQ(choco.sauceThicknessFall, (std::array<double, 6>{1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(butter.sauceThicknessDone, (std::array<double, 6>{4, 4, 5, 5, 6, 7}));
  EXPECT_EQ(butter.sauceThicknessFall, (std::array<double, 6>{2, 2, 3, 3, 4, 5}));

  // The count matters as much as the end colours, because the stroke colour walks to the last
  // entry and back: 9 colours repeat after 16 segments.
  struct Palette {
    std::string id;
    std::uint32_t glow, first, last;
    size_t count;
  };
  for (const Palette& p : std::vector<Palette>{{"chocotop", 0x481D00, 0x4B2B15, 0x5B2B15, 9},
                                               {"buttertop", 0x4D200D, 0xDB9428, 0xDBA828, 11},
                                               {"strawberrytop", 0x8A0B37, 0xF03979, 0xF03994, 15},
                                               {"blueberrytop", 0x03397C, 0x0974E7, 0x0974FD, 12}}) {
    const Topping t = Topping::forId(p.id);
    EXPECT_EQ(t.sauceGlowColor, p.glow) << p.id;
    // Has to stop the test on a mismatch, since front() and back() below are undefined on an empty
    // palette.
    ASSERT_EQ(t.sauceColors.size(), p.count) << p.id;
    EXPECT_EQ(t.sauceColors.front(), p.first) << p.id;
    EXPECT_EQ(t.sauceColors.back(), p.last) << p.id;
  }
  // Checks out against the ends above: one step of 1 and thirteen of 2 add 27, taking blue from
  // 0x79 to 0x94 over 15 colours.
  EXPECT_EQ(Topping::forId("strawberrytop").sauceColors[1], 0xF0397Au);  // blue rises by 1, then by 2
}

TEST(PourToppings, PlainRecordHoldsTheDefaults) {
  const Topping plain;
  EXPECT_EQ(plain.type, "topping");
  EXPECT_EQ(plain.pieceName, "movieclipname");
  EXPECT_EQ(plain.collisionPaddingX, 10);
  EXPECT_EQ(plain.collisionPaddingY, 7);
  EXPECT_EQ(plain.spritePaddingX, 10);
  EXPECT_EQ(plain.nudgeAmount, 5);
  EXPECT_EQ(plain.dropRate, 1);
  EXPECT_EQ(plain.maxSpeed, 12);
  EXPECT_EQ(plain.capacity, 20);
  EXPECT_FALSE(plain.isSauce);
  EXPECT_FALSE(plain.isWhippedCream);
  EXPECT_TRUE(plain.sauceColors.empty());
}

TEST(PourToppings, BadRowsAreRefusedWithTheRowAndField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each row is meant to break one rule, and the message is only a fragment of the expected text.
  // The "goo" rows carry no pieceName because a sauce does not need one. The glow colour 4726016
  // equals 0x481D00, a value chocotop uses, so it is refused for being a JSON number and not a
  // string.
  const std::vector<Case> cases = {
      {R"([{"tag": "chips", "pieceName": "p", "capasity": 30}])", "unknown field 'capasity'"},
      {R"([{"tag": "chips", "pieceName": "p"}, {"tag": "chips", "pieceName": "p"}])", "the tag appears twice"},
      {R"([{"tag": "chips", "pieceName": "p", "capacity": 0}])", "'capacity'"},
      {R"([{"tag": "chips", "pieceName": "p", "dropRate": 1.5}])", "'dropRate'"},
      {R"([{"tag": "chips", "pieceName": "p", "maxSpeed": "fast"}])", "'maxSpeed'"},
      {R"([{"tag": "chips"}])", "needs its pieceName"},
      {R"([{"tag": "chips", "pieceName": "p", "rotationMin": 90, "rotationMax": 10}])", "rotationMin"},
      {R"([{"tag": "goo", "isSauce": true, "sauceColors": ["0x102030"]}])", "at least two colours"},
      {R"([{"tag": "goo", "isSauce": true, "sauceColors": ["brown", "0x102030"]}])", "'sauceColors'"},
      {R"([{"tag": "goo", "isSauce": true, "sauceGlowColor": 4726016, "sauceColors": ["#102030", "#203040"]}])",
       "'sauceGlowColor'"},
      {R"([{"tag": "goo", "isSauce": true, "sauceColors": ["#102030", "#203040"], "sauceThicknessDone": [1, 2]}])",
       "'sauceThicknessDone'"},
      {R"([{"tag": "goo", "isSauce": true, "isWhippedCream": true, "sauceColors": ["#102030", "#203040"]}])",
       "both a sauce and a cream"},
  };
  for (const Case& c : cases) {
    try {
      // Rows are checked in the constructor, so a bad one never yields a table. The failure on the
      // next line is reached only when nothing was thrown, and it lets the remaining cases run.
      ToppingTable table("test.json", c.json);
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const CatalogReader::Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("row "), std::string::npos) << e.what();
    }
  }
  // Left-out fields keep the record's defaults.
  ToppingTable table("test.json", R"([{"tag": "goo", "isSauce": true, "sauceColors": ["#102030", "0x203040"]}])");
  // 20 is the capacity of a plain record. Both spellings of a colour, "#" and "0x", are read as
  // the same kind of hexadecimal value.
  EXPECT_EQ(table.get("goo").capacity, 20);
  EXPECT_EQ(table.get("goo").sauceColors, (std::vector<std::uint32_t>{0x102030, 0x203040}));
  EXPECT_EQ(table.get("goo").sauceThicknessDone, Topping().sauceThicknessDone);
}

}  // namespace
}  // namespace slush

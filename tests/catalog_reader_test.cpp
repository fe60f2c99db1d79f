/*
 * Feeds damaged JSON text to the unlock, furniture and upgrade table parsers and checks that each
 * refusal names the source and the spot that is wrong. errorOf turns a raised CatalogReader::Error
 * into a string, so the cases become rows of input and expected wording. After the refusals, small
 * valid tables show which defaults an omitted field takes. The last test loads the tables built
 * into the program and pins their row counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/CatalogReader.h"
#include "data/FurniData.h"
#include "data/UnlockData.h"
#include "data/Upgrade.h"

namespace slush {
namespace {

// Runs `parse` and returns the error it raised, or "" when it accepted the text.
template <typename Parse>
std::string errorOf(Parse parse) {
  // Only CatalogReader::Error is caught, so an exception of another type escapes and fails the
  // running test instead of passing as a refusal.
  try {
    parse();
  } catch (const CatalogReader::Error& e) {
    return e.what();
  }
  return "";
}

// One damaged input and a fragment its error message has to contain; matching a fragment leaves
// the rest of the wording free to change.
struct BadTable {
  const char* json;
  const char* mentions;
};

TEST(CatalogTables, DamagedUnlockTablesAreRefusedWithTheirPlace) {
  // The inputs go from broken syntax through wrong shape to wrong values. Rows are numbered from
  // 0, so the second kiwi is reported as row 1, and the tag joins the place once it could be read.
  const BadTable cases[] = {
      {"{", "not valid JSON"},
      {R"({"rank": 0})", "array of rows"},
      {R"([3])", "row 0: expected an object"},
      {R"([{"rank": 0, "type": "topping"}])", "missing field 'tag'"},
      {R"([{"rank": -1, "type": "topping", "tag": "kiwi"}])", "row 0 (kiwi): field 'rank'"},
      {R"([{"rank": 1.5, "type": "topping", "tag": "kiwi"}])", "field 'rank' must be a whole number"},
      {R"([{"rank": "1", "type": "topping", "tag": "kiwi"}])", "field 'rank'"},
      {R"([{"rank": 1, "type": "dessert", "tag": "kiwi"}])", "unknown type 'dessert'"},
      {R"([{"rank": 1, "type": "topping", "tag": "kiwi", "titel": "Kiwi"}])", "unknown field 'titel'"},
      {R"([{"rank": 1, "type": "topping", "tag": "kiwi", "title": ""}])", "field 'title'"},
      {R"([{"rank": 1, "type": "topping", "tag": "kiwi"}, {"rank": 2, "type": "topping", "tag": "kiwi"}])",
       "row 1 (kiwi): the tag appears twice"},
  };
  for (const auto& c : cases) {
    std::string error = errorOf([&] { UnlockData::parseTable(c.json, "test-unlocks.json"); });
    // The second argument of parseTable is the source name, and it must appear in the message
    // whatever the defect is.
    EXPECT_NE(error.find("test-unlocks.json"), std::string::npos) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " gave: " << error;
  }
  // A customer may share its name with an ingredient id; each kind is unique on its own.
  EXPECT_EQ(errorOf([] {
              UnlockData::parseTable(
                  R"([{"rank":0,"type":"topping","tag":"kiwi"},{"rank":0,"type":"customer","tag":"kiwi"}])", "t");
            }),
            "");
}

TEST(CatalogTables, DamagedFurnitureRowsAreRefused) {
  // The shared fields leave out the tag, so each case can add its own tag next to the field under
  // test.
  const std::string good =
      R"("theme": "F", "title": "Palm", "type": "furni", "price": 100, "effect": "Waiting", "description": "Shady.")";
  auto row = [&](const std::string& extra) { return "[{" + good + ", " + extra + "}]"; };
  // These texts are joined at run time, so the pairs own them as std::string; the bare pointers of
  // BadTable would outlive the temporaries.
  const std::pair<std::string, const char*> cases[] = {
      {row(R"("tag": "furni_palm", "type2": "x")"), "unknown field 'type2'"},
      {"[{" +
           std::string(
               R"("tag": "wall7x", "theme": "F", "title": "W", "type": "wallpaper", "price": 1, "effect": "Waiting", "description": "d")") +
           "}]",
       "\"wall\" + frame"},
      {"[{" +
           std::string(
               R"("tag": "floor01", "theme": "F", "title": "W", "type": "flooring", "price": 1, "effect": "Waiting", "description": "d")") +
           "}]",
       "\"floor\" + frame"},
      {row(R"("tag": "furni_palm", "special": "karaoke")"), "unknown special 'karaoke'"},
      {row(R"("tag": "furni_palm", "depth": 2)"), "only posters"},
      {row(R"("tag": "furni_palm", "width": 0)"), "field 'width'"},
      {row(R"("tag": "furni_palm", "inStore": "no")"), "field 'inStore'"},
      {"[{" + good + R"(, "tag": "a"}, {)" + good + R"(, "tag": "a"}])", "row 1 (a): the tag appears twice"},
      {"[{" +
           std::string(
               R"("tag": "t", "theme": "FF", "title": "W", "type": "furni", "price": 1, "effect": "Waiting", "description": "d")") +
           "}]",
       "one letter"},
  };
  for (const auto& [json, mentions] : cases) {
    std::string error = errorOf([&] { FurniData::parseTable(json, "test-furniture.json"); });
    EXPECT_NE(error.find(mentions), std::string::npos) << json << " gave: " << error;
  }
  // With only the tag added, the row takes the defaults for what it omits: no special, a width of
  // 1, and on sale.
  auto rows = FurniData::parseTable(row(R"("tag": "furni_palm")"), "t");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].special, "none");
  EXPECT_EQ(rows[0].width, 1);
  EXPECT_TRUE(rows[0].inStore);
}

TEST(CatalogTables, DamagedUpgradeRowsAreRefused) {
  const BadTable cases[] = {
      {R"([{"tag": "bell", "title": "Bell", "price": 1, "effect": "e"}])", "missing field 'description'"},
      {R"([{"tag": "bell", "title": "Bell", "price": 1, "effect": "e", "description": "d", "toppingType": 3}])",
       "field 'toppingType'"},
  };
  for (const auto& c : cases) {
    std::string error = errorOf([&] { Upgrade::parseTable(c.json, "test-upgrades.json"); });
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " gave: " << error;
  }
  // A toppingType of null is accepted and means no ingredient, while the number 3 above is
  // refused.
  auto rows = Upgrade::parseTable(
      R"([{"tag": "bell", "title": "Bell", "price": 1, "effect": "e", "description": "d", "toppingType": null}])", "t");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0].toppingType.has_value());
  // Parsing leaves the index at -1, because a position is written only when a row is looked up
  // through GameData.
  EXPECT_EQ(rows[0].index, -1);
}

TEST(CatalogTables, CompiledInTablesLoad) {
  EXPECT_EQ(UnlockData::table().size(), 133u);
  EXPECT_EQ(Upgrade::table().size(), 9u);
  EXPECT_EQ(FurniData::table().size(), 233u);
  // Asking for an embedded file that does not exist raises the same Error type, with the requested
  // name in its message.
  EXPECT_NE(errorOf([] { CatalogReader::embeddedText("missing.json"); }).find("missing.json"), std::string::npos);
}

}  // namespace
}  // namespace slush

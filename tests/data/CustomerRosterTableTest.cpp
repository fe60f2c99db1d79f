/*
 * Runs the customer roster table through its own validator, first as compiled in and then once per
 * kind of damage, and feeds the parser two texts it has to refuse. A damage case starts again from
 * rows(), edits them through a small lambda and hands them to validate(), which answers with a
 * list of messages. Expected problems are matched as substrings, so a case passes when its message
 * is somewhere in the list, whatever else is reported beside it.
 */
#include "data/customers/CustomerRosterTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace slush {
namespace {

TEST(CustomerRosterTable, CompiledInTableIsClean) {
  EXPECT_EQ(CustomerRosterTable::rows().size(), CustomerRosterTable::CUSTOMER_COUNT);
  // front() on an empty vector would be undefined, but gtest evaluates the streamed part only when
  // the expectation has failed, that is when there is a first problem to print.
  EXPECT_TRUE(CustomerRosterTable::problems().empty()) << CustomerRosterTable::problems().front();
}

TEST(CustomerRosterTable, ValidationNamesCustomerAndField) {
  struct Case {
    const char* what;
    std::function<void(rt::ValueArray&)> damage;
    const char* problem;
  };
  // Takes the customer number, which counts from 1: order(r, 2) edits rows[1]. The cases that
  // write r[n] directly count from 0, so r[2] there is customer 3. The explicit rt::Value& return
  // type makes the assignments land in the row itself.
  auto order = [](rt::ValueArray& rows, size_t index) -> rt::Value& { return rows[index - 1]["order"]; };
  const Case cases[] = {
      {"size in the wrong group", [&](auto& r) { order(r, 2)["size"] = "mediumblend"; },
       "(customer 2, Rivudo): field 'order.size': \"mediumblend\" is not a cup size"},
      {"unknown syrup", [&](auto& r) { order(r, 3)["syrup"] = "Berrysyrup"; },
       "(customer 3, Captain Riza): field 'order.syrup'"},
      {"no cream first", [&](auto& r) { order(r, 4)["toppings"] = rt::Value::array({"nuts"}); },
       "(customer 4, Divuvov): field 'order.toppings[0]': \"nuts\" is not a cream"},
      {"sauce after shaker",
       [&](auto& r) {
         // The cream comes first and "nuts" is the shaken topping, so the sauce at index 2 is the
         // entry that breaks the order.
         order(r, 5)["toppings"] = rt::Value::array({"whippedcream", "nuts", "chocotop"});
       },
       "(customer 5, Ririz): field 'order.toppings[2]': sauce \"chocotop\" after a shaken topping"},
      {"topping twice",
       [&](auto& r) {
         // The second "chips" is the one reported, hence index 2 and not 1.
         order(r, 6)["toppings"] = rt::Value::array({"whippedcream", "chips", "chips"});
       },
       "(customer 6, Vizev): field 'order.toppings[2]': \"chips\" is poured twice"},
      {"empty placeable row",
       [&](auto& r) {
         // Three slots pass the length check, which leaves the all-empty rule as the one broken.
         order(r, 8)["placeables"] = rt::Value::array({rt::Value::array({"", "", ""})});
       },
       "field 'order.placeables[0]': row holds no piece"},
      {"short placeable row",
       [&](auto& r) { order(r, 8)["placeables"] = rt::Value::array({rt::Value::array({"cherries"})}); },
       "field 'order.placeables[0]': expected three slots"},
      {"too many rows",
       [&](auto& r) {
         // The count covers the whole order, not just its placeables: this extra row brings it to
         // 10, so the message names 'order'.
         order(r, 4)["placeables"].push(rt::Value::array({"", "cherries", ""}));
       },
       "(customer 4, Divuvov): field 'order': 10 rows"},
      {"clip is not the name", [](auto& r) { r[2]["clip"] = "Captain_Riza"; },
       "(customer 3, Captain Riza): field 'clip'"},
      {"duplicate name",
       [](auto& r) {
         // Clip and class follow the new name, because a clip that differs from the name is a
         // problem of its own.
         r[8]["name"] = "Ravov";
         r[8]["clip"] = "Ravov";
         r[8]["class"] = "CustomerRavov";
       },
       "(customer 9, Ravov): field 'name': \"Ravov\" is used twice"},
      {"closer outside 1 to 7", [](auto& r) { r[7]["closer"] = true; },
       "field 'closer': only indexes 1 to 7 are closers"},
      {"unknown colour", [](auto& r) { r[9]["color"] = "mauve"; }, "field 'color': \"mauve\" is not a card colour"},
      {"bad outfit month", [](auto& r) { r[9]["outfit"] = 13; }, "field 'outfit' must be a whole number from 0 to 12"},
      {"missing order", [](auto& r) { r[9].erase("order"); }, "missing field 'order'"},
      {"unknown field", [](auto& r) { r[10]["colour"] = "pink"; }, "(customer 11, Barnaby): unknown field 'colour'"},
      {"unknown order field", [&](auto& r) { order(r, 12)["sirup"] = "berrysyrup"; },
       "(customer 12, VazuzavOrDirev): unknown field 'order.sirup'"},
      {"missing row", [](auto& r) { r.pop_back(); }, "catalogue table roster.json: 79 customers, expected 80"},
  };
  for (const Case& c : cases) {
    rt::ValueArray rows = CustomerRosterTable::rows();
    c.damage(rows);
    std::vector<std::string> problems = CustomerRosterTable::validate(rows);
    bool found = false;
    for (const std::string& p : problems) found = found || p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": " << (problems.empty() ? "no problem reported" : problems.front());
  }
}

TEST(CustomerRosterTable, UnreadableTextIsReported) {
  std::vector<std::string> problems;
  EXPECT_TRUE(CustomerRosterTable::parse("[{\"name\": ", problems).empty());
  EXPECT_TRUE(CustomerRosterTable::parse("{\"name\": \"Rari\"}", problems).empty());
  // Both calls share one vector, so two entries show that parse() appends and does not clear.
  // ASSERT stops the test here before the indexing below could run past the end.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("roster.json: not valid JSON"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("roster.json: expected an array of rows"), std::string::npos) << problems[1];
}

}  // namespace
}  // namespace slush

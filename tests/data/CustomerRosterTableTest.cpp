#include "data/customers/CustomerRosterTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace slush {
namespace {

TEST(CustomerRosterTable, CompiledInTableIsClean) {
  EXPECT_EQ(CustomerRosterTable::rows().size(), CustomerRosterTable::CUSTOMER_COUNT);
  EXPECT_TRUE(CustomerRosterTable::problems().empty()) << CustomerRosterTable::problems().front();
}

TEST(CustomerRosterTable, ValidationNamesCustomerAndField) {
  struct Case {
    const char* what;
    std::function<void(rt::ValueArray&)> damage;
    const char* problem;
  };
  auto order = [](rt::ValueArray& rows, size_t index) -> rt::Value& { return rows[index - 1]["order"]; };
  const Case cases[] = {
      {"size in the wrong group", [&](auto& r) { order(r, 2)["size"] = "mediumblend"; },
       "customer 2, order.size: \"mediumblend\" is not a cup size"},
      {"unknown syrup", [&](auto& r) { order(r, 3)["syrup"] = "Berrysyrup"; }, "customer 3, order.syrup"},
      {"no cream first", [&](auto& r) { order(r, 4)["toppings"] = rt::Value::array({"nuts"}); },
       "customer 4, order.toppings[0]: \"nuts\" is not a cream"},
      {"sauce after shaker",
       [&](auto& r) {
         order(r, 5)["toppings"] = rt::Value::array({"whippedcream", "nuts", "chocotop"});
       },
       "customer 5, order.toppings[2]: sauce \"chocotop\" after a shaken topping"},
      {"topping twice",
       [&](auto& r) {
         order(r, 6)["toppings"] = rt::Value::array({"whippedcream", "chips", "chips"});
       },
       "customer 6, order.toppings[2]: \"chips\" is poured twice"},
      {"empty placeable row",
       [&](auto& r) {
         order(r, 8)["placeables"] = rt::Value::array({rt::Value::array({"", "", ""})});
       },
       "customer 8, order.placeables[0]: row holds no piece"},
      {"short placeable row",
       [&](auto& r) { order(r, 8)["placeables"] = rt::Value::array({rt::Value::array({"cherries"})}); },
       "customer 8, order.placeables[0]: expected three slots"},
      {"too many rows",
       [&](auto& r) {
         order(r, 4)["placeables"].push(rt::Value::array({"", "cherries", ""}));
       },
       "customer 4, order: 10 rows"},
      {"clip is not the name", [](auto& r) { r[2]["clip"] = "Captain_Riza"; }, "customer 3, clip"},
      {"duplicate name",
       [](auto& r) {
         r[8]["name"] = "Ravov";
         r[8]["clip"] = "Ravov";
         r[8]["class"] = "CustomerRavov";
       },
       "customer 9, name: \"Ravov\" is used twice"},
      {"closer outside 1 to 7", [](auto& r) { r[7]["closer"] = true; }, "customer 8, closer"},
      {"unknown colour", [](auto& r) { r[9]["color"] = "mauve"; }, "customer 10, color"},
      {"bad outfit month", [](auto& r) { r[9]["outfit"] = 13; }, "customer 10, outfit"},
      {"missing order", [](auto& r) { r[9].erase("order"); }, "customer 10, order: missing"},
      {"missing row", [](auto& r) { r.pop_back(); }, "79 customers, expected 80"},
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
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("cannot be read"), std::string::npos);
  EXPECT_NE(problems[1].find("expected a list"), std::string::npos);
}

}  // namespace
}  // namespace slush

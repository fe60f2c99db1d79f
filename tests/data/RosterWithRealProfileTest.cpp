// The roster wired to the real player profile of a new slot, as the game
// module wires it, against what the roster tests' stand-in answers: the same
// topping index and the same orders.
#include <gtest/gtest.h>

#include "profile_fixture.h"
#include "support/StandInProfile.h"

namespace slush {
namespace {

std::vector<std::vector<std::string>> rowsOf(const OrderArray& array) {
  std::vector<std::vector<std::string>> rows;
  for (const OrderRowPtr& row : array) rows.push_back(*row);
  return rows;
}

class RosterWithRealProfile : public test::ProfileTest {};

TEST_F(RosterWithRealProfile, NewSlotAnswersLikeTheStandIn) {
  user().createNewSlot(1, "Tester");
  test::StandInProfile standIn;
  EXPECT_EQ(user().getToppingIndexes(), standIn.toppingIndexes);
  EXPECT_EQ(user().getToppingNames(), standIn.toppingNames);
  for (const std::string& id : standIn.toppingIndexes) {
    EXPECT_EQ(user().hasTopping(id), standIn.hasTopping(id)) << id;
    EXPECT_EQ(user().hasTopping(id, true), standIn.hasTopping(id, true)) << id;
  }

  CustomerData& roster = host->roster;
  CustomerData standInRoster;
  standInRoster.setProfile(&standIn);
  standInRoster.setWorkerGenderSource([] { return std::optional<std::string>("male"); });
  for (int i = 2; i <= roster.getCustomerTotal(); ++i)
    EXPECT_EQ(rowsOf(roster.getCustomerOrder(i)), rowsOf(standInRoster.getCustomerOrder(i))) << i;

  // Rivudo's order in a new slot, substitutes and all.
  const std::vector<std::vector<std::string>> rivudo{{"medium"},          {"strawberries"}, {"vanillasyrup"},
                                                     {"mediumblend"},     {"whippedcream"}, {"nuts"},
                                                     {"", "cherries", ""}};
  EXPECT_EQ(rowsOf(roster.getCustomerOrder(2)), rivudo);
}

TEST_F(RosterWithRealProfile, FoodCriticFollowsTheSlotsDay) {
  user().createNewSlot(1, "Tester");
  user().currentDay = 8;
  const std::vector<std::vector<std::string>> day8{{"medium"},      {"pbcups"},       {"vanillasyrup"},
                                                   {"mediumblend"}, {"whippedcream"}, {"strawberrytop"},
                                                   {"chocotop"},    {"", "oreos", ""}};
  EXPECT_EQ(rowsOf(host->roster.getCustomerOrder(1)), day8);
}

}  // namespace
}  // namespace slush

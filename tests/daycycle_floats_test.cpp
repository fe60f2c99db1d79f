// The float count shared by the parade and the between-days panel.
#include "data/CustomerData.h"
#include "data/ParadeFloats.h"
#include "daycycle_fixture.h"

namespace slush::test {
namespace {

class FloatsTest : public DayCycleTest {};

TEST_F(FloatsTest, EveryRiderIsARosterCustomer) {
  // An index of 0 or less counts as unknown here, so a misspelt rider fails with its float's id
  // and name.
  for (const ParadeFloats::Float& f : ParadeFloats::floats())
    for (const std::string& name : f.riders) EXPECT_GT(data->roster.getCustomerIndex(name), 0) << f.id << ": " << name;
  ASSERT_TRUE(ParadeFloats::find("slushmont"));
  EXPECT_TRUE(ParadeFloats::find("slushmont")->alwaysShown);
  EXPECT_FALSE(ParadeFloats::find("nosuchfloat"));
}

TEST_F(FloatsTest, TheCountHoldsThePlayersFloatAndEveryCountedFloatWithARiderServed) {
  // The count starts at 1 for the player's float. Eight riders served giving 9 means they ride
  // eight different floats, while two riders of the same float still give 2.
  const struct {
    const char* name;
    std::vector<const char*> served;
    int count;
  } cases[] = {
      {"nobody served: the player's own float", {}, 1},
      {"the founder is not counted", {"GaffoBrimley"}, 1},
      {"sprinklow is not counted", {"Zivar", "Rizeze"}, 1},
      {"one rider brings a float", {"Zuv"}, 2},
      {"a float counts once", {"Zudir Ruduza", "Little Vavided"}, 2},
      {"every counted float", {"Zuv", "Dizer", "Varid", "Dadu Ruduza", "Diruzi", "Ravov", "Darid", "Vasco"}, 9},
      {"customers of no float", {"Rari", "Fantasmo"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The slot is made anew for each case so that visits do not carry over; otherwise the last
    // case would still count the floats of the nine-float one.
    user().createNewSlot(1, "Sam", "dizer");
    for (const char* name : c.served) user().recordCustomerVisit(data->roster.getCustomerIndex(name));
    EXPECT_EQ(ParadeFloats::countFloatsInParade(data->roster, user()), c.count);
  }
}

}  // namespace
}  // namespace slush::test

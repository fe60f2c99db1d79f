// The serve-customer badges hear which customer was served by its roster
// index, so the customer named after the player's other worker counts too.
#include <gtest/gtest.h>

#include "data/CustomerData.h"
#include "data/CustomerDataFile.h"
#include "managers/ChallengeManager.h"
#include "profile_fixture.h"

namespace slush::test {
namespace {

class ServedBadgesTest : public ProfileTest {
 protected:
  ServedBadgesTest() { user().createNewSlot(1, "Tester", "dizer"); }
  // The row of "The Gang's All Here", which lists every customer.
  int everyoneRow() {
    for (size_t i = 0; i < badges().badges.size(); ++i)
      if (badges().badges[i].challengeType == Challenge::SERVECUSTOMERS && badges().badges[i].customers.isText("all"))
        return static_cast<int>(i);
    return -1;
  }
  int workerSlot() {
    CustomerData& roster = host->roster;
    for (size_t i = 1; i < roster.customerDataFiles.size(); ++i)
      if (roster.customerDataFiles[i]->customerName == CustomerData::SHARED_WORKER_KEY) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(ServedBadgesTest, TheWorkerNamedCustomerCountsByItsIndex) {
  const int row = everyoneRow(), slot = workerSlot();
  ASSERT_GE(row, 0);
  ASSERT_GT(slot, 0);
  const std::string shown = host->roster.getCustomerName(slot);
  EXPECT_NE(host->roster.getCustomerIndex(shown), slot);  // the shown name does not find the slot
  user().recordCustomerVisit(slot);
  badges().recordServeOrder(shown, 50, 50, 50, 50, 100, {}, {});
  EXPECT_EQ(badges().getBadgeTally(row), 0);  // by its name alone it is not counted
  badges().recordServeOrder(shown, 50, 50, 50, 50, 100, {}, {}, slot);
  EXPECT_EQ(badges().getBadgeTally(row), 1);
}

}  // namespace
}  // namespace slush::test

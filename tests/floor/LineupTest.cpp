// The day's lineup and the spawning of its customers: day one's two, a
// normal day's newest, featured, random and closing customers, the spawn
// intervals, the per-frame rule and the question whether the day has run out
// of customers.
#include "floor/FloorFixture.h"

namespace slush::test {
namespace {

TEST_F(FloorTest, DayOneBringsItsTwoCustomersAtTheTrainingsFirstAndLastSteps) {
  host.day = 1;
  host.trainingOn = true;
  host.newest = 12;  // never asked for on day one
  CustomerManager m(host);
  EXPECT_EQ(m.customerLineup, (std::vector<int>{8, 9}));
  EXPECT_FALSE(m.showNewCustomer);
  m.startSpawningCustomers();
  EXPECT_EQ(m.totalCustomers, 0) << "training brings the first one itself";
  m.updateManager();
  EXPECT_EQ(m.totalCustomers, 1);
  ASSERT_EQ(m.orderline.size(), 1u);
  EXPECT_EQ(m.orderline[0]->customerType, 8);
  for (int s = 1; s <= 25; ++s) {
    host.step = s;
    host.timer += 5000;
    m.updateManager();
  }
  EXPECT_EQ(m.totalCustomers, 1) << "nobody else before step 26, however long it takes";
  host.step = 26;
  m.updateManager();
  EXPECT_EQ(m.totalCustomers, 2);
  EXPECT_EQ(m.orderline.back()->customerType, 9);
  EXPECT_EQ(host.count("sign"), 1);  // the last of the lineup turns the sign
  host.trainingOn = false;
  m.updateManager();
  EXPECT_EQ(m.totalCustomers, 2);
  m.destroy();
}

TEST_F(FloorTest, ANormalLineupIsTheNewestTheFeaturedTheRandomPicksAndTheCloser) {
  struct Case {
    const char* name;
    double rank;
    int newest;
    bool newestEarned;
    std::string reveal;
    std::map<int, std::set<std::string>> orders;
    std::vector<int> lineup;
    bool announced;
  };
  // Random draws of 0 take the pool's first customer each time.
  const Case cases[] = {
      {"rank 1: four, no newest", 1, 0, false, "none", {}, {8, 9, 10, 2}, false},
      {"rank 1 with a new customer", 1, 15, false, "none", {}, {15, 8, 9, 2}, true},
      {"rank 10: eight", 10, 15, false, "none", {}, {15, 8, 9, 10, 11, 12, 13, 2}, true},
      {"rank 62: no newest", 62, 15, false, "none", {}, {8, 9, 10, 11, 12, 13, 14, 2}, false},
      {"a newest who came before", 3, 15, true, "none", {}, {15, 8, 9, 10, 2}, false},
      {"a featured customer", 3, 15, false, "nuts", {{12, {"nuts"}}, {14, {"nuts"}}}, {15, 12, 8, 9, 2}, true},
      {"the newest orders it already", 3, 15, false, "nuts", {{15, {"nuts"}}, {12, {"nuts"}}}, {15, 8, 9, 10, 2}, true},
      {"nobody orders it", 3, 0, false, "nuts", {}, {8, 9, 10, 11, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.playerRank = c.rank;
    host.newest = c.newest;
    host.earned = c.newestEarned ? std::set<int>{c.newest} : std::set<int>{};
    host.reveal = c.reveal;
    host.orders = c.orders;
    CustomerManager m(host);
    EXPECT_EQ(m.customerLineup, c.lineup);
    EXPECT_EQ(host.askedPlaces, static_cast<int>(c.lineup.size()) - 1);
    EXPECT_EQ(m.showNewCustomer, c.announced);
    if (c.announced) {
      EXPECT_EQ(m.showNewCustomerNum, c.newest);
    }
  }
}

TEST_F(FloorTest, RandomPicksDrawFromWhatIsLeftAndAShortPoolGivesAShortDay) {
  host.playerRank = 6;  // six customers: five places before the closer
  host.closer = 7;
  host.pool = {8, 9, 10, 11, 12};
  host.draws = {0.99, 0.5, 0.0, 0.999999, 0.3};
  CustomerManager m(host);
  // 0.99 of five takes 12; 0.5 of four takes 10; 0 of three takes 8; the
  // last draws take the last and the only one left.
  EXPECT_EQ(m.customerLineup, (std::vector<int>{12, 10, 8, 11, 9, 7}));

  host.pool = {20, 21};
  CustomerManager shortDay(host);
  EXPECT_EQ(shortDay.customerLineup, (std::vector<int>{20, 21, 7}));
}

TEST_F(FloorTest, SpawnIntervalsFollowTheLengthOfTheLineup) {
  struct Case {
    size_t length;
    double spawn, min;
  };
  for (const Case& c :
       {Case{1, 1500, 1200}, Case{2, 1500, 1200}, Case{5, 1500, 1200}, Case{8, 1285, 1200}, Case{11, 900, 900}}) {
    SCOPED_TRACE(c.length);
    CustomerManager& m = managerWith(std::vector<int>(c.length, 0));
    for (size_t i = 0; i < c.length; ++i) m.customerLineup[i] = 10 + static_cast<int>(i);
    m.startSpawningCustomers();
    EXPECT_EQ(m.totalTime, 9000);
    EXPECT_EQ(m.spawnTiming, c.spawn);
    EXPECT_EQ(m.minSpawnTiming, c.min);
    EXPECT_EQ(m.totalCustomers, 1) << "outside training the first comes at once";
    m.destroy();
  }
}

TEST_F(FloorTest, TheSpawnRulesTakeAnEmptyFloorFirstThenAnEmptyOrderLineThenTheLongInterval) {
  CustomerManager& m = managerWith({10, 11, 12, 13, 14});
  host.timer = 100;
  m.startSpawningCustomers();
  EXPECT_EQ(m.lastSpawnTime, 100);
  EXPECT_EQ(host.take(), (std::vector<std::string>{"clicks", "visit:10", "alert"}));

  // Someone stands in the order line: only the long interval brings the next.
  host.timer = 100 + 1499;
  m.updateManager();
  EXPECT_EQ(m.totalCustomers, 1);
  host.timer = 100 + 1500;
  m.updateManager();
  EXPECT_EQ(m.totalCustomers, 2);
  EXPECT_EQ(m.lastSpawnTime, 1600);

  // With the order line empty but people waiting, the short interval does.
  for (const auto& c : CustomerManager::Line(m.orderline)) c->moveToLeaveLine();
  host.timer = 1600 + 1199;
  m.updateManager();
  EXPECT_EQ(m.totalCustomers, 2);
  host.timer = 1600 + 1200;
  m.updateManager();
  EXPECT_EQ(m.totalCustomers, 3);

  // An empty floor brings the next at once, whatever the time; one a call.
  for (const auto& c : CustomerManager::Line(m.orderline)) c->moveToLeaveLine();
  for (const auto& c : CustomerManager::Line(m.leaveline)) m.deleteCustomer(c);
  m.leaveline.clear();
  host.timer += 1;
  m.updateManager();
  EXPECT_EQ(m.totalCustomers, 4);
  m.updateManager();
  EXPECT_EQ(m.totalCustomers, 4);

  // The last one turns the sign; nobody comes after it.
  host.timer += 5000;
  m.updateManager();
  EXPECT_EQ(m.totalCustomers, 5);
  EXPECT_EQ(host.count("sign"), 1);
  host.timer += 5000;
  m.updateManager();
  m.spawnCustomer();
  EXPECT_EQ(m.totalCustomers, 5);
  m.destroy();
}

TEST_F(FloorTest, TheDayRunsOutOfCustomersWhenTheLastOneIsBeingServedOrGone) {
  CustomerManager& m = managerWith({10, 11});
  m.startSpawningCustomers();
  EXPECT_FALSE(m.outOfCustomers());  // one still to come
  m.spawnCustomer();
  walkAll();
  for (const auto& c : CustomerManager::Line(m.orderline)) c->moveToLeaveLine();
  EXPECT_FALSE(m.outOfCustomers()) << "two on the leave path";
  walkAll();
  ASSERT_EQ(m.waitline.size(), 2u);
  EXPECT_FALSE(m.outOfCustomers());
  m.deleteCustomer(m.waitline.front());
  EXPECT_TRUE(m.outOfCustomers()) << "the last one is being served";
  EXPECT_FALSE(m.outOfCustomers(true));
  m.deleteCustomer(m.waitline.front());
  EXPECT_TRUE(m.outOfCustomers(true));
}

}  // namespace
}  // namespace slush::test

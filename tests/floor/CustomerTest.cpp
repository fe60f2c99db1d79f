// Customers on the floor: walking into the order line and the take-order
// bubble, moving up, the take-order and hand-over moves, the leave path into
// the wait line, finding the customer to serve, the timing stamps and taking
// everyone down.
#include "floor/FloorFixture.h"

namespace slush::test {
namespace {

class CustomerTest : public FloorTest {
 protected:
  // A later day whose lineup is 10 to 14, its first customer spawned.
  CustomerManager& day() {
    CustomerManager& m = managerWith({10, 11, 12, 13, 14});
    m.startSpawningCustomers();
    return m;
  }
  Customer& at(CustomerManager::Line& line, size_t i) { return *line.at(i); }
  // The customer at the head of the order line gives its order and leaves.
  void takeOrder(CustomerManager& m) {
    auto head = m.orderline.front();
    head->moveToTakeOrder();
    head->moveToLeaveLine();
  }
};

TEST_F(CustomerTest, CustomersWalkIntoTheOrderLineAndTheHeadShowsTheBubbleOnArrival) {
  CustomerManager& m = day();
  Customer& first = at(m.orderline, 0);
  EXPECT_EQ(first.clip->x(), 600) << "the day's first customer starts close by";
  EXPECT_EQ(first.clip->y(), 198);
  EXPECT_EQ(first.clip->scaleX(), 0.6);
  EXPECT_EQ(first.targetX, 105);
  EXPECT_EQ(first.currentLine, "orderline");
  EXPECT_EQ(first.clip->parent(), host.holders["orderline_holder"].get());
  EXPECT_EQ(first.customerName, "Customer 10");
  ASSERT_EQ(first.order.size(), 2u);

  m.spawnCustomer();
  Customer& second = at(m.orderline, 1);
  EXPECT_EQ(second.clip->x(), 640 + 50);
  EXPECT_EQ(second.targetX, 190);
  // Later customers are drawn behind the ones who came before.
  EXPECT_EQ(host.holders["orderline_holder"]->childIndex(*second.clip), 0);

  host.take();
  walk(123);  // (600 - 105) / 4 rounded up: 124 frames to the counter
  EXPECT_TRUE(first.isWalking);
  EXPECT_EQ(first.clip->x(), 600 - 4 * 123);
  EXPECT_EQ(host.count("bubble"), 0);
  walk(1);
  EXPECT_FALSE(first.isWalking);
  EXPECT_EQ(first.clip->x(), 105);
  EXPECT_EQ(host.take(), (std::vector<std::string>{"bubble"}));
  walkAll();
  EXPECT_EQ(second.clip->x(), 190);
  EXPECT_EQ(host.count("bubble"), 0) << "only the head of the line gets the bubble";
}

TEST_F(CustomerTest, APauseFreezesEveryWalkerWhereItIs) {
  CustomerManager& m = day();
  walk(10);
  const double x = m.orderline[0]->clip->x();
  host.paused = true;
  walk(30);
  EXPECT_EQ(m.orderline[0]->clip->x(), x);
  host.paused = false;
  walk(1);
  EXPECT_EQ(m.orderline[0]->clip->x(), x - 4);
}

TEST_F(CustomerTest, TakingAnOrderStampsTheCustomerAndMovesTheLineUp) {
  CustomerManager& m = day();
  host.timer = 50;
  m.spawnCustomer();
  m.spawnCustomer();
  EXPECT_EQ(m.orderline[1]->timeEntered, 50);
  walkAll();
  // One on the leave path and one waiting before the third order is taken.
  takeOrder(m);
  walkAll();
  takeOrder(m);
  ASSERT_EQ(m.leaveline.size(), 1u);
  ASSERT_EQ(m.waitline.size(), 1u);
  host.timer = 777;
  Customer& third = at(m.orderline, 0);
  third.moveToTakeOrder();
  EXPECT_EQ(third.timeOrderTaken, 777);
  EXPECT_EQ(third.customersAlreadyWaiting, 2) << "the wait line and the leave path, never the one ordering";
  EXPECT_EQ(third.clip->parent(), host.takeOrder.get());
  EXPECT_EQ(third.clip->x(), 280);
  EXPECT_EQ(third.clip->y(), 95);
  EXPECT_EQ(third.clip->scaleX(), 1.14);
  EXPECT_EQ(m.orderline.front().get(), &third) << "still the head of the order line";
  EXPECT_EQ(m.waitline[0]->timeEntered, 0);
  EXPECT_EQ(m.waitline[0]->timeOrderTaken, 50) << "stamped when its own order was taken";
}

TEST_F(CustomerTest, TheNextInLineMovesUpStandingAtOnceOrWalkingOn) {
  CustomerManager& m = day();
  m.spawnCustomer();
  walkAll();
  host.take();
  takeOrder(m);  // the second stood at 190: it jumps to the front and gets the bubble
  Customer& second = at(m.orderline, 0);
  EXPECT_EQ(second.clip->x(), 105);
  EXPECT_EQ(host.take(), (std::vector<std::string>{"bubble"}));

  m.spawnCustomer();  // a walker on its way to spot 1
  walk(20);
  takeOrder(m);
  Customer& third = at(m.orderline, 0);
  EXPECT_TRUE(third.isWalking);
  EXPECT_EQ(third.targetX, 105);
  host.take();
  walkAll();
  EXPECT_EQ(third.clip->x(), 105);
  EXPECT_EQ(host.count("bubble"), 1) << "the walker gets it when it arrives";
}

TEST_F(CustomerTest, ALeavingCustomerWalksOutMirroredAndBackIntoTheWaitLine) {
  CustomerManager& m = day();
  walkAll();
  auto customer = m.orderline.front();
  customer->moveToTakeOrder();
  customer->moveToLeaveLine();
  EXPECT_TRUE(m.orderline.empty());
  ASSERT_EQ(m.leaveline.size(), 1u);
  EXPECT_EQ(customer->currentLine, "leaveline");
  EXPECT_EQ(customer->clip->parent(), host.holders["leaveline_holder"].get());
  EXPECT_EQ(customer->clip->scaleX(), -0.6);
  EXPECT_EQ(customer->clip->y(), 186);
  const double w = customer->clip->width();
  EXPECT_EQ(customer->clip->x(), 152 + w);
  EXPECT_EQ(customer->targetX, 640 + w);
  EXPECT_EQ(customer->walkDir, 1);

  for (int i = 0; i < 400 && customer->currentLine == "leaveline"; ++i) walk(1);
  EXPECT_EQ(customer->currentLine, "waitline");
  EXPECT_TRUE(m.leaveline.empty());
  EXPECT_EQ(customer->clip->parent(), host.holders["waitline_holder"].get());
  EXPECT_EQ(customer->clip->x(), 640);
  EXPECT_EQ(customer->clip->y(), 131);
  EXPECT_EQ(customer->clip->scaleX(), 0.6);
  EXPECT_EQ(customer->targetX, 141);
  walkAll();
  EXPECT_EQ(customer->clip->x(), 141);
}

TEST_F(CustomerTest, TheCustomerToServeComesFromTheWaitLineThenTheLeavePath) {
  CustomerManager& m = day();
  m.spawnCustomer();
  walkAll();
  takeOrder(m);
  walkAll();     // customer 10 waits
  takeOrder(m);  // customer 11 is on its way out
  EXPECT_EQ(m.getWaitingCustomer(10), m.waitline[0]);

  auto leaving = m.getWaitingCustomer(11);  // served while still on the leave path
  ASSERT_TRUE(leaving);
  EXPECT_EQ(leaving->customerType, 11);
  EXPECT_EQ(leaving->currentLine, "waitline");
  EXPECT_TRUE(m.leaveline.empty());
  EXPECT_EQ(m.waitline.back(), leaving);

  leaving->moveToReceiveOrder();
  EXPECT_EQ(leaving->clip->parent(), host.handOver.get());
  EXPECT_EQ(leaving->clip->x(), 245);
  EXPECT_EQ(leaving->clip->y(), 109);
  EXPECT_EQ(leaving->clip->scaleX(), 1);
  EXPECT_FALSE(leaving->isWalking);
  walk(5);
  EXPECT_EQ(leaving->clip->x(), 245) << "it no longer walks";

  EXPECT_EQ(m.getWaitingCustomer(13), nullptr);
  EXPECT_TRUE(trace.contains("No customer 13 waits for an order."));
}

TEST_F(CustomerTest, ServingAWaitingCustomerMovesEveryoneBehindItUp) {
  CustomerManager& m = day();
  for (int i = 0; i < 3; ++i) m.spawnCustomer();
  walkAll();
  for (int i = 0; i < 3; ++i) takeOrder(m);
  walkAll();
  takeOrder(m);  // the fourth is on its way into the wait line
  for (int i = 0; i < 400 && m.waitline.size() < 4; ++i) walk(1);
  ASSERT_EQ(m.waitline.size(), 4u);
  Customer& last = *m.waitline[3];
  ASSERT_TRUE(last.isWalking);

  auto served = m.waitline[1];
  m.deleteCustomer(served);
  EXPECT_FALSE(served->clip) << "destroyed";
  ASSERT_EQ(m.waitline.size(), 3u);
  EXPECT_EQ(m.waitline[0]->clip->x(), 141);
  EXPECT_EQ(m.waitline[1]->clip->x(), 141 + 85) << "standing: at once";
  EXPECT_EQ(last.targetX, 141 + 2 * 85);
  EXPECT_TRUE(last.isWalking) << "walking: by walking";
  walkAll();
  EXPECT_EQ(last.clip->x(), 141 + 2 * 85);

  auto stranger = std::make_shared<Customer>(host, m, 40);  // in no line: only destroyed
  m.deleteCustomer(stranger);
  EXPECT_FALSE(stranger->clip);
  EXPECT_EQ(m.waitline.size(), 3u);
}

TEST_F(CustomerTest, TakingTheDayDownDestroysEveryCustomerWhereverItStands) {
  CustomerManager& m = day();
  for (int i = 0; i < 3; ++i) m.spawnCustomer();
  walkAll();
  takeOrder(m);
  walkAll();                                       // one waits...
  m.getWaitingCustomer(10)->moveToReceiveOrder();  // ...at the hand-over
  takeOrder(m);                                    // one on the leave path
  m.orderline.front()->moveToTakeOrder();          // and one at the take-order station
  std::vector<std::shared_ptr<Customer>> everyone;
  for (auto* line : {&m.orderline, &m.leaveline, &m.waitline})
    everyone.insert(everyone.end(), line->begin(), line->end());
  ASSERT_EQ(everyone.size(), 4u);
  m.destroy();
  for (const auto& c : everyone) EXPECT_FALSE(c->clip) << c->customerType;
  EXPECT_EQ(host.takeOrder->numChildren() + host.handOver->numChildren(), 0);
  for (const auto& [name, holder] : host.holders) EXPECT_EQ(holder->numChildren(), 0) << name;
  m.destroy();                          // twice is harmless
  everyone.front()->moveToLeaveLine();  // and a customer taken down moves no more
  everyone.front()->moveToReceiveOrder();
  EXPECT_TRUE(m.leaveline.empty());
  EXPECT_TRUE(h.misses().empty());
}

}  // namespace
}  // namespace slush::test

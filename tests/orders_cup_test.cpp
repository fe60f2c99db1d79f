// The shift's real cup as the tickets and the hand-over see it: a ticket
// dropped on its tray settles, attaches itself and sends the cup out; the
// tray refuses a second ticket while the first eases in; at the counter the
// cup names the ticket's customer, goes into the customer's hands and hands
// its measures to the grading.
#include <gtest/gtest.h>

#include "core/CupAtCounter.h"
#include "cup/CupFixture.h"
#include "managers/TicketManager.h"
#include "models/Ticket.h"
#include "orders_fakes.h"

namespace slush::test {
namespace {

class CupAtCounterTest : public ::testing::Test {
 protected:
  static const rt::AssetSet& art() {
    static const rt::AssetSet set = loadArtSubset({"kitchen/", "orders/ticket", "orders/icons", "toppings/"});
    return set;
  }
  CupAtCounterTest()
      : topping(h.stage()), layer(std::make_shared<rt::MovieClip>()), tickets(ticketHost(layer, h.stage())) {
    registerArt(h.library(), art());
    h.stage().addChild(layer);
    cupHost.topping = &topping;
    cupHost.releases = &h.stage();
    cupHost.station = "topping";
    // A finished cup on the topping station, its tray out.
    cup = registry.createCup(cupHost, topping.holder, "medium", 242, 400);
    cup->cancelMovement();
    cup->finishSundae();
    for (int i = 0; i < 20; ++i) h.step();
    atCounter = std::make_shared<CupAtCounter>(cup);
    host->station = "topping";
  }
  ~CupAtCounterTest() override { registry.destroyAll(); }

  FakeTicketHost& ticketHost(std::shared_ptr<rt::MovieClip> ticketLayer, rt::EventDispatcher& releases) {
    host = std::make_unique<CupTicketHost>(std::move(ticketLayer), releases, *this);
    return *host;
  }
  // The ticket host whose topping station holds the real cup.
  struct CupTicketHost : FakeTicketHost {
    CupTicketHost(std::shared_ptr<rt::Container> l, rt::EventDispatcher& r, CupAtCounterTest& t)
        : FakeTicketHost(std::move(l), r), test(t) {}
    std::shared_ptr<OrderCup> toppingCup() override { return test.atCounter; }
    CupAtCounterTest& test;
  };
  std::shared_ptr<Ticket> finishedTicket(int customer) {
    host->orders[customer] = {std::make_shared<OrderRow>(OrderRow{"medium"})};
    auto ticket = tickets.addTicket(customer);
    h.step(20);
    ticket->finishDrawingTicket();
    return ticket;
  }
  void dropOnTray(Ticket& ticket) {
    const rt::Point from = ticket.clip->localToGlobal({0, 40});
    const rt::Point to = cup->ticketHolderClip->localToGlobal({40, 32});
    h.press(from.x, from.y);
    h.move(to.x, to.y);
    h.step();
    h.release(to.x, to.y);
  }

  rt::Harness h;
  FakeTopping topping;
  FakeCupHost cupHost;
  CupRegistry registry;
  std::unique_ptr<CupTicketHost> host;
  std::shared_ptr<rt::MovieClip> layer;
  TicketManager tickets;
  std::shared_ptr<Cup> cup;
  std::shared_ptr<CupAtCounter> atCounter;
};

TEST_F(CupAtCounterTest, ATicketOnTheTraySendsTheCupOutAndASecondWaitsItsTurn) {
  ASSERT_TRUE(atCounter->ticketHolderClip());
  EXPECT_FALSE(atCounter->ticketPending());
  auto first = finishedTicket(8);
  auto second = finishedTicket(9);
  dropOnTray(*first);
  ASSERT_TRUE(first->isOnTray);
  EXPECT_TRUE(atCounter->ticketPending());  // easing in: the tray takes no other
  dropOnTray(*second);
  EXPECT_FALSE(second->isOnTray);
  // Settled, it attaches itself (the cup hides the station buttons) and the
  // cup slides out and asks for the hand-over.
  h.step(40);
  EXPECT_EQ(cup->attachedTicket, first);
  EXPECT_EQ(atCounter->ticketCustomerType(), 8);
  EXPECT_EQ(cupHost.buttonsDisabled, 1);
  EXPECT_EQ(cup->clip->x(), 952);
  EXPECT_EQ(cupHost.transitions, std::vector<std::string>{"giveOrder"});
}

TEST_F(CupAtCounterTest, AtTheCounterTheCupGoesIntoTheHandsAndGivesItsMeasures) {
  cup->iceCreamHeight = 71;
  cup->totalTimeBlended = 1234;
  cup->mixableMeterPercent = 0.4;
  const GradedCup graded = atCounter->gradedCup();
  EXPECT_EQ(graded.size, "medium");
  EXPECT_EQ(graded.targetFillAmount, 75);
  EXPECT_EQ(graded.iceCreamHeight, 71);
  EXPECT_EQ(graded.totalTimeBlended, 1234);
  EXPECT_EQ(graded.mixableMeterPercent, 0.4);
  EXPECT_EQ(graded.usedMixable, "none");
  EXPECT_EQ(graded.usedSyrup, "none");

  CustomerOrder order;
  order.size = "medium";
  EXPECT_EQ(atCounter->getToppingsAndIngredientNames(order.getOrderAsArray()), std::vector<std::string>{"medium"});

  auto hands = std::make_shared<rt::MovieClip>();
  h.stage().addChild(hands);
  atCounter->moveToGiveOrder(hands);
  EXPECT_EQ(cup->clip->parent(), hands.get());
  EXPECT_EQ(cup->clip->y(), 301);
  EXPECT_FALSE(cup->ticketHolderClip->visible());
  EXPECT_EQ(atCounter->ticketCustomerType(), -1);  // no ticket was attached

  cup->destroy();
  EXPECT_FALSE(atCounter->ticketHolderClip());
}

}  // namespace
}  // namespace slush::test

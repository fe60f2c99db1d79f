// A scripted run of the whole game through day one's first order: the
// customer comes in, the take-order bubble is pressed, the order is spoken
// and written onto its ticket, the ticket is dragged from the hanger onto
// the finished cup's tray at the topping station, the cup slides out to the
// customer and the hand-over grades it, pays the tip and sends the player
// back to the lobby. The kitchen stations are not in the game yet: the run
// finishes their training steps itself and makes the cup that they would
// have made (a real cup, with the measures those stations would have taken).
#include <cmath>

#include "core/CupAtCounter.h"
#include "core/GameCupHost.h"
#include "core/GameGiveOrderHost.h"
#include "core/GameTicketHost.h"
#include "data/CustomerData.h"
#include "data/FoodData.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "managers/TicketManager.h"
#include "models/Cup.h"
#include "models/CupRegistry.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "rt/text.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/GiveOrderScreen.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"
#include "screens/ToppingScreen.h"
#include "support/StationRun.h"

namespace slush::test {
namespace {

// The cup as the kitchen would hand it over: its size, fill and blend are
// the real cup's; the mix-in, the syrup, the pour layers and the pieces are
// what the build and topping stations would have recorded for an order made
// exactly as asked.
class KitchenMadeCup : public CupAtCounter {
 public:
  KitchenMadeCup(std::shared_ptr<Cup> cup, CustomerOrder order)
      : CupAtCounter(std::move(cup)), order_(std::move(order)) {}
  GradedCup gradedCup() const override {
    GradedCup graded = CupAtCounter::gradedCup();
    graded.usedMixable = order_.mixable, graded.usedSyrup = order_.syrup;
    graded.mixableMeterPercent = graded.syrupMeterPercent = 0.5;
    for (const std::string& id : order_.toppings) {
      const double capacity = id == "whippedcream" || id == "chococream" ? 80
                              : id == "sprinkles"                        ? 70
                              : id == "mints"                            ? 20
                              : FoodData::isSauce(id)                    ? 100
                                                                         : 30;
      graded.layers.push_back({id, capacity, {0, capacity / 4, capacity / 4, capacity / 4, capacity / 4, 0}, capacity});
    }
    for (const OrderRowPtr& row : order_.placeables)
      for (int slot = 0; slot < 3; ++slot)
        if (!(*row)[static_cast<size_t>(slot)].empty())
          graded.pieces.push_back({(*row)[static_cast<size_t>(slot)], -30.0 + 30 * slot});
    return graded;
  }

 private:
  CustomerOrder order_;
};

class OrdersRun : public StationRun {
 protected:
  std::shared_ptr<Cup> cup;
  CustomerOrder order;
};

// The game's own ticket and hand-over hosts, whose topping station holds the
// cup the run made.
class RunTicketHost : public GameTicketHost {
 public:
  RunTicketHost(GameModule& g, std::function<std::shared_ptr<OrderCup>()> cup)
      : GameTicketHost(g), cup_(std::move(cup)) {}
  std::shared_ptr<OrderCup> toppingCup() override { return cup_(); }

 private:
  std::function<std::shared_ptr<OrderCup>()> cup_;
};

class RunGiveOrderHost : public GameGiveOrderHost {
 public:
  RunGiveOrderHost(GameModule& g, std::function<std::shared_ptr<OrderCup>()> cup, std::function<void()> served)
      : GameGiveOrderHost(g), cup_(std::move(cup)), served_(std::move(served)) {}
  std::shared_ptr<OrderCup> toppingCup() override { return cup_(); }
  void restoreAfterServing() override { served_(); }

 private:
  std::function<std::shared_ptr<OrderCup>()> cup_;
  std::function<void()> served_;
};

TEST_P(OrdersRun, DayOnesFirstCustomerIsServedFromTheOrderToTheTip) {
  GameModule& g = newCareer();
  auto topping = [&]() -> std::shared_ptr<OrderCup> {
    if (!cup || cup->isDestroyed()) return nullptr;
    return std::make_shared<KitchenMadeCup>(cup, order);
  };
  RunTicketHost ticketHost(g, topping);
  RunGiveOrderHost giveHost(g, topping, [&] {
    if (cup) cup->destroy();
  });
  g.ticketManager->destroy();
  g.ticketManager = std::make_shared<TicketManager>(ticketHost);
  g.giveOrderScreen->destroy();
  g.giveOrderScreen = std::make_shared<GiveOrderScreen>(giveHost);

  ASSERT_TRUE(stepUntil([&] { return !g.startDayScreen; }, 400));  // the start-of-day animation
  // Customer 8 walks up to the counter and the take-order bubble shows.
  auto bubble = g.orderScreen->clip->childAs<rt::MovieClip>("takeorder_bubble");
  ASSERT_TRUE(stepUntil([&] { return bubble->visible(); }, 600));
  ASSERT_EQ(g.customerManager->orderline.size(), 1u);
  std::shared_ptr<Customer> customer = g.customerManager->orderline.front();
  EXPECT_EQ(customer->customerType, 8);
  order = *g.customerData->getCustomerOrderData(8);
  const size_t items = TakeOrderScreen::buildSteps(customer->order).size();

  press("takeorder_btn");
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "takeOrder"; }, 20));
  TakeOrderScreen& takeOrder = *g.takeOrderScreen;
  EXPECT_TRUE(takeOrder.isActive);
  EXPECT_EQ(customer->clip->parent(), takeOrder.clip->child("customer_holder").get());
  ASSERT_TRUE(takeOrder.currentTicket);
  std::shared_ptr<Ticket> ticket = takeOrder.currentTicket;
  EXPECT_EQ(ticket->ticketNumber, 1);
  // Half the order spoken: the bubble shows the item just said, the ticket
  // has its rows so far.
  ASSERT_TRUE(stepUntil([&] { return takeOrder.whichStep >= static_cast<int>(items) / 2; }, 600));
  h.step(8);
  EXPECT_TRUE(takeOrder.clip->child("bubble")->visible());
  shot("orders_takeorder_writing");
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "order"; }, 600));
  EXPECT_FALSE(ticket->isDrawingOrder);  // finished at the full cover of the fade back
  EXPECT_EQ(customer->currentLine, "leaveline");
  EXPECT_EQ(g.trainingStep, 4);

  // The kitchen: the build button at step 4 leads there; the build, mix and
  // topping stations' steps are finished here, and the cup they would have
  // made stands finished at the topping station with its tray out.
  ASSERT_TRUE(stepUntil([&] { return !g.hud->duringTransition; }, 20));
  press("build_btn");
  ASSERT_TRUE(reachStation("build", 40));
  for (int step = 5; step <= 23; ++step) g.finishTrainingStep(step);
  ASSERT_EQ(g.trainingStep, 24);
  // The build station's own cup stands in for this one: it is not left there.
  if (auto madeThere = g.buildScreen->currentCup()) madeThere->destroy();
  cup = g.cups->createCup(g.cupHost(), g.toppingScreen->clip, order.size, 242, 400);
  cup->cancelMovement();
  cup->iceCreamHeight = cup->targetFillAmount;
  cup->totalTimeBlended = Grading::blendTarget(order.blend);
  cup->finishSundae();
  g.hud->startTransition("topping");
  ASSERT_TRUE(reachStation("topping", 40));
  h.step(15);  // the tray slides in

  // The ticket, dragged from the hanger onto the tray, sends the cup out.
  const rt::Point hanger{ticket->clip->x(), ticket->clip->y() + 60};
  const rt::Point tray = cup->ticketHolderClip->localToLocal({40, 32}, *g.gameStage);
  dragTo(hanger, tray);
  EXPECT_TRUE(ticket->isDragging);
  EXPECT_LT(ticket->clip->scaleX(), 0.5);  // small as it nears the tray
  shot("orders_ticket_onto_tray");
  releaseAt(tray);
  EXPECT_TRUE(ticket->isOnTray);
  EXPECT_EQ(g.trainingStep, 25);
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "giveOrder"; }, 120));
  EXPECT_EQ(cup->attachedTicket, ticket);

  // The hand-over: the customer holds the cup, the order is graded.
  GiveOrderScreen& handOver = *g.giveOrderScreen;
  EXPECT_TRUE(handOver.isActive);
  EXPECT_EQ(customer->clip->parent(), handOver.clip->child("customer_holder").get());
  EXPECT_EQ(cup->clip->parent(), customer->clip->child("cupholder").get());
  EXPECT_EQ(handOver.buildScore, 100);
  EXPECT_EQ(handOver.mixScore, 100);
  EXPECT_EQ(handOver.toppingScore, 100);
  EXPECT_GT(handOver.waitScore, 0);
  ASSERT_TRUE(stepUntil([&] { return handOver.currentStep == "tip"; }, 300));
  h.step(4);
  shot("orders_handover_reaction");
  ASSERT_TRUE(stepUntil([&] { return handOver.currentStep == "tipTotal"; }, 300));
  h.step(20);
  shot("orders_handover_tip");

  // Back to the lobby: the cup is gone, the customer has left the wait line,
  // and the profile holds what the order earned.
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "order"; }, 120));
  EXPECT_EQ(g.trainingStep, 26);
  EXPECT_TRUE(cup->isDestroyed());
  EXPECT_TRUE(g.customerManager->waitline.empty());
  EXPECT_EQ(g.userData->getCustomerStars(8), 1);
  EXPECT_EQ(g.userData->getTipsToday(), handOver.tip);
  EXPECT_GT(handOver.tip, 0);
  EXPECT_EQ(g.userData->getTodayTotalScore(), handOver.totalScore);
  expectClean();
}

class OrdersShellTest : public ShellTest {};

TEST_F(OrdersShellTest, TheDaysEndSetsTheFlagAndHidesTheStationButtons) {
  GameModule& g = newCareer(3);
  startShift();
  ASSERT_TRUE(reachStation("order", 20));
  GameGiveOrderHost host(g);
  host.endDay();
  EXPECT_TRUE(g.dayIsOver);
  for (const char* b : {"order_btn", "build_btn", "mix_btn", "topping_btn"})
    EXPECT_FALSE(g.hud->clip->child(b)->visible()) << b;
  // The hand-over's routing at the day's end asks for the closing fade.
  g.giveOrderScreen->finishGivingOrder(true);
  EXPECT_EQ(g.hud->transitionToScreen, "ending");
}

INSTANTIATE_TEST_SUITE_P(Screens, OrdersRun, ::testing::Values(RunSize{1280, 960}, RunSize{1920, 1080}), runSizeName);

}  // namespace
}  // namespace slush::test

// The day's order tickets: numbering and the hanger, writing the rows step
// by step and the finished picture, the grab rules, the scale while dragged,
// the drop zones on the hanger, the rail and a cup's tray, and what a ticket
// does when it is destroyed or when a second one comes to a busy tray.
#include <gtest/gtest.h>

#include <cmath>

#include "managers/TicketManager.h"
#include "models/Ticket.h"
#include "orders_fakes.h"
#include "rt/headless.h"
#include "rt/text.h"
#include "support/ArtSubset.h"

namespace slush::test {
namespace {

OrderArray orderArray(std::vector<std::string> toppings, std::vector<std::vector<std::string>> rows) {
  CustomerOrder o;
  o.size = "medium", o.mixable = "strawberries", o.syrup = "vanillasyrup", o.blend = "chunky";
  o.addToppings(toppings);
  for (auto& r : rows) o.addPlaceables(r[0], r[1], r[2]);
  return o.getOrderAsArray();
}

class TicketTest : public ::testing::Test {
 protected:
  static const rt::AssetSet& art() {
    static const rt::AssetSet set = loadArtSubset({"orders/ticket", "orders/icons", "toppings/"});
    return set;
  }
  static std::shared_ptr<rt::MovieClip> onStage(rt::Harness& harness) {
    auto clip = std::make_shared<rt::MovieClip>();
    harness.stage().addChild(clip);
    return clip;
  }

  TicketTest() : station(onStage(h)), layer(onStage(h)), host(layer, h.stage()), manager(host) {
    registerArt(h.library(), art());
    host.orders[8] = orderArray({"whippedcream", "chocotop"}, {{"cherries", "", "cherries"}});
    host.orders[9] = orderArray({"sprinkles"}, {});
  }

  // A ticket for customer 8 that has dropped onto the hanger and been
  // written and finished, as the take-order station leaves it.
  std::shared_ptr<Ticket> finishedTicket(int customer = 8) {
    auto ticket = manager.addTicket(customer);
    h.step(20);
    ticket->finishDrawingTicket();
    return ticket;
  }
  // Presses the ticket, drags it to (x, y) and lets go there.
  void dragTo(const Ticket& ticket, double x, double y) {
    grab(ticket);
    h.move(x, y);
    h.step();
    h.release(x, y);
  }
  void grab(const Ticket& ticket) {
    const rt::Point p = ticket.clip->localToGlobal({0, 40});
    h.press(p.x, p.y);
  }
  bool resting(const Ticket& ticket, double x, double y, double scale) {
    return !ticket.isMoving && ticket.clip->x() == x && ticket.clip->y() == y && ticket.clip->scaleX() == scale;
  }
  void cupAtToppingWithTray() {
    host.station = "topping";
    host.cup = std::make_shared<FakeOrderCup>(*station);
    host.cup->finish();
  }

  rt::Harness h;
  std::shared_ptr<rt::MovieClip> station, layer;
  FakeTicketHost host;
  TicketManager manager;
};

TEST_F(TicketTest, NumbersRunFromOneAndANewTicketPushesTheHangerOneToTheRail) {
  EXPECT_EQ(Ticket::numberText(1), "01");
  EXPECT_EQ(Ticket::numberText(9), "09");
  EXPECT_EQ(Ticket::numberText(10), "10");
  EXPECT_EQ(Ticket::numberText(123), "123");

  auto first = manager.addTicket(8);
  EXPECT_EQ(first->ticketNumber, 1);
  EXPECT_EQ(first->clip->childAs<rt::TextField>("number_txt")->text(), "01");
  EXPECT_EQ(first->clip->y(), -242);  // dropping in from above the screen
  EXPECT_EQ(first->clip->x(), 640 - 82);
  EXPECT_TRUE(first->isDrawingOrder);
  for (int row = 0; row < Ticket::ROWS; ++row)
    EXPECT_FALSE(first->clip->child("topping" + std::to_string(row))->visible());
  h.step(20);
  EXPECT_TRUE(resting(*first, 558, 58, 1));
  EXPECT_EQ(manager.hangerTicket, first);
  first->finishDrawingTicket();

  ScriptedRandom r({0.999});
  auto second = manager.addTicket(9);
  h.step(20);
  EXPECT_EQ(second->ticketNumber, 2);
  EXPECT_EQ(manager.hangerTicket, second);
  EXPECT_TRUE(resting(*first, 433 - 29, 20, 0.25));  // lineEndX less a whole number from 0 to 29
  EXPECT_EQ(manager.tickets.size(), 2u);
  EXPECT_EQ(manager.ticketNumber, 2);

  // A ticket dragged off the hanger before the next order is not pushed.
  second->finishDrawingTicket();
  dragTo(*second, 200, 100);
  h.step(20);
  EXPECT_FALSE(manager.hangerTicket);
  const double restX = second->clip->x();
  auto third = manager.addTicket(8);
  h.step(20);
  EXPECT_EQ(second->clip->x(), restX);
  EXPECT_EQ(third->ticketNumber, 3);
}

TEST_F(TicketTest, RowsAreWrittenStepByStepAndTheFinishedTicketIsOnePicture) {
  auto ticket = manager.addTicket(8);
  h.step(20);
  // Rows 0 to 5, then the placeable row's left and right slots.
  const std::vector<std::pair<int, int>> steps = {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, 0}, {6, 2}};
  const char* labels[] = {"medium", "strawberries", "vanillasyrup", "chunky", "whippedcream", "chocotop"};
  for (size_t i = 0; i < 3; ++i) ticket->drawTicketDetails(steps[i].first, steps[i].second);
  auto row = [&](int n) { return ticket->clip->childAs<rt::MovieClip>("topping" + std::to_string(n)); };
  EXPECT_TRUE(row(2)->visible());
  EXPECT_FALSE(row(3)->visible());  // not spoken yet
  for (size_t i = 3; i < steps.size(); ++i) ticket->drawTicketDetails(steps[i].first, steps[i].second);
  for (int n = 0; n < 6; ++n) {
    EXPECT_TRUE(row(n)->visible());
    EXPECT_EQ(row(n)->currentLabel(), labels[n]);
  }
  ASSERT_EQ(row(6)->currentLabel(), "multi");
  EXPECT_EQ(row(6)->childAs<rt::MovieClip>("part0")->currentLabel(), "cherries");
  EXPECT_EQ(row(6)->childAs<rt::MovieClip>("part1")->currentFrame(), 1);  // the empty centre stays blank
  EXPECT_EQ(row(6)->childAs<rt::MovieClip>("part2")->currentLabel(), "cherries");
  EXPECT_FALSE(row(7)->visible());
  EXPECT_TRUE(ticket->isDrawingOrder);

  const rt::Rect written = ticket->clip->localBounds();
  ticket->finishDrawingTicket();
  EXPECT_FALSE(ticket->isDrawingOrder);
  ASSERT_TRUE(ticket->bmp && ticket->bitmap);
  EXPECT_EQ(ticket->bitmap->parent(), ticket->clip.get());
  EXPECT_EQ(ticket->bmp->width(), static_cast<int>(std::round(written.width) * 1.6));
  EXPECT_EQ(ticket->bmp->height(), static_cast<int>(std::round(written.height) * 1.6));
  EXPECT_DOUBLE_EQ(ticket->bitmap->scaleX(), 1 / 1.6);
  EXPECT_EQ(ticket->bitmap->x(), written.x);
  EXPECT_EQ(ticket->bitmap->y(), written.y);
  for (int n = 0; n < Ticket::ROWS; ++n) EXPECT_FALSE(row(n)->visible());
  auto number = ticket->clip->childAs<rt::TextField>("number_txt");
  EXPECT_FALSE(number->visible());
  EXPECT_EQ(number->text(), "");
  // The picture holds what was written: the header band's deep colour at its
  // top, and ink in the first row.
  auto px = [&](double x, double y) { return ticket->bmp->getPixel32((x - written.x) * 1.6, (y - written.y) * 1.6); };
  EXPECT_EQ(px(-8, 20) & 0xFFFFFF, 0x8E3B5Eu);
  EXPECT_EQ(px(-8, 20) >> 24, 255u);
}

TEST_F(TicketTest, GrabsAreRefusedWhilePausedMovingWrittenOnATrayOrInTraining) {
  struct Case {
    const char* what;
    std::function<void(Ticket&)> prepare;
    bool grabbed;
  };
  const Case cases[] = {
      {"a finished ticket at rest", [](Ticket&) {}, true},
      {"paused", [&](Ticket&) { host.paused = true; }, false},
      {"being written", [](Ticket& t) { t.isDrawingOrder = true; }, false},
      {"moving", [](Ticket& t) { t.moveToLine(100.0); }, false},
      {"on a tray", [](Ticket& t) { t.isOnTray = true; }, false},
      {"training at step 23", [&](Ticket&) { host.trainingOn = true, host.trainingStep = 23; }, false},
      {"training at step 24", [&](Ticket&) { host.trainingOn = true, host.trainingStep = 24; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.paused = false, host.trainingOn = false, host.sounds.clear(), host.hintsRemoved = 0;
    manager.destroy();
    auto ticket = finishedTicket();
    c.prepare(*ticket);
    grab(*ticket);
    EXPECT_EQ(ticket->isDragging, c.grabbed);
    EXPECT_EQ(host.sounds, c.grabbed ? std::vector<std::string>{"grabticket.wav"} : std::vector<std::string>{});
    EXPECT_EQ(host.hintsRemoved, c.grabbed ? 1 : 0);
    EXPECT_EQ(manager.hangerTicket == nullptr, c.grabbed);  // a grab empties the hanger
    h.release(0, 0);
  }
}

TEST_F(TicketTest, AGrabbedTicketRisesToTheTopAndScalesWithHeightNearnessAndAWaitingTray) {
  auto back = finishedTicket(9);
  auto front = finishedTicket(8);
  ASSERT_EQ(layer->childIndex(*back->clip), 0);
  grab(*back);
  EXPECT_EQ(layer->childIndex(*back->clip), 1);

  struct Case {
    double x, y, scale;
  };
  const Case cases[] = {
      {100, 15, 0.25},                                      // near the top, far from the hanger
      {100, 97.5, 0.625},                                   // half way down to 180
      {100, 180, 1},      {100, 300, 1}, {508, 15, 0.625},  // half way from 458 to the hanger's 558
      {558, 15, 1},       {-50, 400, 1},                    // held inside the drag area: x from 22, y to 335
  };
  for (const Case& c : cases) {
    h.move(c.x, c.y);
    h.step();
    EXPECT_DOUBLE_EQ(back->clip->scaleX(), c.scale) << c.x << ", " << c.y;
  }
  EXPECT_EQ(back->clip->x(), 22);
  EXPECT_EQ(back->clip->y(), 335);

  // Near a free tray at the topping station it shrinks: the tray's ticket
  // spot is (242 + 68 + 40, 400 - 120 + 32).
  cupAtToppingWithTray();
  h.move(350, 312 - 75);
  h.step();
  EXPECT_DOUBLE_EQ(back->clip->scaleX(), 0.625);
  h.move(350, 312);
  h.step();
  EXPECT_DOUBLE_EQ(back->clip->scaleX(), 0.25);
  host.station = "mix";  // the tray is not waiting when another station shows
  h.step();
  EXPECT_DOUBLE_EQ(back->clip->scaleX(), 1);
}

TEST_F(TicketTest, DropZones) {
  struct Case {
    const char* what;
    double x, y;
    double restX, restY, restScale;  // restX -1: a random spot near the rail's end
    bool takesHanger;
  };
  const Case cases[] = {
      {"onto the empty hanger", 558, 100, 558, 58, 1, true},
      {"the hanger zone reaches 227 below the hanger", 480, 284, 558, 58, 1, true},
      {"onto the rail", 200, 100, 200, 20, 0.25, false},
      {"left of the rail's start", 5, 100, 22, 20, 0.25, false},
      {"right of its end, outside the hanger zone", 460, 300, 433, 20, 0.25, false},
      {"the tray zone with no cup", 350, 300, 350, 20, 0.25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager.destroy();
    auto ticket = finishedTicket();
    dragTo(*ticket, c.x, c.y);
    EXPECT_FALSE(ticket->isDragging);
    h.step(20);
    EXPECT_TRUE(resting(*ticket, c.restX, c.restY, c.restScale))
        << ticket->clip->x() << ", " << ticket->clip->y() << " at " << ticket->clip->scaleX();
    EXPECT_EQ(manager.hangerTicket == ticket, c.takesHanger);
    EXPECT_EQ(host.sounds.back(), "dropticket.wav");
  }
}

TEST_F(TicketTest, TheHangerTakesADroppedTicketOnlyFromAFinishedOne) {
  ScriptedRandom r({0, 0, 0, 0});
  auto first = finishedTicket(8);
  dragTo(*first, 200, 100);
  auto second = manager.addTicket(9);  // being written on the hanger
  h.step(20);
  dragTo(*first, 558, 100);
  h.step(20);
  EXPECT_TRUE(resting(*first, 433, 20, 0.25));
  EXPECT_EQ(manager.hangerTicket, second);

  second->finishDrawingTicket();
  dragTo(*first, 558, 100);
  h.step(20);
  EXPECT_EQ(manager.hangerTicket, first);
  EXPECT_TRUE(resting(*first, 558, 58, 1));
  EXPECT_TRUE(resting(*second, 433, 20, 0.25));
}

TEST_F(TicketTest, ATicketDroppedOnAWaitingTrayGoesOntoItAndSendsTheCupOut) {
  auto ticket = finishedTicket(8);
  host.trainingOn = true, host.trainingStep = 24;
  cupAtToppingWithTray();
  grab(*ticket);
  h.move(340, 290);
  h.step();
  const rt::Point onScreen = ticket->clip->localToGlobal({0, 0});
  const double scale = ticket->clip->scaleX();
  h.release(340, 290);
  // Into the tray without a jump: the same place on screen, the same scale.
  EXPECT_EQ(ticket->clip->parent(), host.cup->tray.get());
  EXPECT_EQ(ticket->container, host.cup->tray);
  const rt::Point after = ticket->clip->localToGlobal({0, 0});
  EXPECT_NEAR(after.x, onScreen.x, 1e-9);
  EXPECT_NEAR(after.y, onScreen.y, 1e-9);
  EXPECT_EQ(ticket->clip->scaleX(), scale);
  EXPECT_TRUE(ticket->isOnTray);
  EXPECT_EQ(host.trainingStep, 25);
  EXPECT_EQ(host.trashHidden, 1);
  EXPECT_EQ(host.buttonsHidden, 1);
  EXPECT_FALSE(host.cup->attached);  // still easing in

  h.step(20);
  EXPECT_TRUE(resting(*ticket, 40, 32, 0.45));
  EXPECT_EQ(host.cup->attached, ticket);
  EXPECT_EQ(host.cup->deliveries, 1);
  EXPECT_EQ(host.cup->ticketCustomerType(), 8);
  // It never comes off the tray again.
  grab(*ticket);
  EXPECT_FALSE(ticket->isDragging);
  h.release(0, 0);
}

TEST_F(TicketTest, ASecondTicketForABusyTrayGoesToTheRailAtItsDropPoint) {
  auto first = finishedTicket(8);
  auto second = finishedTicket(9);
  cupAtToppingWithTray();
  dragTo(*first, 340, 290);
  ASSERT_TRUE(first->isOnTray);
  // While the first is still easing in, the second comes to the same tray.
  dragTo(*second, 345, 300);
  EXPECT_FALSE(second->isOnTray);
  h.step(20);
  EXPECT_TRUE(resting(*second, 345, 20, 0.25));
  EXPECT_EQ(host.cup->attached, first);
  EXPECT_EQ(host.cup->deliveries, 1);
}

TEST_F(TicketTest, TicketsKeepEasingWhileTheGameIsPaused) {
  auto ticket = manager.addTicket(8);
  host.paused = true;
  h.step(20);
  EXPECT_TRUE(resting(*ticket, 558, 58, 1));
}

TEST_F(TicketTest, ATicketDestroyedMidDragIsNeverCalledAgain) {
  auto ticket = finishedTicket(8);
  auto clip = ticket->clip;
  grab(*ticket);
  ASSERT_TRUE(ticket->isDragging);
  manager.destroy();
  EXPECT_TRUE(ticket->destroyed());
  EXPECT_FALSE(clip->parent());
  EXPECT_FALSE(h.stage().hasListener(rt::EventType::POINTER_UP));
  EXPECT_FALSE(clip->hasListener(rt::EventType::ENTER_FRAME));
  EXPECT_FALSE(clip->hasListener(rt::EventType::POINTER_DOWN));
  host.sounds.clear();
  h.move(300, 300);
  h.step(3);
  h.release(300, 300);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(clip->x(), 558);  // no longer dragged
  ticket->destroy();          // twice is harmless
}

}  // namespace
}  // namespace slush::test

// The take-order station: the spoken steps and their timing by award level,
// what opening the station shows (ticket, name, stars, bubble, sky,
// hints), leaving it (the customer walks off, the ticket is finished), the
// lobby backdrop and countertop, and the hazards of a missing customer or a
// station left mid-speech.
#include <gtest/gtest.h>

#include "managers/TicketManager.h"
#include "models/Ticket.h"
#include "orders_counter_fakes.h"
#include "rt/text.h"
#include "screens/CounterDecor.h"
#include "screens/TakeOrderHost.h"
#include "screens/TakeOrderScreen.h"
#include "support/TraceCapture.h"

namespace slush::test {
namespace {

// Drives the take-order station one frame at a time against fake hosts, so its timing, display and
// clean-up can be checked without the rest of the game. A test puts a customer into the host,
// calls activateScreen to make the ticket, then steps updateScreen until the speech is done and
// the host is asked for the lobby. The screen, the ticket manager and the test share the same
// ticket, which deactivateScreen finishes and lets go of. Most tests use this one order, whose
// rows 0 to 5 hold one item each and whose row 6 has a gap in the middle, giving eight spoken
// steps.
OrderArray eightStepOrder() {
  CustomerOrder o;
  o.size = "medium", o.mixable = "strawberries", o.syrup = "vanillasyrup", o.blend = "chunky";
  o.addToppings({"whippedcream", "chocotop"});
  o.addPlaceables("cherries", "", "cherries");
  return o.getOrderAsArray();
}

// Answers the screen from plain fields that a test sets beforehand, and records what the screen
// asks for. With first left null the order line is empty.
class FakeTakeOrderHost : public FakeCounterHost<TakeOrderHost> {
 public:
  FakeTakeOrderHost(rt::Harness& harness, TicketManager& ticketManager)
      : FakeCounterHost(harness), tickets(ticketManager) {}
  TicketManager* ticketManager() override { return &tickets; }
  std::shared_ptr<CounterCustomer> firstInOrderLine() override { return first; }
  bool hasTrained(const std::string& hint) const override { return trained.count(hint) > 0; }
  void setTrained(const std::string& hint) override { trained.insert(hint); }
  void showContextTraining(const std::string& hint) override { hints.push_back(hint); }

  // Held by reference, so the fixture declares its manager before this host and the manager
  // outlives it.
  TicketManager& tickets;
  std::shared_ptr<FakeCustomer> first;
  std::set<std::string> trained;
  std::vector<std::string> hints;
};

// The members are initialised in the order they are declared, and each one uses those above it:
// the ticket host needs the stage and the layer, the manager needs the ticket host, and the host
// needs the manager. Destruction runs the other way, so the screen goes before everything it
// refers to.
class TakeOrderTest : public ::testing::Test {
 protected:
  TakeOrderTest()
      : layer(std::make_shared<rt::MovieClip>()), ticketHost(layer, h.stage()), tickets(ticketHost), host(h, tickets) {
    registerArt(h.library(), counterArt());
    h.stage().addChild(layer);
    ticketHost.orders[8] = eightStepOrder();
    screen = std::make_unique<TakeOrderScreen>(host);
  }
  // Makes a customer and puts it at the front of the line, replacing the one before. Call it
  // before activateScreen, which takes whoever is first at that moment. The holder comes from the
  // screen's own clip, so the screen must already exist.
  std::shared_ptr<FakeCustomer> customer(int index = 8, bool closer = false, std::string name = "Ruby") {
    auto c = std::make_shared<FakeCustomer>(h.library(), index, std::move(name), eightStepOrder(), closer);
    c->holder = screen->clip->childAs<rt::Container>("customer_holder");
    host.first = c;
    return c;
  }
  std::shared_ptr<rt::MovieClip> child(const std::string& path) { return screen->clip->childAs<rt::MovieClip>(path); }

  rt::Harness h;
  std::shared_ptr<rt::MovieClip> layer;
  FakeTicketHost ticketHost;
  TicketManager tickets;
  FakeTakeOrderHost host;
  std::unique_ptr<TakeOrderScreen> screen;
};

// A step is a row and a slot, with -1 for a row that holds a single item. Empty slots give no
// step: cherries on the left and right of row 6 become {6, 0} and {6, 2}.
TEST_F(TakeOrderTest, StepsAreTheOneItemRowsThenTheFilledSlotsOfEachRowOfPieces) {
  EXPECT_EQ(TakeOrderScreen::buildSteps(eightStepOrder()),
            (std::vector<TakeOrderScreen::Step>{{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, 0}, {6, 2}}));
  // Size, mix-in, syrup and blend are left unset here, yet rows 0 to 3 still get their steps. With
  // one topping in row 4, the pieces begin at row 5 instead of 6.
  CustomerOrder twoRows;
  twoRows.addToppings({"sprinkles"});
  twoRows.addPlaceables("", "cookies", "");
  twoRows.addPlaceables("oreos", "oreos", "oreos");
  EXPECT_EQ(TakeOrderScreen::buildSteps(twoRows.getOrderAsArray()),
            (std::vector<TakeOrderScreen::Step>{
                {0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, 1}, {6, 0}, {6, 1}, {6, 2}}));
}

// The first item comes at frame 15 whatever the award, the others follow one spacing apart, and
// the fade is asked for 15 frames after the speech stops. With no award that is 15, 45 and so on
// to 225, a stop at 255 and the fade at 270; with award 3 the fade comes at 110.
TEST_F(TakeOrderTest, TheSpeechTakesThirtyFramesPlusOneSpacingPerItem) {
  for (int award = 0; award <= 3; ++award) {
    SCOPED_TRACE(award);
    tickets.destroy();
    // The loop below takes a non-empty list as the sign of the fade, so an entry left from the
    // last award would end it on its first frame.
    host.transitions.clear();
    host.seals[8] = award;
    auto c = customer();
    screen->activateScreen();
    const int spacing = std::vector<int>{30, 22, 15, 10}[static_cast<size_t>(award)];
    EXPECT_EQ(screen->timingSpacing, spacing);
    auto bubble = child("bubble");
    std::vector<int> spokenAt;
    int stoppedAt = -1, fadeAt = -1;
    // The slowest award needs 270 frames, so 400 only bounds a run in which the fade never comes.
    for (int frame = 1; frame <= 400 && fadeAt < 0; ++frame) {
      const int before = screen->whichStep;
      screen->updateScreen();
      // A change to 8 is the end of the speech and not a ninth item, so it is left out here and
      // caught by the next line.
      if (screen->whichStep != before && screen->whichStep < 8) spokenAt.push_back(frame);
      if (screen->whichStep == 8 && stoppedAt < 0) stoppedAt = frame;
      if (!host.transitions.empty()) fadeAt = frame;
      if (frame == 15) {
        EXPECT_TRUE(bubble->visible());
        EXPECT_EQ(child("bubble.clip")->currentLabel(), "medium");
        EXPECT_EQ(c->figure->currentLabel(), "takeorder");
      }
    }
    // Stops the test here on a wrong count, because front and back on an empty vector are
    // undefined.
    ASSERT_EQ(spokenAt.size(), 8u);
    EXPECT_EQ(spokenAt.front(), 15);
    EXPECT_EQ(spokenAt.back(), 15 + 7 * spacing);
    EXPECT_EQ(stoppedAt, 15 + 8 * spacing);
    EXPECT_EQ(fadeAt, 30 + 8 * spacing);
    EXPECT_EQ(host.transitions, std::vector<std::string>{"order"});
    EXPECT_FALSE(screen->isPlacingOrder);
    EXPECT_FALSE(bubble->visible());
    EXPECT_EQ(c->figure->currentLabel(), "stand");
    screen->deactivateScreen();
    // The next order starts at the short spacing again.
    EXPECT_EQ(screen->useTimingSpacing, 15);
  }
}

TEST_F(TakeOrderTest, EachSpokenItemShowsInTheBubbleAndIsWrittenOnTheTicket) {
  customer();
  screen->activateScreen();
  auto ticket = screen->currentTicket;
  ASSERT_TRUE(ticket);
  const char* said[] = {"medium",       "strawberries", "vanillasyrup", "chunky",
                        "whippedcream", "chocotop",     "cherries",     "cherries"};
  for (int step = 0; step < 8; ++step) {
    while (screen->whichStep < step) screen->updateScreen();
    EXPECT_EQ(child("bubble.clip")->currentLabel(), said[step]);
    EXPECT_TRUE(host.playedSound("talkbubble.wav"));
    const TakeOrderScreen::Step& s = screen->stepArray[static_cast<size_t>(step)];
    auto row = ticket->clip->childAs<rt::MovieClip>("topping" + std::to_string(s.row));
    EXPECT_TRUE(row->visible());
    // Looks ahead only when the next step opens a new row. The first cherry is followed by another
    // in the same row, and the last step has no successor, so neither is checked. Adding one to
    // the row is enough because this order's rows follow each other without a gap.
    if (step + 1 < 8 && screen->stepArray[static_cast<size_t>(step) + 1].row != s.row) {
      auto next = ticket->clip->childAs<rt::MovieClip>("topping" + std::to_string(s.row + 1));
      EXPECT_FALSE(next->visible()) << "row " << s.row + 1 << " is written before it is spoken";
    }
  }
  auto pieces = ticket->clip->childAs<rt::MovieClip>("topping6");
  EXPECT_EQ(pieces->childAs<rt::MovieClip>("part0")->currentLabel(), "cherries");
  EXPECT_EQ(pieces->childAs<rt::MovieClip>("part1")->currentFrame(), 1);
  EXPECT_EQ(pieces->childAs<rt::MovieClip>("part2")->currentLabel(), "cherries");
}

TEST_F(TakeOrderTest, OpeningShowsTheCustomerTheNewTicketTheNamePlateAndTheSky) {
  host.stars[8] = 3;
  host.seals[8] = 2;
  host.timer = 9000 * 0.5 + 1;  // past half the day
  auto c = customer(8, true, "Ruby Rue");
  screen->activateScreen();
  EXPECT_EQ(screen->clip->parent(), host.stage.get());
  EXPECT_TRUE(screen->isActive);
  EXPECT_EQ(c->moves, std::vector<std::string>{"takeOrder"});
  EXPECT_EQ(c->figure->parent(), screen->clip->child("customer_holder").get());
  ASSERT_TRUE(screen->currentTicket);
  EXPECT_EQ(screen->currentTicket->ticketNumber, 1);
  EXPECT_EQ(screen->currentTicket->customerType, 8);
  EXPECT_EQ(tickets.hangerTicket, screen->currentTicket);
  EXPECT_TRUE(host.playedSound("dropticket.wav"));
  EXPECT_EQ(host.music, std::vector<std::string>{"order"});
  EXPECT_EQ(screen->clip->childAs<rt::TextField>("customername_txt")->text(), "Ruby Rue");
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(child("stars.star" + std::to_string(n))->currentFrame(), n <= 3 ? 2 : 1);
  EXPECT_TRUE(child("stars.currentseal")->visible());
  // The badge's frame is the award level itself, which is why level 0 has to hide it instead.
  EXPECT_EQ(child("stars.currentseal")->currentFrame(), 2);
  EXPECT_EQ(child("bubble")->currentLabel(), "closer");
  // Opening only picks the bubble's style; it stays hidden until the first item is spoken.
  EXPECT_FALSE(child("bubble")->visible());
  // 4501 of 9000 is just over one half, and exactly one half would still give frame 3.
  EXPECT_EQ(child("bg")->currentFrame(), 4);
  EXPECT_EQ(screen->worker->clip()->currentLabel(), "starttakeorder");

  // A customer without an award hides the badge.
  screen->deactivateScreen();
  host.seals[8] = 0;
  customer(8, false);
  screen->activateScreen();
  EXPECT_FALSE(child("stars.currentseal")->visible());
  EXPECT_EQ(child("bubble")->currentLabel(), "normal");
}

// The pairs sit on both sides of the band edges and show that an upper edge belongs to the earlier
// frame: 0.2 is still 1 and 0.21 is 2.
TEST_F(TakeOrderTest, TheSkyFollowsTheTimeOfDay) {
  struct Case {
    double fraction;
    int frame;
  };
  const Case cases[] = {{0, 1},    {0.2, 1},  {0.21, 2}, {0.35, 2}, {0.36, 3}, {0.5, 3},
                        {0.51, 4}, {0.66, 5}, {0.8, 5},  {0.81, 6}, {0.98, 6}, {0.99, 7}};
  for (const Case& c : cases) EXPECT_EQ(CounterDecor::skyFrame(9000 * c.fraction, 9000, 1), c.frame) << c.fraction;
  // The last argument shifts the whole set of seven: the end of the day gives 7 when it is 1, and
  // 14 when it is 8.
  EXPECT_EQ(CounterDecor::skyFrame(9000, 9000, 8), 14);
}

TEST_F(TakeOrderTest, TheCriticAndTheClosersHintsShowOnceEach) {
  struct Case {
    int index;
    bool closer;
    std::vector<std::string> hints;
  };
  const Case cases[] = {
      {8, false, {}},
      {1, true, {"critic"}},            // the critic's hint goes first
      {1, true, {"critic", "closer"}},  // the critic is a closer too
      {3, true, {"critic", "closer"}},  // each only once

  };
  // The host's hint list is not cleared between cases, so each expected list is the running total.
  // Customer 1 needs two visits to show both hints, since one opening shows at most one of them.
  for (const Case& c : cases) {
    customer(c.index, c.closer);
    // The fixture only gives customer 8 an order, and the ticket is made during activateScreen, so
    // the others need theirs before it.
    ticketHost.orders[c.index] = eightStepOrder();
    screen->activateScreen();
    EXPECT_EQ(host.hints, c.hints) << "customer " << c.index;
    screen->deactivateScreen();
  }
  EXPECT_EQ(host.trained, (std::set<std::string>{"critic", "closer"}));
}

TEST_F(TakeOrderTest, LeavingSendsTheCustomerOffAndFinishesTheTicket) {
  auto c = customer();
  screen->activateScreen();
  while (screen->isPlacingOrder) screen->updateScreen();
  // Keeps the ticket reachable, because leaving clears the screen's own pointer to it.
  auto ticket = screen->currentTicket;
  EXPECT_TRUE(ticket->isDrawingOrder);
  screen->deactivateScreen();
  EXPECT_FALSE(screen->clip->parent());
  EXPECT_EQ(c->moves, (std::vector<std::string>{"takeOrder", "leaveLine"}));
  EXPECT_FALSE(screen->currentCustomer);
  EXPECT_FALSE(screen->currentTicket);
  EXPECT_FALSE(ticket->isDrawingOrder);
  EXPECT_TRUE(ticket->bitmap);
  EXPECT_FALSE(screen->isActive);
  EXPECT_EQ(host.collections, 1);
}

TEST_F(TakeOrderTest, AStationLeftMidSpeechStillWritesTheWholeTicket) {
  customer();
  screen->activateScreen();
  // Twenty frames fall between the first item at 15 and the earliest possible second one, at 25
  // with the shortest spacing.
  for (int i = 0; i < 20; ++i) screen->updateScreen();  // the first item only
  auto ticket = screen->currentTicket;
  ASSERT_FALSE(ticket->clip->child("topping1")->visible());
  screen->deactivateScreen();
  ASSERT_TRUE(ticket->bmp);
  // The finished picture holds ink in the last row (the pieces' row).
  bool inkInLastRow = false;
  const rt::Rect b = ticket->clip->localBounds();
  // Rows are 19.5 apart from 33 down, so row 6 starts at 150 and the scan covers 154 up to 165.
  for (double x = -60; x < 60 && !inkInLastRow; x += 1)
    for (double y = 33 + 19.5 * 6 + 4; y < 33 + 19.5 * 6 + 15; y += 1) {
      // The picture starts at the corner of the clip's bounds and has 1.6 pixels to a unit, so the
      // point is shifted first and then scaled.
      uint32_t px = ticket->bmp->getPixel32((x - b.x) * 1.6, (y - b.y) * 1.6);
      // Ink here means a fully opaque pixel whose blue part, the lowest byte, is under half.
      if ((px >> 24) == 255 && (px & 0xFF) < 0x80) inkInLastRow = true;
    }
  EXPECT_TRUE(inkInLastRow);
}

TEST_F(TakeOrderTest, NoCustomerInTheLineSendsThePlayerBackAtOnce) {
  TraceCapture trace;
  screen->activateScreen();
  EXPECT_EQ(host.transitions, std::vector<std::string>{"order"});
  EXPECT_FALSE(screen->isPlacingOrder);
  EXPECT_FALSE(screen->currentTicket);
  EXPECT_TRUE(trace.contains("no customer"));
  // With no customer and no ticket, a later frame and the leaving must still run through without
  // touching either.
  screen->updateScreen();
  screen->deactivateScreen();
}

TEST_F(TakeOrderTest, TheLobbyBehindTheCounterIsBuiltOnceAShiftAndReplaced) {
  screen->initStationUpgrades();
  auto holder = screen->clip->childAs<rt::Container>("backdrop_holder");
  ASSERT_EQ(holder->numChildren(), 1);
  // 942 by 530 units drawn at the display's scale, centred on the design
  // area and 40 above it.
  auto first = screen->decor.backdropData;
  EXPECT_EQ(first->width(), 1507);
  EXPECT_EQ(first->height(), 848);
  EXPECT_EQ(screen->decor.backdropBitmap->bitmapData(), first);
  EXPECT_EQ(screen->decor.backdropBitmap->x(), 320 - 471);
  EXPECT_EQ(screen->decor.backdropBitmap->y(), -40);
  // Undoes the drawing scale, so the 1507 pixels show at about 942 units again.
  EXPECT_DOUBLE_EQ(screen->decor.backdropBitmap->scaleX(), 1 / 1.6);
  auto top = screen->decor.countertopMC;
  ASSERT_TRUE(top);
  EXPECT_EQ(top->parent(), screen->clip->child("countertop").get());
  EXPECT_DOUBLE_EQ(top->colorTransform().redMultiplier, 0x80 / 255.0);
  EXPECT_DOUBLE_EQ(top->colorTransform().blueMultiplier, 1);

  // A second build has to replace the first: the old picture, still held by the test, is disposed,
  // and each holder keeps a single child.
  screen->initStationUpgrades();
  EXPECT_TRUE(first->disposed());
  EXPECT_EQ(holder->numChildren(), 1);
  EXPECT_EQ(screen->clip->childAs<rt::Container>("countertop")->numChildren(), 1);

  screen->destroy();
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_TRUE(screen->decor.backdropData == nullptr);
  // Nothing is left to release by now; the call only has to return normally.
  screen->destroy();
}

}  // namespace
}  // namespace slush::test

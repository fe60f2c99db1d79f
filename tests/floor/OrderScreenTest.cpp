// The order station: its activation, the take-order bubble, the customers it
// calls in early, the sky and the open sign, and its teardown.
#include "floor/OrderFixture.h"

#include "models/Worker.h"
#include "rt/movieclip.h"
#include "rt/text.h"

namespace slush::test {
namespace {

using Calls = std::vector<std::string>;

// The edges lie 747 - (-107) = 854 apart. The clip moves to the left edge, and the sign is placed
// inside it by that width, at 854 - 145 = 709.
TEST_F(OrderTest, SetUpStandsTheStationAtTheLeftEdgeWithItsSignAndWorker) {
  host.left = -107;
  host.right = 747;
  OrderScreen& s = station();
  EXPECT_EQ(s.clip->x(), -107);
  EXPECT_EQ(s.offScreenX, 854);
  EXPECT_EQ(part("opensign")->x(), 854 - 145);
  EXPECT_EQ(partClip("opensign")->currentFrame(), 1);
  EXPECT_FALSE(partClip("opensign")->isPlaying());
  EXPECT_EQ(partClip("opensign.sign")->currentFrame(), 1);
  EXPECT_EQ(part("opensign.sign.opensign.bar")->scaleX(), 0);
  EXPECT_EQ(part("opensign.sign.opensign.freshbar")->mask(), part("opensign.sign.opensign.freshmask"));
  EXPECT_FALSE(part("takeorder_bubble")->visible());
  ASSERT_TRUE(s.worker);
  EXPECT_EQ(s.worker->clip()->x(), 20);
  EXPECT_EQ(s.worker->clip()->y(), 173);
  EXPECT_EQ(s.clip->parent(), nullptr) << "not on the stage before the first activation";
  EXPECT_TRUE(h.misses().empty());
}

// The values are chosen so that the optional steps happen too: a customer at the head for the
// bubble, a ribbon, and ticket 2 on the default day 2 for the hint. Timer 4600 is just past half
// of the 9000 frame day, which puts the sky at frame 4.
TEST_F(OrderTest, ActivationRunsItsStepsInOrder) {
  OrderScreen& s = shift();
  host.orderLine = 1;
  host.head = {false, "orderline", true};
  host.ribbon = true;
  host.timer = 4600;
  host.hangerTicket = 2;
  s.activateScreen();
  EXPECT_EQ(host.take(), (Calls{"stage", "chime", "finish:1", "poses", "hint:ticket", "music:order"}));
  EXPECT_EQ(s.clip->parent(), host.stage.get());
  EXPECT_TRUE(part("ribbon")->visible());
  EXPECT_EQ(partClip("opensign")->currentFrame(), 2);
  EXPECT_TRUE(partClip("opensign")->isPlaying());
  EXPECT_TRUE(part("takeorder_bubble")->visible());
  EXPECT_EQ(s.timeEnteredStation, 4600);
  EXPECT_TRUE(s.isActive);
  EXPECT_EQ(s.worker->clip()->currentLabel(), "leanin");
  EXPECT_EQ(partClip("outside")->currentFrame(), 4);
  EXPECT_TRUE(host.hasTrained("ticket"));

  // The next visit: the sign plays on, the hint is spent, no ribbon now.
  s.deactivateScreen();
  // Gives the sign time to reach its last frame. The second activation must leave it there instead
  // of starting it again from frame 2.
  h.step(30);
  host.ribbon = false;
  host.orderLine = 0;
  s.activateScreen();
  EXPECT_EQ(host.take(), (Calls{"stage", "chime", "poses", "music:order"}));
  EXPECT_FALSE(part("ribbon")->visible());
  EXPECT_EQ(partClip("opensign")->currentFrame(), partClip("opensign")->totalFrames());
  EXPECT_FALSE(part("takeorder_bubble")->visible());
}

// Tickets 1 and 3 both fail on day 2, so the number has to equal 2 and not merely reach it, while
// the day may be later than the second.
TEST_F(OrderTest, TheTicketHintWaitsForDayTwoAndTheSecondTicket) {
  struct Case {
    double day;
    int ticket;
    bool shown;
  };
  for (const Case& c : {Case{1, 2, false}, Case{2, 1, false}, Case{2, 3, false}, Case{3, 2, true}}) {
    // The host outlives each station of the loop, so a hint marked as trained in one case would
    // otherwise carry over to the next.
    host.trained.clear();
    host.day = c.day;
    host.hangerTicket = c.ticket;
    OrderScreen& s = shift();
    s.activateScreen();
    EXPECT_EQ(host.count("hint:ticket"), c.shown ? 1 : 0) << c.day << " " << c.ticket;
    host.take();
  }
}

// The bubble needs a head whose first flag is false and whose line is "orderline". The last flag
// only picks between the two buttons and the matching label.
TEST_F(OrderTest, TheBubbleShowsTheFaceOfTheCustomerAtTheHeadOfTheLine) {
  OrderScreen& s = shift();
  struct Case {
    OrderHost::LineHead head;
    bool bubble, closer;
  };
  for (const Case& c :
       {Case{{false, "orderline", false}, true, false}, Case{{false, "orderline", true}, true, true},
        Case{{true, "orderline", false}, false, false}, Case{{false, "leaveline", false}, false, false}}) {
    host.orderLine = 1;
    host.head = c.head;
    s.activateScreen();
    EXPECT_EQ(part("takeorder_bubble")->visible(), c.bubble);
    // This also skips the deactivation below, so the fourth case activates a station that is still
    // active.
    if (!c.bubble) continue;
    EXPECT_EQ(part("takeorder_bubble.clip.takeorder_btn")->visible(), !c.closer);
    EXPECT_EQ(part("takeorder_bubble.clip.takeorder_closer_btn")->visible(), c.closer);
    EXPECT_EQ(partClip("takeorder_bubble.clip")->currentLabel(), c.closer ? "closer" : "normal");
    s.deactivateScreen();
  }
}

TEST_F(OrderTest, PressingTheBubbleFadesToTheTakeOrderStation) {
  OrderScreen& s = shift();
  host.orderLine = 1;
  host.head = {false, "orderline", false};
  s.activateScreen();
  // Set after the activation, so the 0 at the end of the test can only come from the press.
  s.clicksToStation = 1;
  host.shownHint = "critic";
  // Clears the activation's own calls, leaving only those of the press to compare.
  host.take();
  h.pressCentreOf(*part("takeorder_bubble.clip.takeorder_btn"));
  EXPECT_EQ(host.take(), (Calls{"sound:buttonclick.wav", "finish:2,26", "removeHint", "fade:takeOrder"}));
  EXPECT_FALSE(part("takeorder_bubble")->visible());
  EXPECT_EQ(s.clicksToStation, 0);
}

// The frames change at 20, 35, 50, 65, 80 and 98 percent of the 9000 frame day. A limit still
// belongs to the earlier frame: 1800 gives 1 and 1801 gives 2. Past the end of the day the sky
// stays at 7.
TEST_F(OrderTest, TheSkyStandsAtTheFrameOfTheTimeOfDay) {
  OrderScreen& s = shift();
  struct Case {
    std::int64_t timer;
    int frame;
  };
  for (const Case& c :
       {Case{0, 1}, Case{1800, 1}, Case{1801, 2}, Case{3150, 2}, Case{3151, 3}, Case{4500, 3}, Case{4501, 4},
        Case{5850, 4}, Case{5851, 5}, Case{7200, 5}, Case{7201, 6}, Case{8820, 6}, Case{8821, 7}, Case{20000, 7}}) {
    host.timer = c.timer;
    s.activateScreen();
    EXPECT_EQ(partClip("outside")->currentFrame(), c.frame) << c.timer;
    // For the cases on a limit this crosses into the next span: 1800 becomes 2400, which an
    // activation would show as frame 2, yet the update keeps frame 1.
    host.timer += 600;
    s.updateScreen();
    EXPECT_EQ(partClip("outside")->currentFrame(), c.frame) << "only activation moves the sky";
  }
}

// Idle time counts from the activation at 100, so 1000 is exactly 900 frames and calls nobody,
// while 1001 is the first to do so.
TEST_F(OrderTest, AnIdleCounterCallsTheNextCustomerAfterNineHundredFramesFromDayTwo) {
  OrderScreen& s = shift();
  host.timer = 100;
  s.activateScreen();
  host.timer = 1000;
  s.updateScreen();
  EXPECT_EQ(host.count("spawn"), 0) << "900 frames are not enough";
  host.timer = 1001;
  s.updateScreen();
  EXPECT_EQ(host.count("spawn"), 1);
  // The fake's spawnCustomer() raised orderLine to 1, and that is what holds back a second call
  // here.
  host.timer = 1002;
  s.updateScreen();
  EXPECT_EQ(host.count("spawn"), 1) << "the new customer stands in the order line";

  // The line is emptied and the wait is long over, so only the full lineup can stop the call.
  host.orderLine = 0;
  host.spawned = host.lineup;  // everyone came
  host.timer = 5000;
  s.updateScreen();
  EXPECT_EQ(host.count("spawn"), 1);

  // Customers are left to come again, which leaves the day as the only obstacle.
  host.spawned = 1;
  host.day = 1;
  s.updateScreen();
  EXPECT_EQ(host.count("spawn"), 1) << "day one calls nobody early";
  s.deactivateScreen();
  // Every condition but the station being active is met now.
  host.day = 2;
  s.updateScreen();
  EXPECT_EQ(host.count("spawn"), 1) << "only while the station is shown";
}

// The station is never activated here and the host's timer stays at 0, so the delay is counted in
// calls of updateScreen(). The second press sets willForceCustomer and puts the click count back
// to 0.
TEST_F(OrderTest, TwoCountedPressesCallACustomerNinetyFramesLaterWhereverThePlayerIs) {
  OrderScreen& s = shift();
  s.registerClickForForcing();
  EXPECT_EQ(s.clicksToStation, 1);
  EXPECT_FALSE(s.willForceCustomer);
  s.registerClickForForcing();
  EXPECT_TRUE(s.willForceCustomer);
  EXPECT_EQ(s.clicksToStation, 0);
  s.registerClickForForcing();  // a spawn is pending: not counted
  EXPECT_EQ(s.clicksToStation, 0);
  // Runs 89 updates; the single one after the loop is the ninetieth and brings the customer.
  for (int frame = 1; frame < 90; ++frame) s.updateScreen();
  EXPECT_EQ(host.count("spawn"), 0);
  s.updateScreen();
  EXPECT_EQ(host.count("spawn"), 1);
  EXPECT_FALSE(s.willForceCustomer);

  // A customer who came meanwhile drops the pending spawn.
  host.orderLine = 0;
  s.registerClickForForcing();
  s.registerClickForForcing();
  // The line fills after the spawn was already pending. The condition is therefore checked again
  // when the delay ends, and the flag is cleared although nobody is spawned.
  host.orderLine = 1;
  for (int frame = 0; frame < 90; ++frame) s.updateScreen();
  EXPECT_EQ(host.count("spawn"), 1);
  EXPECT_FALSE(s.willForceCustomer);

  // Each row breaks one condition and keeps the others met, so a refusal can be traced to that
  // one.
  struct Refused {
    const char* why;
    double day;
    int orderLine, waitLine, spawned;
  };
  for (const Refused& r : {Refused{"day one", 1, 0, 0, 1}, Refused{"someone in the order line", 2, 1, 0, 1},
                           Refused{"three waiting", 2, 0, 3, 1}, Refused{"everyone came", 2, 0, 0, 5}}) {
    host.day = r.day;
    host.orderLine = r.orderLine;
    host.waitLine = r.waitLine;
    host.spawned = r.spawned;
    // One press is already counted, so an accepted press would be the second and would set
    // willForceCustomer. A refused one leaves the count at 1 instead of resetting it.
    s.clicksToStation = 1;
    s.registerClickForForcing();
    EXPECT_EQ(s.clicksToStation, 1) << r.why;
    EXPECT_FALSE(s.willForceCustomer) << r.why;
  }
}

// Freshness 0.5 moves the bar to -25 + 27 = 2, and 0.6667 of 240 points, which is 160.008, reads
// as the whole number 160.
TEST_F(OrderTest, TheSignShowsFreshnessPointsTheDayAndTheLastCustomersArrival) {
  host.freshness = 0.5;
  host.percent = 0.6667;
  host.maxPoints = 240;
  OrderScreen& s = shift();
  EXPECT_DOUBLE_EQ(part("opensign.sign.opensign.freshbar")->x(), -25 + 0.5 * 54);
  EXPECT_EQ(screen->clip->childAs<rt::TextField>("opensign.sign.opensign.points_txt")->text(), "160/240");
  host.maxPoints = 0;  // a lobby worth nothing reads 0/0, never a NaN
  s.initStationUpgrades();
  EXPECT_EQ(screen->clip->childAs<rt::TextField>("opensign.sign.opensign.points_txt")->text(), "0/0");

  auto bar = part("opensign.sign.opensign.bar");
  auto marker = part("opensign.sign.opensign.marker");
  host.orderLine = 1;  // nobody is called in early here
  s.activateScreen();
  // Both positions are fractions of the 9000 frame day. With 3 of 5 spawned, the last at 3000, two
  // more intervals give 6000 / 9000, two thirds of the marker's 80 unit track. With all 5 spawned
  // one interval is still added, so 7000 gives 8500 / 9000. In the last case 9500 would pass the
  // end, and both stop at 1.
  struct Case {
    std::int64_t timer, lastSpawn;
    int spawned;
    double barScale, markerAt;
  };
  // Five customers every 1500 frames; the marker predicts the last arrival.
  for (const Case& c : {Case{0, 0, 1, 0, (0 + 4 * 1500) / 9000.0}, Case{4500, 3000, 3, 0.5, (3000 + 2 * 1500) / 9000.0},
                        Case{8000, 7000, 5, 8000 / 9000.0, (7000 + 1500) / 9000.0}, Case{9500, 8000, 5, 1, 1}}) {
    host.timer = c.timer;
    host.lastSpawn = c.lastSpawn;
    host.spawned = c.spawned;
    s.updateScreen();
    EXPECT_DOUBLE_EQ(bar->scaleX(), c.barScale) << c.timer;
    EXPECT_DOUBLE_EQ(marker->x(), bar->x() + c.markerAt * 80) << c.timer;
  }
  EXPECT_EQ(partClip("opensign.sign")->currentFrame(), 1);
  // The sign held frame 1 through all the updates above; this call is what sets it playing from
  // frame 2.
  s.turnOpenSign();  // the last customer came in
  EXPECT_EQ(partClip("opensign.sign")->currentFrame(), 2);
  EXPECT_TRUE(partClip("opensign.sign")->isPlaying());
}

// The fake's tracks start at volume 0, so the 1 after activation comes from the station showing a
// lobby with a jukebox, and leaving has to bring it back to 0.
TEST_F(OrderTest, LeavingTheStationTakesItOffTheStageAndSilencesTheLobby) {
  host.layout = {{"furni_jukebox", 0, 0}};
  OrderScreen& s = shift();
  s.activateScreen();
  EXPECT_EQ(host.volume("jukebox"), 1);
  s.deactivateScreen();
  EXPECT_EQ(s.clip->parent(), nullptr);
  EXPECT_FALSE(s.isActive);
  EXPECT_EQ(host.volume("jukebox"), 0);
  s.deactivateScreen();  // twice is harmless
  EXPECT_FALSE(s.isActive);
}

TEST_F(OrderTest, DestroyingTheStationTakesEverythingItMadeWithIt) {
  host.layout = {{"furni_jukebox", 0, 0}, {"poster_coconuts", 4, 1}};
  OrderScreen& s = shift();
  s.activateScreen();
  // Checked first, so that the missing listener after destroy() proves a removal and not that none
  // was ever added.
  ASSERT_TRUE(host.events.hasListener(Worker::WORKER_CHANGE));
  // Taken before destroy(), which empties furniItems, so the checks below can still reach the
  // objects the station let go.
  auto pixels = s.backdropBitmap;
  auto item = s.furniItems.front();
  auto clip = s.clip;
  s.destroy();
  EXPECT_FALSE(host.events.hasListener(Worker::WORKER_CHANGE)) << "no dead figure hears the worker editor";
  EXPECT_TRUE(pixels->disposed());
  EXPECT_FALSE(item->clip);
  EXPECT_TRUE(s.furniItems.empty());
  EXPECT_EQ(clip->parent(), nullptr);
  // A second call has to be accepted with the furniture list already empty and the clip off the
  // stage.
  s.destroy();
  EXPECT_TRUE(h.misses().empty());
}

}  // namespace
}  // namespace slush::test

// The hand-over station: what an order's quality earns (reaction, stars,
// points, tip, coins, the tip jar), the arrival and the writes it makes,
// the presentation's steps and their length by award level, the reaction
// with stars, awards, the critic's ribbon and the badge hook, the quality
// meter with its prize tickets, the routing and the day's end, leaving, and
// the hazards of a missing customer or a station left mid-presentation.
#include <gtest/gtest.h>

#include <algorithm>

#include "managers/TicketManager.h"
#include "models/ServeOutcome.h"
#include "models/Worker.h"
#include "orders_counter_fakes.h"
#include "rt/text.h"
#include "screens/GiveOrderHost.h"
#include "screens/GiveOrderScreen.h"
#include "support/TraceCapture.h"

namespace slush::test {
namespace {

// Covers the pure outcome rules through tables, with no screen or host, so a changed threshold
// fails here with its own row before it shows up in the presentation tests.
TEST(OrdersOutcome, ReactionsStarsPointsAndTips) {
  struct Case {
    double quality;
    const char* reaction;
    int coinFrame;
  };
  // Each band edge is tested from both sides (90 and 89, 80 and 79, down to 50 and 49), plus the
  // ends 100 and 0. The lower edge belongs to the better reaction.
  const Case bands[] = {{100, "overjoyed", 6}, {90, "overjoyed", 6}, {89, "happy", 5},   {80, "happy", 5},
                        {79, "decent", 4},     {70, "decent", 4},    {69, "worried", 3}, {60, "worried", 3},
                        {59, "upset", 2},      {50, "upset", 2},     {49, "pissed", 1},  {0, "pissed", 1}};
  for (const Case& c : bands) {
    EXPECT_EQ(ServeOutcome::reactionFor(c.quality), c.reaction) << c.quality;
    EXPECT_EQ(ServeOutcome::coinFrame(c.quality), c.coinFrame) << c.quality;
  }

  // The two results count differently: earn is the number of the star reached, so 4 held gives 5,
  // while lose is how many are taken. Zero means no change in either.
  struct Stars {
    double quality;
    int current, earn, lose;
  };
  // Five stars held earn no sixth even at 100, qualities from 60 to 79 leave the stars alone, and
  // a poor order loses nothing when none are held.
  const Stars stars[] = {{80, 4, 5, 0}, {80, 0, 1, 0}, {100, 5, 0, 0}, {79, 4, 0, 0},
                         {60, 3, 0, 0}, {59, 4, 0, 4}, {10, 0, 0, 0}};
  for (const Stars& s : stars) {
    const ServeOutcome::Stars got = ServeOutcome::starsFor(s.quality, s.current);
    EXPECT_EQ(got.earn, s.earn) << s.quality << " with " << s.current;
    EXPECT_EQ(got.lose, s.lose) << s.quality << " with " << s.current;
  }

  // Points and tip are whole numbers here, tips being in cents. The award level raises both, while
  // the ribbon and the poster act only on the tip allowance.
  struct Pay {
    double quality, award;
    bool ribbon, poster, fifthStar;
    double points, tip;
    const char* text;
  };
  // The tips without a fifth star fit allowance x (quality - 50) / 50, with an allowance of 300,
  // plus 100 per award level, 200 for the ribbon and 300 for the poster. Quality 51 gives 300 x 1
  // / 50 = 6 cents, and 80 with award 2 and the ribbon gives 700 x 30 / 50 = 420. At 50 or below
  // the tip stays 0 instead of going negative.
  const Pay pays[] = {
      {100, 0, false, false, false, 100, 300, "$3.00"},
      {80, 2, true, false, false, 133, 420, "$4.20"},   // 80 x 1.666 = 133.28; allowance 700
      {80, 1, false, false, false, 107, 240, "$2.40"},  // 106.64
      {100, 3, false, false, false, 200, 600, "$6.00"},
      {50, 0, false, false, false, 50, 0, " $0.00 "},
      {49, 0, false, false, false, 49, 0, " $0.00 "},
      {51, 0, false, false, false, 51, 6, "$0.06"},
      {90, 0, false, true, false, 90, 480, "$4.80"},   // the poster's family: allowance 600
      {80, 1, false, false, true, 240, 900, "$9.00"},  // a fifth star: 3 q and a flat 900
  };
  for (const Pay& p : pays) {
    SCOPED_TRACE(p.quality);
    EXPECT_EQ(ServeOutcome::points(p.quality, p.award, p.fifthStar), p.points);
    const double tip =
        ServeOutcome::tip(p.quality, ServeOutcome::tipAllowance(p.award, p.ribbon, p.poster), p.fifthStar);
    EXPECT_EQ(tip, p.tip);
    // A zero tip has its own text, padded with a space on each side, so the comparison must keep
    // those spaces.
    EXPECT_EQ(ServeOutcome::tipText(tip), p.text);
  }
  EXPECT_EQ(ServeOutcome::tipText(1105), "$11.05");
  EXPECT_TRUE(ServeOutcome::pleasedByPoster("Little Vavided"));
  EXPECT_FALSE(ServeOutcome::pleasedByPoster("Rari"));

  struct Jar {
    double tips;
    int frame;
  };
  // The frames go up one per 300 cents, rounded up: 601 / 300 gives 3 and 2701 / 300 gives 10. A
  // single cent already shows frame 2, since frame 1 is the empty jar, and frame 10 is the last
  // however much is added.
  const Jar jars[] = {{0, 1},   {1, 2},    {600, 2},   {601, 3},   {900, 3},
                      {901, 4}, {2700, 9}, {2701, 10}, {3000, 10}, {99999, 10}};
  for (const Jar& j : jars) EXPECT_EQ(ServeOutcome::jarCoinsFrame(j.tips), j.frame) << j.tips;
}

// The game around the hand-over: one waiting customer (index 8) whose order
// the cup matches exactly, unless a test spoils it.
class FakeGiveOrderHost : public FakeCounterHost<GiveOrderHost> {
 public:
  using FakeCounterHost::FakeCounterHost;

  // The three lobby questions are passed on to the lobby member, so a test can change furniture or
  // patience there and the grades taken on arrival follow.
  double lobbyPercent() const override { return lobby.lobbyPercent(); }
  double bonusWaitOffset() const override { return lobby.bonusWaitOffset(); }
  bool hasBonusFurniture(std::string_view type, std::string_view id) const override {
    return lobby.hasBonusFurniture(type, id);
  }

  std::shared_ptr<OrderCup> toppingCup() override { return cup; }
  std::shared_ptr<CounterCustomer> waitingCustomer(int index) override {
    // Logged before the lookup, so a request for a missing customer still leaves its entry in
    // calls.
    calls.push_back("waiting:" + std::to_string(index));
    // The count check keeps operator[] from inserting an empty entry for an unknown index; such an
    // index simply yields null.
    return waiting.count(index) ? waiting[index] : nullptr;
  }
  // Only the release is logged. The customer stays in the waiting map, so a test that needs it
  // gone has to clear the map itself.
  void deleteCustomer(const std::shared_ptr<CounterCustomer>& c) override {
    calls.push_back("delete:" + std::to_string(c->customerType()));
  }
  bool outOfCustomers() const override { return lastCustomer; }
  double lineupSize() const override { return lineup; }
  std::optional<CustomerOrder> customerOrderData(int index) override {
    if (!orders.count(index)) return std::nullopt;
    return orders[index];
  }

  // The value is the new standing, not an increment: star:3 means three stars are now held and
  // star:0 means they were all cleared. Storing it lets a later visit in the same test start from
  // that standing.
  void earnCustomerStar(int index, double n) override {
    stars[index] = n;
    calls.push_back("star:" + std::to_string(static_cast<int>(n)));
  }
  void earnCustomerSeal(int index, double award) override {
    seals[index] = award;
    calls.push_back("seal:" + std::to_string(static_cast<int>(award)));
  }
  void earnBlueRibbon() override {
    ribbon = true;
    calls.push_back("ribbon");
  }
  bool hasRibbon() const override { return ribbon; }
  void recordCustomerVisit(int index) override { calls.push_back("visit:" + std::to_string(index)); }
  // The grades come as wait, topping, mixing, building, whereas recordServeOrder takes wait,
  // building, mixing, topping. All are doubles, so swapping them compiles and shows only in tests
  // whose grades differ.
  void addToDailyScore(double wait, double topping, double mixing, double building, double points,
                       double tips) override {
    daily.push_back({wait, topping, mixing, building, points, tips});
    // Keeps tipsToday in step with the writes: once the score is recorded, the day's tips already
    // include the current order.
    tipsSoFar += tips;
  }
  double currentPercentQuality(double n) const override {
    askedLineup = n;
    return quality;
  }
  void earnExtraDailyTicket(double n) override { extraTickets += n; }
  double tipsToday() const override { return tipsSoFar; }
  void recordServeOrder(const std::string& name, int index, double wait, double building, double mixing, double topping,
                        double points, const std::vector<std::string>& ids) override {
    // Numbers are turned into text so that name, index and grades fit one row of strings. The rows
    // pile up, while servedIds keeps just the latest order's ids.
    served.push_back({name, std::to_string(index), rt::numberToString(wait), rt::numberToString(building),
                      rt::numberToString(mixing), rt::numberToString(topping), rt::numberToString(points)});
    servedIds = ids;
  }
  void trackCustomMetric(const std::string& name, const std::string& category) override {
    metrics.push_back(name + "/" + category);
  }
  int timersGoingOff() const override { return timers; }
  bool cupsWaitAtTopping() const override { return toppingQueue; }
  int blendersInUse() const override { return blenders; }
  bool cupAtBuildStation() const override { return buildCup; }
  void endDay() override { calls.push_back("endDay"); }
  void restoreAfterServing() override { calls.push_back("restoreAfterServing"); }

  FakeLobby lobby;
  std::shared_ptr<FakeOrderCup> cup;
  std::map<int, std::shared_ptr<FakeCustomer>> waiting;
  std::map<int, CustomerOrder> orders;
  bool lastCustomer = false, ribbon = false, toppingQueue = false, buildCup = false;
  int timers = 0, blenders = 0;
  double lineup = 4, quality = 0, extraTickets = 0, tipsSoFar = 0;
  // Mutable because currentPercentQuality is const but has to note the line-up size it was asked
  // about.
  mutable double askedLineup = 0;
  std::vector<std::vector<double>> daily;
  std::vector<std::vector<std::string>> served;
  std::vector<std::string> servedIds, metrics, calls;
};

// One pourable topping and no placed pieces, so the topping grade rests on the cream layer alone.
CustomerOrder chunkyOrder() {
  CustomerOrder o;
  o.size = "medium", o.mixable = "strawberries", o.syrup = "vanillasyrup", o.blend = "chunky";
  o.addToppings({"whippedcream"});
  return o;
}

// Each test gets a fresh stage, host and screen. The usual order is arrive, then any change to the
// cup or host, then activateScreen, which takes the grades, then present, then deactivateScreen.
class GiveOrderTest : public ::testing::Test {
 protected:
  GiveOrderTest() : host(h) {
    // The art has to be registered before the screen is built, because the screen takes its clips
    // from that library.
    registerArt(h.library(), counterArt());
    screen = std::make_unique<GiveOrderScreen>(host);
    kitchen = std::make_shared<rt::MovieClip>();
    h.stage().addChild(kitchen);
  }

  // A customer whose cup arrives built exactly as ordered, with a waiting
  // grade of `wait`.
  std::shared_ptr<FakeCustomer> arrive(int index = 8, double wait = 100, std::string name = "Ruby",
                                       bool closer = false) {
    // The order is stored first because the customer below and the ticket at the end are both made
    // from it.
    host.orders[index] = chunkyOrder();
    auto c = std::make_shared<FakeCustomer>(h.library(), index, name, host.orders[index].getOrderAsArray(), closer);
    c->holder = screen->clip->childAs<rt::Container>("customer_holder");
    c->entered = 0, c->orderTaken = 700;
    // Ordering after 700 frames is inside the patience of 750, so only serving can cost points:
    // 3750 frames are free for a chunky order, then each 100 cost one. Going 50 frames back lands
    // mid-point, away from a rounding edge. For a wait of 20 the serving takes 11700 frames, 7950
    // too many, so 100 - 79.5 = 20.5 is floored to 20.
    host.timer = 700 + 3750 + (100 - wait) * 100 - 50;
    host.waiting[index] = c;
    host.cup = std::make_shared<FakeOrderCup>(*kitchen);
    host.cup->finish();
    host.cup->graded = perfectCup();
    // Comes last because the ticket needs both the stored order and the new cup it is attached to.
    ticketFor(index);
    return c;
  }
  // Matches chunkyOrder on every count: fill on target, both meters at the centre, 900 blended as
  // chunky wants, and 80 nodes of cream, its full capacity, spread evenly over the four mouth
  // columns with none spilled. Change the two together, or every expected quality below shifts.
  static GradedCup perfectCup() {
    GradedCup cup;
    cup.size = "medium", cup.targetFillAmount = cup.iceCreamHeight = 75;
    cup.usedMixable = "strawberries", cup.usedSyrup = "vanillasyrup";
    cup.mixableMeterPercent = cup.syrupMeterPercent = 0.5;
    cup.totalTimeBlended = 900;
    GradedCup::Layer cream;
    cream.type = "whippedcream", cream.capacity = 80, cream.tally = 80, cream.columns = {0, 20, 20, 20, 20, 0};
    cup.layers = {cream};
    return cup;
  }
  // The cup carries a ticket written for that customer.
  void ticketFor(int index) {
    ticketLayer = std::make_shared<rt::MovieClip>();
    ticketHost = std::make_unique<FakeTicketHost>(ticketLayer, h.stage());
    ticketHost->orders[index] = host.orders[index].getOrderAsArray();
    tickets = std::make_unique<TicketManager>(*ticketHost);
    host.cup->attached = tickets->addTicket(index);
  }
  // Runs the presentation to its routing; the frames it took.
  int present() {
    int frames = 0;
    // The cap of 1000 frames makes a presentation that never ends fail its test instead of hanging
    // the run.
    while (screen->isPresentingOrder && frames < 1000) {
      screen->updateScreen();
      ++frames;
    }
    return frames;
  }
  std::shared_ptr<rt::MovieClip> child(const std::string& path) { return screen->clip->childAs<rt::MovieClip>(path); }
  std::string text(const std::string& path) { return screen->clip->childAs<rt::TextField>(path)->text(); }
  int count(const std::string& call) {
    return static_cast<int>(std::count(host.calls.begin(), host.calls.end(), call));
  }

  // Declared first because the host and the screen are built on it; members are destroyed in
  // reverse, so the harness also outlives them.
  rt::Harness h;
  FakeGiveOrderHost host;
  std::unique_ptr<GiveOrderScreen> screen;
  std::shared_ptr<rt::MovieClip> kitchen, ticketLayer;
  std::unique_ptr<FakeTicketHost> ticketHost;
  std::unique_ptr<TicketManager> tickets;
};

TEST_F(GiveOrderTest, ArrivalPutsTheCupInTheCustomersHandsAndWritesTheGradesOnce) {
  host.tipsSoFar = 650;  // the tips taken before this order
  host.lineup = 5;
  host.quality = 42;
  auto c = arrive(8, 20);
  screen->activateScreen();
  EXPECT_EQ(screen->clip->parent(), host.stage.get());
  EXPECT_TRUE(screen->isActive);
  // The customer is looked up before anything is written, so a missing one can be noticed while
  // the day's records are still untouched.
  EXPECT_EQ(host.calls.front(), "waiting:8");
  EXPECT_EQ(c->moves, std::vector<std::string>{"receiveOrder"});
  EXPECT_EQ(host.cup->handedTo, c->figure->child("cupholder"));
  EXPECT_EQ(host.cup->clip->y(), 301);
  EXPECT_EQ(host.music, std::vector<std::string>{"none"});
  EXPECT_TRUE(host.playedSound("giveorder_drumroll.wav"));
  EXPECT_EQ(child("tipjar.clip.coins")->currentFrame(), 3);  // 650 cents so far
  // These clips rest on their first frame until their own step of the presentation starts them.
  for (const char* still : {"tipjar", "tips", "starburst"}) EXPECT_EQ(child(still)->currentFrame(), 1);
  EXPECT_EQ(c->figure->currentLabel(), "looksundae");
  EXPECT_EQ(screen->worker->clip()->currentLabel(), "turnaround");
  EXPECT_EQ(text("customername_txt"), "Ruby");

  // Waiting 20, the rest 100: quality 80. The day's tallies take waiting,
  // topping, mixing, building, then points and tip.
  EXPECT_EQ(screen->waitScore, 20);
  EXPECT_EQ(screen->buildScore, 100);
  EXPECT_EQ(screen->mixScore, 100);
  EXPECT_EQ(screen->toppingScore, 100);
  ASSERT_EQ(host.daily.size(), 1u);
  // Quality is (20 + 100 + 100 + 100) / 4 = 80. Without an award the points equal it, and the tip
  // is 300 x 30 / 50 = 180 cents.
  EXPECT_EQ(host.daily[0], (std::vector<double>{20, 100, 100, 100, 80, 180}));
  EXPECT_EQ(screen->totalScore, 80);
  EXPECT_EQ(screen->customerReaction, "happy");
  EXPECT_EQ(screen->earnStarNumber, 1);
  EXPECT_EQ(text("bubbles.order_score.score_txt"), "20%");
  EXPECT_EQ(text("bubbles.build_score.score_txt"), "100%");
  EXPECT_EQ(text("bubbles.mix_score.score_txt"), "100%");
  EXPECT_EQ(text("bubbles.topping_score.score_txt"), "100%");
  EXPECT_EQ(text("bubbles.total_score.score_txt"), "80 POINTS");
  EXPECT_FALSE(child("bubbles.perfect")->visible());
  EXPECT_EQ(text("starburst.burst.money"), "$1.80");
  EXPECT_EQ(host.askedLineup, 5);
  // The meter's target is fixed on arrival, but the bar does not start moving until the react
  // step.
  EXPECT_EQ(screen->targetMeterPercent, 42);
  EXPECT_EQ(count("visit:8"), 1);
  EXPECT_EQ(host.metrics, std::vector<std::string>{"Order_Served/Events"});
  // Nothing of the reaction is written yet.
  EXPECT_EQ(count("star:1"), 0);
  EXPECT_TRUE(host.served.empty());
}

TEST_F(GiveOrderTest, APerfectOrderShowsItsBadge) {
  arrive(8, 100);
  screen->activateScreen();
  EXPECT_TRUE(child("bubbles.perfect")->visible());
  EXPECT_EQ(host.metrics, (std::vector<std::string>{"Order_100Percent_Perfect/Events", "Order_Served/Events"}));
  EXPECT_EQ(text("starburst.burst.money"), "$3.00");
  EXPECT_EQ(screen->coinFrame, 6);
}

TEST_F(GiveOrderTest, ThePresentationRunsItsStepsAtTheCustomersSpeed) {
  struct Case {
    int award, frames;
  };
  // Each step lasts its length at the speed of the award level plus one
  // frame: at level 1, 56, 24, 36, 24 and 60 frames.
  for (const Case& c : {Case{0, 240}, Case{1, 57 + 25 + 37 + 25 + 61}, Case{3, 135}}) {
    SCOPED_TRACE(c.award);
    host.seals[8] = c.award;
    host.transitions.clear();
    arrive(8, 100);
    screen->activateScreen();
    EXPECT_EQ(present(), c.frames);
    EXPECT_EQ(screen->currentStep, "returning");
    EXPECT_EQ(host.transitions, std::vector<std::string>{"order"});
    screen->deactivateScreen();
  }
}

TEST_F(GiveOrderTest, EachStepEndsWithItsAction) {
  auto c = arrive(8, 100);
  screen->activateScreen();
  // Stops on the first frame of the named step, when the action ending the step before it has just
  // run. Steps must be asked for in the order they play.
  auto step = [&](const std::string& until) {
    while (screen->currentStep != until) screen->updateScreen();
  };
  step("bubbles");
  EXPECT_EQ(child("bubbles")->currentLabel(), "reveal");
  EXPECT_EQ(count("star:1"), 0);
  step("react");
  // Only the start of the label is compared, because the variant number after it is drawn at
  // random.
  EXPECT_EQ(c->figure->currentLabel().rfind("lookoverjoyed", 0), 0u);
  EXPECT_EQ(count("star:1"), 1);
  // Star frames used in these tests: 1 is empty, 2 held, 3 newly earned and 4 lost.
  EXPECT_EQ(child("stars.star1")->currentFrame(), 3);
  EXPECT_TRUE(host.playedSound("getstar.wav"));
  EXPECT_TRUE(host.playedSound("customer_overjoyed.wav"));
  EXPECT_TRUE(screen->shouldAnimateMeter);
  ASSERT_EQ(host.served.size(), 1u);
  EXPECT_EQ(host.served[0], (std::vector<std::string>{"Ruby", "8", "100", "100", "100", "100", "100"}));
  EXPECT_EQ(host.servedIds.front(), "medium");
  step("tip");
  EXPECT_EQ(child("tips")->currentFrame(), 6);
  EXPECT_TRUE(host.playedSound("multicoin.wav"));
  step("tipTotal");
  EXPECT_EQ(child("tipjar.clip.coins")->currentFrame(), 2);  // now with this tip
  EXPECT_TRUE(child("tipjar")->isPlaying());
  EXPECT_TRUE(child("starburst")->isPlaying());
  EXPECT_TRUE(host.playedSound("boing.wav"));
}

TEST_F(GiveOrderTest, StarsAreEarnedAtEightyAndAllLostBelowSixty) {
  struct Case {
    double wait;
    int stars;
    std::vector<std::string> writes;
    std::vector<int> frames;  // stars 1 to 5 after the reaction
  };
  // Waiting 16 gives a quality of 79; waiting 20 one of 80.
  const Case cases[] = {
      {20, 2, {"star:3"}, {2, 2, 3, 1, 1}},
      {16, 4, {}, {2, 2, 2, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    host.calls.clear();
    host.stars[8] = c.stars;
    arrive(8, c.wait);
    screen->activateScreen();
    present();
    // Star and seal writes are picked out in the order they were made, so an extra or misplaced
    // write fails as well as a missing one.
    std::vector<std::string> writes;
    for (const auto& call : host.calls)
      if (call.rfind("star:", 0) == 0 || call.rfind("seal:", 0) == 0) writes.push_back(call);
    EXPECT_EQ(writes, c.writes);
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(child("stars.star" + std::to_string(n))->currentFrame(), c.frames[n - 1]) << n;
    screen->deactivateScreen();
  }
  // A quality of 59 (building all wrong, waiting 36) takes all four stars.
  host.calls.clear();
  host.stars[8] = 4;
  arrive(8, 36);
  // Has to come between arrive and activateScreen, since the cup is graded on activation. Building
  // falls to 0, so the quality is (36 + 0 + 100 + 100) / 4 = 59.
  host.cup->graded.size = "large", host.cup->graded.usedMixable = "kiwi", host.cup->graded.usedSyrup = "mintsyrup";
  screen->activateScreen();
  EXPECT_EQ(screen->totalScore, 59);
  EXPECT_EQ(screen->loseStarNumber, 4);
  present();
  // Losing all the stars is one write of the new standing, not one write per star.
  EXPECT_EQ(count("star:0"), 1);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(child("stars.star" + std::to_string(n))->currentFrame(), 4);
  EXPECT_TRUE(host.playedSound("grabtopping.wav"));
}

// With four stars held, an order of 80 or more brings the fifth. The stars are then cleared and
// the award rises by one, except at level 3, which is the highest: there the stars still clear but
// no seal is written.
TEST_F(GiveOrderTest, AFifthStarTurnsIntoTheNextAward) {
  for (int award : {1, 3}) {
    SCOPED_TRACE(award);
    host.calls.clear();
    host.stars[8] = 4;
    host.seals[8] = award;
    arrive(8, 20);  // quality 80
    screen->activateScreen();
    // The fifth star replaces the award's own multiplier, so both award levels give 3 x 80 points
    // and the same flat tip.
    EXPECT_EQ(screen->totalScore, 240);  // 3 q
    EXPECT_EQ(host.daily.back()[5], 900);
    EXPECT_EQ(text("starburst.burst.money"), "$9.00");
    present();
    std::vector<std::string> expected = award < 3 ? std::vector<std::string>{"star:5", "seal:2", "star:0"}
                                                  : std::vector<std::string>{"star:5", "star:0"};
    std::vector<std::string> writes;
    for (const auto& call : host.calls)
      if (call.rfind("star:", 0) == 0 || call.rfind("seal:", 0) == 0) writes.push_back(call);
    EXPECT_EQ(writes, expected);
    // Either sign will do, because the clip may have finished playing by the time the presentation
    // ends.
    EXPECT_TRUE(child("stars.fireworks")->isPlaying() || child("stars.fireworks")->currentFrame() > 1);
    if (award < 3) {
      EXPECT_EQ(child("stars.award.seal")->currentFrame(), 2);
      EXPECT_GT(child("stars.award")->currentFrame(), 1);
    }
    screen->deactivateScreen();
  }
}

TEST_F(GiveOrderTest, TheCriticWinsTheBlueRibbonWithAStar) {
  arrive(1, 100, "Rari", true);
  screen->activateScreen();
  present();
  EXPECT_TRUE(host.ribbon);
  EXPECT_GT(child("stars.ribbon")->currentFrame(), 1);
  EXPECT_NE(std::find(host.metrics.begin(), host.metrics.end(), "Earned_Blue_Ribbon/Events"), host.metrics.end());
  screen->deactivateScreen();

  // The ribbon adds 200 cents to every allowance while it lasts.
  arrive(8, 100);
  screen->activateScreen();
  // Quality 100 earns the whole allowance: 300 + 200 for the ribbon.
  EXPECT_EQ(host.daily.back()[5], 500);
  present();
  screen->deactivateScreen();

  // A closer's mean of 80 is a quality of 50, which earns no star and
  // misses the ribbon.
  host.ribbon = false;
  host.metrics.clear();
  arrive(1, 20, "Rari", true);
  screen->activateScreen();
  EXPECT_EQ(screen->totalScore, 50);
  present();
  EXPECT_FALSE(host.ribbon);
  EXPECT_NE(std::find(host.metrics.begin(), host.metrics.end(), "Missed_Blue_Ribbon/Events"), host.metrics.end());
}

TEST_F(GiveOrderTest, ReactionVariantsEachShowOnceBeforeAnyRepeats) {
  ScriptedRandom r;
  std::set<int> seen;
  for (int i = 0; i < 3; ++i) seen.insert(screen->getCustomerReactionNumber("overjoyed"));
  // Compared as a set because the order of the draws is random; three different results from three
  // calls show that none repeated.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  r.push(0.99);
  EXPECT_EQ(screen->getCustomerReactionNumber("overjoyed"), 3);  // the pool is spent: any of 1 to 3
  // Two different variants adding up to 3 must be 1 and 2, in either order. This reaction has its
  // own pool, untouched by the spent one above.
  EXPECT_EQ(screen->getCustomerReactionNumber("pissed") + screen->getCustomerReactionNumber("pissed"), 3);
}

// Driven without any customer: updateScreen moves the meter whenever shouldAnimateMeter is set,
// whether or not an order is being presented.
TEST_F(GiveOrderTest, TheMeterPaysItsThreeTicketsAsItPassesTheirMarks) {
  auto bar = screen->clip->child("ticketmeter.bar");
  bar->setScaleX(0.2);
  screen->targetMeterPercent = 95;
  screen->shouldAnimateMeter = true;
  std::vector<double> paidAt;
  for (int frame = 0; frame < 60; ++frame) {
    // Comparing the count around each update catches the bar's scale on the very frame a ticket is
    // paid, at 0.3, 0.6 and 0.9.
    const int before = screen->ticketsEarned;
    screen->updateScreen();
    if (screen->ticketsEarned != before) paidAt.push_back(bar->scaleX());
  }
  ASSERT_EQ(paidAt.size(), 3u);
  EXPECT_NEAR(paidAt[0], 0.3, 1e-9);
  EXPECT_NEAR(paidAt[1], 0.6, 1e-9);
  EXPECT_NEAR(paidAt[2], 0.9, 1e-9);
  EXPECT_NEAR(bar->scaleX(), 0.95, 1e-9);
  EXPECT_EQ(host.extraTickets, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_GT(child("ticketmeter.ball" + std::to_string(k))->currentFrame(), 1);
  // The prize tickets have fallen onto their stack, each 4 above the last.
  ASSERT_EQ(screen->prizeTickets.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(screen->prizeTickets[k]->y(), -4.0 * static_cast<double>(k));
    EXPECT_EQ(screen->prizeTickets[k]->parent(), screen->clip->child("gameticketholder").get());
    // The sideways position is scattered, so only its range of 3 to either side can be checked.
    EXPECT_GE(screen->prizeTickets[k]->x(), -3);
    EXPECT_LE(screen->prizeTickets[k]->x(), 3);
  }
  EXPECT_FALSE(screen->shouldAnimateTickets);
  // It never pays a fourth, nor shrinks.
  screen->targetMeterPercent = 10;
  for (int frame = 0; frame < 10; ++frame) screen->updateScreen();
  EXPECT_EQ(screen->ticketsEarned, 3);
  EXPECT_NEAR(bar->scaleX(), 0.95, 1e-9);
  screen->addPrizeTickets(0);
  EXPECT_EQ(screen->prizeTickets.size(), 3u);
}

TEST_F(GiveOrderTest, RoutingGoesWhereAttentionIsNeeded) {
  struct Case {
    int timers;
    bool toppingQueue;
    int blenders;
    bool buildCup;
    const char* station;
  };
  // Each row removes the most pressing need of the row above, which fixes the priority: a timer
  // going off, cups waiting for toppings, blenders in use, a cup at the build station, and the
  // order station when nothing is pending.
  const Case cases[] = {{1, true, 2, true, "mix"},
                        {0, true, 2, true, "topping"},
                        {0, false, 2, true, "mix"},
                        {0, false, 0, true, "build"},
                        {0, false, 0, false, "order"}};
  for (const Case& c : cases) {
    host.transitions.clear();
    host.timers = c.timers, host.toppingQueue = c.toppingQueue, host.blenders = c.blenders, host.buildCup = c.buildCup;
    screen->finishGivingOrder();
    EXPECT_EQ(host.transitions, std::vector<std::string>{c.station});
  }
}

TEST_F(GiveOrderTest, TheDaysLastCustomerEndsTheDay) {
  arrive(8, 100);
  host.lastCustomer = true;
  // Timers going off would normally route to the mix station; the end of the day has to win over
  // that.
  host.timers = 2;
  screen->activateScreen();
  present();
  EXPECT_EQ(count("endDay"), 1);
  EXPECT_EQ(host.transitions, std::vector<std::string>{"ending"});
  EXPECT_FALSE(screen->isPresentingOrder);
}

TEST_F(GiveOrderTest, LeavingReturnsTheCupAndLetsTheCustomerGo) {
  arrive(8, 100);
  screen->activateScreen();
  present();
  screen->deactivateScreen();
  screen->deactivateScreen();  // a second time changes nothing: the next cup stays
  EXPECT_FALSE(screen->clip->parent());
  EXPECT_EQ(count("restoreAfterServing"), 1);
  EXPECT_EQ(count("delete:8"), 1);
  EXPECT_FALSE(screen->currentCustomer);
  EXPECT_FALSE(screen->isActive);
  EXPECT_EQ(host.collections, 1);
}

// The reaction is normally written when the react step begins. Leaving before then must make the
// same writes, or the customer would lose the star and the order its record.
TEST_F(GiveOrderTest, AStationLeftMidPresentationStillWritesTheReactionOnce) {
  host.stars[8] = 1;
  arrive(8, 100);
  screen->activateScreen();
  for (int i = 0; i < 10; ++i) screen->updateScreen();  // still looking at the sundae
  screen->deactivateScreen();
  EXPECT_EQ(count("star:2"), 1);
  EXPECT_EQ(host.served.size(), 1u);
  EXPECT_FALSE(screen->isPresentingOrder);
  EXPECT_TRUE(screen->shouldAnimateMeter);
  // Nothing more happens to the released customer.
  for (int i = 0; i < 300; ++i) screen->updateScreen();
  EXPECT_EQ(count("star:2"), 1);
  EXPECT_EQ(host.served.size(), 1u);
  EXPECT_TRUE(host.transitions.empty());
}

TEST_F(GiveOrderTest, NoCustomerForTheCupSkipsThePresentation) {
  TraceCapture trace;
  arrive(8, 100);
  // The cup keeps its ticket for customer 8, but the lookup now finds nobody.
  host.waiting.clear();
  screen->activateScreen();
  EXPECT_FALSE(screen->isPresentingOrder);
  EXPECT_EQ(host.transitions, std::vector<std::string>{"order"});
  EXPECT_TRUE(host.daily.empty());
  EXPECT_TRUE(trace.contains("no customer"));
  screen->deactivateScreen();
  // Leaving still has to clear up after the cup although no customer was ever served.
  EXPECT_EQ(count("restoreAfterServing"), 1);
}

}  // namespace
}  // namespace slush::test

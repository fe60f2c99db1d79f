// The tick: its order, the frame rate, timers, platform events, clocks and
// the random source.
#include <gtest/gtest.h>

#include <cmath>

#include "rt/clock.h"
#include "rt/headless.h"
#include "rt/log.h"
#include "rt/main_queue.h"
#include "rt/random.h"
#include "rt/timer.h"
#include "symbol_builders.h"

using namespace rt;
using namespace rt::testing;

// Drives a headless application through whole ticks and checks what happened, and in which order.
// All tests but the random-source one begin with a Harness, which supplies the stage, library,
// platform and a clock that moves only when told. Handlers append strings, times or points to a
// local list, then step(), run() or a direct call to Timer::deliverDue() makes things happen, and
// the list is compared with the expected one. Timers, the clock and the random source are reached
// through static or free functions, so the tests share them through the process.
TEST(Tick, StepsRunInOrder) {
  Harness h;
  std::vector<std::string> log;
  ClipBuilder("c", 3).addTo(h.library());
  // Placed on frame 2 because the clip enters frame 1 when it is created; the single tick then
  // moves it to frame 2 and logs once.
  h.library().registerFrameScript("c", 2, [&](MovieClip&) { log.push_back("timeline"); });
  auto clip = h.library().createClip("c");
  auto dragged = std::make_shared<Sprite>();
  h.stage().addChild(dragged);
  // Logging x shows that the drag has already followed the pointer to 7 when this handler runs,
  // not merely that the handler ran.
  dragged->listen(EventType::ENTER_FRAME,
                  [&](Event&) { log.push_back("enterFrame x=" + std::to_string(int(dragged->x()))); });
  dragged->startDrag(true);
  h.stage().listen(EventType::POINTER_MOVE, [&](Event&) { log.push_back("input"); });
  // 10 ms is shorter than one frame period of about 33 ms, so a single step makes the timer due.
  auto timer = Timer::create(10, 1);
  timer->listen(EventType::TIMER, [&](Event&) { log.push_back("timer"); });
  timer->start();
  MainQueue::instance().post([&] { log.push_back("posted"); });
  h.app().setRenderer([&](Stage&) { log.push_back("draw x=" + std::to_string(int(dragged->x()))); });
  // The platform reports a move inside the tick (as a window would).
  h.platform().push(PlatformEvent::pointer(PlatformEvent::Kind::PointerMove, 7, 7));
  h.step();
  EXPECT_EQ(log, (std::vector<std::string>{"input", "timer", "posted", "timeline", "enterFrame x=7", "draw x=7"}));
  EXPECT_EQ(h.platform().presentedFrames(), 1);
}

TEST(Tick, FrameRateChangesTakeEffectAtOnce) {
  Harness h;
  auto app = &h.app();
  std::vector<double> tickTimes;
  auto probe = std::make_shared<Sprite>();
  probe->listen(EventType::ENTER_FRAME, [&](Event&) {
    tickTimes.push_back(h.now());
    // Set inside the third tick, the new rate already governs the wait for the fourth: gaps 1 and
    // 2 are 33 ms, gaps 3 and 4 are 1000 ms, and the rest 33 ms again.
    if (tickTimes.size() == 3) app->setFrameRate(1);
    if (tickTimes.size() == 5) app->setFrameRate(30);
    if (tickTimes.size() == 8) app->quit();
  });
  h.app().run();  // the headless clock jumps to each deadline
  ASSERT_EQ(tickTimes.size(), 8u);
  std::vector<double> gaps;
  // At 30 frames a second the period is 33.33 ms, so the gaps are rounded before the exact
  // comparison.
  for (size_t i = 1; i < tickTimes.size(); ++i) gaps.push_back(std::round(tickTimes[i] - tickTimes[i - 1]));
  EXPECT_EQ(gaps, (std::vector<double>{33, 33, 1000, 1000, 33, 33, 33}));
  LogCapture quiet;
  h.app().setFrameRate(0);
  EXPECT_EQ(h.app().frameRate(), 30) << "a rate of 0 is refused";
}

TEST(Tick, PlatformEventsReachTheStage) {
  Harness h;
  std::vector<std::string> log;
  h.stage().listen(EventType::RESIZE, [&](Event&) {
    log.push_back("resize " + std::to_string(h.stage().stageWidth()) + "x" + std::to_string(h.stage().stageHeight()));
  });
  h.stage().listen(EventType::ACTIVATE, [&](Event&) { log.push_back("activate"); });
  h.stage().listen(EventType::DEACTIVATE, [&](Event&) { log.push_back("deactivate"); });
  h.resize(800, 480);
  h.resize(800, 480);  // no change, no event
  h.deactivate();
  h.deactivate();  // each one is reported
  h.activate();
  // No step() comes before this check, so the resize and activation calls must deliver their
  // events themselves; the Quit pushed below waits for a step.
  EXPECT_EQ(log, (std::vector<std::string>{"resize 800x480", "deactivate", "deactivate", "activate"}));
  h.platform().push(PlatformEvent::simple(PlatformEvent::Kind::Quit));
  h.step();
  EXPECT_TRUE(h.app().quitRequested());
}

TEST(Tick, StageSettings) {
  Harness h;
  Stage& s = h.stage();
  EXPECT_TRUE(s.setQuality("low"));
  EXPECT_EQ(s.quality(), "LOW") << "reported in capitals";
  EXPECT_FALSE(s.antialias());
  {
    LogCapture quiet;
    EXPECT_FALSE(s.setQuality("ultra"));
  }
  EXPECT_EQ(s.quality(), "LOW");
  s.setProjectionCenter({440, 320});
  EXPECT_EQ(s.projectionCenter(), Point(440, 320));
  s.setStageFocusRect(false);
  EXPECT_FALSE(s.stageFocusRect());
  int gc = 0;
  h.app().setGCHook([&] { ++gc; });
  h.app().requestGC();
  // The hook has run with no tick in between, so the request acts at once.
  EXPECT_EQ(gc, 1);
}

TEST(Timers, FireBetweenFramesAndComplete) {
  Harness h;
  auto t = Timer::create(100, 3);
  std::vector<std::string> log;
  t->listen(EventType::TIMER, [&](Event&) { log.push_back("timer " + std::to_string(t->currentCount())); });
  t->listen(EventType::TIMER_COMPLETE, [&](Event&) { log.push_back("complete"); });
  t->start();
  h.advanceClock(99);
  h.step();  // the tick's own frame period brings it past 100
  EXPECT_EQ(log, std::vector<std::string>{"timer 1"});
  // Six more frames add about 200 ms to the 132 already reached, which passes both 200 and 300 ms,
  // and the completion event follows the third firing.
  h.step(6);
  EXPECT_EQ(log, (std::vector<std::string>{"timer 1", "timer 2", "timer 3", "complete"}));
  EXPECT_EQ(t->currentCount(), 3);
  EXPECT_FALSE(t->running());
  // Rewound and started again.
  t->reset();
  EXPECT_EQ(t->currentCount(), 0);
  t->start();
  h.advanceClock(100);
  h.step();
  EXPECT_EQ(t->currentCount(), 1);
  t->stop();
  h.advanceClock(1000);
  h.step();
  EXPECT_EQ(t->currentCount(), 1) << "a stopped timer keeps its count and fires no more";
}

TEST(Timers, CatchUpAfterAClockJumpIsBounded) {
  Harness h;
  auto fast = Timer::create(100);  // repeats until stopped
  auto slow = Timer::create(250, 1);
  std::vector<std::string> order;
  fast->listen(EventType::TIMER, [&](Event&) { order.push_back("f"); });
  slow->listen(EventType::TIMER, [&](Event&) { order.push_back("s"); });
  fast->start();
  slow->start();
  h.advanceClock(300);
  // After 300 ms the fast timer is due at 100, 200 and 300 and the slow one at 250, which makes
  // four firings merged by due time.
  EXPECT_EQ(Timer::deliverDue(h.now()), 4);
  EXPECT_EQ(order, (std::vector<std::string>{"f", "f", "s", "f"})) << "in the order they fell due";
  h.advanceClock(60000);  // a minute in the background
  // 600 periods of 100 ms have passed; one call delivers no more than the limit.
  EXPECT_EQ(Timer::deliverDue(h.now()), Timer::kMaxCatchUp);
  EXPECT_EQ(Timer::deliverDue(h.now()), 0) << "the missed periods were dropped";
  h.advanceClock(100);
  EXPECT_EQ(Timer::deliverDue(h.now()), 1) << "and it runs on from the present";
}

TEST(Timers, ARunningTimerKeepsItselfAliveAndMayStopInItsHandler) {
  Harness h;
  int fired = 0;
  std::weak_ptr<Timer> watch;
  {
    auto t = Timer::create(50);
    watch = t;
    // Only the counter is captured. A handler holding the shared pointer would make the timer own
    // itself, and the weak pointer could not expire.
    t->listen(EventType::TIMER, [&fired](Event& e) {
      if (++fired == 2) e.currentTargetAs<Timer>()->stop();  // drops the last reference
    });
    t->start();
  }
  // Ten frames last about 333 ms, long enough for six periods of 50 ms, so a count of 2 shows that
  // stop() took effect.
  h.step(10);
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(Timer::runningCount(), 0u);
}

TEST(Clocks, InjectedClockAndDateFields) {
  Harness h;
  EXPECT_EQ(currentClock().msSinceStart(), 0);
  h.advanceClock(1234.9);
  // The fraction is cut off, not rounded: 1234.9 reads as 1234.
  EXPECT_EQ(currentClock().msSinceStart(), 1234);
  DateFields d = dateFields(0, true);
  EXPECT_EQ(d.year, 1970);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(d.weekday, 4);
  // The first number is the start of 2026 in UTC; 59 days (31 + 28) lead to 1 March, and 3723004
  // ms is 1 h, 2 min, 3 s and 4 ms.
  d = dateFields(1767225600000.0 + 86400000.0 * 59 + 3723004, true);  // 2026-03-01 01:02:03.004
  EXPECT_EQ(d.year, 2026);
  EXPECT_EQ(d.month, 3);
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(d.hours, 1);
  EXPECT_EQ(d.minutes, 2);
  EXPECT_EQ(d.seconds, 3);
  EXPECT_EQ(d.milliseconds, 4);
  EXPECT_EQ(nowDate(true).year, 2026);
}

TEST(Clocks, RandomSourceIsUniformSeedableAndReplaceable) {
  seedRandom(7);
  double first = randomUniform();
  seedRandom(7);
  EXPECT_EQ(randomUniform(), first);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    double r = randomUniform();
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 1);
    sum += r;
  }
  // The mean of 10000 uniform draws strays by about 0.003, so 0.02 is a wide margin, and the fixed
  // seed makes the outcome repeatable.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
  setRandomSource([] { return 1.0; });
  EXPECT_LT(randomUniform(), 1.0) << "kept inside [0, 1)";
  setRandomSource([] { return -3.0; });
  EXPECT_EQ(randomUniform(), 0.0);
  // Without this, later tests in the same process would go on drawing from the constant source.
  setRandomSource({});
}

// The dragged object follows the pointer after the timelines and the
// enter-frame pass: whatever a frame script or a handler did to it or to its
// parent that tick, it is drawn under the pointer.
TEST(Tick, DragsUpdateAfterTheTimelinesAndEnterFrame) {
  Harness h;
  auto layer = std::make_shared<Sprite>();
  h.stage().addChild(layer);
  auto piece = std::make_shared<Sprite>();
  layer->addChild(piece);
  ClipBuilder("shifter", 4).addTo(h.library());
  for (int f = 1; f <= 4; ++f)
    h.library().registerFrameScript("shifter", f, [&](MovieClip&) {
      layer->setX(layer->x() + 10);
      piece->setY(500);
    });
  auto shifter = h.library().createClip("shifter");
  auto ef = layer->listen(EventType::ENTER_FRAME, [&](Event&) { layer->setY(layer->y() + 7); });
  std::vector<Point> drawn;
  h.app().setRenderer([&](Stage&) { drawn.push_back(piece->localToGlobal({0, 0})); });
  h.move(50, 60);
  piece->startDrag(true);
  h.step(3);
  ASSERT_EQ(drawn.size(), 3u);
  // By the third draw the layer stands at (40, 21), so the piece must sit at (10, 39) inside it to
  // appear at (50, 60), whatever the script's setY(500) did.
  for (const Point& p : drawn) {
    EXPECT_DOUBLE_EQ(p.x, 50);
    EXPECT_DOUBLE_EQ(p.y, 60);
  }
  EXPECT_DOUBLE_EQ(layer->x(), 40) << "the timeline did move the parent (frame 1 at construction, then 3 ticks)";
  EXPECT_DOUBLE_EQ(layer->y(), 21);
}

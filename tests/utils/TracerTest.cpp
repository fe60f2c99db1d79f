/*
 * Drives the logger through its entry points and reads back the lines a TraceCapture collected.
 * The level, clock and frame counter are set through static calls and so shared by the whole
 * program, which is why each test that writes makes its capture first and sets what it depends on.
 * The last test covers the path from the runtime's own log calls into the same lines.
 */
#include "api/utils/Tracer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "rt/log.h"
#include "rt/main_queue.h"
#include "support/TraceCapture.h"

namespace slush {
namespace {

using test::TraceCapture;

TEST(Tracer, EachEntryPointPassesOnlyAtOrAboveItsLevel) {
  struct Case {
    int level;
    const char* passing;  // initials of the entry points that write: o d l i w e m(sg at 99)
  };
  const Case cases[] = {
      {Tracer::OFF, ""},           {Tracer::ERROR_LEVEL, "e"},     {Tracer::WARN_LEVEL, "we"},
      {Tracer::INFO_LEVEL, "iwe"}, {Tracer::DEBUG_LEVEL, "dliwe"}, {Tracer::OUTPUT_LEVEL, "odliwe"},
      {Tracer::ALL, "odliwem"},
  };
  for (const Case& c : cases) {
    // A new capture for each level starts with no lines, so one case cannot add to the next.
    TraceCapture cap;
    Tracer::setLevel(c.level, false);
    Tracer::output("o");
    Tracer::debug("d");
    Tracer::log("l");
    Tracer::info("i");
    Tracer::warn("w");
    Tracer::error("e");
    Tracer::msg("m");
    std::string written;
    // The last character is taken because error lines carry a prefix: "3:e" still counts as "e".
    for (const std::string& line : cap.lines) written += line.back();
    EXPECT_EQ(written, c.passing) << "level " << c.level;
  }
}

TEST(Tracer, ValuesAreJoinedByCommasAndErrorsStartWithThree) {
  TraceCapture cap;
  Tracer::error("a", 1);
  // log and debug give the same line; lists flatten, absent values are empty.
  Tracer::log("x", std::vector<int>{1, 2}, std::optional<int>{}, rt::Value(), 0.5, true);
  Tracer::debug("x", std::vector<int>{1, 2}, std::optional<int>{}, rt::Value(), 0.5, true);
  Tracer::info(rt::Value::array({1, rt::Value::null(), "b"}));
  ASSERT_EQ(cap.lines.size(), 4u);
  EXPECT_EQ(cap.lines[0], "3:a,1");
  EXPECT_EQ(cap.lines[1], "x,1,2,,,0.5,true");
  EXPECT_EQ(cap.lines[2], cap.lines[1]);
  EXPECT_EQ(cap.lines[3], "1,,b");
}

TEST(Tracer, TimeCodeFields) {
  // Minutes are not carried into hours: 3725120 ms is 62 minutes, 5 seconds and 120 ms.
  const std::pair<std::int64_t, const char*> cases[] = {
      {754, "00:00:754"}, {65007, "01:05:007"}, {3725120, "62:05:120"}, {6000000, "100:00:000"}, {9, "00:00:009"},
  };
  for (auto [ms, text] : cases) EXPECT_EQ(Tracer::timeCode(ms), text) << ms;
}

TEST(Tracer, GameLineCarriesTimeStampAndFrameCounter) {
  TraceCapture cap;
  Tracer::setClock([] { return std::int64_t{65007}; });
  std::optional<std::int64_t> frame = 42;
  // The counter captures frame by reference, so the reset further down changes what the next line
  // shows without setting a new counter.
  Tracer::setFrameCounter([&] { return frame; });
  Tracer::setupGameLogging();
  EXPECT_EQ(Tracer::level(), Tracer::ALL);
  EXPECT_TRUE(Tracer::useTimeCode());

  Tracer::error("boom");
  frame.reset();
  Tracer::log("between shifts");
  // A counter that throws must not lose the line or let the exception out of the logger; the field
  // reads "err" instead.
  Tracer::setFrameCounter([]() -> std::optional<std::int64_t> { throw std::runtime_error("gone"); });
  Tracer::info("broken");
  ASSERT_EQ(cap.lines.size(), 3u);
  EXPECT_EQ(cap.lines[0], "3:[01:05:007]   42   boom");
  EXPECT_EQ(cap.lines[1], "[01:05:007]   ???   between shifts");
  EXPECT_EQ(cap.lines[2], "[01:05:007]   err   broken");
}

TEST(Tracer, MessageTakesItsOwnMinimumLevel) {
  TraceCapture cap;
  // A message is kept when its own level is within the set one: WARN_LEVEL passes at INFO_LEVEL
  // and DEBUG_LEVEL does not. Without a level it needs the highest setting.
  Tracer::setLevel(Tracer::INFO_LEVEL, false);
  Tracer::msg("kept", Tracer::WARN_LEVEL);
  Tracer::msg("dropped", Tracer::DEBUG_LEVEL);
  Tracer::msg("dropped by default");
  ASSERT_EQ(cap.lines.size(), 1u);
  EXPECT_EQ(cap.lines[0], "kept");
}

TEST(Tracer, RuntimeDiagnosticsArriveThroughTheLogger) {
  TraceCapture cap;
  rt::LogSink previous = Tracer::installRuntimeLogSink();
  rt::logError("store entry damaged");
  rt::logInfo("store flushed");
  // A worker thread's line waits for the main thread's next tick.
  rt::MainQueue::instance().drain();
  std::thread([] { rt::logWarn("icon fetch timed out"); }).join();
  // The join has ended the worker, so its line is already queued; the count is still two because
  // nothing has drained the queue since.
  EXPECT_EQ(cap.lines.size(), 2u);
  rt::MainQueue::instance().drain();
  // The sink is global. It is put back before the ASSERT, which would leave the test early on
  // failure and keep this one installed.
  rt::setLogSink(std::move(previous));
  ASSERT_EQ(cap.lines.size(), 3u);
  EXPECT_EQ(cap.lines[0], "3:store entry damaged");
  EXPECT_EQ(cap.lines[1], "store flushed");
  EXPECT_EQ(cap.lines[2], "icon fetch timed out");
}

}  // namespace
}  // namespace slush

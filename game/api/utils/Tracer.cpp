/*
 * Turns log calls into finished lines and hands them to up to two outputs. A call is dropped first
 * if the current level is below its own; otherwise linePrefix() builds the optional time stamp and
 * the game's prefix, the text follows, and emit() passes the line on. Level, hooks and outputs sit
 * in one shared state without a lock, so logging must stay on one thread; installRuntimeLogSink()
 * keeps to that by queueing lines from other threads.
 */
#include "api/utils/Tracer.h"

#include <chrono>
#include <exception>
#include <thread>

#include "rt/main_queue.h"

namespace slush {

namespace {

struct TracerState {
  int level = Tracer::ALL;
  bool useTimeCode = false;
  Tracer::PrefixFunction prefixFunction;
  Tracer::Sink sink;
  Tracer::LevelSink levelSink;
  Tracer::Clock clock;
  Tracer::FrameCounter frameCounter;
};

// Built on first use, so a static initialiser in another source file can log before this file's
// own statics are set up.
TracerState& state() {
  static TracerState s;
  return s;
}

std::int64_t defaultClock() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Sets the start of the default clock when the program loads.
[[maybe_unused]] const std::int64_t clockStarted = defaultClock();

// Pads on the left with zeros and never cuts: 7 at width 3 gives 007, while 1234 stays 1234. Needs
// n >= 0, since the zeros would land before a minus sign.
void appendPadded(std::string& out, std::int64_t n, int width) {
  std::string digits = std::to_string(n);
  for (int i = static_cast<int>(digits.size()); i < width; ++i) out.push_back('0');
  out += digits;
}

}  // namespace

// With the default minimum of ALL (99) a line passes only while the level is at least 99, so at
// DEBUG_LEVEL it is dropped.
void Tracer::msg(std::string_view text, int minimumLevel) {
  if (level() < minimumLevel) return;
  std::string line = linePrefix();
  line.append(text);
  emit(minimumLevel, line);
}

void Tracer::setLevel(int newLevel, bool timeCode) {
  state().level = newLevel;
  state().useTimeCode = timeCode;
}

void Tracer::setPrefixFunction(PrefixFunction fn) {
  state().prefixFunction = std::move(fn);
}

int Tracer::level() {
  return state().level;
}

bool Tracer::useTimeCode() {
  return state().useTimeCode;
}

Tracer::Sink Tracer::setSink(Sink sink) {
  Sink old = std::move(state().sink);
  state().sink = std::move(sink);
  return old;
}

Tracer::LevelSink Tracer::setLevelSink(LevelSink sink) {
  LevelSink old = std::move(state().levelSink);
  state().levelSink = std::move(sink);
  return old;
}

Tracer::Clock Tracer::setClock(Clock clock) {
  Clock old = std::move(state().clock);
  state().clock = std::move(clock);
  return old;
}

// Negative times count as 0. Minutes do not roll over into hours: 3725042 ms is 62 minutes, 5
// seconds and 42 ms, giving "62:05:042".
std::string Tracer::timeCode(std::int64_t ms) {
  if (ms < 0) ms = 0;
  std::int64_t minutes = ms / 60000;
  std::int64_t seconds = (ms / 1000) % 60;
  std::int64_t millis = ms % 1000;
  std::string out;
  appendPadded(out, minutes, 2);
  out.push_back(':');
  appendPadded(out, seconds, 2);
  out.push_back(':');
  appendPadded(out, millis, 3);
  return out;
}

void Tracer::setFrameCounter(FrameCounter counter) {
  state().frameCounter = std::move(counter);
}

std::string Tracer::framePrefix() {
  try {
    const FrameCounter& counter = state().frameCounter;
    // Calling an empty std::function throws, so an unset hook is tested here and reads as no frame
    // instead of ending in the catch below.
    std::optional<std::int64_t> frame = counter ? counter() : std::nullopt;
    if (!frame) return "???   ";
    return std::to_string(*frame) + "   ";
  } catch (...) {
    return "err   ";
  }
}

void Tracer::setupGameLogging() {
  setPrefixFunction(&Tracer::framePrefix);
  setLevel(ALL);
}

rt::LogSink Tracer::installRuntimeLogSink() {
  auto write = [](rt::LogLevel lvl, std::string_view message) {
    switch (lvl) {
      case rt::LogLevel::Error:
        error(message);
        break;
      case rt::LogLevel::Warn:
        warn(message);
        break;
      case rt::LogLevel::Info:
        info(message);
        break;
      case rt::LogLevel::Debug:
        debug(message);
        break;
    }
  };
  // The logger belongs to the main thread (its prefix reads the main loop);
  // lines from the runtime's worker threads wait for the next tick.
  return rt::setLogSink([write, mainThread = std::this_thread::get_id()](rt::LogLevel lvl, std::string_view message) {
    if (std::this_thread::get_id() == mainThread) {
      write(lvl, message);
      return;
    }
    // The view may not outlive this call, so the queued task carries its own copy of the text.
    rt::MainQueue::instance().post([write, lvl, text = std::string(message)] { write(lvl, text); });
  });
}

void Tracer::appendText(std::string& out, const rt::Value& v) {
  switch (v.type()) {
    case rt::Value::Type::Undefined:
    case rt::Value::Type::Null:
      return;
    case rt::Value::Type::Array:
      appendText(out, v.getArray());
      return;
    default:
      out += v.asString();
      return;
  }
}

std::string Tracer::linePrefix() {
  TracerState& s = state();
  std::string prefix;
  if (s.useTimeCode) {
    std::int64_t now = s.clock ? s.clock() : defaultClock();
    prefix += "[";
    prefix += timeCode(now);
    prefix += "]   ";
  }
  if (s.prefixFunction) prefix += s.prefixFunction();
  return prefix;
}

void Tracer::emit(int entryLevel, const std::string& line) {
  const TracerState& s = state();
  if (s.sink) s.sink(line);
  if (s.levelSink) s.levelSink(entryLevel, line);
}

}  // namespace slush

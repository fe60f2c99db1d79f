// The game's one logger: a global level filter, an optional run-time stamp,
// a prefix supplied by the game (the shift's frame counter) and one output
// sink. The sink discards lines unless someone installs one (tests, tools).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rt/log.h"
#include "rt/value.h"

namespace slush {

class Tracer {
 public:
  static constexpr int OFF = 0;
  static constexpr int ERROR_LEVEL = 1;
  static constexpr int WARN_LEVEL = 2;
  static constexpr int INFO_LEVEL = 3;
  static constexpr int DEBUG_LEVEL = 4;
  static constexpr int OUTPUT_LEVEL = 5;
  static constexpr int ALL = 99;

  using PrefixFunction = std::function<std::string()>;
  using Sink = std::function<void(const std::string& line)>;
  using Clock = std::function<std::int64_t()>;
  // Answers the running shift's frame counter, or nothing outside a shift.
  using FrameCounter = std::function<std::optional<std::int64_t>()>;

  Tracer() = delete;

  // Every value-list operation takes any number of values: text, numbers,
  // bools, rt::Value, std::optional (empty = absent), shared pointers (null =
  // absent) and vectors of any of these (their elements joined by ",").
  template <class... Ts>
  static void output(const Ts&... values) {
    write(OUTPUT_LEVEL, "", values...);
  }
  template <class... Ts>
  static void debug(const Ts&... values) {
    write(DEBUG_LEVEL, "", values...);
  }
  // The same line as debug() with the same values.
  template <class... Ts>
  static void log(const Ts&... values) {
    write(DEBUG_LEVEL, "", values...);
  }
  template <class... Ts>
  static void info(const Ts&... values) {
    write(INFO_LEVEL, "", values...);
  }
  template <class... Ts>
  static void warn(const Ts&... values) {
    write(WARN_LEVEL, "", values...);
  }
  template <class... Ts>
  static void error(const Ts&... values) {
    write(ERROR_LEVEL, "3:", values...);
  }
  static void msg(std::string_view text, int minimumLevel = ALL);

  // Sets the level and the time-stamp flag together.
  static void setLevel(int newLevel, bool timeCode = true);
  static void setPrefixFunction(PrefixFunction fn);

  static int level();
  static bool useTimeCode();

  // Where finished lines go; an empty sink discards them (the default).
  // Returns the previous sink.
  static Sink setSink(Sink sink);
  // A second, long-lived output that also hears each line's level (ERROR_LEVEL
  // ... OUTPUT_LEVEL; msg() lines carry their minimum level): the game's log
  // (stderr and the log file). It hears every line the level filter lets
  // through, whatever setSink holds. Returns the previous one.
  using LevelSink = std::function<void(int entryLevel, const std::string& line)>;
  static LevelSink setLevelSink(LevelSink sink);
  // The run-time clock in milliseconds since start; returns the previous one.
  // The default counts from the first use of the logger.
  static Clock setClock(Clock clock);

  // "minutes:seconds:milliseconds", e.g. 65007 ms -> "01:05:007".
  static std::string timeCode(std::int64_t ms);

  // The game's prefix: the frame counter and three blanks during a shift,
  // "???   " outside one, "err   " when asking for the counter fails.
  // The game module sets the hook once its main-loop controller exists.
  static void setFrameCounter(FrameCounter counter);
  static std::string framePrefix();
  // Start-up wiring of the game: the frame prefix, level ALL, time stamp on.
  static void setupGameLogging();
  // Routes the runtime's own diagnostics (rt::log) into this logger; call it
  // on the main thread. Lines logged on other threads are posted to the
  // main queue and written when it is drained. Returns the previous sink.
  static rt::LogSink installRuntimeLogSink();

  // The text form of a value list, joined by "," with no spaces.
  template <class... Ts>
  static std::string textOf(const Ts&... values) {
    std::string out;
    bool first = true;
    ((appendJoined(out, first, values)), ...);
    return out;
  }

  static void appendText(std::string& out, std::string_view s) { out.append(s); }
  static void appendText(std::string& out, const std::string& s) { out.append(s); }
  static void appendText(std::string& out, const char* s) {
    if (s) out.append(s);
  }
  static void appendText(std::string& out, char c) { out.push_back(c); }
  static void appendText(std::string& out, bool b) { out.append(b ? "true" : "false"); }
  static void appendText(std::string& out, std::nullptr_t) {}
  static void appendText(std::string& out, const rt::Value& v);
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
           !std::is_same_v<T, char>) static void appendText(std::string& out, T n) {
    if constexpr (std::is_integral_v<T>)
      out.append(std::to_string(n));
    else
      out.append(rt::numberToString(static_cast<double>(n)));
  }
  template <class T>
  static void appendText(std::string& out, const std::optional<T>& v) {
    if (v) appendText(out, *v);
  }
  template <class T>
  static void appendText(std::string& out, const std::shared_ptr<T>& p) {
    if (p) appendText(out, *p);
  }
  template <class T>
  static void appendText(std::string& out, const std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out.push_back(',');
      appendText(out, list[i]);
    }
  }

 private:
  template <class T>
  static void appendJoined(std::string& out, bool& first, const T& v) {
    if (!first) out.push_back(',');
    first = false;
    appendText(out, v);
  }
  template <class... Ts>
  static void write(int entryLevel, const char* lead, const Ts&... values) {
    if (level() < entryLevel) return;
    std::string line = lead;
    line += linePrefix();
    line += textOf(values...);
    emit(entryLevel, line);
  }
  static std::string linePrefix();
  static void emit(int entryLevel, const std::string& line);
};

}  // namespace slush

/*
 * Supplies the current time through a replaceable clock and splits epoch times into calendar
 * fields. An empty slot means the system clock, whose nowMs() counts from its construction on the
 * steady clock, so wall-clock changes don't move it.
 */
#include "rt/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace rt {

int64_t Clock::msSinceStart() const {
  return static_cast<int64_t>(std::floor(nowMs()));
}

namespace {
int64_t monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
std::shared_ptr<Clock>& slot() {
  static std::shared_ptr<Clock> c;
  return c;
}
SystemClock& systemClock() {
  static SystemClock c;
  return c;
}
}  // namespace

SystemClock::SystemClock() : startNs_(monotonicNs()) {}
double SystemClock::nowMs() const {
  return static_cast<double>(monotonicNs() - startNs_) / 1e6;
}
double SystemClock::epochMs() const {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
}

Clock& currentClock() {
  auto& c = slot();
  return c ? *c : systemClock();
}

// Returns the clock that was installed, or null for the system clock; passing that result back in
// restores it.
std::shared_ptr<Clock> setCurrentClock(std::shared_ptr<Clock> c) {
  auto old = std::move(slot());
  slot() = std::move(c);
  return old;
}

DateFields dateFields(double epochMs, bool utc) {
  DateFields d;
  // NaN and infinities have no calendar date and give a default DateFields.
  if (!std::isfinite(epochMs)) return d;
  // Rounding down keeps milliseconds non-negative before 1970: -1 gives secs -1 and 999 ms.
  double secs = std::floor(epochMs / 1000.0);
  std::time_t t = static_cast<std::time_t>(secs);
  std::tm tm{};
  if (utc)
    gmtime_r(&t, &tm);
  else
    localtime_r(&t, &tm);
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.weekday = tm.tm_wday;
  d.hours = tm.tm_hour;
  d.minutes = tm.tm_min;
  d.seconds = tm.tm_sec;
  d.milliseconds = static_cast<int>(epochMs - secs * 1000.0);
  return d;
}

}  // namespace rt

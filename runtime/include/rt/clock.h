// Clocks: milliseconds since start, epoch milliseconds and calendar fields.
// The runtime reads time only through rt::currentClock(), which tests replace with
// a ManualClock (the headless platform installs one).
#pragma once

#include <cstdint>
#include <memory>

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the clock started, with fractions (monotonic).
  virtual double nowMs() const = 0;
  // Milliseconds since 1970-01-01 UTC.
  virtual double epochMs() const = 0;
  // Whole milliseconds since start (what a frame-rate readout uses).
  int64_t msSinceStart() const;
};

// The real monotonic and wall clocks.
class SystemClock : public Clock {
 public:
  SystemClock();
  double nowMs() const override;
  double epochMs() const override;

 private:
  int64_t startNs_;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double epochAtStartMs = 1767225600000.0 /* 2026-01-01 UTC */) : epochStart_(epochAtStartMs) {}
  double nowMs() const override { return now_; }
  double epochMs() const override { return epochStart_ + now_; }
  // Negative steps are ignored: the clock is monotonic.
  void advance(double ms) {
    if (ms > 0) now_ += ms;
  }
  void set(double ms) {
    if (ms > now_) now_ = ms;
  }

 private:
  double now_ = 0;
  double epochStart_;
};

// The clock the runtime uses (a SystemClock unless replaced).
Clock& currentClock();
// Installs a clock (nullptr restores the system clock); returns the old one.
std::shared_ptr<Clock> setCurrentClock(std::shared_ptr<Clock> c);

struct DateFields {
  int year = 1970;
  int month = 1;    // 1..12
  int day = 1;      // day of the month, 1..31
  int weekday = 4;  // 0 = Sunday
  int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
};
// Calendar fields of an epoch time, in UTC or in the local time zone.
DateFields dateFields(double epochMs, bool utc);
// Milliseconds since start and since the epoch, read from currentClock().
inline int64_t msSinceStart() {
  return currentClock().msSinceStart();
}
inline double epochMs() {
  return currentClock().epochMs();
}
inline DateFields nowDate(bool utc) {
  return dateFields(currentClock().epochMs(), utc);
}

}  // namespace rt

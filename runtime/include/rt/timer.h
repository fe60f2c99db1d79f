// Timers: fire "timer" every `delay` milliseconds, `repeatCount` times (0:
// until stopped), then "timerComplete". They are delivered between frames,
// at the start of a tick, in the order they fell due. When the clock jumps
// (a slow frame, 1 fps in the background) a timer catches up on the periods
// it missed, at most kMaxCatchUp of them in one tick; beyond that the missed
// periods are dropped and it runs on from the present.
//
// A running timer keeps itself alive; stop() or completion lets it go.
#pragma once

#include <cstdint>
#include <memory>

#include "rt/events.h"

namespace rt {

class Timer : public EventDispatcher {
 public:
  static constexpr int kMaxCatchUp = 10;

  // Delays below 1 ms are taken as 1 ms.
  explicit Timer(double delayMs, int repeatCount = 0);
  static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0) {
    return std::make_shared<Timer>(delayMs, repeatCount);
  }
  ~Timer() override;

  double delay() const { return delay_; }
  // A running timer restarts its period from now.
  void setDelay(double ms);
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int n);
  int currentCount() const { return count_; }
  bool running() const { return running_; }

  // Starts (a running timer is left as it is); the first event is `delay`
  // from now.
  void start();
  // Stops; currentCount is kept.
  void stop();
  // Stops and sets currentCount back to 0.
  void reset();

  // Delivers every timer that is due at `nowMs` (the application calls this
  // at the start of each tick). Returns the number of "timer" events sent.
  static int deliverDue(double nowMs);
  // Number of running timers (for tests and diagnostics).
  static size_t runningCount();
  // Stops every running timer (between tests).
  static void stopAll();

 private:
  friend struct TimerList;
  void fire();
  double delay_;
  int repeatCount_;
  int count_ = 0;
  bool running_ = false;
  double due_ = 0;
  uint64_t order_ = 0;
  uint64_t passId_ = 0;
  int passFires_ = 0;
  std::shared_ptr<Timer> keepAlive_;
};

}  // namespace rt

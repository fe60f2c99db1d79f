/*
 * Keeps a process-wide list of running timers and fires the due ones when deliverDue() is called.
 * The list holds raw pointers: start() adds a timer, and stop() or the destructor removes it.
 * Handlers may start, stop or change timers while a pass is under way.
 */
#include "rt/timer.h"

#include <algorithm>
#include <vector>

#include "rt/clock.h"
#include "rt/log.h"

namespace rt {

struct TimerList {
  std::vector<Timer*> running;
  uint64_t nextOrder = 1;
  uint64_t passId = 0;
  static TimerList& get() {
    static TimerList* l = new TimerList;  // never destroyed: timers may stop at exit
    return *l;
  }
  void remove(Timer* t) { running.erase(std::remove(running.begin(), running.end(), t), running.end()); }
};

Timer::Timer(double delayMs, int repeatCount) : delay_(std::max(1.0, delayMs)), repeatCount_(std::max(0, repeatCount)) {
  if (!(delayMs >= 1)) delay_ = 1;
}

Timer::~Timer() {
  TimerList::get().remove(this);
}

void Timer::setDelay(double ms) {
  delay_ = ms >= 1 ? ms : 1;
  if (running_) due_ = currentClock().nowMs() + delay_;
}

void Timer::setRepeatCount(int n) {
  repeatCount_ = std::max(0, n);
}

void Timer::start() {
  if (running_) return;
  running_ = true;
  due_ = currentClock().nowMs() + delay_;
  order_ = TimerList::get().nextOrder++;
  TimerList::get().running.push_back(this);
  // Stays null when no shared_ptr owns the timer; its owner must then keep it alive.
  keepAlive_ = std::static_pointer_cast<Timer>(weak_from_this().lock());
}

void Timer::stop() {
  if (!running_) return;
  running_ = false;
  TimerList::get().remove(this);
  auto release = std::move(keepAlive_);  // may free this timer when the scope ends
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::fire() {
  ++count_;
  // Moved on before the dispatch, so a setDelay() in the handler has the last word.
  due_ += delay_;
  dispatch(EventType::TIMER, false);
  if (running_ && repeatCount_ > 0 && count_ >= repeatCount_) {
    // Stopped first, so a timerComplete handler can start the timer again.
    stop();
    dispatch(EventType::TIMER_COMPLETE, false);
  }
}

int Timer::deliverDue(double nowMs) {
  TimerList& list = TimerList::get();
  const uint64_t pass = ++list.passId;
  int sent = 0;
  while (true) {
    Timer* next = nullptr;
    // Searched afresh after each event, since a handler may have changed the list.
    for (Timer* t : list.running) {
      if (t->due_ > nowMs) continue;
      if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_)) next = t;
    }
    if (!next) break;
    if (next->passId_ != pass) {
      next->passId_ = pass;
      next->passFires_ = 0;
    }
    // With a 100 ms delay, due at 100 and nowMs 1550, it fires for 100 to 1000, then due_ becomes
    // 1650.
    if (next->passFires_ >= kMaxCatchUp) {
      // Too far behind: drop the missed periods and run on from now.
      next->due_ = nowMs + next->delay_;
      continue;
    }
    ++next->passFires_;
    // Completion or stop() drops keepAlive_, so this reference keeps the timer alive until fire()
    // returns.
    auto keep = std::static_pointer_cast<Timer>(next->weak_from_this().lock());
    try {
      next->fire();
    } catch (const std::exception& e) {
      logError(std::string("timer handler: ") + e.what());
    }
    ++sent;
  }
  return sent;
}

size_t Timer::runningCount() {
  return TimerList::get().running.size();
}

void Timer::stopAll() {
  // Works on a copy because stop() edits the list.
  auto all = TimerList::get().running;
  std::vector<std::shared_ptr<Timer>> keep;
  for (Timer* t : all)
    if (auto sp = t->weak_from_this().lock()) keep.push_back(std::static_pointer_cast<Timer>(sp));
  for (Timer* t : all) t->stop();
}

}  // namespace rt

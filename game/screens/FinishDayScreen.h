// The closing animation: the shop at dusk after the day's last customer,
// the worker at the door, the flags, and the surfboards still showing the
// order of the morning. The worker reacts on frame 52; the last frame marks
// the day over and opens the day's results.
//
// It plays finishDayMC on the game overlay. The game module creates it
// (showFinishDayScreen, which first destroys a running one) and destroys it
// (removeFinishDayScreen). destroy() is safe to call twice.
#pragma once

#include <memory>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class DayAnimationHost;
class Worker;

class FinishDayScreen {
 public:
  static constexpr const char* SYMBOL = "finishDayMC";
  static constexpr int WORKER_REACTS_FRAME = 52;
  static constexpr double WORKER_SCALE = 0.22;
  static constexpr int NUMBER_OF_FLAGS = 4;

  explicit FinishDayScreen(DayAnimationHost& host);
  ~FinishDayScreen();
  FinishDayScreen(const FinishDayScreen&) = delete;
  FinishDayScreen& operator=(const FinishDayScreen&) = delete;

  void destroy();

  DayAnimationHost& gameObj;
  std::shared_ptr<rt::MovieClip> clip;
  std::unique_ptr<Worker> worker;

 private:
  void updateScreen();
  rt::ListenerHandle frameListener_;
};

}  // namespace slush

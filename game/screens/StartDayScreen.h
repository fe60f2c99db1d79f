// The start-of-day animation: the day's number, the worker at the shop's
// door, today's first customer crossing the street to the door, the second
// peeking round the corner, a passer-by in front and the third customer's
// order on the three surfboards outside, under four waving flags. Its last
// frame starts the shift.
//
// It plays startDayMC on the game overlay at low rendering quality (four
// figures animate over a full-screen clip) and puts back the quality it
// found, on its last frame or whenever it is destroyed before that.
//
// The game module creates it (showStartDayScreen, which first destroys a
// running one) and destroys it (removeStartDayScreen). destroy() is safe to
// call twice.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class DayAnimationHost;
class Worker;

class StartDayScreen {
 public:
  static constexpr const char* SYMBOL = "startDayMC";
  // The crosser stops at the door, then jumps for joy.
  static constexpr int CROSSER_STANDS_FRAME = 66;
  static constexpr int CROSSER_CHEERS_FRAME = 72;
  static constexpr double WORKER_SCALE = 0.22;
  static constexpr int NUMBER_OF_FLAGS = 4;

  explicit StartDayScreen(DayAnimationHost& host);
  ~StartDayScreen();
  StartDayScreen(const StartDayScreen&) = delete;
  StartDayScreen& operator=(const StartDayScreen&) = delete;

  // The worker figure, the three customers' parts, the clip off the overlay
  // and the stage quality put back.
  void destroy();

  // The customer who walks by in front: any roster customer but the last
  // entry, other than the crosser and the peeker. With no other customer to
  // take, one of them walks by again. 0 when the roster has no one to draw.
  static int pickPasserBy(int rosterTotal, int crosser, int peeker, double draw);
  // Whose order the surfboards show: the third of the lineup, or the second
  // when it holds two (the first for one). 0 for an empty lineup.
  static int surfCustomer(const std::vector<int>& lineup);

  DayAnimationHost& gameObj;
  std::shared_ptr<rt::MovieClip> clip;
  std::unique_ptr<Worker> worker;
  std::string originalQuality;
  // Who fills the three figures (0 for an empty one).
  int crosser = 0, peeker = 0, passerBy = 0;

 private:
  void setupCustomers();
  void fillFigure(const char* name, int customer);
  void emptyFigure(const char* name);
  void updateScreen();
  void restoreQuality();

  rt::ListenerHandle frameListener_;
  bool qualityRestored_ = false;
};

}  // namespace slush

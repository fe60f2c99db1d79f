// A player robot: the whole game on a headless stage, played day after day
// through the pointer and the keys only, as a player plays it. It looks at
// the screens to decide (which screen is up, where a needle stands, how far
// a blend has gone, what the ticket asks for) and never changes the game
// itself. Its skill sets how near it aims; a seed makes a run repeatable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "rt/geom.h"

namespace rt {
class Harness;
class DisplayObject;
class StoreBackend;
}  // namespace rt

namespace slush {
class GameModule;
class Preloader;
class Cup;
class Ticket;
class CustomerOrder;
}  // namespace slush

namespace slush::autoplay {

enum class Skill { Perfect, Average, Sloppy };
bool parseSkill(const std::string& text, Skill& out);
const char* skillName(Skill skill);

struct RobotOptions {
  Skill skill = Skill::Perfect;
  uint64_t seed = 1;
  int slot = 1;
  int width = 640, height = 480;
  // The save folder; empty: an in-memory store.
  std::filesystem::path saveDir;
  // Where pictures of moments of the run go; empty: none.
  std::filesystem::path shotsDir;
  // Receives the run's lines (orders, days, trouble).
  std::function<void(const std::string&)> log;
  // Called after every frame with the time its tick took (benchmarks draw
  // and time the frame here).
  std::function<void(double tickMs)> onFrame;
};

struct OrderResult {
  int day = 0, customer = 0;
  double wait = 0, build = 0, mix = 0, topping = 0, total = 0, tip = 0;
};

struct DayResult {
  int day = 0;
  int closings = 0;  // how many times the results screen opened for the day
  double points = 0, totalPoints = 0, rank = 0, tips = 0, totalTips = 0;
  int badges = 0;
  int lineup = 0;  // customers the day's lineup holds
  std::vector<OrderResult> orders;
};

class Robot {
 public:
  explicit Robot(RobotOptions options);
  ~Robot();
  Robot(const Robot&) = delete;
  Robot& operator=(const Robot&) = delete;

  // Starts the game and plays through the title and the slot screen into
  // the slot's next shift (a new career with a ready-made worker when the
  // slot is empty). False, with failure() set, when it could not.
  bool boot();
  // Plays the shift in front of it to the end of the day, through the
  // results, the show, the between-days panel and the cards, into the
  // next shift's start.
  bool playDay(DayResult& out);

  const std::string& failure() const { return failure_; }
  std::vector<std::string> errorLines() const;
  long framesRun() const { return frames_; }
  GameModule* game() const;
  rt::Harness& harness() { return *h_; }
  void shot(const std::string& name);

 private:
  struct Trace;
  bool fail(const std::string& why);
  void frame(int n = 1);
  bool until(const std::function<bool()>& done, int maxFrames);
  bool menuOpen(const char* label) const;
  bool pressUntil(const std::function<bool()>& press, const std::function<bool()>& done, int tries);
  bool pressMenuButton(const char* label);
  bool pressNamed(const std::string& name);
  void tapAt(rt::Point stagePoint);
  void tapObject(const rt::DisplayObject& obj);
  rt::Point global(rt::Point designPoint) const;
  rt::Point designCentre(const rt::DisplayObject& obj) const;
  void dragDesign(rt::Point from, rt::Point to, bool release = true, int steps = 8);
  void moveDesign(rt::Point to, int steps = 8);

  bool goTo(const std::string& station);
  bool inShift() const;
  bool dayEnded() const;
  bool takeOrder();
  bool buildCup(const CustomerOrder& order);
  bool stopNeedle(const rt::DisplayObject& needle, const std::function<void()>& press);
  bool mixCup(const CustomerOrder& order);
  bool topCup(const CustomerOrder& order, const std::shared_ptr<Ticket>& ticket);
  bool pour(const std::string& id);
  bool serve(OrderResult& result);
  bool serveOne(DayResult& out);
  bool finishDay(DayResult& out);
  std::shared_ptr<Ticket> oldestTicket() const;
  double aimError(double perfect, double average, double sloppy);
  bool chance(double p);

  RobotOptions o_;
  std::mt19937_64 rng_;
  std::unique_ptr<Trace> trace_;
  std::unique_ptr<rt::Harness> h_;
  std::shared_ptr<rt::StoreBackend> store_;
  std::shared_ptr<Preloader> entry_;
  std::string failure_;
  long frames_ = 0;
  rt::Point pointer_;
  int shots_ = 0;
  double pointsBefore_ = 0, tipsBefore_ = 0;
};

}  // namespace slush::autoplay

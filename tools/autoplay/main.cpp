// Plays whole careers headless:
//   autoplay [--days N] [--skill perfect|average|sloppy] [--seed N] [--slot 1-3]
//            [--dir SAVES] [--size WxH] [--shots DIR] [--check]
// One line per order and per day on stdout. With --check the run fails
// (exit 1) on a stuck day, an error line of the game or a day that closes
// other than once.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Robot.h"
#include "core/BuildInfo.h"
#include "rt/identity.h"

using slush::autoplay::Robot;
using slush::autoplay::RobotOptions;

// Turns the command line into options, boots one robot with them and has it play day after day,
// then sums up the run in a last line and the exit status. One flag, ok, carries the outcome:
// boot, a day or a --check test can clear it, and no further day starts once it is false. A bad
// argument ends the run with status 2 before the robot is made.
static int usage() {
  std::fprintf(stderr,
               "usage: autoplay [--days N] [--skill perfect|average|sloppy] [--seed N] [--slot 1-3] [--dir SAVES]"
               " [--size WxH] [--shots DIR] [--check]\n");
  return 2;
}

int main(int argc, char** argv) {
  RobotOptions o;
  int days = 3;
  bool check = false;
  o.saveDir = "/tmp/slushmont-autoplay";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Steps i onto the value it returns. An option given last gets null, so its condition fails
    // and the chain falls through to usage.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--check") {
      check = true;
    } else if (a == "--days" && (v = next())) {
      days = std::atoi(v);
    } else if (a == "--skill" && (v = next())) {
      if (!slush::autoplay::parseSkill(v, o.skill)) return usage();
    } else if (a == "--seed" && (v = next())) {
      o.seed = std::strtoull(v, nullptr, 10);
    } else if (a == "--slot" && (v = next())) {
      o.slot = std::atoi(v);
      // atoi turns text without a number into 0, so this range test turns that away too.
      if (o.slot < 1 || o.slot > 3) return usage();
    } else if (a == "--dir" && (v = next())) {
      o.saveDir = v;
    } else if (a == "--shots" && (v = next())) {
      o.shotsDir = v;
    } else if (a == "--size" && (v = next())) {
      // Both numbers must be read: "800x600" counts 2, while "800" counts 1 and is refused.
      if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2) return usage();
    } else {
      return usage();
    }
  }
  rt::setAppIdentity(slush::BuildInfo::identity());
  o.log = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  const auto started = std::chrono::steady_clock::now();
  Robot robot(o);
  int orders = 0, played = 0;
  bool ok = robot.boot();
  for (int d = 0; ok && d < days; ++d) {
    slush::autoplay::DayResult day;
    ok = robot.playDay(day);
    if (!ok) break;
    ++played;
    orders += static_cast<int>(day.orders.size());
    // A failed check leaves the day counted, and the customer check below still runs, so one day
    // can report both.
    if (check && day.closings != 1) {
      std::printf("check: day %d closed %d times\n", day.day, day.closings);
      ok = false;
    }
    if (check && static_cast<int>(day.orders.size()) != day.lineup) {
      std::printf("check: day %d served %zu of %d customers\n", day.day, day.orders.size(), day.lineup);
      ok = false;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Counts 30 frames to a game second: 9000 frames are 300 seconds, which played in 10 show as
  // 30x.
  const double gameSeconds = static_cast<double>(robot.framesRun()) / 30.0;
  const auto errors = robot.errorLines();
  std::printf("summary skill=%s seed=%llu days=%d orders=%d frames=%ld error_lines=%zu speed=%.0fx %s\n",
              slush::autoplay::skillName(o.skill), static_cast<unsigned long long>(o.seed), played, orders,
              robot.framesRun(), errors.size(), seconds > 0 ? gameSeconds / seconds : 0.0,
              ok ? "ok" : ("FAILED: " + robot.failure()).c_str());
  // A failed boot or day gives 1 even without --check; error lines alone do so only with it.
  if (!ok) return 1;
  if (check && !errors.empty()) return 1;
  return 0;
}

// The whole game played by the player robot:
//
//   WholeDay       a day (after the first, training one) played without
//                  drawing, from the shift's start to the next one; the
//                  counter x_real_time is game time over run time (goal:
//                  300 and more);
//   StationFrames  a day played at 1920 x 1080 with every frame drawn; per
//                  station, the median and the busiest frame (update and
//                  draw), in ms (goal: a median within 4 ms on one core).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "Robot.h"
#include "core/GameModule.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "screens/GameHUD.h"

namespace {

using slush::autoplay::DayResult;
using slush::autoplay::Robot;
using slush::autoplay::RobotOptions;

void BM_WholeDay(benchmark::State& state) {
  double gameSeconds = 0, runSeconds = 0;
  for (auto _ : state) {
    RobotOptions o;
    o.seed = 3;
    Robot robot(o);
    DayResult day;
    if (!robot.boot() || !robot.playDay(day)) state.SkipWithError(robot.failure().c_str());
    const long framesBefore = robot.framesRun();
    const auto start = std::chrono::steady_clock::now();
    if (!robot.playDay(day)) state.SkipWithError(robot.failure().c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    runSeconds += seconds;
    gameSeconds += static_cast<double>(robot.framesRun() - framesBefore) / slush::GameModule::ACTIVE_FRAME_RATE;
  }
  state.counters["x_real_time"] = runSeconds > 0 ? gameSeconds / runSeconds : 0;
  state.counters["game_s_per_day"] = gameSeconds / static_cast<double>(state.iterations());
}

void BM_StationFrames(benchmark::State& state) {
  std::map<std::string, std::vector<double>> frames;
  for (auto _ : state) {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
    rt::Renderer renderer;
    RobotOptions o;
    o.seed = 5;
    o.width = 1920, o.height = 1080;
    Robot* self = nullptr;
    o.onFrame = [&](double tickMs) {
      const auto start = std::chrono::steady_clock::now();
      renderer.renderStage(self->harness().stage(), target);
      const double ms =
          tickMs + std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      slush::GameModule* g = self->game();
      const std::string station = g && g->hud ? g->hud->currentStation : "between days";
      frames[station].push_back(ms);
    };
    Robot robot(o);
    self = &robot;
    DayResult day;
    if (!robot.boot() || !robot.playDay(day) || !robot.playDay(day)) state.SkipWithError(robot.failure().c_str());
    cairo_surface_destroy(target);
  }
  for (auto& [station, ms] : frames) {
    if (ms.size() < 10) continue;
    std::sort(ms.begin(), ms.end());
    state.counters[station + "_median_ms"] = ms[ms.size() / 2];
    state.counters[station + "_p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters[station + "_max_ms"] = ms.back();
  }
}

}  // namespace

BENCHMARK(BM_WholeDay)->Unit(benchmark::kSecond)->Iterations(2)->UseManualTime();
BENCHMARK(BM_StationFrames)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();

// Frames of the build station of a running day at 1920 x 1080, the whole
// game on the headless platform (the main loop, the HUD, the station's
// update, the cup and its pours) and one screen draw:
//
//   BuildPourFrame   a player building cup after cup: the machines come down
//                    one after the other, the needles sweep, ice cream,
//                    mix-ins and syrup pour, and each cup is thrown away as
//                    its syrup falls so that the next one starts;
//   BuildPourUpdateOnly the same without the draw;
//   BuildDrawOnly    the station's draw alone, nothing moving.
// Goal (reported, not asserted): a frame within 4 ms on one core.
#include <benchmark/benchmark.h>
#include <memory>

#include "bench_game.h"
#include "models/Cup.h"
#include "screens/BuildScreen.h"

namespace {

using namespace slush;

// Day three (no training) on the build station.
struct Day : bench::BenchGame {
  Day() {
    newCareer(3);
    startShiftAt("build");
  }
  // What the player does this frame.
  void play() {
    BuildScreen& b = *game->buildScreen;
    std::shared_ptr<Cup> cup = b.currentCup();
    if (!cup) {
      b.clickChooseCup("medium");
      return;
    }
    if (b.meterRunningIceCream && b.machine->currentLabel() == "down") {
      if (b.meterRunTime > 20) b.pressMachineButton();
    } else if (b.toppingMachine->currentLabel() == "down") {
      if (b.selectedTopping == "none")
        b.clickToppingButton("strawberries");
      else if (b.meterRunningTopping && b.meterRunTime > 15)
        b.pressToppingMachineButton();
    } else if (b.sauceMachine->currentLabel() == "down") {
      if (b.selectedSyrup == "none")
        b.clickSauceButton("vanillasyrup");
      else if (b.meterRunningSauce && b.meterRunTime > 15)
        b.pressSauceMachineButton();
      else if (!b.meterRunningSauce) {
        b.clickTrash();  // the syrup is falling: on to the next cup
        ++cupsBuilt;
      }
    }
  }
  int cupsBuilt = 0;
};

void BM_BuildPourFrame(benchmark::State& state) {
  Day day;
  for (int i = 0; i < 3; ++i) day.draw();
  for (auto _ : state) {
    day.play();
    day.h.step();
    day.draw();
  }
  state.counters["cups"] = day.cupsBuilt;
}

// The same play without the screen draw: the game's own work in a frame.
void BM_BuildPourUpdateOnly(benchmark::State& state) {
  Day day;
  for (auto _ : state) {
    day.play();
    day.h.step();
  }
  state.counters["cups"] = day.cupsBuilt;
}

void BM_BuildDrawOnly(benchmark::State& state) {
  Day day;
  for (int i = 0; i < 3; ++i) day.draw();
  for (auto _ : state) day.draw();
}

}  // namespace

BENCHMARK(BM_BuildPourFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_BuildPourUpdateOnly)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_BuildDrawOnly)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);

BENCHMARK_MAIN();

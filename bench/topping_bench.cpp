// Frames of the topping station of a running day at 1920 x 1080, the whole
// game on the headless platform (the main loop, the HUD, the station's
// update with the pour simulation, the bottles' and pieces' handlers) and
// one screen draw:
//
//   SaucePourFrame    chocolate sauce poured from a held bottle swaying
//                     over the cup (the cup is replaced before it fills);
//   ShakerPourFrame   the same with sprinkles shaken from their shaker;
//   SaucePourUpdateOnly the sauce pour's frames without the draw;
//   IdleFrame         the station with a cup on the counter and nothing
//                     moving.
// Goal (reported, not asserted): a frame within 4 ms on one core.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <memory>

#include "core/GameCupHost.h"
#include "models/Cup.h"
#include "models/CupRegistry.h"
#include "models/ToppingSauceBottle.h"
#include "screens/ToppingScreen.h"

namespace {

using namespace slush;

// Day three at the topping station with a blended cup on the counter.
struct Station : bench::BenchGame {
  Station() {
    newCareer(3);
    startShiftAt("order");
    newCup();
    game->hud->startTransition("topping");
    stepUntil([&] { return game->hud->currentStation == "topping" && !game->hud->duringTransition; }, 60);
    stepUntil([&] { return cup && !cup->isMoving; }, 60);
  }
  void newCup() {
    cup = game->cups->createCup(game->cupHost(), nullptr, "large", 0, 0);
    cup->cancelMovement();
    cup->increaseIceCreamAmount(cup->targetFillAmount);
    game->toppingScreen->addToWaitingCups(*cup);
  }
  // The cup leaves as if served and a fresh one slides in and settles.
  void replaceCup() {
    ToppingScreen& station = *game->toppingScreen;
    station.letGoOfEverything();
    station.restoreAfterServing();
    newCup();
    station.checkForReadyCup();
    stepUntil([&] { return !cup->isMoving; }, 60);
  }
  void pointerAt(double x, double y) {
    const rt::Point p = game->gameStage->localToGlobal({x, y});
    h.move(p.x, p.y);
  }
  // Chooses the bottle, waits for it to hover and grabs it.
  void grab(const std::string& id) {
    ToppingSauceBottle& bottle = *game->toppingScreen->bottleOf(id);
    bottle.selectBottle();
    game->toppingScreen->releaseScreen();
    stepUntil([&] { return bottle.isReady; }, 60);
    pointerAt(242, 180);
    bottle.selectBottle();
  }
  std::shared_ptr<Cup> cup;
};

void pourFrames(benchmark::State& state, const std::string& id, bool draw = true) {
  Station s;
  ToppingScreen& station = *s.game->toppingScreen;
  s.grab(id);
  for (int i = 0; i < 3; ++i) s.draw();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 240 == 0) {
      state.PauseTiming();
      s.replaceCup();
      s.grab(id);
      state.ResumeTiming();
    }
    station.setToppingRemaining(station.toppingCapacity());
    s.pointerAt(242 + 40 * ((frame / 15) % 2 == 0 ? 1 : -1) * (frame % 15) / 15.0, 180);
    s.h.step();
    if (draw) s.draw();
  }
}

void BM_SaucePourFrame(benchmark::State& state) {
  pourFrames(state, "chocotop");
}

void BM_ShakerPourFrame(benchmark::State& state) {
  pourFrames(state, "sprinkles");
}

// The pour's frame without the draw: the game's and the simulation's share.
void BM_SaucePourUpdateOnly(benchmark::State& state) {
  pourFrames(state, "chocotop", false);
}

void BM_IdleFrame(benchmark::State& state) {
  Station s;
  for (int i = 0; i < 3; ++i) s.draw();
  for (auto _ : state) {
    s.h.step();
    s.draw();
  }
}

}  // namespace

BENCHMARK(BM_SaucePourFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_ShakerPourFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_SaucePourUpdateOnly)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);

BENCHMARK_MAIN();

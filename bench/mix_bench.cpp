// Frames of the mix station of a running day at 1920 x 1080, the whole game
// on the headless platform (the main loop, the HUD, the station's update,
// the cups' handlers) and one screen draw:
//
//   MixFrame        four blenders running with a cup each, one boosted, the
//                   meters and swirls moving, the blend bands scrolling;
//   MixUpdateOnly   the station's per-frame update alone, the same four cups;
//   MixDrawOnly     the station's draw alone, nothing moving.
// Goal (reported, not asserted): a frame within 4 ms on one core.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <memory>
#include <vector>

#include "core/GameCupHost.h"
#include "data/CustomerData.h"
#include "models/Cup.h"
#include "models/CupRegistry.h"
#include "screens/BuildScreen.h"
#include "screens/MixScreen.h"

namespace {

using namespace slush;

// Day five at the mix station, a cup on each blender, blender 1 boosted.
struct Kitchen : bench::BenchGame {
  Kitchen() {
    newCareer(5);
    game->userData->bonusUpgrades.emplace_back("booster1");
    game->userData->bonusUpgrades.emplace_back("mediumalarm");
    startShiftAt("mix");
    MixScreen& mix = *game->mixScreen;
    const CustomerOrder order = *game->customerData->getCustomerOrderData(8);
    for (int n = 1; n <= 4; ++n) {
      auto cup = game->cups->createCup(game->cupHost(), game->buildScreen->clip, order.size, 242, 400);
      cup->cancelMovement();
      cup->increaseIceCreamAmount(cup->targetFillAmount);
      cup->addIngredient(order.mixable, 242, 190, 0.5);
      cup->addIngredient(order.syrup, 242, 190, 0.5, true);
      for (int i = 0; i < 40; ++i) h.step();
      mix.addToWaitingCups(*cup);
      mix.checkForWaitingCup();
      stepUntil([&] { return !cup->isArrivingAtMixing; }, 60);
      cup->moveToBlender(n);
      stepUntil([&] { return cup->isBlending; }, 60);
      cups.push_back(cup);
    }
    mix.pressBlenderBoost(1);
  }
  // Keeps the boosted blender cool and the blends below full, so the frame
  // stays the same kind of frame however long the benchmark runs.
  void keepGoing() {
    MixScreen& mix = *game->mixScreen;
    mix.blendersBoostTime[0] = 0;
    for (auto& cup : cups)
      if (cup->totalTimeBlended > 3000) cup->totalTimeBlended = 0;
  }

  std::vector<std::shared_ptr<Cup>> cups;
};

void BM_MixFrame(benchmark::State& state) {
  Kitchen kitchen;
  for (int i = 0; i < 3; ++i) kitchen.draw();
  for (auto _ : state) {
    kitchen.keepGoing();
    kitchen.h.step();
    kitchen.draw();
  }
}

void BM_MixUpdateOnly(benchmark::State& state) {
  Kitchen kitchen;
  MixScreen& mix = *kitchen.game->mixScreen;
  for (auto _ : state) {
    kitchen.keepGoing();
    mix.updateScreen();
  }
}

void BM_MixDrawOnly(benchmark::State& state) {
  Kitchen kitchen;
  for (int i = 0; i < 3; ++i) kitchen.draw();
  for (auto _ : state) kitchen.draw();
}

}  // namespace

BENCHMARK(BM_MixFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_MixUpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixDrawOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

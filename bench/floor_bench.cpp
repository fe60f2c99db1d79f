// The order station in a busy moment: the whole game on the headless
// platform at 1920 by 1080, a lobby furnished with a piece of every kind,
// eight customers on the floor (three waiting, five in the order line) and
// the HUD above. Measures one main-loop frame without drawing (timelines,
// the shift's update, the customers' walking) and one whole frame with the
// drawing of the screen.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <memory>

#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "models/Customer.h"
#include "screens/GameHUD.h"

namespace {

struct BusyFloor : slush::bench::BenchGame {
  BusyFloor() {
    slush::UserData& u = newCareer(12);
    u.myRank = 10;  // eight customers a day
    u.lobbyPlacement = {
        {"poster_window", 0, 1},     {"poster_coconuts", 4, 1},       {"poster_surfshack", 7, 4},
        {"poster_window3", 14, 1},   {"furni_arcade_pellow", 0, 0},   {"furni_jukebox", 6, 0},
        {"furni_bookshelf", 10, 0},  {"furni_gumball_mint", 4, 1},    {"furni_newspapers", 8, 1},
        {"furni_phonograph", 12, 1}, {"furni_comicbooks", 3, 2},      {"furni_wurstbay_table_medium", 7, 2},
        {"furni_surfboard", 13, 2},  {"furni_wurstbay_peanuts", 0, 2}};
    game->setupGame();
    game->removeStartDayPanel();
    game->startGame();
    slush::CustomerManager& m = *game->customerManager;
    while (m.totalCustomers < static_cast<int>(m.customerLineup.size())) m.spawnCustomer();
    step(240);
    for (int i = 0; i < 3 && !m.orderline.empty(); ++i) {
      m.orderline.front()->moveToTakeOrder();
      m.orderline.front()->moveToLeaveLine();
    }
    step(400);
    // Back at the order station, so everyone who stands takes a pose.
    game->hud->startTransition("build");
    step(15);
    game->hud->startTransition("order");
    step(15);
  }
  int onTheFloor() const {
    const slush::CustomerManager& m = *game->customerManager;
    return static_cast<int>(m.orderline.size() + m.leaveline.size() + m.waitline.size());
  }
};

void BM_OrderStation_Update(benchmark::State& state) {
  BusyFloor floor;
  for (auto _ : state) floor.h.step();
  state.counters["customers"] = floor.onTheFloor();
  state.counters["furniture"] = static_cast<double>(floor.game->userData->lobbyPlacement.size());
}
BENCHMARK(BM_OrderStation_Update)->Unit(benchmark::kMillisecond);

void BM_OrderStation_Frame(benchmark::State& state) {
  BusyFloor floor;
  floor.renderer.setThreads(int(state.range(0)));
  floor.frames(state);
  state.counters["customers"] = floor.onTheFloor();
  state.counters["threads"] = floor.renderer.threads();
}
// The argument: painting threads (0: the machine's cores).
BENCHMARK(BM_OrderStation_Frame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

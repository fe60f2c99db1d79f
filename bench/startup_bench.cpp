// Start-up of the game on the headless platform, from nothing to the first
// drawn frame of the title: reading and checking the art library, filling
// the library and the sound bank, the entry clip and its splash, the game
// module's whole initGame (tables, profile, badges, menu library, the nine
// music loops synthesised) and one frame of the title drawn at 1024 by 768.
// The clock is virtual, so the splash's waits cost no time: what is measured
// is the work. Reports the time and the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench_game.h"

#include "core/GameAssets.h"
#include "core/GameModule.h"
#include "core/Main.h"
#include "core/Preloader.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/sound.h"
#include "rt/storage.h"
#include "screens/SplashScreen.h"

namespace {

double peakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
  rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  int frames = 0;
  for (auto _ : state) {
    rt::SoundBank::instance().clear();  // every run synthesises its music afresh
    rt::Harness h(slush::bench::headlessOptions(1024, 768));
    const rt::AssetSet art = rt::loadAssets(slush_embedded_assets());  // read and checked afresh
    auto entry = slush::bench::startEntry(h, art);
    frames = 0;
    slush::GameModule* game = nullptr;
    while (!game || !game->splashScreen) {
      h.step();
      ++frames;
      if (auto* main = dynamic_cast<slush::Main*>(entry->main.get())) game = main->gameModule.get();
      if (frames > 600) {
        state.SkipWithError("the title never came up");
        return;
      }
    }
    auto picture = rt::renderStageToBitmap(h.stage());
    benchmark::DoNotOptimize(picture->getPixel32(512, 384));
    h.stage().removeChildren();
  }
  state.counters["frames_to_title"] = frames;
  state.counters["peak_rss_MB"] = peakResidentMB();
}
BENCHMARK(BM_StartUpToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

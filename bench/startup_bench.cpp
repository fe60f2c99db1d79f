// Start-up of the game on the headless platform, from nothing to the first
// drawn frame of the title: reading and checking the art library, filling
// the library and the sound bank, the entry clip and its splash, the game
// module's whole initGame (tables, profile, badges, menu library, the nine
// music loops synthesised) and one frame of the title drawn, at 1024 by 768
// and at 3440 by 1440.
// The clock is virtual, so the splash's waits cost no time: what is measured
// is the work. Reports the time and the peak resident memory of the process.
// The same is measured on the real program, started afresh each time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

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
    const rt::Harness::Options options = slush::bench::headlessOptions(int(state.range(0)), int(state.range(1)));
    rt::Harness h(options);
    slush::GameAssets::load(h.library());
    slush::Preloader::registerClasses(h.library());
    auto entry = std::dynamic_pointer_cast<slush::Preloader>(h.library().createClip(slush::Preloader::SYMBOL));
    h.stage().addChild(entry);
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
    benchmark::DoNotOptimize(picture->getPixel32(options.width / 2, options.height / 2));
    h.stage().removeChildren();
  }
  state.counters["frames_to_title"] = frames;
  state.counters["peak_rss_MB"] = peakResidentMB();
}
// The peak is the process's: the larger window comes second.
BENCHMARK(BM_StartUpToFirstTitleFrame)
    ->Args({1024, 768})
    ->Args({3440, 1440})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The real program from its start to the first drawn title, on SDL's
// off-screen video and silent audio: `slushmont --exit-at-title` reports the
// wall-clock time, the processor time of the work alone (the splash's waits
// cost none) and the peak resident memory, here at 1280x960 and 3440x1440.
void BM_RealProgramToTitle(benchmark::State& state) {
  const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
  double wall = 0, work = 0, rss = 0;
  for (auto _ : state) {
    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=/tmp/startup-bench-data "
        "XDG_STATE_HOME=/tmp/startup-bench-state '" SLUSHMONT_BINARY "' --exit-at-title --size " +
        size + " 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) {
      state.SkipWithError("cannot start the program");
      return;
    }
    char line[256];
    bool found = false;
    while (std::fgets(line, sizeof line, out))
      if (std::sscanf(line, "startup: title drawn after %lf ms; work %lf ms of processor time; peak RSS %lf MB", &wall,
                      &work, &rss) == 3)
        found = true;
    if (pclose(out) != 0 || !found) {
      state.SkipWithError("the program did not report its title");
      return;
    }
    state.SetIterationTime(work / 1000.0);
  }
  state.counters["wall_ms"] = wall;
  // The splash's own waits (a 100 ms timer, then half a second) are not work.
  state.counters["wall_less_waits_ms"] = wall - 600;
  state.counters["work_ms"] = work;
  state.counters["peak_rss_MB"] = rss;
}
BENCHMARK(BM_RealProgramToTitle)
    ->Args({1280, 960})
    ->Args({3440, 1440})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

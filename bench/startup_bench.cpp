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

#include <chrono>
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
// off-screen video and silent audio. `slushmont --exit-at-title` reports the
// wall-clock time from its main, the part of it spent waiting between ticks
// (the splash's 100 ms timer and half second of frames), the work (the one
// less the other: what the timing is taken from), the processor time of all
// its threads and the peak resident memory. The bench adds its own clock
// from starting the process to reading the line (loading the program and
// its libraries, and its exit, included).
void BM_RealProgramToTitle(benchmark::State& state) {
  const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
  double wall = 0, waited = 0, work = 0, cpu = 0, rss = 0, outside = 0;
  for (auto _ : state) {
    const std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=/tmp/startup-bench-data "
        "XDG_STATE_HOME=/tmp/startup-bench-state '" SLUSHMONT_BINARY "' --exit-at-title --size " +
        size + " 2>/dev/null";
    const auto began = std::chrono::steady_clock::now();
    FILE* out = popen(command.c_str(), "r");
    if (!out) {
      state.SkipWithError("cannot start the program");
      return;
    }
    char line[256];
    bool found = false;
    while (std::fgets(line, sizeof line, out))
      if (std::sscanf(line,
                      "startup: title drawn after %lf ms, %lf ms of them waiting; work %lf ms; processor time %lf "
                      "ms; peak RSS %lf MB",
                      &wall, &waited, &work, &cpu, &rss) == 5)
        found = true;
    const int status = pclose(out);
    outside = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (status != 0 || !found) {
      state.SkipWithError("the program did not report its title");
      return;
    }
    state.SetIterationTime(work / 1000.0);
  }
  state.counters["wall_ms"] = wall;
  state.counters["waited_ms"] = waited;
  state.counters["work_ms"] = work;
  state.counters["cpu_ms"] = cpu;
  state.counters["process_ms"] = outside;
  state.counters["peak_rss_MB"] = rss;
}
BENCHMARK(BM_RealProgramToTitle)
    ->Args({1024, 768})
    ->Args({3440, 1440})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

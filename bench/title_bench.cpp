// The idle title drawn frame after frame on the screen renderer, as the
// window shows it: only the clouds move. Side by side, the renderer that
// repaints what changed and the one that repaints everything (Full). Each
// frame is one tick of the game and one drawn frame; the tick is measured
// too (Tick), so the difference is the drawing.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "bench_game.h"

#include "core/GameAssets.h"
#include "core/GameModule.h"
#include "core/Main.h"
#include "core/Preloader.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/storage.h"

namespace {

enum class Mode { Tick, Full, Changed };

void idleTitle(benchmark::State& state, Mode mode) {
  rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  const rt::Harness::Options options = slush::bench::headlessOptions(int(state.range(0)), int(state.range(1)));
  rt::Harness h(options);
  slush::bench::startEntry(h);
  h.step(120);  // through the splash to the title
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, options.width, options.height);
  rt::Renderer renderer;
  renderer.setIncremental(mode != Mode::Changed ? false : true);
  for (int i = 0; i < 3; ++i) renderer.renderStage(h.stage(), target);
  double share = 0;
  for (auto _ : state) {
    h.step();
    if (mode == Mode::Tick) continue;
    renderer.renderStage(h.stage(), target);
    double area = 0;
    for (const rt::Rect& r : renderer.repainted()) area += r.width * r.height;
    share += area / (double(options.width) * options.height);
  }
  state.counters["repainted_%"] = 100 * share / double(std::max<int64_t>(1, state.iterations()));
  cairo_surface_destroy(target);
  h.stage().removeChildren();
}

void BM_IdleTitle_Tick(benchmark::State& state) {
  idleTitle(state, Mode::Tick);
}
void BM_IdleTitle_Full(benchmark::State& state) {
  idleTitle(state, Mode::Full);
}
void BM_IdleTitle_Changed(benchmark::State& state) {
  idleTitle(state, Mode::Changed);
}
BENCHMARK(BM_IdleTitle_Tick)->Args({1280, 960})->Args({3440, 1440})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleTitle_Full)->Args({1280, 960})->Args({3440, 1440})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleTitle_Changed)->Args({1280, 960})->Args({3440, 1440})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

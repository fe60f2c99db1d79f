// Where the memory of the title goes, at 1024x768 and 3440x1440: each size
// runs in a fresh copy of the process (forked before anything is loaded), so
// every figure is that of one game start. The resident size is read after
// each step: the art library read, the title brought up (its clips, the
// music), the first frames drawn (the screen's pixels, the raster cache, the
// painting threads' buffers); peak_MB is the high-water mark of the whole
// copy, cache_MB what the raster cache keeps. The window system and its
// drawing driver (SDL, GL) are not part of this; `bench_startup
// BM_RealProgramToTitle` measures the real program with them.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench_game.h"
#include "core/Main.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/sound.h"
#include "rt/storage.h"

namespace {

// A field of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusMB(const char* field) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kb = 0;
  size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, field, n) == 0 && line[n] == ':') std::sscanf(line + n + 1, "%lf", &kb);
  std::fclose(f);
  return kb / 1024;
}

enum Figure { Base, Art, Title, Frames, Peak, Cache, Screen, Count };
constexpr std::array<const char*, Count> kNames = {"base_MB", "art_MB",   "title_MB", "frames_MB",
                                                   "peak_MB", "cache_MB", "screen_MB"};

// The game to its title and 60 drawn frames; the figures as they stand after each step.
std::array<double, Count> titleFigures(int width, int height) {
  std::array<double, Count> out{};
  out[Base] = statusMB("VmRSS");
  rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  rt::SoundMixer::instance().setBackend(nullptr);
  rt::Harness h(slush::bench::headlessOptions(width, height));
  // As the program reads its art: the library takes the pack's definitions
  // without a copy.
  slush::GameAssets::load(h.library());
  slush::Preloader::registerClasses(h.library());
  auto entry = std::dynamic_pointer_cast<slush::Preloader>(h.library().createClip(slush::Preloader::SYMBOL));
  h.stage().addChild(entry);
  out[Art] = statusMB("VmRSS");
  slush::GameModule* game = nullptr;
  for (int frames = 0; (!game || !game->splashScreen) && frames < 600; ++frames) {
    h.step();
    if (auto* main = dynamic_cast<slush::Main*>(entry->main.get())) game = main->gameModule.get();
  }
  out[Title] = statusMB("VmRSS");
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  rt::Renderer renderer;
  for (int i = 0; i < 60; ++i) {
    h.step();
    renderer.renderStage(h.stage(), target);
  }
  out[Frames] = statusMB("VmRSS");
  out[Peak] = statusMB("VmHWM");
  out[Cache] = double(renderer.cache().stats().bytes) / (1 << 20);
  out[Screen] = double(cairo_image_surface_get_stride(target)) * height / (1 << 20);
  cairo_surface_destroy(target);
  h.stage().removeChildren();
  return out;
}

void BM_TitleMemory(benchmark::State& state) {
  std::array<double, Count> figures{};
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      auto f = titleFigures(int(state.range(0)), int(state.range(1)));
      ssize_t written = write(pipeEnds[1], f.data(), sizeof f);
      _exit(written == ssize_t(sizeof f) ? 0 : 1);
    }
    close(pipeEnds[1]);
    ssize_t got = child > 0 ? read(pipeEnds[0], figures.data(), sizeof figures) : -1;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (got != ssize_t(sizeof figures) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the measuring copy failed");
      return;
    }
  }
  // Each step's own share, then the totals.
  state.counters["art_MB"] = figures[Art] - figures[Base];
  state.counters["title_MB"] = figures[Title] - figures[Art];
  state.counters["frames_MB"] = figures[Frames] - figures[Title];
  for (int i : {Base, Peak, Cache, Screen}) state.counters[kNames[size_t(i)]] = figures[size_t(i)];
}
BENCHMARK(BM_TitleMemory)->Args({1024, 768})->Args({3440, 1440})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

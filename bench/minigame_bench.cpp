// The mini-game show at 1920 by 1080 in the whole game: a frame of the
// bread-shooting game with both breads in the air (the update and a full
// drawing of the screen), a frame of the hidden-object search with its
// countdown running and one with nothing changing, and the search's set-up,
// which draws its picture sheet and colour-key map from the scene's 74
// objects; a frame of the batting game with a pitch on its way.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <memory>

#include "core/GameModule.h"
#include "data/UserData.h"
#include "models/MessSheets.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "screens/minigames/MiniGameBlast.h"
#include "screens/minigames/MiniGameHallway.h"
#include "screens/minigames/MiniGameHomeRun.h"
#include "screens/minigames/MiniGameHotshot.h"
#include "screens/minigames/MiniGameMess.h"

namespace {

// The whole game with the show open on a game of a type, its play pressed.
struct Show : slush::bench::BenchGame {
  explicit Show(const char* type) { openMiniGame(type); }
};

// Keeps both breads flying: a fresh round whenever one ends.
void keepFlying(slush::MiniGameBlast& blast) {
  for (auto& b : blast.breads)
    if (b.finished || b.launchCounter < b.launchDelay) {
      blast.resetBreads();
      for (auto& each : blast.breads) each.launchDelay = 1;
      blast.isBetweenRounds = false;
      break;
    }
}

void BM_MiniGameBlast_Frame(benchmark::State& state) {
  Show show("blast");
  auto* blast = show.miniGame<slush::MiniGameBlast>();
  if (!blast) {
    state.SkipWithError("no game");
    return;
  }
  for (int i = 0; i < 100; ++i) show.h.step();  // past the intro
  show.frames(state, [&](int) { keepFlying(*blast); });
}
BENCHMARK(BM_MiniGameBlast_Frame)->Unit(benchmark::kMillisecond);

void BM_MiniGameMess_Frame(benchmark::State& state) {
  Show show("mess");
  auto* mess = show.miniGame<slush::MiniGameMess>();
  if (!mess) {
    state.SkipWithError("no game");
    return;
  }
  show.frames(state, [&](int) { mess->currTime = mess->maxTime; });  // the countdown never runs out
}
BENCHMARK(BM_MiniGameMess_Frame)->Unit(benchmark::kMillisecond);

void BM_MiniGameMess_StillFrame(benchmark::State& state) {
  Show show("mess");
  auto* mess = show.miniGame<slush::MiniGameMess>();
  for (int i = 0; i < 40; ++i) show.h.step();
  mess->isRunning = false;
  show.frames(state);
}
BENCHMARK(BM_MiniGameMess_StillFrame)->Unit(benchmark::kMillisecond);

void BM_MiniGameMess_Sheets(benchmark::State& state) {
  Show show("mess");
  auto scene = rt::Library::global()->createClip("minigameMessMC");
  auto objects = scene->childAs<rt::Container>("objects");
  for (auto _ : state) {
    auto pictures = slush::MessSheets::pictureSheet(*objects);
    auto map = slush::MessSheets::keyMap(*objects);
    benchmark::DoNotOptimize(map->getPixel32(0, 0));
  }
}
BENCHMARK(BM_MiniGameMess_Sheets)->Unit(benchmark::kMillisecond);

// The squirt-gun gallery in its busiest stretch of level 12 (with a wall
// full of splats), replayed over and over: update, a press and the drawing.
void BM_MiniGameHotshot_Frame(benchmark::State& state) {
  Show show("hotshot");
  auto* hotshot = show.miniGame<slush::MiniGameHotshot>();
  if (!hotshot) {
    state.SkipWithError("no game");
    return;
  }
  for (int i = 0; i < 110; ++i) show.h.step();  // past the intro
  hotshot->whichDifficulty = 12;
  hotshot->setupEnemies();
  for (int i = 0; i < 60; ++i) hotshot->addSplat(20 + i * 10, 100 + (i % 7) * 40);
  show.frames(state, [&](int frame) {
    if (hotshot->gameTimer >= 240 || hotshot->isDone) {
      hotshot->isDone = false;
      hotshot->gameTimer = 160;
      hotshot->setupEnemies();
    }
    if ((frame + 1) % 10 == 0) show.h.tap(300 + (frame + 1) % 400, 200);
  });
}
BENCHMARK(BM_MiniGameHotshot_Frame)->Unit(benchmark::kMillisecond);

// The doors-and-eyes game in the dark with the eyes wandering (the dark is
// kept going): the update and the drawing.
void BM_MiniGameHallway_Frame(benchmark::State& state) {
  Show show("hallway");
  auto* hallway = show.miniGame<slush::MiniGameHallway>();
  if (!hallway) {
    state.SkipWithError("no game");
    return;
  }
  for (int i = 0; i < 130; ++i) show.h.step();
  show.frames(state, [&](int) {
    if (hallway->gameTimer > 200) hallway->gameTimer = 130;
  });
}
BENCHMARK(BM_MiniGameHallway_Frame)->Unit(benchmark::kMillisecond);

// The batting game pitch after pitch (each wound up again before it reaches
// the batter, so no miss ends the game), both figures animating: the update
// and the drawing.
void BM_MiniGameHomeRun_Frame(benchmark::State& state) {
  Show show("homerun");
  auto* homerun = show.miniGame<slush::MiniGameHomeRun>();
  if (!homerun) {
    state.SkipWithError("no game");
    return;
  }
  for (int i = 0; i < 60; ++i) show.h.step();  // the first pitch is in the air
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
  rt::Renderer renderer;
  for (auto _ : state) {
    if (homerun->isBallThrown && homerun->ballZ < 10) homerun->windup();  // before it passes: no misses
    show.h.step();
    renderer.renderStage(show.h.stage(), target);
  }
  cairo_surface_destroy(target);
}
BENCHMARK(BM_MiniGameHomeRun_Frame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

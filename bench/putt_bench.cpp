// The putting game at 1920 by 1080 in the whole game: a frame with the ball
// rolling among the walls and bumpers of the busiest course (the update and
// a full drawing of the screen), the ball's motion step alone, and a frame
// of the right-ticket game with a customer walking in and tickets sliding.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <cairo.h>

#include <memory>

#include "core/GameAssets.h"
#include "core/GameModule.h"
#include "core/Preloader.h"
#include "data/UserData.h"
#include "embedded_assets.h"
#include "models/PuttBall.h"
#include "models/PuttCourse.h"
#include "rt/assets.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/storage.h"
#include "screens/MiniGameScreen.h"
#include "screens/minigames/MiniGamePutt.h"
#include "screens/minigames/MiniGameRuzevude.h"

namespace {

// The whole game with the show open on a game of a type, its play pressed.
struct Show : slush::bench::BenchGame {
  explicit Show(const char* type) {
    game->userData->createNewSlot(1, "Sam", "dizer");
    game->userData->currentDay = 2;
    game->userData->totalTickets = 1;
    game->showMiniGameScreen(type);
    for (int i = 0; i < 40 && game->miniGameScreen->clip->currentLabel() != "waiting"; ++i) h.step();
    game->miniGameScreen->clickPlay();
    for (int i = 0; i < 20 && !game->miniGameScreen->miniGame; ++i) h.step();
  }
};

void BM_MiniGameRuzevude_Frame(benchmark::State& state) {
  Show show("ruzevude");
  auto* game = dynamic_cast<slush::MiniGameRuzevude*>(show.game->miniGameScreen->miniGame.get());
  if (!game || game->customerLineup.empty()) {
    state.SkipWithError("no game");
    return;
  }
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
  rt::Renderer renderer;
  for (auto _ : state) {
    if (game->canClick) {
      // Walk the customer in again: the walk and the tickets' slide repeat.
      game->canClick = false;
      game->clip->child("customerholder")->setX(game->offScreenRight);
    }
    show.h.step();
    renderer.renderStage(show.h.stage(), target);
  }
  cairo_surface_destroy(target);
}
BENCHMARK(BM_MiniGameRuzevude_Frame)->Unit(benchmark::kMillisecond);

void BM_MiniGamePutt_Frame(benchmark::State& state) {
  rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  rt::Harness::Options options;
  options.width = 1920;
  options.height = 1080;
  options.strict = false;
  rt::Harness h(options);
  slush::GameAssets::load(h.library(), rt::loadAssets(slush_embedded_assets()));
  slush::Preloader::registerClasses(h.library());
  auto game = std::make_shared<slush::GameModule>();
  h.stage().addChild(game);
  game->initGame();
  game->removeSplashScreen();
  game->userData->createNewSlot(1, "Sam", "dizer");
  game->userData->currentDay = 2;
  game->userData->totalTickets = 1;
  game->showMiniGameScreen("putt");
  for (int i = 0; i < 40 && game->miniGameScreen->clip->currentLabel() != "waiting"; ++i) h.step();
  game->miniGameScreen->clickPlay();
  for (int i = 0; i < 20 && !game->miniGameScreen->miniGame; ++i) h.step();
  auto* putt = dynamic_cast<slush::MiniGamePutt*>(game->miniGameScreen->miniGame.get());
  if (!putt) {
    state.SkipWithError("no game");
    return;
  }
  const double startX = putt->ball.x, startY = putt->ball.y;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
  rt::Renderer renderer;
  int shot = 0;
  for (auto _ : state) {
    if (!putt->ball.isMoving || putt->isDone) {
      // Another shot from the tee, never holing out for long.
      putt->isDone = false;
      putt->ball.isInHole = false;
      putt->ball.x = startX;
      putt->ball.y = startY;
      putt->ball.launch(16, ++shot * 0.7);
    }
    h.step();
    renderer.renderStage(h.stage(), target);
  }
  cairo_surface_destroy(target);
  game.reset();
  h.stage().removeChildren();
}
BENCHMARK(BM_MiniGamePutt_Frame)->Unit(benchmark::kMillisecond);

void BM_PuttBall_Step(benchmark::State& state) {
  const slush::PuttCourse& course = slush::PuttCourse::get(11);  // the most fences
  slush::PuttBall ball;
  ball.ramps = course.buildWalls();
  for (const auto& b : course.bumpers) {
    const auto k = static_cast<size_t>(slush::PuttCourse::bumperIndex(b.kind));
    ball.bumpers.push_back({b.x, b.y, slush::PuttCourse::BUMPER_RADII[k], slush::PuttCourse::BUMPER_BOUNCE[k]});
  }
  ball.hole = {course.holeX, course.holeY};
  int shot = 0;
  for (auto _ : state) {
    if (!ball.isMoving) {
      ball.x = course.startX;
      ball.y = course.startY;
      ball.isInHole = false;
      ball.launch(16, ++shot * 0.7);
    }
    benchmark::DoNotOptimize(ball.step());
  }
}
BENCHMARK(BM_PuttBall_Step);

}  // namespace

BENCHMARK_MAIN();

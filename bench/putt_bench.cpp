// The putting game at 1920 by 1080 in the whole game: a frame with the ball
// rolling among the walls and bumpers of the busiest course (the update and
// a full drawing of the screen), the ball's motion step alone, and a frame
// of the right-ticket game with a customer walking in and tickets sliding.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <memory>

#include "core/GameModule.h"
#include "data/UserData.h"
#include "models/PuttBall.h"
#include "models/PuttCourse.h"
#include "screens/minigames/MiniGamePutt.h"
#include "screens/minigames/MiniGameRuzevude.h"

namespace {

// The whole game with the show open on a game of a type, its play pressed.
struct Show : slush::bench::BenchGame {
  explicit Show(const char* type) { openMiniGame(type); }
};

void BM_MiniGameRuzevude_Frame(benchmark::State& state) {
  Show show("ruzevude");
  auto* game = show.miniGame<slush::MiniGameRuzevude>();
  if (!game || game->customerLineup.empty()) {
    state.SkipWithError("no game");
    return;
  }
  show.frames(state, [&](int) {
    if (game->canClick) {
      // Walk the customer in again: the walk and the tickets' slide repeat.
      game->canClick = false;
      game->clip->child("customerholder")->setX(game->offScreenRight);
    }
  });
}
BENCHMARK(BM_MiniGameRuzevude_Frame)->Unit(benchmark::kMillisecond);

void BM_MiniGamePutt_Frame(benchmark::State& state) {
  Show show("putt");
  auto* putt = show.miniGame<slush::MiniGamePutt>();
  if (!putt) {
    state.SkipWithError("no game");
    return;
  }
  const double startX = putt->ball.x, startY = putt->ball.y;
  int shot = 0;
  show.frames(state, [&](int) {
    if (!putt->ball.isMoving || putt->isDone) {
      // Another shot from the tee, never holing out for long.
      putt->isDone = false;
      putt->ball.isInHole = false;
      putt->ball.x = startX;
      putt->ball.y = startY;
      putt->ball.launch(16, ++shot * 0.7);
    }
  });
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

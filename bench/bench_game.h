// The whole game on the headless platform at 1920 x 1080 for the screens'
// frame benchmarks: the real art, an in-memory store, no sound device, a
// fresh career, and one screen draw into an off-screen picture the size of
// the window.
#pragma once

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "core/GameAssets.h"
#include "core/GameModule.h"
#include "core/Preloader.h"
#include "data/UserData.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/sound.h"
#include "rt/storage.h"
#include "screens/GameHUD.h"
#include "screens/MiniGameScreen.h"

namespace slush::bench {

// A headless window of that size that lets the game ask for what the art
// may lack (a benchmark measures, it does not check).
inline rt::Harness::Options headlessOptions(int width, int height) {
  rt::Harness::Options o;
  o.width = width;
  o.height = height;
  o.strict = false;
  return o;
}

// The game's entry clip on the stage of a fresh harness, with the game's art
// in its library: the program as it starts, before its first frame.
inline std::shared_ptr<Preloader> startEntry(rt::Harness& h, const rt::AssetSet& art = GameAssets::compiledIn()) {
  GameAssets::load(h.library(), art);
  Preloader::registerClasses(h.library());
  auto entry = std::dynamic_pointer_cast<Preloader>(h.library().createClip(Preloader::SYMBOL));
  h.stage().addChild(entry);
  return entry;
}

class BenchGame {
 public:
  static constexpr int WIDTH = 1920, HEIGHT = 1080;

  BenchGame() : h(headlessOptions(WIDTH, HEIGHT)) {
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
    rt::SoundMixer::instance().setBackend(nullptr);
    GameAssets::load(h.library());
    Preloader::registerClasses(h.library());
    game = std::make_shared<GameModule>();
    h.stage().addChild(game);
    game->initGame();
    game->removeSplashScreen();
    target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT);
  }
  ~BenchGame() {
    cairo_surface_destroy(target);
    h.stage().removeChildren();
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // A new career in slot 1, standing on the given day.
  UserData& newCareer(int day, const char* character = "dizer") {
    UserData& u = *game->userData;
    u.createNewSlot(1, "Sam", character);
    u.currentDay = day;
    return u;
  }
  // The day's shift set up and started, the HUD resting at the station.
  void startShiftAt(const std::string& station) {
    game->setupGame();
    game->removeStartDayPanel();
    game->startGame();
    stepUntil([&] { return game->hud->currentStation == "order" && !game->hud->duringTransition; }, 60);
    if (station == "order") return;
    game->hud->startTransition(station);
    stepUntil([&] { return game->hud->currentStation == station && !game->hud->duringTransition; }, 60);
  }
  void stepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) h.step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) h.step();
  }
  void draw() { renderer.renderStage(h.stage(), target); }
  // A few frames drawn so the raster cache holds the screen's art.
  void warm() {
    for (int i = 0; i < 3; ++i) {
      h.step();
      draw();
    }
  }
  // The measured frames, after a warm-up: what the benchmark does to keep
  // the screen busy (`each`, told the frame's number), a tick and a draw.
  void frames(benchmark::State& state, const std::function<void(int)>& each = {}) {
    warm();
    int frame = 0;
    for (auto _ : state) {
      if (each) each(frame++);
      h.step();
      draw();
    }
  }

  // The mini-game show of a day-two career open on a game of that type,
  // Play pressed with the one ticket.
  void openMiniGame(const std::string& type) {
    newCareer(2).totalTickets = 1;
    game->showMiniGameScreen(type);
    stepUntil([&] { return game->miniGameScreen->clip->currentLabel() == "waiting"; }, 40);
    game->miniGameScreen->clickPlay();
    stepUntil([&] { return game->miniGameScreen->miniGame != nullptr; }, 20);
  }
  // The show's game, when it is a T.
  template <class T>
  T* miniGame() {
    return game->miniGameScreen ? dynamic_cast<T*>(game->miniGameScreen->miniGame.get()) : nullptr;
  }

  rt::Harness h;
  std::shared_ptr<GameModule> game;
  rt::Renderer renderer;
  cairo_surface_t* target = nullptr;
};

}  // namespace slush::bench

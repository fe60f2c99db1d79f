// The whole game on the headless platform at 1920 x 1080 for the screens'
// frame benchmarks: the real art, an in-memory store, no sound device, a
// fresh career, and one screen draw into an off-screen picture the size of
// the window.
#pragma once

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

namespace slush::bench {

class BenchGame {
 public:
  static constexpr int WIDTH = 1920, HEIGHT = 1080;

  BenchGame() : h(options()) {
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

  rt::Harness h;
  std::shared_ptr<GameModule> game;
  rt::Renderer renderer;
  cairo_surface_t* target = nullptr;

 private:
  static rt::Harness::Options options() {
    rt::Harness::Options o;
    o.width = WIDTH;
    o.height = HEIGHT;
    o.strict = false;
    return o;
  }
};

}  // namespace slush::bench

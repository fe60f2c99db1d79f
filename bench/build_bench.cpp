// Frames of the build station of a running day at 1920 x 1080, the whole
// game on the headless platform (the main loop, the HUD, the station's
// update, the cup and its pours) and one screen draw:
//
//   BuildPourFrame   a player building cup after cup: the machines come down
//                    one after the other, the needles sweep, ice cream,
//                    mix-ins and syrup pour, and each cup is thrown away as
//                    its syrup falls so that the next one starts;
//   BuildPourUpdateOnly the same without the draw;
//   BuildDrawOnly    the station's draw alone, nothing moving.
// Goal (reported, not asserted): a frame within 4 ms on one core.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <functional>
#include <memory>

#include "core/GameAssets.h"
#include "core/GameModule.h"
#include "core/Preloader.h"
#include "data/UserData.h"
#include "models/Cup.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/sound.h"
#include "rt/storage.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"

namespace {

using namespace slush;

constexpr int kWidth = 1920, kHeight = 1080;

// Day three (no training) on the build station.
struct Day {
  Day() : h(options()) {
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
    rt::SoundMixer::instance().setBackend(nullptr);
    GameAssets::load(h.library());
    Preloader::registerClasses(h.library());
    game = std::make_shared<GameModule>();
    h.stage().addChild(game);
    game->initGame();
    game->removeSplashScreen();
    game->userData->createNewSlot(1, "Sam", "dizer");
    game->userData->currentDay = 3;
    game->setupGame();
    game->removeStartDayPanel();
    game->startGame();
    stepUntil([&] { return game->hud->currentStation == "order" && !game->hud->duringTransition; }, 60);
    game->hud->startTransition("build");
    stepUntil([&] { return game->hud->currentStation == "build" && !game->hud->duringTransition; }, 60);
    target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  }
  ~Day() {
    cairo_surface_destroy(target);
    h.stage().removeChildren();
  }
  static rt::Harness::Options options() {
    rt::Harness::Options o;
    o.width = kWidth, o.height = kHeight, o.strict = false;
    return o;
  }
  void stepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) h.step();
  }
  // What the player does this frame.
  void play() {
    BuildScreen& b = *game->buildScreen;
    std::shared_ptr<Cup> cup = b.currentCup();
    if (!cup) {
      b.clickChooseCup("medium");
      return;
    }
    if (b.meterRunningIceCream && b.machine->currentLabel() == "down") {
      if (b.meterRunTime > 20) b.pressMachineButton();
    } else if (b.toppingMachine->currentLabel() == "down") {
      if (b.selectedTopping == "none")
        b.clickToppingButton("strawberries");
      else if (b.meterRunningTopping && b.meterRunTime > 15)
        b.pressToppingMachineButton();
    } else if (b.sauceMachine->currentLabel() == "down") {
      if (b.selectedSyrup == "none")
        b.clickSauceButton("vanillasyrup");
      else if (b.meterRunningSauce && b.meterRunTime > 15)
        b.pressSauceMachineButton();
      else if (!b.meterRunningSauce) {
        b.clickTrash();  // the syrup is falling: on to the next cup
        ++cupsBuilt;
      }
    }
  }
  void draw() { renderer.renderStage(h.stage(), target); }

  rt::Harness h;
  std::shared_ptr<GameModule> game;
  int cupsBuilt = 0;
  rt::Renderer renderer;
  cairo_surface_t* target = nullptr;
};

void BM_BuildPourFrame(benchmark::State& state) {
  Day day;
  for (int i = 0; i < 3; ++i) day.draw();
  for (auto _ : state) {
    day.play();
    day.h.step();
    day.draw();
  }
  state.counters["cups"] = day.cupsBuilt;
}

// The same play without the screen draw: the game's own work in a frame.
void BM_BuildPourUpdateOnly(benchmark::State& state) {
  Day day;
  for (auto _ : state) {
    day.play();
    day.h.step();
  }
  state.counters["cups"] = day.cupsBuilt;
}

void BM_BuildDrawOnly(benchmark::State& state) {
  Day day;
  for (int i = 0; i < 3; ++i) day.draw();
  for (auto _ : state) day.draw();
}

}  // namespace

BENCHMARK(BM_BuildPourFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_BuildPourUpdateOnly)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_BuildDrawOnly)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);

BENCHMARK_MAIN();

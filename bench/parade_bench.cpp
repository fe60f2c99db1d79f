// The customer parade and the information menu in the whole game on the
// headless platform at 1920 by 1080. The parade runs for a career with
// most customers served and awarded, measured where the street is busiest
// (a walking group, floats with riders and the player's float with its
// workers); the menu shows its customer gallery with a page slide running.
// Each measures one whole frame: the update and the drawing of the screen.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <cairo.h>

#include <memory>

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "core/GameAssets.h"
#include "core/GameModule.h"
#include "core/Preloader.h"
#include "data/UserData.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/storage.h"
#include "screens/CustomerGallery.h"
#include "screens/MainMenuScreen.h"
#include "screens/ParadeScreen.h"
#include "utils/APIHelper.h"

namespace {

struct Career : slush::bench::BenchGame {
  Career() {
    slush::UserData& u = *game->userData;
    u.createNewSlot(1, "Sam", "custom");
    for (int c = 1; c <= 79; ++c) {
      u.customersUnlocked[static_cast<size_t>(c)] = 1;
      u.recordCustomerVisit(c);
      u.customerSeals[static_cast<size_t>(c)] = c % 3 + 1;
    }
  }
};

void BM_Parade_Frame(benchmark::State& state) {
  Career career;
  career.game->showParadeScreen(true);
  slush::ParadeScreen& parade = *career.game->paradeScreen;
  // On to the busiest stretch: the most parts on the street at once.
  size_t most = 0;
  int at = 0;
  for (int i = 0; i < 1500 && career.game->paradeScreen; ++i) {
    career.h.step();
    if (parade.movingParts.size() > most) {
      most = parade.movingParts.size();
      at = i;
    }
  }
  Career busy;
  busy.game->showParadeScreen(true);
  for (int i = 0; i <= at; ++i) busy.h.step();
  state.counters["parts"] = static_cast<double>(busy.game->paradeScreen->movingParts.size());
  busy.frames(state);
}
BENCHMARK(BM_Parade_Frame)->Unit(benchmark::kMillisecond);

void BM_MenuGallery_Frame(benchmark::State& state) {
  Career career;
  career.game->showMenuScreen();
  auto menu =
      std::dynamic_pointer_cast<slush::MainMenuScreen>(career.game->apiHelper->api->getScreen("MainMenu")->gameClass);
  menu->clickCustomers();
  for (int i = 0; i < 20; ++i) career.h.step();
  // Keep the strip sliding between its first two pages.
  career.frames(state, [&](int frame) {
    if (frame % 30 == 0) {
      if (menu->gallery->currentCustomerPage == 1)
        menu->gallery->clickCustomerNext();
      else
        menu->gallery->clickCustomerPrev();
    }
  });
}
BENCHMARK(BM_MenuGallery_Frame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

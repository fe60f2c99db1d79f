// The shop at 1920 by 1080 in the whole game: one frame (the strip's update
// and the drawing of the screen) while the page rests, and while the strip
// keeps sliding pages of furniture out and in, refilling six panels with
// their pictures every eleventh frame.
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
#include "rt/movieclip.h"
#include "rt/render.h"
#include "rt/storage.h"
#include "screens/ShopScreen.h"
#include "utils/APIHelper.h"

namespace {

struct OpenShop : slush::bench::BenchGame {
  std::shared_ptr<slush::ShopScreen> shop;

  OpenShop() {
    game->userData->createNewSlot(1, "Sam", "dizer");
    game->userData->currentDay = 5;
    game->userData->totalTips = 123456;
    game->showShopScreen();
    shop = std::dynamic_pointer_cast<slush::ShopScreen>(game->apiHelper->api->getScreen("ShopScreen")->gameClass);
    shop->selectMode("furniture", true);
    for (int i = 0; i < 30; ++i) h.step();
  }
  ~OpenShop() { shop.reset(); }
  bool resting() const {
    const int f = shop->strip()->currentFrame();
    return f == slush::ShopScreen::STRIP_REST_NEXT || f == slush::ShopScreen::STRIP_REST_PREV;
  }
};

void frames(benchmark::State& state, bool sliding) {
  OpenShop s;
  bool forward = true;
  s.frames(state, [&](int) {
    if (sliding && s.resting()) {
      forward ? s.shop->clickNext() : s.shop->clickPrevious();
      forward = !forward;
    }
  });
}

// The strip's update alone, sliding, without drawing.
void BM_Shop_SlidingUpdate(benchmark::State& state) {
  OpenShop s;
  bool forward = true;
  for (auto _ : state) {
    if (s.resting()) {
      forward ? s.shop->clickNext() : s.shop->clickPrevious();
      forward = !forward;
    }
    s.h.step();
  }
}
BENCHMARK(BM_Shop_SlidingUpdate)->Unit(benchmark::kMillisecond);

void BM_Shop_RestingFrame(benchmark::State& state) {
  frames(state, false);
}
BENCHMARK(BM_Shop_RestingFrame)->Unit(benchmark::kMillisecond);

void BM_Shop_SlidingFrame(benchmark::State& state) {
  frames(state, true);
}
BENCHMARK(BM_Shop_SlidingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

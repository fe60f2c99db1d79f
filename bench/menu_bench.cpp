// The menu library: building a skinned button, and opening, sliding in and
// removing a whole menu screen from the game's definitions, with the game's
// own art; and a frame (update and draw at 1920 x 1080) of the information
// menu and of the between-days panel standing over a shift's HUD:
//
//   MenuOverShiftFrame     the menu open during a shift, its buttons enabled;
//   DayPanelOverHudFrame   the between-days panel over the next day's HUD.
#include <benchmark/benchmark.h>

#include "api/DovetackAPI.h"
#include "api/HostedScreen.h"
#include "api/assets/SmartButton.h"
#include "api/utils/APIUtility.h"
#include "core/GameAssets.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/text.h"
#include "utils/APIHelper.h"

#include "bench_game.h"

namespace {

using namespace slush;

class EmptyScreen : public HostedScreen {
 public:
  EmptyScreen(GameModule*, const std::shared_ptr<rt::MovieClip>&, const rt::Value&) {}
  void destroy() override {}
};

struct MenuBench {
  MenuBench() : h(options()) {
    rt::registerTextFields(h.library());
    rt::installBitmapSymbols(h.library());
    static const rt::AssetSet art = slush::GameAssets::readCompiledIn();
    rt::registerAssets(h.library(), art);
    root = std::make_shared<rt::Sprite>();
    overlay = std::make_shared<rt::Sprite>();
    root->addChild(overlay);
    h.stage().addChild(root);
    helper = std::make_unique<APIHelper>(nullptr, root, overlay);
    helper->initAPI();
    helper->api->setVisibleEdges([] { return 0.0; }, [] { return 640.0; });
    APIUtility::registerHostedScreen<EmptyScreen>(APIHelper::CLASS_MAIN_MENU);
  }
  static rt::Harness::Options options() {
    rt::Harness::Options o;
    o.strict = false;
    return o;
  }
  rt::Harness h;
  std::shared_ptr<rt::Sprite> root, overlay;
  std::unique_ptr<APIHelper> helper;
};

void BM_SmartButtonCreate(benchmark::State& state) {
  MenuBench b;
  for (auto _ : state) {
    auto button = SmartButton::create("Back to Game >", "large", "button", "clickBackToGame");
    benchmark::DoNotOptimize(button->buttonWidth);
    button->destroy();
  }
}
BENCHMARK(BM_SmartButtonCreate);

// The information menu: title, top button, five strip buttons, the large
// button and the mute pair, slid in over 18 frames and removed.
void BM_MenuScreenOpenSettleRemove(benchmark::State& state) {
  MenuBench b;
  for (auto _ : state) {
    b.helper->api->showScreen("MainMenu");
    b.h.step(18);
    b.helper->api->removeScreen("MainMenu");
  }
}
BENCHMARK(BM_MenuScreenOpenSettleRemove)->Unit(benchmark::kMillisecond);

void frames(benchmark::State& state, bench::BenchGame& g) {
  g.warm();
  for (auto _ : state) {
    g.h.step();
    g.draw();
  }
}

void BM_MenuOverShiftFrame(benchmark::State& state) {
  bench::BenchGame g;
  g.newCareer(2);
  g.startShiftAt("order");
  g.game->showMenuScreen();
  g.step(30);
  frames(state, g);
}
BENCHMARK(BM_MenuOverShiftFrame)->Unit(benchmark::kMillisecond);

void BM_DayPanelOverHudFrame(benchmark::State& state) {
  bench::BenchGame g;
  UserData& u = g.newCareer(2);
  u.playedALevel = true;
  g.game->setupGame();
  g.step(40);
  frames(state, g);
}
BENCHMARK(BM_DayPanelOverHudFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The worker editor as the between-days panel shows it, in the whole game on
// the headless platform at 1920 by 1080: the two worker figures blinking
// over the lobby backdrop and the mirror, the clothes tab with its nine
// thumbnails. Measures one frame without drawing and one whole frame with
// the drawing of the screen, also while a slider is dragged (the face is
// laid out again every frame).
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
#include "screens/CharacterEditorScreen.h"
#include "screens/StartDayPanel.h"
#include "utils/APIHelper.h"

namespace {

struct EditorOnPanel : slush::bench::BenchGame {
  std::shared_ptr<slush::CharacterEditorScreen> editor;

  EditorOnPanel() {
    slush::UserData& u = *game->userData;
    u.createNewSlot(1, "Sam", "custom");
    u.currentDay = 9;
    u.playedALevel = true;
    game->setupGame();
    for (int i = 0; i < 20; ++i) h.step();
    auto panel =
        std::dynamic_pointer_cast<slush::StartDayPanel>(game->apiHelper->api->getScreen("StartDayPanel")->gameClass);
    editor = std::dynamic_pointer_cast<slush::CharacterEditorScreen>(panel->editor);
    editor->clickSectionClothes();
    for (int i = 0; i < 5; ++i) h.step();
  }
  ~EditorOnPanel() { editor.reset(); }
};

void BM_WorkerEditor_Update(benchmark::State& state) {
  EditorOnPanel e;
  for (auto _ : state) e.h.step();
}
BENCHMARK(BM_WorkerEditor_Update)->Unit(benchmark::kMillisecond);

void frames(benchmark::State& state, bool dragging) {
  EditorOnPanel e;
  if (dragging) {
    e.editor->clickSectionCustomize();
    e.editor->clickSlider("headforward");
  }
  e.frames(state, [&](int n) {
    // A finger sweeping to and fro along the slider.
    if (dragging) e.h.move(900 + 200 * ((n / 30) % 2 ? 30 - (n + 1) % 30 : (n + 1) % 30) / 30.0, 400);
  });
}

void BM_WorkerEditor_Frame(benchmark::State& state) {
  frames(state, false);
}
BENCHMARK(BM_WorkerEditor_Frame)->Unit(benchmark::kMillisecond);

void BM_WorkerEditor_FrameWhileDraggingASlider(benchmark::State& state) {
  frames(state, true);
}
BENCHMARK(BM_WorkerEditor_FrameWhileDraggingASlider)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

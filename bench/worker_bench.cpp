// The worker figure: building one from the game's art (what a screen pays
// when it shows a worker), a full look rebuild (the worker editor closing),
// one animateModel call (every frame while shown), drawing a figure, and the
// wardrobe's table lookups.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameAssets.h"
#include "data/ClothingData.h"
#include "data/WorkerData.h"
#include "embedded_assets.h"
#include "models/ClothingThumbnail.h"
#include "models/Worker.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/library.h"
#include "rt/render.h"

namespace {

// Holds what the figures are built from: the compiled-in asset set, the library it is registered
// into, and the clothing tables.
struct Art {
  Art() {
    set = slush::GameAssets::readCompiledIn();
    library = std::make_shared<rt::Library>();
    rt::registerAssets(*library, set);
  }
  rt::AssetSet set;
  std::shared_ptr<rt::Library> library;
  slush::ClothingData clothing;
};

// Built on the first call and shared by all the benchmarks here. Each calls it before its timed
// loop, so loading the art is never counted in a result.
Art& art() {
  static Art a;
  return a;
}

// The premade setup has to run first: the four assignments after it then replace or add to what it
// chose, giving a figure with jacket, scarf, glasses and belt.
slush::WorkerData dressedLook() {
  slush::WorkerData look;
  look.setupPremadeFemale();
  look.jacket = "jacket_01_female";
  look.acca = "body_scarf01";
  look.accd = "glasses05";
  look.accb = "belt_03_female";
  return look;
}

void BM_BuildFigure(benchmark::State& state) {
  auto& a = art();
  auto holder = std::make_shared<rt::Sprite>();
  slush::WorkerData look = dressedLook();
  for (auto _ : state) {
    // The figure lives for one pass, so its destruction is timed along with its building; the
    // holder and the look are reused.
    slush::Worker figure({*a.library, a.clothing, nullptr}, holder, look, 0, 0, 1);
    benchmark::DoNotOptimize(figure.clip().get());
  }
}
BENCHMARK(BM_BuildFigure)->Unit(benchmark::kMicrosecond);

void BM_RebuildLook(benchmark::State& state) {
  auto& a = art();
  auto holder = std::make_shared<rt::Sprite>();
  slush::WorkerData look = dressedLook();
  // Built once outside the loop, so only the rebuild of an existing figure is timed.
  slush::Worker figure({*a.library, a.clothing, nullptr}, holder, look, 0, 0, 1);
  for (auto _ : state) figure.updateModelLook();
}
BENCHMARK(BM_RebuildLook)->Unit(benchmark::kMicrosecond);

void BM_AnimateModel(benchmark::State& state) {
  auto& a = art();
  auto holder = std::make_shared<rt::Sprite>();
  slush::WorkerData look = dressedLook();
  slush::Worker figure({*a.library, a.clothing, nullptr}, holder, look, 0, 0, 1);
  // Counted up before the test, so the first pose change comes on call 30 with value 4, the next
  // on call 60 with value 1. Alternating makes each of them a real change.
  int frame = 0;
  for (auto _ : state) {
    // A pose change every 30 calls, the idle blink in between.
    if (++frame % 30 == 0) figure.clip()->setProp("frontHandFrame", (frame / 30) % 2 ? 4 : 1);
    figure.animateModel();
  }
}
BENCHMARK(BM_AnimateModel);

void BM_DrawFigure(benchmark::State& state) {
  auto& a = art();
  auto holder = std::make_shared<rt::Sprite>();
  slush::WorkerData look = dressedLook();
  // The position 100, 220 puts the figure inside the 200 by 240 bitmap.
  slush::Worker figure({*a.library, a.clothing, nullptr}, holder, look, 100, 220, 1);
  auto bitmap = rt::BitmapData::create(200, 240, true, 0);
  // Nothing clears the bitmap between passes, so each draw lands on the earlier picture and no
  // clearing is timed.
  for (auto _ : state) bitmap->draw(*holder);
}
BENCHMARK(BM_DrawFigure)->Unit(benchmark::kMicrosecond);

void BM_Thumbnail(benchmark::State& state) {
  auto& a = art();
  slush::WorkerData look = dressedLook();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        slush::ClothingThumbnail::generateClothingThumb(*a.library, a.clothing, "shirt_03_female", look));
}
BENCHMARK(BM_Thumbnail)->Unit(benchmark::kMicrosecond);

// One iteration makes both lookups, so the reported time is their sum.
void BM_WardrobeLookups(benchmark::State& state) {
  auto& a = art();
  for (auto _ : state) {
    benchmark::DoNotOptimize(a.clothing.clothingHasOption("goldwatch", slush::ClothingItem::OPTIONS_ONLYONEARM));
    benchmark::DoNotOptimize(a.clothing.getAvailableClothingTags("hair", "female", false, true));
  }
}
BENCHMARK(BM_WardrobeLookups)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Customer figures and the catalogue's pre-rendered bitmaps: dressing one
// figure, drawing the portrait sheet at a day's set-up (at two display
// scales), rebuilding the placeable cache, and cutting a rank number.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "core/GameAssets.h"
#include "data/CatalogProfile.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "rt/text.h"

namespace {

// The game's art in a library of its own, once per run.
std::shared_ptr<rt::Library> artLibrary() {
  static std::shared_ptr<rt::Library> lib = [] {
    auto l = std::make_shared<rt::Library>();
    rt::registerTextFields(*l);
    rt::installBitmapSymbols(*l);
    rt::registerAssets(*l, slush::GameAssets::readCompiledIn());
    rt::Library::setGlobal(l);
    return l;
  }();
  return lib;
}

class EverythingUnlocked : public slush::CatalogProfile {
 public:
  bool hasTopping(std::string_view, bool) const override { return true; }
  bool alreadyOwnsFurniture(std::string_view) const override { return false; }
  bool hasBonus(std::string_view) const override { return false; }
  std::string getWhichCharacter() const override { return "custom"; }
  int getMonth() const override { return 1; }
};

void BM_DressAndClearFigure(benchmark::State& state) {
  auto lib = artLibrary();
  slush::CustomerData roster;
  auto figure = lib->createClip("customerMC");
  int index = 1;
  for (auto _ : state) {
    roster.buildCustomer(index, *figure, true);
    roster.clearCustomer(*figure);
    index = index % 80 + 1;
  }
}
BENCHMARK(BM_DressAndClearFigure);

// A redraw for every iteration: the worker's gender flips each time.
void BM_PortraitSheet(benchmark::State& state) {
  artLibrary();
  slush::CustomerData roster;
  const double scale = static_cast<double>(state.range(0)) / 480;
  bool male = false;
  roster.setDisplayScaleSource([scale] { return scale; });
  roster.setWorkerGenderSource([&male] { return std::optional<std::string>(male ? "male" : "female"); });
  for (auto _ : state) {
    male = !male;
    roster.generateCustomerBitmap();
    benchmark::DoNotOptimize(roster.thumbBMP.get());
  }
}
BENCHMARK(BM_PortraitSheet)->Arg(480)->Arg(960)->Unit(benchmark::kMillisecond);

void BM_PlaceableCache(benchmark::State& state) {
  artLibrary();
  slush::GameData catalogue;
  EverythingUnlocked profile;
  catalogue.setProfile(&profile);
  for (auto _ : state) catalogue.setupPlaceableBitmaps();
}
BENCHMARK(BM_PlaceableCache)->Unit(benchmark::kMillisecond);

void BM_RankNumber(benchmark::State& state) {
  artLibrary();
  slush::GameData catalogue;
  for (auto _ : state) benchmark::DoNotOptimize(catalogue.getTextSheet("large", 47).get());
}
BENCHMARK(BM_RankNumber);

}  // namespace

BENCHMARK_MAIN();

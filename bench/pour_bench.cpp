// Pour simulation speed, with the game's own piece art.
//
//   PourFullCup/<id>  a full bottle or shaker of one topping poured into a
//                     medium cup by the scripted player at u = 3 (pieces and
//                     strokes baked at three pixels a unit), until every node
//                     has settled: the time of the whole pour, and per step.
//   ToppingFrame      a topping-station-like frame at 1920 x 1080 (u = 2.25):
//                     the station's backdrop, shelf of bottles, row of
//                     shakers, bins and buttons, a HUD strip with text, the
//                     cup half full (cream and chocolate sauce settled), and a
//                     pour running into it (sprinkles, then a strawberry
//                     drizzle, then chips) from a raised bottle that follows
//                     the hand: one simulation step and one screen draw.
// Goal (reported, not asserted): the frame within 4 ms on one core.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../tools/pour_script.h"
#include "core/GameAssets.h"
#include "embedded_assets.h"
#include "models/CupTopper.h"
#include "models/toppings/ToppingTable.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/render.h"
#include "rt/stage.h"
#include "rt/text.h"

namespace {

using slush::CupTopper;

constexpr double kCupHeight = 135, kFill = 105;  // a medium cup, blended
constexpr double kRim = 400 - kCupHeight, kSurface = 400 - kFill;

// The game's art, registered once into the global library.
void loadArt() {
  static bool loaded = [] {
    auto lib = std::make_shared<rt::Library>();
    rt::Library::setGlobal(lib);
    rt::registerTextFields(*lib);
    rt::installBitmapSymbols(*lib);
    rt::registerAssets(*lib, slush::GameAssets::readCompiledIn());
    return true;
  }();
  (void)loaded;
}

void BM_PourFullCup(benchmark::State& state, std::string id) {
  loadArt();
  rt::seedRandom(7);
  double steps = 0, pours = 0;
  for (auto _ : state) {
    state.PauseTiming();
    pourscript::ScriptedStation station;
    station.scale = 3;
    pourscript::ScriptedCup cup;
    cup.topEdge = kFill;
    auto holder = std::make_shared<rt::Sprite>();
    auto topper = std::make_unique<CupTopper>(station, cup, holder, kCupHeight);
    state.ResumeTiming();
    steps += pourscript::pour(*topper, station, id, kRim, kSurface);
    pours += 1;
    state.PauseTiming();
    topper.reset();
    state.ResumeTiming();
  }
  state.counters["steps"] = steps / pours;
  state.counters["us/step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One settled piece drawn into the baked bitmap at u = 3 (what a landing costs).
void BM_BakePiece(benchmark::State& state, std::string pieceName) {
  loadArt();
  auto baked = rt::BitmapData::create(484 * 3, 400 * 3, true, 0);
  auto clip = rt::Library::global()->createClip(pieceName);
  int i = 0;
  for (auto _ : state) {
    rt::Matrix m;
    m.rotate(rt::degToRad(37.0 * i));
    m.scale(3, 3);
    m.translate((182 + (i * 7) % 120) * 3.0, 300 * 3.0);
    baked->draw(*clip, m, {}, std::nullopt, true);
    ++i;
  }
}

// --- the station frame ------------------------------------------------------------

std::shared_ptr<rt::Shape> shape(const std::function<void(rt::Graphics&)>& draw) {
  auto s = std::make_shared<rt::Shape>();
  draw(s->graphics());
  return s;
}

std::shared_ptr<rt::Shape> bottleShape(uint32_t body, bool shaker) {
  return shape([&](rt::Graphics& g) {
    g.lineStyle(2.5, 0x4A2C2A);
    if (shaker) {
      g.beginFill(0xC9C2BC);
      g.drawRoundRect(-13, -40, 26, 12, 6);
      g.beginFill(body);
      g.drawRoundRect(-15, -30, 30, 44, 10);
      g.lineStyleNone();
      g.beginFill(0xFFFFFF, 0.7);
      g.drawRoundRect(-10, -24, 6, 30, 4);
      g.beginFill(0xFFF4E0);
      g.drawRoundRect(-11, -8, 22, 14, 5);
    } else {
      g.beginFill(body);
      g.moveTo(-16, 40);
      g.curveTo(-18, -4, -8, -14);
      g.lineTo(-5, -34);
      g.lineTo(5, -34);
      g.lineTo(8, -14);
      g.curveTo(18, -4, 16, 40);
      g.lineTo(-16, 40);
      g.endFill();
      g.beginFill(0xFFF4E0);
      g.drawRoundRect(-12, 4, 24, 22, 6);
      g.lineStyleNone();
      g.beginFill(0xFFFFFF, 0.6);
      g.drawRoundRect(-11, -6, 5, 40, 3);
    }
  });
}

struct StationFrame {
  static constexpr int kWidth = 1920, kHeight = 1080;
  double u = kHeight / 480.0;
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(kWidth, kHeight);
  std::shared_ptr<rt::Sprite> resizer = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> cupHolder = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Shape> raised;
  std::vector<std::shared_ptr<rt::TextField>> hud;
  pourscript::ScriptedStation station;
  pourscript::ScriptedCup cup;
  std::unique_ptr<pourscript::PlainCup> cupArt;
  std::unique_ptr<CupTopper> topper;
  std::vector<std::string> script{"sprinkles", "strawberrytop", "chips"};
  size_t pourIndex = 0;
  int step = 0;
  bool settling = false;
  int frame = 0;

  StationFrame() {
    resizer->setScale(u);
    resizer->setX(std::round((kWidth - 640 * u) / 2));
    stage->addChild(resizer);
    resizer->addChild(shape([](rt::Graphics& g) {
      g.beginFill(0xFFE9B8);
      g.drawRect(-137, 0, 914, 480);
      for (int i = 0; i < 24; ++i) {
        g.beginFill(i % 2 ? 0xFFF4E0 : 0xFFD36E, 0.5);
        g.drawRect(-137 + i * 38.1, 0, 19, 250);
      }
      g.lineStyle(2.5, 0x4A2C2A);
      g.beginFill(0xC48A45);
      g.drawRoundRect(-150, 125, 940, 14, 6);  // the shelf
      g.beginFill(0xE6B677);
      g.drawRect(-150, 390, 940, 100);  // the counter
      g.lineStyleNone();
      for (int i = 0; i < 8; ++i) {
        g.lineStyle(2.5, 0x4A2C2A);
        g.beginFill(0xF7A1B5);
        g.drawRoundRect(500 + (i % 2) * 70, 150 + (i / 2) * 56, 62, 48, 10);  // bins
        g.lineStyleNone();
        g.beginFill(0xD93B4F);
        g.drawCircle(531 + (i % 2) * 70, 170 + (i / 2) * 56, 9);
      }
    }));
    const uint32_t sauces[6] = {0xF03979, 0x5B2B15, 0xDBA028, 0x8A5638, 0xFFFDF8, 0x0974E7};
    const double bottleX[6] = {36, 85, 129, 360, 407, 453}, shakerX[8] = {32, 86, 142, 348, 405, 464, 526, 587};
    for (int i = 0; i < 6; ++i) {
      auto b = bottleShape(sauces[i], false);
      b->setPosition(bottleX[i], 85);
      resizer->addChild(b);
    }
    for (int i = 0; i < 8; ++i) {
      auto s = bottleShape(0xA7D8F0 + 0x101010 * i, true);
      s->setPosition(shakerX[i], 340);
      resizer->addChild(s);
    }
    for (int i = 0; i < 3; ++i) {
      rt::TextSymbol t;
      t.font = "Archivo Black Regular";
      t.size = 18;
      t.color = 0x6E3B0A;
      t.box = rt::Rect(0, 0, 150, 26);
      t.text = i == 0 ? "$1,234.56" : i == 1 ? "Day 5" : "10:45";
      auto field = rt::TextField::fromSymbol(t);
      field->setPosition(-100 + i * 300, 440);
      hud.push_back(field);
      resizer->addChild(field);
    }
    cupHolder->setPosition(0, 0);
    resizer->addChild(cupHolder);
    raised = bottleShape(0xF7A1B5, true);
    raised->setRotation(180);
    resizer->addChild(raised);
    station.scale = u;
    cup.topEdge = kFill;
    reset();
  }

  // The half-full cup: cream and chocolate sauce settled.
  void reset() {
    topper.reset();
    cupHolder->removeChildren();
    cupArt = std::make_unique<pourscript::PlainCup>(kCupHeight, kFill);
    cupArt->root->setPosition(242, 400);
    cupHolder->addChild(cupArt->root);
    topper = std::make_unique<CupTopper>(station, cup, cupArt->toppingHolder, kCupHeight);
    pourscript::pour(*topper, station, "whippedcream", kRim, kSurface);
    pourscript::pour(*topper, station, "chocotop", kRim, kSurface);
    pourIndex = 0;
    step = 0;
    settling = false;
  }

  bool finished() const { return pourIndex >= script.size(); }

  // One frame of the script: the hand moves, the simulation steps.
  void update() {
    const std::string& id = script[pourIndex];
    if (step == 0 && !settling) {
      const slush::Topping t = slush::Topping::forId(id);
      station.selected = id;
      station.capacity = station.remaining = t.capacity;
      station.request = true;
      station.deselect = false;
    }
    const pourscript::Hand hand = pourscript::motionFor(slush::Topping::forId(id))(step++, kRim, kSurface);
    station.bottles[id].x = hand.x;
    station.bottles[id].y = hand.y;
    raised->setPosition(hand.x, hand.y);
    topper->screenUpdate();
    if (!settling && station.deselect) settling = true;
    if (settling && !topper->isStreamSettling()) {
      settling = false;
      step = 0;
      ++pourIndex;
    }
  }
};

void BM_ToppingFrame(benchmark::State& state, std::vector<std::string> script) {
  loadArt();
  rt::seedRandom(7);
  StationFrame scene;
  scene.script = std::move(script);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, scene.kWidth, scene.kHeight);
  rt::Renderer renderer;
  for (int i = 0; i < 3; ++i) renderer.renderStage(*scene.stage, target);  // warm the cache
  double frames = 0, nodes = 0, updateMs = 0;
  for (auto _ : state) {
    if (scene.finished()) {
      state.PauseTiming();
      scene.reset();
      state.ResumeTiming();
    }
    const auto t0 = std::chrono::steady_clock::now();
    scene.update();
    updateMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    renderer.renderStage(*scene.stage, target);
    frames += 1;
    nodes += double(scene.topper->nodes().size());
  }
  state.counters["nodes_in_air"] = nodes / frames;
  state.counters["update_ms"] = updateMs / frames;
  cairo_surface_destroy(target);
}

// The same frame with nothing poured, for the share the pour adds.
void BM_ToppingFrameIdle(benchmark::State& state) {
  loadArt();
  StationFrame scene;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, scene.kWidth, scene.kHeight);
  rt::Renderer renderer;
  for (int i = 0; i < 3; ++i) renderer.renderStage(*scene.stage, target);
  for (auto _ : state) {
    scene.topper->screenUpdate();
    renderer.renderStage(*scene.stage, target);
  }
  cairo_surface_destroy(target);
}

// The machine is shared: frames are repeated and the least disturbed run is
// reported beside the median.
double minOf(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}

// POUR_BENCH_FRAMES=n runs exactly n frames once (for counting instructions
// under a profiler, which a shared machine's clock cannot do).
benchmark::internal::Benchmark* frameBench(benchmark::internal::Benchmark* b) {
  if (const char* frames = std::getenv("POUR_BENCH_FRAMES"))
    return b->Unit(benchmark::kMillisecond)->Iterations(std::atoi(frames));
  return b->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", minOf)->ReportAggregatesOnly();
}

[[maybe_unused]] const bool registered = [] {
  for (const slush::Topping& t : slush::ToppingTable::shared().records())
    benchmark::RegisterBenchmark(("PourFullCup/" + t.type).c_str(), BM_PourFullCup, t.type)
        ->Unit(benchmark::kMillisecond);
  for (const slush::Topping& t : slush::ToppingTable::shared().records())
    if (!t.isSauce) benchmark::RegisterBenchmark(("BakePiece/" + t.type).c_str(), BM_BakePiece, t.pieceName);
  frameBench(benchmark::RegisterBenchmark("ToppingFrame/1920x1080", BM_ToppingFrame,
                                          std::vector<std::string>{"sprinkles", "strawberrytop", "chips"}));
  // Each topping poured on its own into the half-full cup.
  for (const slush::Topping& t : slush::ToppingTable::shared().records())
    frameBench(benchmark::RegisterBenchmark(("ToppingFrame/1920x1080/" + t.type).c_str(), BM_ToppingFrame,
                                            std::vector<std::string>{t.type}));
  frameBench(benchmark::RegisterBenchmark("ToppingFrameIdle/1920x1080", BM_ToppingFrameIdle));
  return true;
}();

}  // namespace

BENCHMARK_MAIN();

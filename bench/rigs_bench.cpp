// The customer figure rigs in motion: one tick of a lobby with 12 customers
// playing their rigs (walking, standing idles with phones and handhelds,
// reading, drinking, chewing, dancing), and the draw of that scene at
// 1280x960 through the screen renderer.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "clips/FigureClips.h"
#include "core/GameAssets.h"
#include "data/CustomerData.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/render.h"
#include "rt/text.h"

namespace {

struct Lobby {
  rt::Harness h;
  slush::CustomerData roster;
  std::vector<std::shared_ptr<rt::MovieClip>> customers;

  static rt::Harness::Options options() {
    rt::Harness::Options o;
    o.width = 1280;
    o.height = 960;
    o.strict = false;
    return o;
  }

  Lobby() : h(options()) {
    rt::registerTextFields(h.library());
    rt::installBitmapSymbols(h.library());
    slush::FigureClips::registerClasses(h.library());
    rt::registerAssets(h.library(), slush::GameAssets::readCompiledIn());
    // the design screen at the window's scale, a floor and a wall behind
    auto root = std::make_shared<rt::Sprite>();
    root->setScale(960.0 / 480);
    root->setX((1280 - 640 * 2.0) / 2);
    h.stage().addChild(root);
    auto room = std::make_shared<rt::Shape>();
    room->graphics().beginFill(0xF4E3C8);
    room->graphics().drawRect(-137, 0, 914, 300);
    room->graphics().beginFill(0xD9B48A);
    room->graphics().drawRect(-137, 300, 914, 180);
    root->addChild(room);
    // the wait line and the order line, each front customer drawn in front
    const std::vector<std::pair<const char*, const char*>> cast = {
        {"Barnaby", "walk"},        {"Rivudo", "stand1_2"},     {"Marisol", "readpaper2"}, {"Zuzeri", "chewgum3"},
        {"Vasco", "standphone1_1"}, {"Orrin", "drinkcoffee1"},  {"Rari", "standds1_2"},    {"CaptainRiza", "dance2_1"},
        {"Ririz", "stand2_3"},      {"Vizev", "standphone2_4"}, {"Ravov", "stand3_1"},     {"BigSal", "walk"}};
    for (size_t i = 0; i < cast.size(); ++i) {
      auto figure = h.library().createClip("customerMC");
      roster.buildCustomer(cast[i].first, *figure, true);
      figure->setScale(0.6);
      const bool wait = i < 6;
      const double spot = static_cast<double>(i % 6);
      figure->setPosition(wait ? 141 + 85 * spot : 105 + 85 * spot, wait ? 131 : 198);
      root->addChildAt(figure, 1);
      figure->gotoAndPlay(cast[i].second);
      if (auto book = figure->findChildAs<rt::MovieClip>("book")) book->gotoAndStop("newspaper");
      if (auto mug = figure->findChildAs<rt::MovieClip>("mug")) mug->gotoAndStop("coffee");
      for (const char* device : {"phone", "handheld"})
        if (auto d = figure->findChildAs<rt::MovieClip>(device)) d->gotoAndStop(static_cast<int>(i % 5) + 1);
      customers.push_back(figure);
    }
  }
};

void BM_LobbyTick(benchmark::State& state) {
  Lobby lobby;
  for (auto _ : state) lobby.h.step();
  state.counters["live_clips"] = static_cast<double>(rt::FrameDriver::instance().liveClipCount());
}
BENCHMARK(BM_LobbyTick)->Unit(benchmark::kMicrosecond);

void BM_LobbyDraw(benchmark::State& state) {
  Lobby lobby;
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 960);
  rt::Renderer renderer;
  for (int i = 0; i < 3; ++i) {
    lobby.h.step();
    renderer.renderStage(lobby.h.stage(), target);  // warm the cache
  }
  for (auto _ : state) {
    state.PauseTiming();
    lobby.h.step();  // the figures move between draws, as on screen
    state.ResumeTiming();
    renderer.renderStage(lobby.h.stage(), target);
  }
  cairo_surface_destroy(target);
}
BENCHMARK(BM_LobbyDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

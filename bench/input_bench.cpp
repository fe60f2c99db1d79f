// Finding what the pointer is over in a busy screen: a 20 by 20 grid of
// buttons, each a back plate, a label with mouse input off and an icon
// inside it, under a strip of hint labels that takes no input, all in one
// layer; the pointer sweeps the whole screen.
#include <benchmark/benchmark.h>

#include "rt/headless.h"
#include "rt/input.h"

using namespace rt;

namespace {

std::shared_ptr<Sprite> plate(double x, double y, double w, double h) {
  auto s = std::make_shared<Sprite>();
  s->graphics().beginFill(0x808080);
  s->graphics().drawRoundRect(0, 0, w, h, 8);
  s->graphics().endFill();
  s->setPosition(x, y);
  return s;
}

struct Grid {
  Harness h;
  Grid() {
    auto layer = std::make_shared<Sprite>();
    for (int row = 0; row < 20; ++row)
      for (int col = 0; col < 20; ++col) {
        auto button = plate(col * 96, row * 54, 90, 48);
        auto label = plate(6, 30, 110, 14);  // wider than its button
        label->setMouseEnabled(false);
        auto icon = plate(4, 4, 20, 20);
        icon->setMouseEnabled(false);
        label->addChild(icon);
        button->addChild(label);
        layer->addChild(button);
      }
    auto hints = plate(0, 0, 1920, 1080);
    hints->setAlpha(0);
    hints->setMouseEnabled(false);
    layer->addChild(hints);
    h.stage().addChild(layer);
  }
};

void BM_PointerTargetInAGridOfLabelledButtons(benchmark::State& state) {
  Grid g;
  int i = 0;
  for (auto _ : state) {
    const double x = (i * 37) % 1920, y = (i * 53) % 1080;
    benchmark::DoNotOptimize(g.h.stage().input().targetAt({x, y}));
    ++i;
  }
}
BENCHMARK(BM_PointerTargetInAGridOfLabelledButtons);

}  // namespace

BENCHMARK_MAIN();

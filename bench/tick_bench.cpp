// One tick of a busy scene: 2,000 live clips in nested trees (tweened
// children, frame actions, loop-backs) and 500 enter-frame listeners.
#include <benchmark/benchmark.h>

#include "rt/headless.h"

using namespace rt;

namespace {

FrameAction gotoPlayLabel(const std::string& label) {
  FrameAction a;
  a.kind = FrameAction::GotoAndPlay;
  a.label = label;
  return a;
}

void buildLibrary(Library& lib) {
  // "leaf": 12 frames, a pose-like value every 4 frames, a loop-back on 12.
  SymbolDef leaf;
  leaf.name = "leaf";
  ClipSymbol lc;
  lc.totalFrames = 12;
  lc.labels = {{"loop", 2}};
  for (int f : {2, 6, 10}) {
    FrameAction a;
    a.kind = FrameAction::SetValue;
    a.name = "pose";
    a.value = f;
    lc.actions[f].push_back(a);
  }
  lc.actions[12].push_back(gotoPlayLabel("loop"));
  leaf.body = lc;
  lib.addSymbol(leaf);

  // "node": 24 frames holding three tweened leaves for its whole timeline.
  SymbolDef node;
  node.name = "node";
  ClipSymbol nc;
  nc.totalFrames = 24;
  for (int i = 0; i < 3; ++i) {
    Placement p;
    p.instanceName = "leaf" + std::to_string(i);
    p.symbol = "leaf";
    p.firstFrame = 1;
    p.lastFrame = 24;
    Keyframe a, b;
    a.frame = 1;
    a.x = i * 10;
    a.tween = true;
    b.frame = 24;
    b.x = i * 10 + 50;
    b.rotation = 90;
    b.alpha = 0.5;
    p.keys = {a, b};
    nc.placements.push_back(p);
  }
  node.body = nc;
  lib.addSymbol(node);
}

void BM_Tick(benchmark::State& state) {
  Harness::Options o;
  o.strict = false;
  Harness h(o);
  buildLibrary(h.library());
  // 50 groups of 10 nodes; each node is 4 live clips: 2,000 in all.
  std::vector<std::shared_ptr<Sprite>> listeners;
  long counter = 0;
  for (int g = 0; g < 50; ++g) {
    auto group = std::make_shared<Sprite>();
    h.stage().addChild(group);
    auto sub = std::make_shared<Sprite>();
    group->addChild(sub);
    for (int n = 0; n < 10; ++n) {
      auto node = h.library().createClip("node");
      (n % 2 ? sub : group)->addChild(node);
      if (listeners.size() < 500) {
        node->listen(EventType::ENTER_FRAME, [&counter](Event&) { ++counter; });
        listeners.push_back(node);
      }
    }
  }
  for (int i = 0; listeners.size() < 500; ++i) {
    auto s = std::make_shared<Sprite>();
    s->listen(EventType::ENTER_FRAME, [&counter](Event&) { ++counter; });
    listeners.push_back(s);
  }
  state.counters["clips"] = static_cast<double>(FrameDriver::instance().liveClipCount());
  state.counters["listeners"] = static_cast<double>(FrameDriver::instance().enterFrameObjectCount());
  for (auto _ : state) {
    h.step();
  }
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

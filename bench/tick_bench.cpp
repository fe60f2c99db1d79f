// One tick of a busy scene: 2,000 live clips in nested trees (tweened
// children, frame actions, loop-backs) and 500 enter-frame listeners.
#include <benchmark/benchmark.h>

#include "rt/headless.h"
#include "ticking_clips.h"

using namespace rt;

namespace {

void BM_Tick(benchmark::State& state) {
  Harness::Options o;
  o.strict = false;
  Harness h(o);
  bench::addTickingClips(h.library());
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

// Start-up cost of the art library: reading, checking and expanding every
// compiled-in symbol file, and filling a Library with the result. Reports
// the time and the memory the loaded symbols hold.
#include <benchmark/benchmark.h>

#include "core/GameAssets.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/library.h"

namespace {

// Times three separate steps of getting the art ready: parsing the embedded files, reading the
// compact form, and registering an already read set into a Library. The first also sizes its
// result with heldBytes, which walks the symbols and uses graphicsBytes for their vector paths.
// The benchmarks share no state, so each can run alone.
size_t graphicsBytes(const rt::Graphics& g) {
  size_t n = 0;
  for (auto& p : g.paths()) n += sizeof(rt::GraphicsPath) + p.segments.capacity() * sizeof(rt::PathSegment);
  return n;
}

// What the loaded definitions hold (an estimate from their containers).
size_t heldBytes(const rt::AssetSet& set) {
  // Capacity rather than size, so room reserved but unused counts too. sizeof already includes the
  // body variant itself; the branches below add only what the held alternative owns outside it,
  // and a body of another kind adds nothing more.
  size_t n = set.symbols.capacity() * sizeof(rt::SymbolDef);
  for (const rt::SymbolDef& d : set.symbols) {
    n += d.name.capacity() + d.sourceFile.capacity();
    if (auto* c = std::get_if<rt::ClipSymbol>(&d.body)) {
      n += graphicsBytes(c->graphics) + c->placements.capacity() * sizeof(rt::Placement);
      for (auto& p : c->placements)
        n += p.keys.capacity() * sizeof(rt::Keyframe) + p.symbol.capacity() + p.instanceName.capacity();
      for (auto& [f, list] : c->actions) n += 48 + list.capacity() * sizeof(rt::FrameAction);
      n += c->labels.capacity() * sizeof(std::pair<std::string, int>);
    } else if (auto* s = std::get_if<rt::ShapeSymbol>(&d.body)) {
      n += graphicsBytes(s->graphics);
    } else if (auto* b = std::get_if<rt::BitmapSymbol>(&d.body)) {
      n += b->pixels.capacity() * sizeof(uint32_t);
    } else if (auto* t = std::get_if<rt::TextSymbol>(&d.body)) {
      n += t->text.capacity() + t->font.capacity();
    }
  }
  return n;
}

void BM_LoadAndCheckLibrary(benchmark::State& state) {
  const auto& files = rt_embedded_assets();
  size_t bytesIn = 0;
  for (auto& f : files) bytesIn += f.data.size();
  size_t symbols = 0, held = 0;
  for (auto _ : state) {
    // The set lives for one pass, so freeing it is timed along with the load.
    rt::AssetSet set = rt::loadAssets(files, slush::GameAssets::loadOptions());
    if (!set.ok()) state.SkipWithError("the art library has errors");
    symbols = set.symbols.size();
    // Must run while the set is alive, so this walk is timed too; the counters show the last pass.
    held = heldBytes(set);
    benchmark::DoNotOptimize(set);
  }
  state.counters["symbols"] = static_cast<double>(symbols);
  state.counters["files_kB"] = bytesIn / 1024.0;
  state.counters["held_kB"] = held / 1024.0;
  // The total over the whole run, not one pass: 10 passes over 2048 bytes give 20480.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytesIn));
}
BENCHMARK(BM_LoadAndCheckLibrary)->Unit(benchmark::kMillisecond);

// What the game does at start instead: the checked library read back from
// the compact form the build made.
void BM_ReadCompactLibrary(benchmark::State& state) {
  size_t symbols = 0;
  for (auto _ : state) {
    rt::AssetSet set = slush::GameAssets::readCompiledIn();
    if (!set.ok()) state.SkipWithError("the compact art library does not read");
    symbols = set.symbols.size();
    benchmark::DoNotOptimize(set);
  }
  state.counters["symbols"] = static_cast<double>(symbols);
}
BENCHMARK(BM_ReadCompactLibrary)->Unit(benchmark::kMillisecond);

void BM_RegisterIntoLibrary(benchmark::State& state) {
  // Read once before the loop, so the timing covers registration but not reading.
  rt::AssetSet set = slush::GameAssets::readCompiledIn();
  for (auto _ : state) {
    // A new Library each pass, so no pass meets symbols registered by the one before.
    auto lib = std::make_shared<rt::Library>();
    auto refused = rt::registerAssets(*lib, set);
    if (!refused.empty()) state.SkipWithError(refused.front().c_str());
    benchmark::DoNotOptimize(lib);
  }
  state.counters["symbols"] = static_cast<double>(set.symbols.size());
}
BENCHMARK(BM_RegisterIntoLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

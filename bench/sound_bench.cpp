// Sound costs: synthesising the game's whole sound set (what start-up and
// first plays pay), the nine music loops the sound manager starts at
// start-up (one thread and in parallel), and one mixer play.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "embedded_sound_recipes.h"
#include "rt/sound.h"

namespace {

rt::SoundBank& bank() {
  static rt::SoundBank b;
  static const bool loaded = [] {
    for (const auto& f : rt_embedded_sound_recipes())
      b.loadSymbolFile(rt::Value::fromJson(f.data), std::string(f.path));
    return true;
  }();
  (void)loaded;
  return b;
}

const std::vector<std::string> kStartupMusic = {"boombox_music",       "jukebox_music",     "phonograph_music",
                                                "orderscreen_music",   "grillscreen_music", "buildscreen_music",
                                                "toppingscreen_music", "other_music",       "title_music"};

void BM_SynthesiseWholeSoundSet(benchmark::State& state) {
  auto names = bank().names();
  for (auto _ : state) {
    bank().dropCache();
    for (const auto& n : names) benchmark::DoNotOptimize(bank().get(n));
  }
  state.counters["sounds"] = static_cast<double>(names.size());
  state.counters["pcm_bytes"] = static_cast<double>(bank().cachedBytes());
}
BENCHMARK(BM_SynthesiseWholeSoundSet)->Unit(benchmark::kMillisecond);

void BM_SynthesiseStartupMusic(benchmark::State& state) {
  int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    bank().dropCache();
    bank().preload(kStartupMusic, threads);
  }
  state.counters["pcm_bytes"] = static_cast<double>(bank().cachedBytes());
}
BENCHMARK(BM_SynthesiseStartupMusic)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SynthesiseOneEffect(benchmark::State& state) {
  for (auto _ : state) {
    bank().dropCache();
    benchmark::DoNotOptimize(bank().get("multicoin.wav"));
  }
}
BENCHMARK(BM_SynthesiseOneEffect)->Unit(benchmark::kMicrosecond);

// One play and stop of a cached sound through the null backend.
void BM_MixerPlay(benchmark::State& state) {
  rt::SoundMixer mixer;
  rt::SoundPtr click = bank().get("buttonclick.wav");
  for (auto _ : state) {
    auto ch = mixer.play(click, 0, 0, 1, 0);
    benchmark::DoNotOptimize(ch);
    ch->stop();
  }
}
BENCHMARK(BM_MixerPlay);

// The same through SDL2_mixer on its dummy driver (the device opens once).
void BM_MixerPlaySdl(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  rt::SoundMixer mixer;
  mixer.setBackend(rt::makeSdlSoundBackend());
  rt::SoundPtr click = bank().get("buttonclick.wav");
  mixer.play(click)->stop();  // opens the device and converts the sound
  for (auto _ : state) {
    auto ch = mixer.play(click, 0, 0, 1, 0);
    benchmark::DoNotOptimize(ch);
    if (ch) ch->stop();
  }
  mixer.shutdown();
}
BENCHMARK(BM_MixerPlaySdl);

}  // namespace

BENCHMARK_MAIN();

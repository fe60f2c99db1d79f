// The music path as it sounds: the SDL backend's mixing of streamed loops,
// driven directly (no device) and checked sample by sample against the
// loops' own samples.
#include <gtest/gtest.h>

#include <cmath>

#include "sound/stream_mix.h"

using namespace rt;
using rt::sound::StreamVoice;

namespace {

constexpr int kRate = 44100;

// A loop whose every sample differs from its neighbours, so a frame read
// from the wrong place shows.
SoundPtr ramp(size_t frames, int16_t from = -3000, int16_t step = 7) {
  std::vector<int16_t> pcm(frames);
  for (size_t i = 0; i < frames; i++) pcm[i] = static_cast<int16_t>(from + static_cast<int>(i % 1000) * step);
  return std::make_shared<const Sound>("ramp", std::move(pcm), kRate, true);
}

SoundPtr constant(size_t frames, int16_t value) {
  return std::make_shared<const Sound>("flat", std::vector<int16_t>(frames, value), kRate, true);
}

StreamVoice voiceFor(const SoundChannel& ch) {
  StreamVoice v;
  EXPECT_TRUE(sound::makeStreamVoice(ch, ch.levels(), kRate, v));
  return v;
}

// Runs the mix the way the device asks for it: in callbacks of `chunk`
// frames, into a stream that starts silent.
std::vector<int16_t> mix(std::vector<StreamVoice>& voices, size_t frames, size_t chunk = 1024) {
  std::vector<int16_t> out(frames * 2, 0);
  for (size_t at = 0; at < frames; at += chunk)
    sound::mixStreamVoices(voices, out.data() + at * 2, std::min(chunk, frames - at));
  return out;
}

}  // namespace

TEST(StreamMix, VolumeAndPanScaleEachSideOfTheLoop) {
  struct Case {
    double volume, pan, left, right;
  };
  const Case cases[] = {
      {1, 0, 1, 1}, {0.5, 0, 0.5, 0.5}, {0.8, 0.5, 0.4, 0.8}, {0.8, -0.25, 0.8, 0.6}, {1, 1, 0, 1}, {0, 0, 0, 0},
  };
  const SoundPtr loop = ramp(3000);
  for (const Case& c : cases) {
    SCOPED_TRACE("volume " + std::to_string(c.volume) + " pan " + std::to_string(c.pan));
    SoundChannel ch(loop, 0, SoundMixer::LOOP_FOREVER, c.volume, c.pan);
    std::vector<StreamVoice> voices{voiceFor(ch)};
    const std::vector<int16_t> out = mix(voices, 2500, 700);
    for (size_t f = 0; f < 2500; f++) {
      // Within the rounding of the gain's last bit.
      ASSERT_NEAR(out[2 * f], loop->samples()[f] * c.left, 1) << "frame " << f;
      ASSERT_NEAR(out[2 * f + 1], loop->samples()[f] * c.right, 1) << "frame " << f;
    }
  }
}

TEST(StreamMix, AStartOffsetBeginsThereAndEveryRepeatBeginsThereAgain) {
  const SoundPtr loop = ramp(2000);
  SoundChannel ch(loop, 10, 1, 1, 0);  // 10 ms in: frame 441, then once more
  std::vector<StreamVoice> voices{voiceFor(ch)};
  const size_t once = 2000 - 441;
  const std::vector<int16_t> out = mix(voices, 2 * once + 300, 500);
  for (size_t f = 0; f < 2 * once; f++) ASSERT_EQ(out[2 * f], loop->samples()[441 + f % once]) << "frame " << f;
  EXPECT_TRUE(voices[0].done);
}

TEST(StreamMix, ARepeatCountEndsAtTheLastSampleOfTheLastRepeat) {
  // Callbacks that end on, just before and just after the last frame.
  for (size_t chunk : {size_t(1), size_t(333), size_t(500), size_t(1024), size_t(1501)}) {
    SCOPED_TRACE("callbacks of " + std::to_string(chunk));
    const SoundPtr loop = ramp(500, 100, 3);
    SoundChannel ch(loop, 0, 2, 1, 0);  // three plays: 1,500 frames
    std::vector<StreamVoice> voices{voiceFor(ch)};
    const std::vector<int16_t> out = mix(voices, 2000, chunk);
    for (size_t f = 0; f < 1500; f++) {
      ASSERT_EQ(out[2 * f], loop->samples()[f % 500]) << "frame " << f;
      ASSERT_EQ(out[2 * f + 1], loop->samples()[f % 500]) << "frame " << f;
    }
    for (size_t f = 1500; f < 2000; f++) ASSERT_EQ(out[2 * f], 0) << "frame " << f << " after the end";
    EXPECT_TRUE(voices[0].done);
  }
}

TEST(StreamMix, TwoLoopsAddIntoWhatTheStreamAlreadyHolds) {
  const SoundPtr a = ramp(700), b = ramp(300, 2000, -5);
  SoundChannel chA(a, 0, SoundMixer::LOOP_FOREVER, 0.5, 0), chB(b, 0, SoundMixer::LOOP_FOREVER, 1, -1);
  std::vector<StreamVoice> voices{voiceFor(chA), voiceFor(chB)};
  std::vector<int16_t> out(2 * 2100, 0);
  for (size_t f = 0; f < 2100; f++) out[2 * f] = out[2 * f + 1] = 11;  // the chunks SDL_mixer mixed first
  sound::mixStreamVoices(voices, out.data(), 2100);
  for (size_t f = 0; f < 2100; f++) {
    const int16_t afterA = static_cast<int16_t>(std::lround(11 + a->samples()[f % 700] * 0.5f));
    ASSERT_EQ(out[2 * f], static_cast<int16_t>(std::lround(afterA + float(b->samples()[f % 300])))) << f;
    ASSERT_EQ(out[2 * f + 1], afterA) << f;  // b is panned hard left
  }
}

TEST(StreamMix, SumsPastSixteenBitsAreClippedNotWrapped) {
  for (int16_t level : {int16_t(30000), int16_t(-30000)}) {
    const SoundPtr loud = constant(100, level);
    SoundChannel one(loud, 0, 0, 1, 0), two(loud, 0, 0, 1, 0);
    std::vector<StreamVoice> voices{voiceFor(one), voiceFor(two)};
    const std::vector<int16_t> out = mix(voices, 100);
    const int16_t rail = level > 0 ? 32767 : -32768;
    for (int16_t s : out) ASSERT_EQ(s, rail);
  }
}

TEST(StreamMix, AnOffsetAtOrPastTheEndMakesNoVoice) {
  const SoundPtr loop = ramp(441);  // 10 ms
  StreamVoice v;
  for (double startMs : {10.0, 25.0}) {
    SoundChannel ch(loop, startMs, 0, 1, 0);
    EXPECT_FALSE(sound::makeStreamVoice(ch, ch.levels(), kRate, v)) << startMs;
  }
  SoundChannel justInside(loop, 9.99, 0, 1, 0);
  EXPECT_TRUE(sound::makeStreamVoice(justInside, justInside.levels(), kRate, v));
}

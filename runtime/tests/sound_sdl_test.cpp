// The SDL2_mixer backend, on SDL's dummy audio driver, and its fallback when
// there is no audio device. Each test runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "rt/log.h"
#include "rt/sound.h"

using namespace rt;

namespace {

SoundPtr tone(double ms, bool loop = false) {
  std::vector<int16_t> pcm(static_cast<size_t>(ms * 22.05));
  for (size_t i = 0; i < pcm.size(); i++) pcm[i] = static_cast<int16_t>((i % 50) * 200 - 5000);
  return std::make_shared<const Sound>("tone.wav", std::move(pcm), 22050, loop);
}

TEST(SdlSound, PlaysStopsAndSetsLevelsOnTheDummyDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  LogCapture log;
  SoundMixer mixer;
  mixer.setBackend(makeSdlSoundBackend());
  auto loop = mixer.play(tone(200, true), 0, SoundMixer::LOOP_FOREVER, 0.5, -0.5);
  ASSERT_TRUE(loop) << log.text();
  EXPECT_EQ(mixer.backend().name(), "sdl") << log.text();
  EXPECT_TRUE(loop->isPlaying());
  loop->setVolume(-1);
  loop->setPan(1);
  mixer.setMasterVolume(0.3);
  auto offset = mixer.play(tone(100), 50);  // from a start offset
  ASSERT_TRUE(offset);
  mixer.update(16);
  EXPECT_TRUE(loop->isPlaying());
  loop->stop();
  EXPECT_FALSE(loop->isPlaying());
  // Its slot is free again: the limit still holds after many plays.
  std::vector<SoundChannelPtr> held;
  for (int i = 0; i < SoundMixer::DEFAULT_CHANNELS + 4; i++)
    if (auto ch = mixer.play(tone(200, true), 0, SoundMixer::LOOP_FOREVER)) held.push_back(ch);
  EXPECT_EQ(mixer.activeChannelCount(), SoundMixer::DEFAULT_CHANNELS);
  EXPECT_EQ(mixer.play(tone(200)), nullptr);
  mixer.shutdown();
  EXPECT_EQ(mixer.activeChannelCount(), 0);
}

TEST(SdlSound, WithoutAnAudioDeviceFallsBackToSilentPlay) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  LogCapture log;
  SoundMixer mixer;
  mixer.setBackend(makeSdlSoundBackend());
  auto ch = mixer.play(tone(100), 0, 0, 0.7);
  ASSERT_TRUE(ch);
  EXPECT_TRUE(log.contains("no audio device"));
  EXPECT_NE(mixer.backend().name().find("silent"), std::string::npos);
  // It behaves as the null backend: the one-shot ends after its length.
  mixer.update(99);
  EXPECT_TRUE(ch->isPlaying());
  mixer.update(2);
  EXPECT_FALSE(ch->isPlaying());
  auto loop = mixer.play(tone(100), 0, SoundMixer::LOOP_FOREVER);
  ASSERT_TRUE(loop);
  loop->setVolume(0.2);
  mixer.update(10000);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(loop->volume(), 0.2);
}

}  // namespace

// Channels, the mixer and the null backend.
#include <gtest/gtest.h>

#include <cmath>

#include "rt/clock.h"
#include "rt/sound.h"

using namespace rt;

namespace {

// A sound of `ms` milliseconds of a quiet square wave.
SoundPtr makeSound(const std::string& name, double ms) {
  // At 22,050 samples a second there are 22.05 samples to a millisecond, so 100 ms makes 2,205
  // samples. The cast drops any fraction.
  std::vector<int16_t> pcm(static_cast<size_t>(ms * 22.05));
  // Each level holds for 20 samples, so one full wave takes 40 samples, about 551 Hz. The first 20
  // samples are negative.
  for (size_t i = 0; i < pcm.size(); i++) pcm[i] = (i / 20) % 2 ? 1000 : -1000;
  return std::make_shared<const Sound>(name, std::move(pcm), 22050);
}

// Each test gets its own mixer, and time passes only when the test moves it, so ends can be
// checked to the millisecond. The backend pointer owns nothing and is read once in SetUp: a test
// that swaps the backend must ask the mixer for the new one.
class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer.setBackend(nullptr);
    backend = mixer.nullBackend();
    ASSERT_NE(backend, nullptr);
  }
  // Reads the levels the backend holds for a channel, which may differ from the values stored on
  // the channel itself. If the channel is not playing, the check fails without ending the test,
  // and the caller gets levels of -1 that match no expected value.
  const MixLevels& heard(const SoundChannelPtr& ch) {
    const MixLevels* l = backend->levelsOf(*ch);
    EXPECT_NE(l, nullptr) << ch->name() << " is not playing in the backend";
    // Static, because the function returns a reference that must outlive the call.
    static const MixLevels none{-1, -1, -1};
    return l ? *l : none;
  }
  SoundMixer mixer;
  NullSoundBackend* backend = nullptr;
  SoundPtr click = makeSound("click.wav", 100);
};

TEST_F(MixerTest, VolumeAndPanReadBackAsStoredAndMixClamped) {
  struct Case {
    double volume, pan, master;
    MixLevels want;
  } cases[] = {
      {1, 0, 1, {1, 1, 1}},        {0.5, 0, 1, {0.5, 1, 1}},
      {0.5, 0, 0.5, {0.25, 1, 1}}, {-0.3, 0, 1, {0, 1, 1}},  // below 0 plays silent
      {1.7, 0, 1, {1, 1, 1}},                                // above 1 plays full
      {1, -0.5, 1, {1, 1, 0.5}},                             // to the left: the right side drops
      {1, 0.25, 1, {1, 0.75, 1}},  {1, 3, 1, {1, 0, 1}},     // pan clamped to -1..1
      {0.8, 0, 2, {0.8, 1, 1}},                              // master clamped too
      {0.8, 0, -1, {0, 1, 1}},
  };
  // One endless channel serves every case. Each case sets master, volume and pan anew, so nothing
  // carries over from the case before.
  auto ch = mixer.play(click, 0, SoundMixer::LOOP_FOREVER, 1, 0);
  ASSERT_TRUE(ch);
  for (const auto& c : cases) {
    mixer.setMasterVolume(c.master);
    ch->setVolumeAndPan(c.volume, c.pan);
    // The getters give back the raw request: 1.7 reads back as 1.7 although the backend plays it
    // at 1.
    EXPECT_EQ(ch->volume(), c.volume);
    EXPECT_EQ(ch->pan(), c.pan);
    const MixLevels& l = heard(ch);
    // Master is clamped before it multiplies. Volume 0.8 with master 2 gives 0.8 * 1 = 0.8,
    // whereas clamping only the product 1.6 would give 1.
    EXPECT_DOUBLE_EQ(l.volume, c.want.volume) << c.volume << " " << c.pan << " " << c.master;
    EXPECT_DOUBLE_EQ(l.left, c.want.left) << c.pan;
    EXPECT_DOUBLE_EQ(l.right, c.want.right) << c.pan;
  }
}

TEST_F(MixerTest, VolumeAndPanChangeSeparatelyWhilePlaying) {
  auto ch = mixer.play(click, 0, SoundMixer::LOOP_FOREVER, 0, 0);
  ASSERT_TRUE(ch);
  EXPECT_EQ(heard(ch).volume, 0);
  ch->setVolume(0.6);
  EXPECT_DOUBLE_EQ(heard(ch).volume, 0.6);
  ch->setPan(1);
  EXPECT_DOUBLE_EQ(heard(ch).left, 0);
  EXPECT_DOUBLE_EQ(heard(ch).volume, 0.6);
  // A fade that overshoots below zero stays silent and keeps its value.
  for (int i = 0; i < 8; i++) ch->setVolume(ch->volume() - 0.1);
  // From 0.6, eight steps of 0.1 lead to -0.2, with a little rounding error from each subtraction.
  // A channel that clamped what it stores would have stopped at 0.
  EXPECT_NEAR(ch->volume(), -0.2, 1e-12);
  EXPECT_EQ(heard(ch).volume, 0);
  EXPECT_TRUE(ch->isPlaying());
}

TEST_F(MixerTest, MasterVolumeScalesEveryChannelAndKeepsTheirOwnVolumes) {
  auto a = mixer.play(click, 0, SoundMixer::LOOP_FOREVER, 1);
  auto b = mixer.play(click, 0, SoundMixer::LOOP_FOREVER, 0.5);
  mixer.setMasterVolume(0);
  EXPECT_EQ(heard(a).volume, 0);
  EXPECT_EQ(heard(b).volume, 0);
  // No time passes in this test, so this one-shot is still there to be heard when the master
  // volume comes back.
  auto c = mixer.play(click, 0, 0, 1);  // started while muted
  EXPECT_EQ(heard(c).volume, 0);
  EXPECT_EQ(a->volume(), 1);
  EXPECT_EQ(b->volume(), 0.5);
  mixer.setMasterVolume(1);
  EXPECT_EQ(heard(a).volume, 1);
  EXPECT_EQ(heard(b).volume, 0.5);
  EXPECT_EQ(heard(c).volume, 1);
  EXPECT_EQ(mixer.masterVolume(), 1);
}

// The expected time is (100 - startMs) * (loops + 1), since each repeat starts again at the
// offset: from 60 ms with one repeat, 40 * 2 = 80 ms. A negative count other than LOOP_FOREVER
// plays once, as -5 shows.
TEST_F(MixerTest, OneShotsEndAfterTheirLengthAndLoopsAsCounted) {
  struct Case {
    double startMs;
    int loops;
    double endsAfterMs;  // < 0: never
  } cases[] = {
      {0, 0, 100}, {0, 2, 300}, {60, 0, 40}, {60, 1, 80}, {0, SoundMixer::LOOP_FOREVER, -1}, {0, -5, 100},
  };
  for (const auto& c : cases) {
    auto ch = mixer.play(click, c.startMs, c.loops);
    ASSERT_TRUE(ch);
    double end = c.endsAfterMs < 0 ? 1e9 : c.endsAfterMs;
    // Stops 1 ms short of the end, then steps 2 ms across it, so an end that comes early or late
    // by more than a millisecond fails.
    mixer.update(end - 1);
    EXPECT_TRUE(ch->isPlaying()) << c.startMs << " " << c.loops;
    mixer.update(2);
    EXPECT_EQ(ch->isPlaying(), c.endsAfterMs < 0) << c.startMs << " " << c.loops;
    // Needed for the endless case, which would otherwise hold its channel. For the others it is a
    // second stop with no effect.
    ch->stop();
    EXPECT_EQ(mixer.activeChannelCount(), 0);
  }
}

TEST_F(MixerTest, ForeverLoopsKeepPlayingAndStopOnlyWhenStopped) {
  auto loop = mixer.play(click, 0, SoundMixer::LOOP_FOREVER, 0.5);
  ASSERT_TRUE(loop);
  EXPECT_TRUE(loop->loopsForever());
  for (int i = 0; i < 100; i++) mixer.update(1000.0 / 30);
  // A whole day in one step, or 864,000 repeats of the 100 ms click.
  mixer.update(24.0 * 3600 * 1000);
  EXPECT_TRUE(loop->isPlaying());
  loop->stop();
  loop->stop();  // harmless twice
  EXPECT_FALSE(loop->isPlaying());
  loop->setVolume(0.9);  // stored, nothing to hear
  EXPECT_EQ(loop->volume(), 0.9);
  EXPECT_TRUE(backend->playing().empty());
}

TEST_F(MixerTest, NoChannelWhenAllAreInUse) {
  EXPECT_EQ(mixer.channelLimit(), 32);
  std::vector<SoundChannelPtr> held;
  for (int i = 0; i < 32; i++) {
    held.push_back(mixer.play(click, 0, SoundMixer::LOOP_FOREVER));
    ASSERT_TRUE(held.back()) << i;
  }
  EXPECT_EQ(mixer.play(click), nullptr);
  // Stopping frees the place at once, with no update in between.
  held[7]->stop();
  auto again = mixer.play(click);  // a stopped channel frees its place
  ASSERT_TRUE(again);
  EXPECT_EQ(mixer.play(click), nullptr);
  // Only the 100 ms one-shot can end here; the other 31 channels loop forever.
  mixer.update(150);  // the one-shot ends and frees its place
  EXPECT_TRUE(mixer.play(click));

  // A one-shot keeps playing when its caller drops the handle.
  mixer.stopAll();
  // The returned handle dies on this line, so the mixer must keep the channel alive by itself.
  mixer.play(click);
  EXPECT_EQ(mixer.activeChannelCount(), 1);
  mixer.update(50);
  EXPECT_EQ(mixer.activeChannelCount(), 1);
}

TEST_F(MixerTest, HistoryRecordsEveryPlay) {
  // Moves the mixer's time off zero first, so that atMs shows when the play happened.
  mixer.update(250);
  mixer.play(click, 20, 3, 0.4, -0.5);
  auto other = makeSound("other.wav", 10);
  mixer.play(other, 0, SoundMixer::LOOP_FOREVER, 0);
  ASSERT_EQ(backend->history().size(), 2u);
  const auto& h = backend->history()[0];
  EXPECT_EQ(h.name, "click.wav");
  EXPECT_EQ(h.startMs, 20);
  EXPECT_EQ(h.loops, 3);
  EXPECT_EQ(h.volume, 0.4);
  EXPECT_EQ(h.pan, -0.5);
  EXPECT_EQ(h.atMs, 250);
  EXPECT_EQ(backend->history()[1].loops, SoundMixer::LOOP_FOREVER);
  EXPECT_EQ(backend->playCount("click.wav"), 1);
}

TEST_F(MixerTest, OddRequestsAreRefusedOrRepaired) {
  EXPECT_EQ(mixer.play(nullptr), nullptr);
  // Starting at or past the end plays nothing and takes no channel.
  auto past = mixer.play(click, 500);
  // A null sound gives no channel, but an offset past the end gives a real one that has already
  // stopped, so callers can still use the handle.
  ASSERT_TRUE(past);
  EXPECT_FALSE(past->isPlaying());
  EXPECT_EQ(mixer.activeChannelCount(), 0);
  // A negative or broken offset starts from the beginning.
  auto neg = mixer.play(click, -40);
  ASSERT_TRUE(neg);
  EXPECT_EQ(neg->startMs(), 0);
  auto nan = mixer.play(click, std::nan(""), 0, std::nan(""));
  ASSERT_TRUE(nan);
  EXPECT_EQ(nan->startMs(), 0);
  EXPECT_EQ(heard(nan).volume, 0);
}

TEST_F(MixerTest, ChangingTheBackendStopsWhatPlayed) {
  auto loop = mixer.play(click, 0, SoundMixer::LOOP_FOREVER);
  // The fixture's own backend pointer must not be used after this, so the check below asks the
  // mixer again.
  mixer.setBackend(std::make_shared<NullSoundBackend>());
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_EQ(mixer.activeChannelCount(), 0);
  EXPECT_TRUE(mixer.nullBackend()->history().empty());
}

TEST_F(MixerTest, TickFollowsTheRuntimeClock) {
  auto clock = std::make_shared<ManualClock>();
  // The clock is shared by the whole process. The checks here are EXPECTs, which do not leave the
  // test early, so the old clock is put back at the end.
  auto previous = setCurrentClock(clock);
  clock->advance(5000);
  // Without this, the tick after the play would be the one that only notes the time, and the click
  // would have 60 of its 100 ms behind it at the last check instead of 120.
  mixer.tick();  // the first tick only notes the time
  auto ch = mixer.play(click);
  clock->advance(60);
  mixer.tick();
  EXPECT_TRUE(ch->isPlaying());
  clock->advance(60);
  mixer.tick();
  EXPECT_FALSE(ch->isPlaying());
  setCurrentClock(previous);
}

TEST(SoundBankPlay, UnknownNamesPlayNothing) {
  SoundMixer& mixer = SoundMixer::instance();
  // The shared mixer outlives this test, so it is put on the null backend before anything is
  // checked.
  mixer.setBackend(nullptr);
  EXPECT_EQ(playSound("no_such_sound.wav"), nullptr);
  EXPECT_TRUE(mixer.nullBackend()->history().empty());
  EXPECT_EQ(mixer.activeChannelCount(), 0);
}

}  // namespace

// The sound manager: its music loops, the cross-fade rules of switchMusic,
// muting and the relay with the menu library, effects by name, and the
// restart of every loop at the start of a shift.
#include "core/GameSoundHost.h"
#include "support/ShellFixture.h"

#include "api/DovetackAPI.h"
#include "managers/SoundManager.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/MixScreen.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

// Runs a SoundManager without a started game: it gets the sound host of a bare GameModule and a
// plain dispatcher that plays the part of the menu library. Fades move only when a test calls
// fadeTick.
class SoundTest : public ShellTest {
 protected:
  // The manager is built on the first call, and its loops start with it. A test that needs other
  // mixer settings has to make them before that call.
  SoundManager& manager() {
    if (!sound_) {
      module_ = std::make_shared<GameModule>();
      sound_ = std::make_shared<SoundManager>(&module_->soundHost(), &library);
    }
    return *sound_;
  }
  // One tick of the fade timer.
  void fadeTick(int n = 1) {
    // The clock moves by one timer interval and the due events are delivered before it moves
    // again, so each round is one fade step of 0.1.
    for (int i = 0; i < n; ++i) {
      h.advanceClock(manager().fadeSpeed);
      h.app().deliverPending();
    }
  }
  // Not for a key whose loop failed to start: the track is null then, and this would dereference
  // it.
  double volume(const char* key) { return manager().getSoundTrack(key)->volume(); }
  // Plays a key to full volume.
  void playFully(const char* key) {
    // A full fade takes ten ticks, so twelve leave two to spare. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    manager().switchMusic(key);
    fadeTick(12);
    ASSERT_EQ(manager().playingWhichTrack, key);
    ASSERT_FALSE(manager().isFading());
  }

  // Members are destroyed in reverse order, so the manager goes before the module and the
  // dispatcher whose addresses it was given.
  rt::EventDispatcher library;
  std::shared_ptr<GameModule> module_;
  std::shared_ptr<SoundManager> sound_;
};

TEST_F(SoundTest, NineSilentLoopsAndThePlaceholderRunFromStartUp) {
  SoundManager& s = manager();
  std::vector<std::string> started;
  for (const auto& play : sound().history()) started.push_back(play.name);
  EXPECT_EQ(started, (std::vector<std::string>{"silence", "boombox_music", "jukebox_music", "phonograph_music",
                                               "orderscreen_music", "grillscreen_music", "buildscreen_music",
                                               "toppingscreen_music", "other_music", "title_music"}));
  for (const auto& play : sound().history()) {
    EXPECT_EQ(play.loops, rt::SoundMixer::LOOP_FOREVER) << play.name;
    EXPECT_EQ(play.volume, 0) << play.name;
  }
  EXPECT_EQ(s.getSoundTrack("order"), s.track_order);
  // A key that is not known gives the placeholder track, not null.
  EXPECT_EQ(s.getSoundTrack("anything else"), s.track_none);
  EXPECT_EQ(s.playingWhichTrack, "none");

  s.switchMusic("none");  // silence while silent: nothing to do
  EXPECT_FALSE(s.isFading());
}

TEST_F(SoundTest, TheTitleMusicFadesInOverAboutASecond) {
  SoundManager& s = manager();
  s.switchMusic("title");
  EXPECT_TRUE(s.isFading());
  EXPECT_EQ(s.fadingWhichTrack, "title");
  for (int tick = 1; tick <= 9; ++tick) {
    fadeTick();
    EXPECT_NEAR(volume("title"), tick * 0.1, 1e-9);
  }
  fadeTick();
  // Compared exactly, unlike the steps before it: ten additions of 0.1 fall just short of 1 in
  // floating point, so the last tick has to land on the limit itself.
  EXPECT_EQ(volume("title"), 1);
  EXPECT_EQ(s.playingWhichTrack, "title");
  EXPECT_EQ(s.fadingWhichTrack, "none");
  EXPECT_FALSE(s.isFading());
}

TEST_F(SoundTest, TheKeyThatPlaysFadesInAgainFromWhereItStands) {
  SoundManager& s = manager();
  playFully("title");
  s.switchMusic("title");  // at full volume already: one tick, no change
  EXPECT_TRUE(s.isFading());
  fadeTick();
  EXPECT_FALSE(s.isFading());
  EXPECT_EQ(volume("title"), 1);

  // The restart silences the channel but leaves "title" as the playing key. Asking for the same
  // key must therefore raise it again and not be dropped as already playing.
  s.restoreSoundAfterAd();  // every loop starts again, silent
  EXPECT_EQ(volume("title"), 0);
  s.switchMusic("title");
  fadeTick(5);
  EXPECT_NEAR(volume("title"), 0.5, 1e-9);
  fadeTick(5);
  EXPECT_EQ(volume("title"), 1);
  EXPECT_FALSE(s.isFading());
}

TEST_F(SoundTest, ARequestDuringAFadeIsSkippedOrFinishesThatFadeFirst) {
  SoundManager& s = manager();
  playFully("order");
  s.switchMusic("grill");
  fadeTick(3);
  // The two tracks move in opposite directions by the same step: after three ticks one is at 0.3
  // and the other at 1 - 0.3 = 0.7.
  EXPECT_NEAR(volume("grill"), 0.3, 1e-9);
  EXPECT_NEAR(volume("order"), 0.7, 1e-9);

  s.switchMusic("grill");  // the track on its way up: skipped
  EXPECT_NEAR(volume("grill"), 0.3, 1e-9);
  EXPECT_EQ(s.fadingWhichTrack, "grill");

  s.switchMusic("build");  // finishes order -> grill at once, then fades on
  EXPECT_EQ(volume("order"), 0);
  EXPECT_EQ(volume("grill"), 1);
  EXPECT_EQ(s.playingWhichTrack, "grill");
  EXPECT_EQ(s.fadingWhichTrack, "build");
  // The new fade starts from the finished levels, so grill drops from 1 to 0.9 and not from the
  // 0.3 it had reached.
  fadeTick();
  EXPECT_NEAR(volume("build"), 0.1, 1e-9);
  EXPECT_NEAR(volume("grill"), 0.9, 1e-9);

  s.switchMusic("grill");  // back: build is finished first, grill rises from silence
  EXPECT_EQ(volume("build"), 1);
  EXPECT_EQ(volume("grill"), 0);
  fadeTick(10);
  EXPECT_EQ(s.playingWhichTrack, "grill");
  EXPECT_EQ(volume("grill"), 1);
  EXPECT_EQ(volume("build"), 0);
}

TEST_F(SoundTest, AFadeToSilenceIsRedirectedWithoutBeingFinished) {
  SoundManager& s = manager();
  playFully("order");
  s.switchMusic("none");
  fadeTick(4);
  EXPECT_NEAR(volume("order"), 0.6, 1e-9);
  // "none" is the fading key both when nothing fades and during a fade to silence. Only isFading
  // tells the two apart.
  EXPECT_EQ(s.fadingWhichTrack, "none");

  s.switchMusic("build");
  EXPECT_EQ(s.fadingWhichTrack, "build");
  EXPECT_NEAR(volume("order"), 0.6, 1e-9);  // not finished first
  fadeTick();
  EXPECT_NEAR(volume("build"), 0.1, 1e-9);
  EXPECT_NEAR(volume("order"), 0.5, 1e-9);
  // Order was at 0.5 and reaches 0 after five of these ticks. It has to stay there for the other
  // four, while build climbs to 1.
  fadeTick(9);
  EXPECT_EQ(volume("build"), 1);
  EXPECT_EQ(volume("order"), 0);
  EXPECT_EQ(s.playingWhichTrack, "build");
}

TEST_F(SoundTest, WhileMutedTheSwitchIsImmediateAndTheLastRequestPlaysAfterUnmuting) {
  SoundManager& s = manager();
  playFully("order");
  s.muteSound();
  EXPECT_EQ(rt::SoundMixer::instance().masterVolume(), 0);
  // No tick follows: with the master volume at 0 the channel volumes jump straight to their final
  // values.
  s.switchMusic("grill");
  EXPECT_FALSE(s.isFading());
  EXPECT_EQ(volume("order"), 0);
  EXPECT_EQ(volume("grill"), 1);
  EXPECT_EQ(s.playingWhichTrack, "grill");

  // A fade that was running when the switch came is stopped, not left to
  // finish later with its own target.
  s.unmuteSound();
  // Three ticks leave grill at 0.7 and topping at 0.3, so the muted switch to build has two
  // half-heard tracks to silence.
  s.switchMusic("topping");
  fadeTick(3);
  s.muteSound();
  s.switchMusic("build");
  EXPECT_FALSE(s.isFading());
  EXPECT_EQ(s.fadingWhichTrack, "none");
  EXPECT_EQ(volume("topping"), 0);
  EXPECT_EQ(volume("grill"), 0);
  EXPECT_EQ(volume("build"), 1);
  s.unmuteSound();
  // Long enough for a whole fade, so a timer still running towards topping would show in the
  // checks below.
  fadeTick(12);
  EXPECT_EQ(s.playingWhichTrack, "build");
  EXPECT_EQ(volume("build"), 1);
  EXPECT_EQ(volume("topping"), 0);
}

TEST_F(SoundTest, EffectsPlayByNameAndAnUnknownNameGivesNothing) {
  SoundManager& s = manager();
  auto once = s.playSound("buttonclick.wav");
  ASSERT_TRUE(once);
  EXPECT_EQ(once->loops(), 0);
  EXPECT_EQ(once->volume(), 1);
  auto loop = s.playSound("timeralarm.wav", true, 0.5);
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->loops(), rt::SoundMixer::LOOP_FOREVER);
  EXPECT_EQ(loop->volume(), 0.5);
  EXPECT_EQ(s.playSound("boing.wav", false, 3)->volume(), 1);  // held to full volume

  // The history grows with each play, so an unchanged size proves that the unknown name started
  // nothing.
  const size_t playsBefore = sound().history().size();
  EXPECT_EQ(s.playSound("no_such_sound.wav"), nullptr);
  EXPECT_EQ(sound().history().size(), playsBefore);
  EXPECT_EQ(h.misses(), std::vector<std::string>{"sound 'no_such_sound.wav'"});
  h.clearMisses();

  s.muteSound();
  auto muted = s.playSound("icecream_pour.wav", true);
  // An effect started while muted gets channel volume 0 of its own, on top of the muted master.
  // Music switched while muted is set to 1 instead.
  EXPECT_EQ(muted->volume(), 0);
  s.unmuteSound();
  EXPECT_EQ(muted->volume(), 0);  // its owner sets it when it wants it heard
}

TEST_F(SoundTest, MuteRequestsOfTheLibraryAndTheManagersAnswers) {
  SoundManager& s = manager();
  std::vector<std::string> heard;
  // Declared after the vector, so the bag goes first and its listeners do not outlast what they
  // write to.
  rt::ListenerBag bag;
  for (const char* type : {SoundManager::SOUND_IS_MUTED, SoundManager::SOUND_IS_NOT_MUTED})
    bag += s.listen(type, [&heard](rt::Event& e) { heard.push_back(e.type); });

  library.dispatch(SoundManager::MUTE_REQUEST);
  EXPECT_TRUE(s.isMute);
  EXPECT_EQ(rt::SoundMixer::instance().masterVolume(), 0);
  // Each call is answered, even when the state does not change, which is why "soundIsMuted" is
  // expected twice below.
  s.muteSound();  // sent again, though already muted
  library.dispatch(SoundManager::UNMUTE_REQUEST);
  EXPECT_FALSE(s.isMute);
  EXPECT_EQ(rt::SoundMixer::instance().masterVolume(), 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"soundIsMuted", "soundIsMuted", "soundIsNotMuted"}));
  // Muting works on the master volume: the channels keep their own.
  EXPECT_EQ(s.track_title->volume(), 0);
}

TEST_F(SoundTest, RestartingTheLoopsGivesNewSilentChannelsAndLogsMissingStations) {
  SoundManager& s = manager();
  playFully("order");
  // Holding the old channel keeps it alive, so the test can see that it was stopped and not just
  // replaced.
  auto oldOrder = s.track_order;
  s.restoreSoundAfterAd();
  EXPECT_FALSE(oldOrder->isPlaying());
  EXPECT_NE(s.track_order, oldOrder);
  for (const auto& track : {s.track_boombox, s.track_jukebox, s.track_phonograph, s.track_order, s.track_grill,
                            s.track_build, s.track_topping, s.track_title, s.track_other}) {
    ASSERT_TRUE(track);
    EXPECT_EQ(track->volume(), 0);
    EXPECT_TRUE(track->loopsForever());
  }
  // The key survives the restart although its new channel is silent, so the music is heard again
  // only after another switchMusic.
  EXPECT_EQ(s.playingWhichTrack, "order");
  // The bare module has no stations set up, so the restart logs each absent one and carries on.
  for (const char* line : {"No Build Screen to restore its sounds", "No Mix Screen to restore its sounds",
                           "No Topping Screen to restore its sounds"})
    EXPECT_TRUE(trace.contains(line)) << line;
}

TEST_F(SoundTest, AFadeTowardsALoopThatNeverStartedEndsOnItsFirstTick) {
  // Must come before the first manager() call, which starts the loops in a fixed order. With three
  // channels, all loops from the phonograph on are refused and their tracks stay null.
  rt::SoundMixer::instance().setChannelLimit(3);  // the placeholder, boombox, jukebox
  SoundManager& s = manager();
  EXPECT_FALSE(s.track_title);
  s.switchMusic("title");
  // With no channel to raise there is nothing to wait for: one tick ends the fade instead of ten,
  // and the key is still taken over.
  fadeTick();
  EXPECT_FALSE(s.isFading());
  EXPECT_EQ(s.playingWhichTrack, "title");
  s.switchMusic("order");  // neither exists: nothing breaks
  fadeTick();
  EXPECT_EQ(s.playingWhichTrack, "order");
  // The mixer is shared by the whole process, so the limit would carry over into later tests.
  rt::SoundMixer::instance().setChannelLimit(rt::SoundMixer::DEFAULT_CHANNELS);
  h.clearMisses();
}

// The manager inside the whole game: the library's mute buttons reach the
// HUD, and the stations restart their own loops at the start of a shift.
TEST_F(ShellTest, TheGamesMuteRelayAndTheStationsLoopsRunThroughTheSoundManager) {
  GameModule& g = startGame();
  // The request goes from the facade to the manager, and the manager's answer comes back to set
  // the facade's own flag.
  g.apiHelper->api->dispatch(DovetackAPI::MUTE_SOUND);
  EXPECT_TRUE(g.soundManager->isMute);
  EXPECT_TRUE(g.apiHelper->api->isMuted);  // the facade heard the manager's answer

  // The HUD is set up while the sound is muted, so the unmute that follows has to reach buttons
  // that did not exist at the first request.
  g.setupGame();
  g.apiHelper->api->dispatch(DovetackAPI::UNMUTE_SOUND);
  EXPECT_TRUE(g.hud->clip->child("mute_btn")->visible());
  EXPECT_FALSE(g.hud->clip->child("unmute_btn")->visible());
  g.apiHelper->api->dispatch(DovetackAPI::MUTE_SOUND);
  EXPECT_FALSE(g.hud->clip->child("mute_btn")->visible());
  EXPECT_TRUE(g.hud->clip->child("unmute_btn")->visible());
  g.apiHelper->api->dispatch(DovetackAPI::UNMUTE_SOUND);

  // The stations' loops start with the shift and are silent at first.
  g.startGame();
  ASSERT_TRUE(g.buildScreen->iceCreamSound);
  EXPECT_EQ(g.buildScreen->iceCreamSound->name(), "icecream_pour.wav");
  EXPECT_EQ(g.buildScreen->iceCreamSound->volume(), 0);
  EXPECT_TRUE(g.buildScreen->iceCreamSound->loopsForever());
  ASSERT_TRUE(g.mixScreen->blenderBoostSound);
  EXPECT_EQ(g.mixScreen->blenderBoostSound->name(), "blender_boosting.wav");
  auto firstLoop = g.buildScreen->iceCreamSound;
  g.soundManager->restoreSoundAfterAd();
  // The old channel has stopped, so the playing one checked next must be a new channel that the
  // station stored in its place.
  EXPECT_FALSE(firstLoop->isPlaying());
  EXPECT_TRUE(g.buildScreen->iceCreamSound->isPlaying());
  EXPECT_FALSE(trace.contains("to restore its sounds"));
}

}  // namespace
}  // namespace slush::test

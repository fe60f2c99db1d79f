// The game's own sounds: every sound the game plays by name is in the
// recipe files, makes a clean sound of a sensible length and plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "embedded_sound_recipes.h"
#include "rt/sound.h"

using namespace rt;

namespace {

// Every sound the game asks for by name, by the part of the game that plays it.
const std::vector<std::string>& gameSounds() {
  static const std::vector<std::string> names = {
      // shell
      "boing.wav", "buttonclick.wav", "endofday.wav",
      // profile
      "getstar.wav",
      // service floor and hand-over
      "doorchime.wav", "dropticket.wav", "droptopping.wav", "giveorder_drumroll.wav", "grabticket.wav",
      "grabtopping.wav", "multicoin.wav", "set_empty_cup.wav", "singlecoin.wav", "takephoto.wav", "talkbubble.wav",
      "customer_overjoyed.wav", "customer_happy.wav", "customer_decent.wav", "customer_worried.wav",
      "customer_upset.wav", "customer_pissed.wav",
      // stations
      "blender_beater_move.wav", "blender_boosting.wav", "blender_burnout.wav", "blender_running.wav",
      "blender_stop.wav", "icecream_pour.wav", "icecream_pour2.wav", "pour_build_topping.wav", "press_button.wav",
      "press_machine_button.wav", "press_pour_button.wav", "release_button.wav", "squirt_build_syrup.wav",
      "timeralarm.wav", "trayslide.wav", "whippedcream.wav", "squeeze_bottle.wav", "pour_solid.wav",
      // day cycle
      "music_newcustomer", "music_newholiday", "music_newseason", "music_newtopping", "startofday.wav",
      // mini-games
      "applause.wav", "closedoor.wav", "hitball.wav", "hotshotsquirt.wav", "landburger2.wav", "minigame_fill",
      "minigame_hotshot_hit.wav", "minigame_launchbread.wav", "minigame_music", "minigame_noammo.wav",
      "minigame_putt_cup.wav", "minigame_putt_hit1.wav", "minigame_putt_hit2.wav", "minigame_putt_hit3.wav",
      "minigame_putt_swing.wav", "minigame_reloadgun.wav", "minigame_shootgun.wav", "minigame_theme", "opendoor.wav",
      "swingbat.wav", "throwpitch.wav",
      // music of the sound manager, and its silent placeholder
      "boombox_music", "jukebox_music", "phonograph_music", "orderscreen_music", "grillscreen_music",
      "buildscreen_music", "toppingscreen_music", "other_music", "title_music", "silence"};
  return names;
}

const std::set<std::string> kMusic = {"boombox_music",       "jukebox_music",     "phonograph_music",
                                      "orderscreen_music",   "grillscreen_music", "buildscreen_music",
                                      "toppingscreen_music", "other_music",       "title_music",
                                      "minigame_music",      "minigame_fill"};
// The ones the game plays in a loop: the music and these.
const std::set<std::string> kLoopedEffects = {
    "blender_boosting.wav", "blender_running.wav", "icecream_pour.wav", "timeralarm.wav",
    "whippedcream.wav",     "squeeze_bottle.wav",  "pour_solid.wav",    "silence"};

// The recipe files, loaded once into a bank of their own.
SoundBank& gameBank() {
  static SoundBank bank;
  static const bool loaded = [] {
    for (const auto& f : rt_embedded_sound_recipes()) {
      std::string err;
      Value doc = Value::fromJson(f.data, &err);
      EXPECT_TRUE(err.empty()) << f.path << ": " << err;
      auto result = bank.loadSymbolFile(doc, std::string(f.path));
      EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    }
    return true;
  }();
  (void)loaded;
  return bank;
}

TEST(GameSounds, RecipeFilesHoldEveryGameSoundAndNothingElse) {
  SoundBank& bank = gameBank();
  std::vector<std::string> want = gameSounds();
  std::sort(want.begin(), want.end());
  EXPECT_EQ(bank.names(), want);
  EXPECT_EQ(want.size(), 65u + 9u + 1u);  // what the game plays, the manager's music, silence
}

class GameSound : public ::testing::TestWithParam<std::string> {};

TEST_P(GameSound, IsCleanAndPlays) {
  const std::string& name = GetParam();
  SoundPtr s = gameBank().get(name);
  ASSERT_TRUE(s) << name;
  const auto& x = s->samples();
  ASSERT_FALSE(x.empty());
  const double seconds = s->lengthMs() / 1000;
  int peak = 0, maxStep = 0;
  for (size_t i = 0; i < x.size(); i++) {
    peak = std::max(peak, std::abs(int(x[i])));
    if (i) maxStep = std::max(maxStep, std::abs(x[i] - x[i - 1]));
  }
  EXPECT_LT(peak, 32000) << "clips";

  EXPECT_EQ(s->isLoop(), kMusic.count(name) + kLoopedEffects.count(name) > 0) << "loops as the game plays it";
  if (name == "silence") {
    EXPECT_EQ(peak, 0);
  } else if (s->isLoop()) {
    // No click at the wrap: it is no bigger than any step within the sound.
    EXPECT_LE(std::abs(x.back() - x.front()), maxStep);
    if (kMusic.count(name)) {
      EXPECT_GE(seconds, 8);
      EXPECT_LE(seconds, 16.01);
    } else {
      EXPECT_GE(seconds, 0.5);
      EXPECT_LE(seconds, 4);
    }
  } else {
    // One-shots start and end in silence and are short.
    EXPECT_LT(std::abs(x.front()), 330);
    EXPECT_LT(std::abs(x.back()), 330);
    EXPECT_GE(seconds, 0.02);
    EXPECT_LE(seconds, name.find(".wav") == std::string::npos ? 8.0 : 4.0);
  }

  SoundMixer mixer;
  auto ch = mixer.play(s, 0, s->isLoop() ? SoundMixer::LOOP_FOREVER : 0, 0.5);
  ASSERT_TRUE(ch);
  EXPECT_TRUE(ch->isPlaying());
  mixer.update(s->lengthMs() + 1);
  EXPECT_EQ(ch->isPlaying(), s->isLoop());
  EXPECT_EQ(mixer.nullBackend()->playCount(name), 1);
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
  std::string n = info.param;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(All, GameSound, ::testing::ValuesIn(gameSounds()), testName);

}  // namespace

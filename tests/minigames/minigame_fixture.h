// The mini-game show on a headless stage with the game's own art, over a
// real profile and catalogues (profile_fixture.h's StandInHost) and a host
// of its own: an overlay layer, sounds written down by name (with live
// channels from the null mixer for the looping music), the games the test
// registers and a count of next-day set-ups.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/UserData.h"
#include "daycycle_shots.h"
#include "profile_fixture.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "rt/random.h"
#include "rt/sound.h"
#include "rt/storage.h"
#include "rt/text.h"
#include "screens/MiniGameHost.h"
#include "screens/MiniGameScreen.h"
#include "screens/minigames/MiniGame.h"
#include "screens/minigames/MiniGameRegistry.h"
#include "support/RealArt.h"
#include "support/ShotPath.h"

namespace slush::test {

// A store that counts its writes.
class CountingStore : public rt::MemoryStoreBackend {
 public:
  rt::FlushResult write(const std::string& fileName, const std::string& bytes, size_t minBytes,
                        std::function<void(bool)> settled) override {
    ++writes;
    return MemoryStoreBackend::write(fileName, bytes, minBytes, std::move(settled));
  }
  int writes = 0;
};

class FakeMiniGameHost : public MiniGameHost {
 public:
  explicit FakeMiniGameHost(StandInHost& profileHost) : data(profileHost) { overlay = std::make_shared<rt::Sprite>(); }

  StandInHost& data;
  std::shared_ptr<rt::Sprite> overlay;
  MiniGameRegistry registry;
  std::vector<std::string> sounds;
  std::vector<std::string> music;
  std::vector<std::string> tags;
  std::map<std::string, rt::SoundChannelPtr> channels;
  int setups = 0;
  std::function<void()> onSetupGame;

  int played(const std::string& name) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), name)); }

  std::shared_ptr<rt::Container> gameOverlay() override { return overlay; }
  UserData& profile() override { return *data.user; }
  GameData& gameData() override { return data.catalogue; }
  ClothingData& clothingData() override { return data.wardrobe; }
  WorkerData& workerData() override { return data.worker; }
  CustomerData& customerData() override { return data.roster; }
  rt::SoundChannelPtr playSound(const std::string& name, bool loop, double volume) override {
    sounds.push_back(name);
    if (!loop) return nullptr;
    // A channel that only keeps its volume: the show's fade is what is looked at.
    auto channel = std::make_shared<rt::SoundChannel>(nullptr, 0, rt::SoundMixer::LOOP_FOREVER, volume, 0);
    channels[name] = channel;
    return channel;
  }
  using MiniGameHost::playSound;
  void switchMusic(const std::string& key) override { music.push_back(key); }
  void recordTagged(const std::string& tag, double amount) override {
    tags.push_back(tag);
    tagged[tag] += amount;
  }
  std::map<std::string, double> tagged;
  const MiniGameRegistry& miniGames() override { return registry; }
  void setupGame() override {
    ++setups;
    if (onSetupGame) onSetupGame();
  }
};

// The screens the played-through games run on: a 4:3 one and a wide one;
// each instance is named after its size ("1280x960").
inline auto playSizes() {
  return ::testing::Values(std::pair{1280, 960}, std::pair{2160, 1080});
}
inline std::string playSizeName(const ::testing::TestParamInfo<std::pair<int, int>>& size) {
  return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
}

class MiniGameTest : public ::testing::Test {
 protected:
  explicit MiniGameTest(int width = 640, int height = 480)
      : h(harnessOptions(width, height)), width_(width), height_(height) {
    store = std::make_shared<CountingStore>();
    rt::LocalStore::instance().setBackend(store);
    rt::SoundMixer::instance().setBackend(nullptr);
    loadGameArt(h);
    data = std::make_unique<StandInHost>();
    data->user->createNewSlot(1, "Sam", "dizer");
    data->user->currentDay = 2;
    host = std::make_unique<FakeMiniGameHost>(*data);
    h.stage().addChild(host->overlay);
    const double scale = height / 480.0;
    host->overlay->setScale(scale);
    host->overlay->setX((width - 640 * scale) / 2);
    rt::seedRandom(11);
  }
  static rt::Harness::Options harnessOptions(int width, int height) {
    rt::Harness::Options o;
    o.width = width;
    o.height = height;
    return o;
  }
  ~MiniGameTest() override {
    if (show) show->destroy();
    show.reset();
    h.stage().removeChildren();
    rt::setRandomSource(nullptr);
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  }

  UserData& user() { return *data->user; }
  // Opens the show (the game of the day, or the forced type).
  MiniGameScreen& open(const std::string& forceGame = "") {
    show = std::make_unique<MiniGameScreen>(*host, forceGame);
    host->onSetupGame = [this] {
      if (show) show->destroy();
    };
    return *show;
  }
  std::string label() const { return show && show->clip ? show->clip->currentLabel() : ""; }
  // Presses Play on the waiting show and answers the game it starts; a
  // failure, with the log, when the show did not start a `Game`.
  template <class Game>
  Game& play() {
    EXPECT_TRUE(reach("waiting"));
    pressChild("play_btn");
    EXPECT_TRUE(reach("showgame", 30));
    auto* game = show ? dynamic_cast<Game*>(show->miniGame.get()) : nullptr;
    if (!game) {
      std::string log;
      for (const std::string& line : trace.lines) log += line + "\n";
      throw std::runtime_error("the show did not start the game; the log:\n" + log);
    }
    return *game;
  }
  // Opens the show on a game of that type with a ticket to play it (the
  // player's own, when there are some) and presses Play.
  template <class Game>
  Game& startGame(const std::string& type) {
    user().totalTickets = std::max(1.0, user().totalTickets);
    open(type);
    return play<Game>();
  }
  // Owns a prize as a game awards it: clothing (in the worker's own cut when
  // it comes in two), else furniture.
  void ownPrize(const std::string& id) {
    if (data->wardrobe.clothingExists(id))
      user().earnMinigameClothing(id);
    else if (data->wardrobe.clothingExists(id, true))
      user().earnMinigameClothing(id + "_" + data->worker.gender);
    else
      user().earnMinigameFurniture(id);
  }
  // Owns the first `count` prizes of a game's list, or all of them.
  void ownFirst(const std::vector<std::string>& prizes, size_t count = SIZE_MAX) {
    for (size_t i = 0; i < std::min(count, prizes.size()); ++i) ownPrize(prizes[i]);
  }
  // Runs frames until `done` answers true; false when it never does.
  bool stepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      h.step();
    }
    return done();
  }
  bool reach(const std::string& which, int maxFrames = 2000) {
    return stepUntil([&] { return label() == which; }, maxFrames);
  }
  void pressChild(const std::string& path) { h.pressCentreOf(*show->clip->child(path)); }
  std::string text(const std::string& path) { return show->clip->childAs<rt::TextField>(path)->text(); }
  // How many times the store has been written.
  int saves() const { return store->writes; }
  // A picture of the stage for $SLUSH_SHOTS_DIR (nothing without it).
  void shot(const std::string& what) {
    if (const char* dir = std::getenv("SLUSH_SHOTS_DIR"); dir && *dir)
      rt::writePNG(*rt::renderStageToBitmap(h.stage()), shotPath("minigame_" + what, width_, height_));
  }

  TraceCapture trace;
  rt::Harness h;
  std::shared_ptr<CountingStore> store;
  std::unique_ptr<StandInHost> data;
  std::unique_ptr<FakeMiniGameHost> host;
  std::unique_ptr<MiniGameScreen> show;
  int width_, height_;
};

}  // namespace slush::test

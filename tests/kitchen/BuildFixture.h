// The build station on a headless stage with its real art (strict library)
// over a small fake game: a profile of unlocks, upgrades, hints and the
// day's awards, a training counter, a HUD that records hints and warnings,
// and the shift's cups made with the cup fixture's fake host (no mix
// station: a finished cup only asks for the fade to "mix").
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cup/CupFixture.h"
#include "models/Cup.h"
#include "models/CupRegistry.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "rt/sound.h"
#include "screens/BuildHost.h"
#include "screens/BuildScreen.h"
#include "support/ArtSubset.h"
#include "support/TraceCapture.h"

namespace slush::test {

// The art is loaded on the first call and kept for the life of the process, so later tests
// register the same set without loading it again.
inline const rt::AssetSet& buildStationArt() {
  static const rt::AssetSet set = loadArtSubset({"kitchen/", "stations/build", "orders/icons", "toppings/"});
  return set;
}

// Holds the game's side of the station as plain public fields: a test sets the unlocks, upgrades
// and training step, and reads back what the station asked for.
struct FakeBuildHost : BuildHost {
  explicit FakeBuildHost(CupHost& cupHost) : cupHost_(cupHost) {}

  std::shared_ptr<rt::Container> gameStage() override { return stage; }
  void runGarbageCollection() override { ++collections; }
  void switchMusic(const std::string& key) override { music.push_back(key); }
  // The name is logged before the channel is made, and loops go into the same list, so `sounds`
  // keeps the order of the requests.
  rt::SoundChannelPtr playSound(const std::string& name) override {
    sounds.push_back(name);
    return channel(name, 0, 1);
  }
  rt::SoundChannelPtr playLoop(const std::string& name, double volume) override {
    sounds.push_back(name);
    return channel(name, rt::SoundMixer::LOOP_FOREVER, volume);
  }

  bool training() const override { return trainingOn; }
  // With training off this is false whatever `step` holds.
  bool isTraining(std::initializer_list<int> steps) const override {
    return trainingOn && std::find(steps.begin(), steps.end(), step) != steps.end();
  }
  // Only the current step can be finished: at step 5, finishing 5 moves to 6, and finishing 5
  // again changes nothing.
  void finishTrainingStep(int s) override {
    if (trainingOn && step == s) ++step;
  }

  bool hasTopping(const std::string& id) const override { return unlocked.count(id) > 0; }
  bool hasBonus(const std::string& upgrade) const override { return bonuses.count(upgrade) > 0; }
  bool hasTrained(const std::string& hint) const override { return trained.count(hint) > 0; }
  void setTrained(const std::string& hint) override { trained.insert(hint); }
  // An unknown kind pays 0.
  double meterAward(const std::string& kind) const override {
    return kind == "awesome" ? 100 : kind == "great" ? 50 : kind == "good" ? 25 : 0;
  }
  void addTodayTips(double cents) override { tips += cents; }
  // Looks up with find because the method is const; a machine without an award yet counts as 0.
  double todayMeterAwards(const std::string& machine) const override {
    auto it = awards.find(machine);
    return it == awards.end() ? 0 : it->second;
  }
  void countTodayMeterAward(const std::string& machine) override { awards[machine] += 1; }
  void recordMeterAward(const std::string& machine, const std::string& kind) override {
    badgeHooks.push_back(machine + ":" + kind);
  }

  double lineupSize() const override { return lineup; }
  // `contextHint` is the hint on show now, while `hintsShown` keeps the history, which removing a
  // hint leaves alone.
  void showContextTraining(const std::string& hint) override { contextHint = hint, hintsShown.push_back(hint); }
  void removeContextTraining() override { contextHint = "none"; }
  std::string whichContextTraining() const override { return contextHint; }
  void showTrainingWarning(const std::string& label) override { warnings.push_back(label); }

  // The cup reports to the cup host, not to this object, and goes into `registry`, whose size the
  // tests check.
  std::shared_ptr<Cup> createCup(std::shared_ptr<rt::Container> container, const std::string& size, double x,
                                 double y) override {
    return registry.createCup(cupHost_, std::move(container), size, x, y);
  }

  int count(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
  // A real channel over silence, 441 zero samples at 22050 a second or 20 ms, so tests can check
  // its volume, looping and whether it still plays.
  static rt::SoundChannelPtr channel(const std::string& name, int loops, double volume) {
    auto sound = std::make_shared<rt::Sound>(name, std::vector<int16_t>(441, 0), 22050);
    return rt::SoundMixer::instance().play(sound, 0, loops, volume);
  }

  std::shared_ptr<rt::MovieClip> stage;
  std::vector<std::string> music, sounds, warnings, hintsShown, badgeHooks;
  std::set<std::string> unlocked, bonuses, trained;
  std::map<std::string, double> awards;
  double tips = 0;
  // The cap on paid awards per machine: with 5, a sixth centred press pays nothing.
  double lineup = 5;
  std::string contextHint = "none";
  bool trainingOn = false;
  int step = 1;
  int collections = 0;
  CupRegistry registry;

 private:
  // Not owned, so the cup host must outlive this object; BuildTest declares it first.
  CupHost& cupHost_;
};

class BuildTest : public ::testing::Test {
 protected:
  BuildTest() : host(cupHost) {
    rt::SoundMixer::instance().setBackend(nullptr);
    registerArt(h.library(), buildStationArt());
    host.stage = std::make_shared<rt::MovieClip>();
    h.stage().addChild(host.stage);
    cupHost.station = "build";
    cupHost.releases = &h.stage();
    // With medium as the only size, the station makes the cup at once; a test adds "small" or
    // "large" before open() to get the choice.
    host.unlocked = {"medium"};
    for (const char* id : BuildScreen::toppingTypes) host.unlocked.insert(id);
    for (const char* id : BuildScreen::syrupTypes) host.unlocked.insert(id);
  }
  // The screen goes first with its own cups, then any cup that has already left the station. A
  // test may have called destroy() itself, so this can be the second call.
  ~BuildTest() override {
    if (screen) screen->destroy();
    host.registry.destroyAll();
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();
  }

  // The station, made over the host as it stands now, shown.
  BuildScreen& open() {
    // Unlocks and bonuses must be set before this. The cup host gets its station before
    // activation, because activation can already make a cup.
    screen = std::make_unique<BuildScreen>(host);
    cupHost.build = screen.get();
    screen->initStationUpgrades();
    screen->activateScreen();
    return *screen;
  }
  // Runs frames, the main loop's station update first in each.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      screen->updateScreen();
      h.step();
    }
  }
  // The condition is tested before each frame, so one that already holds runs none, and once more
  // after the last.
  bool until(const std::function<bool()>& done, int maxFrames = 300) {
    for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
    return done();
  }
  // A cup on the spot with the ice cream machine down and its meter running.
  std::shared_ptr<Cup> readyCup() {
    // Needs a cup already: where the sizes are a choice, call clickChooseCup first.
    auto cup = screen->currentCup();
    EXPECT_TRUE(cup);
    EXPECT_TRUE(until([&] { return screen->machine->currentLabel() == "down"; }));
    return cup;
  }
  std::shared_ptr<rt::MovieClip> icon(rt::MovieClip& machine, const std::string& id) {
    return machine.childAs<rt::Container>("inside")->childAs<rt::MovieClip>("icon_" + id);
  }

  // Members are destroyed in reverse order, so the screen goes before the host it refers to, and
  // the host before its cup host.
  TraceCapture trace;
  rt::Harness h;
  FakeCupHost cupHost;
  FakeBuildHost host;
  std::unique_ptr<BuildScreen> screen;
};

}  // namespace slush::test

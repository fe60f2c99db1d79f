// The mix station on a headless stage with the kitchen's real art (strict
// library), in front of a fake game that records what the station asks of
// it, and real cups whose host routes them to this station.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cup/CupFixture.h"
#include "screens/MixHost.h"
#include "screens/MixScreen.h"

namespace slush::test {

struct FakeMixHost : MixHost {
  std::shared_ptr<rt::Container> gameStage() override { return stage; }
  rt::EventDispatcher* pointerReleases() override { return releases; }
  void runGarbageCollection() override { ++collections; }
  void switchMusic(const std::string& key) override { music = key; }
  rt::SoundChannelPtr playSound(const std::string& name, bool loop, double volume) override {
    sounds.push_back(name);
    if (!audio) return nullptr;
    auto sound = std::make_shared<rt::Sound>(name, std::vector<int16_t>(64), 44100, loop);
    return rt::SoundMixer::instance().play(sound, 0, loop ? rt::SoundMixer::LOOP_FOREVER : 0, volume < 0 ? 1 : volume);
  }
  void showTimerAlert(int blender) override { alerts.push_back(blender); }
  void hideTimerAlerts() override { ++alertsHidden; }
  bool menuRequestPending() const override { return menuPending; }
  std::string contextHint() const override { return hint; }
  void showContextTraining(const std::string& h) override { hint = h; }
  void removeContextTraining() override { hint = "none"; }
  void showTrainingWarning(const std::string& label) override { warnings.push_back(label); }
  bool training() const override { return cups->trainingOn; }
  bool isTraining(int step) const override { return cups->trainingOn && cups->step == step; }
  void finishTrainingStep(int step) override { cups->finishTrainingStep(step); }
  double currentDay() const override { return cups->day; }
  bool hasBonus(const std::string& upgrade) const override { return bonuses.count(upgrade) > 0; }
  bool hasTrained(const std::string& h) const override { return trained.count(h) > 0; }
  void setTrained(const std::string& h) override { trained.insert(h); }

  int count(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }

  // The cups' host holds the training counter and the day for both.
  FakeCupHost* cups = nullptr;
  std::shared_ptr<rt::Container> stage;
  rt::EventDispatcher* releases = nullptr;
  bool audio = true;
  bool menuPending = false;
  std::string music = "none", hint = "none";
  std::vector<std::string> sounds, warnings;
  std::vector<int> alerts;
  int alertsHidden = 0, collections = 0;
  std::set<std::string> bonuses, trained;
};

class MixTest : public ::testing::Test {
 protected:
  MixTest() {
    rt::SoundMixer::instance().setBackend(nullptr);
    registerArt(h.library(), kitchenArt());
    gameStage = std::make_shared<rt::MovieClip>();
    h.stage().addChild(gameStage);
    buildHolder = std::make_shared<rt::MovieClip>();
    topping = std::make_unique<FakeTopping>(h.stage());
    game.cups = &cupHost;
    game.stage = gameStage;
    game.releases = &h.stage();
    cupHost.releases = &h.stage();
    cupHost.build = &build;
    cupHost.topping = topping.get();
  }
  ~MixTest() override {
    if (mix) mix->destroy();
    registry.destroyAll();
    rt::SoundMixer::instance().setBackend(nullptr);
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();
  }

  // The station, made as the day's set-up makes it, its upgrades read and
  // shown (unless told otherwise).
  MixScreen& station(bool show = true) {
    mix = std::make_unique<MixScreen>(game);
    cupHost.mix = mix.get();
    mix->initStationUpgrades();
    if (show) {
      mix->activateScreen();
      cupHost.station = "mix";
    } else {
      cupHost.station = "order";
    }
    return *mix;
  }
  // A cup that arrived from the build station and sits in the queue.
  std::shared_ptr<Cup> arrive(const std::string& size = "medium") {
    auto cup = registry.createCup(cupHost, buildHolder, size, 242, 320);
    cup->cancelMovement();
    mix->addToWaitingCups(*cup);
    return cup;
  }
  // A cup standing on blender n, its blender running.
  std::shared_ptr<Cup> onBlender(int n, const std::string& size = "medium") {
    auto cup = arrive(size);
    mix->checkForWaitingCup();
    settle(*cup);
    cup->moveToBlender(n);
    settle(*cup);
    return cup;
  }
  // Runs frames until the cup's move has ended (its flag is lowered on
  // arrival; isMoving itself stays up until the next release).
  void settle(Cup& cup, int maxFrames = 200) {
    for (int i = 0; i < maxFrames && !cup.isDestroyed() && moving(cup); ++i) h.step();
  }
  static bool moving(const Cup& c) {
    return c.isMovingToMixing || c.isArrivingAtMixing || c.isMovingToTopping || c.isReturningToMixWaiting ||
           c.isLeavingMixWaiting || c.isMovingToBlender || c.isMixTrashing;
  }
  // Main-loop frames: the runtime's tick, then the station's update.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      h.step();
      mix->updateScreen();
    }
  }
  std::shared_ptr<rt::MovieClip> part(int n, const std::string& path) {
    return mix->clip->childAs<rt::MovieClip>("blender" + std::to_string(n) + "." + path);
  }
  std::shared_ptr<rt::DisplayObject> shown(int n, const std::string& path) {
    return mix->clip->child("blender" + std::to_string(n) + "." + path);
  }
  // Grabs the cup, puts it at (x, y) of the station and lets go.
  void dropAt(Cup& cup, double x, double y) {
    cup.clickCup();
    ASSERT_TRUE(cup.isDragging);
    cup.clip->stopDrag();
    auto at = cup.clip->parent()->globalToLocal(mix->clip->localToGlobal({x, y}));
    cup.clip->setPosition(at.x, at.y);
    cup.releaseCup();
  }
  // Where a cup dropped on blender n lands (station coordinates).
  rt::Point overBlender(int n) {
    auto b = mix->blenderClip(n);
    auto spot = mix->blenderCupholder(n);
    return {b->x() + spot->x(), b->y() + spot->y() - 10};
  }

  TraceCapture trace;
  rt::Harness h;
  std::shared_ptr<rt::MovieClip> gameStage, buildHolder;
  FakeBuild build;
  std::unique_ptr<FakeTopping> topping;
  FakeCupHost cupHost;
  FakeMixHost game;
  CupRegistry registry;
  std::unique_ptr<MixScreen> mix;
};

}  // namespace slush::test

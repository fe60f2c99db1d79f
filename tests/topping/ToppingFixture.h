// The topping station on a headless stage with the real art (strict
// library), in front of a fake game: a host that records sounds, music and
// warnings, holds the pointer where a test puts it, and counts the training
// steps; the cups are real, made by a cup host whose topping station is the
// one under test and whose pour simulation is the real one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/GameTopperCup.h"
#include "cup/CupFixture.h"
#include "models/Cup.h"
#include "models/CupTopper.h"
#include "models/PlaceableTopping.h"
#include "models/ToppingSauceBottle.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "screens/ToppingHost.h"
#include "screens/ToppingScreen.h"
#include "support/ArtSubset.h"
#include "support/TraceCapture.h"

namespace slush::test {

inline const rt::AssetSet& toppingArt() {
  static const rt::AssetSet set = loadArtSubset({"kitchen/", "toppings/", "toppingstation.json"});
  return set;
}

struct FakeToppingHost : ToppingHost {
  explicit FakeToppingHost(rt::Stage& s) : stage(s) {
    layer = std::make_shared<rt::MovieClip>();
    stage.addChild(layer);
    piece = rt::BitmapData::create(32, 32, true, 0xFF8040C0);
  }

  std::shared_ptr<rt::Container> gameStage() override { return layer; }
  rt::Point pointer() const override { return at; }
  rt::EventDispatcher* releaseSource() override { return &stage; }
  double upscaleAmount() const override { return 1; }
  void runGarbageCollection() override { ++collections; }
  rt::SoundChannelPtr playSound(const std::string& name, bool loop) override {
    sounds.push_back(name);
    if (!loop) return nullptr;
    loops.push_back(name);
    return std::make_shared<rt::SoundChannel>(nullptr, 0, rt::SoundMixer::LOOP_FOREVER, 1, 0);
  }
  void switchMusic(const std::string& track) override { music = track; }
  bool isGamePaused() const override { return paused; }
  bool training() const override { return trainingOn; }
  bool isTraining(int s) const override { return trainingOn && step == s; }
  void finishTrainingStep(int s) override {
    if (!isTraining(s)) return;
    finished.push_back(s);
    ++step;
  }
  void showTrainingWarning(const std::string& label) override { warnings.push_back(label); }
  bool hasTopping(const std::string& id) const override {
    return std::find(locked.begin(), locked.end(), id) == locked.end();
  }
  std::shared_ptr<rt::BitmapData> placeableBitmap(const std::string& name) const override {
    pictures.push_back(name);
    return piece;
  }
  rt::Point placeableOffset(const std::string&) const override { return {-10, -10}; }
  double random() override {
    if (randoms.empty()) return 0.9;
    const double r = randoms.front();
    randoms.pop_front();
    return r;
  }

  int count(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }

  rt::Stage& stage;
  std::shared_ptr<rt::MovieClip> layer;
  std::shared_ptr<rt::BitmapData> piece;
  rt::Point at{242, 150};
  std::vector<std::string> sounds, loops, warnings;
  mutable std::vector<std::string> pictures;
  std::string music;
  int collections = 0;
  bool paused = false;
  bool trainingOn = false;
  int step = 1;
  std::vector<int> finished;
  std::vector<std::string> locked;
  std::deque<double> randoms;
};

// The cup's side: the station under test, the real pour simulation.
struct StationCupHost : FakeCupHost {
  ToppingScreen* screen = nullptr;
  ToppingDock* toppingStation() override { return screen; }
  std::shared_ptr<CupTopper> createTopper(Cup& cup) override { return screen ? makeCupTopper(*screen, cup) : nullptr; }
  void stepTopper(CupTopper& topper) override { topper.screenUpdate(); }
  std::vector<std::string> topperLayerTypes(const CupTopper& topper) const override { return topper.layerTypes(); }
  void destroyTopper(CupTopper& topper) override { topper.destroy(); }
  std::string pieceType(const PlaceableTopping& piece) const override { return piece.type; }
  bool isTraining(std::initializer_list<int> steps) const override {
    return game && std::any_of(steps.begin(), steps.end(), [&](int s) { return game->isTraining(s); });
  }
  void finishTrainingStep(int s) override {
    if (game) game->finishTrainingStep(s);
  }
  FakeToppingHost* game = nullptr;
};

class ToppingTest : public ::testing::Test {
 protected:
  ToppingTest() : host(h.stage()) {
    registerArt(h.library(), toppingArt());
    cupHost.game = &host;
  }
  ~ToppingTest() override {
    if (station) station->destroy();
    registry.destroyAll();
    EXPECT_TRUE(h.misses().empty()) << h.misses().front();
  }

  ToppingScreen& makeStation() {
    station = std::make_unique<ToppingScreen>(host);
    cupHost.screen = station.get();
    station->activateScreen();
    return *station;
  }
  // A blended cup of that size arriving from the mix station's track.
  std::shared_ptr<Cup> queueCup(const std::string& size = "small") {
    auto cup = registry.createCup(cupHost, nullptr, size, 0, 0);
    cup->cancelMovement();
    cup->iceCreamHeight = cup->targetFillAmount;
    station->addToWaitingCups(*cup);
    return cup;
  }
  // A cup standing on the counter.
  std::shared_ptr<Cup> cupOnCounter(const std::string& size = "small") {
    auto cup = queueCup(size);
    station->checkForReadyCup();
    for (int i = 0; i < 60 && cup->isMoving; ++i) h.step();
    return cup;
  }
  // One frame as the game runs it: the station's update, then the tick.
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      station->updateScreen();
      h.step();
    }
  }
  ToppingSauceBottle& bottle(const std::string& id) { return *station->bottleOf(id); }
  // Presses a bottle and lets go (the release only ends the press).
  void click(ToppingSauceBottle& b) {
    b.selectBottle();
    station->releaseScreen();
  }
  // Chooses a bottle and waits until it hovers.
  void chooseAndWait(ToppingSauceBottle& b) {
    click(b);
    for (int i = 0; i < 60 && !b.isReady; ++i) frame();
  }
  // Fills a rectangle of the station's frame with settled topping.
  void settle(Cup& cup, double x, double y, double w, double hgt) {
    const double u = cup.topper->bakeScale();
    const double left = x - (cup.clip->x() - 242), top = y - (cup.clip->y() - 400);
    cup.topper->bakedBitmap()->fillRect(rt::Rect(left * u, top * u, w * u, hgt * u), 0xFF000000);
  }

  TraceCapture trace;
  rt::Harness h;
  FakeToppingHost host;
  StationCupHost cupHost;
  CupRegistry registry;
  std::unique_ptr<ToppingScreen> station;
};

}  // namespace slush::test

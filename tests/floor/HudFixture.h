// The heads-up display on a headless stage with its own art, over a fake
// host that records what the HUD asks of the game ("activate:order",
// "finish:3,25", "sound:buttonclick.wav", ...) and holds the flags it reads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/headless.h"
#include "screens/GameHUD.h"
#include "screens/HUDHost.h"
#include "support/ArtSubset.h"
#include "support/TraceCapture.h"

namespace slush::test {

// Answers the HUD's questions from public fields that a test sets directly, and appends most
// requests to one list of strings, so a test can compare the order of different kinds of request.
// Muting, learned hints and training frames change fields instead and leave no string.
class FakeHUDHost : public HUDHost {
 public:
  std::shared_ptr<rt::Container> gameOverlay() override { return overlay; }
  double offscreenLeft() const override { return left; }
  double offscreenRight() const override { return right; }

  double currentDay() const override { return day; }
  bool dayIsOver() const override { return dayOver; }
  bool training() const override { return trainingOn; }
  bool isTraining(int s) const override { return trainingOn && step == s; }
  // The call is recorded even when it finishes nothing. The step moves on by one only if training
  // is on and the current step is listed: {3, 25} at step 25 records "finish:3,25" and leaves step
  // 26, while at step 4 it stays 4.
  void finishTrainingStep(std::initializer_list<int> steps) override {
    std::string list;
    for (int s : steps) list += (list.empty() ? "" : ",") + std::to_string(s);
    calls.push_back("finish:" + list);
    if (trainingOn && std::find(steps.begin(), steps.end(), step) != steps.end()) ++step;
  }
  void animateTraining() override { ++trainingFrames; }

  void activateStation(const std::string& name) override { calls.push_back("activate:" + name); }
  void deactivateStation(const std::string& name) override { calls.push_back("deactivate:" + name); }
  void registerClickForForcing() override { calls.push_back("forcing"); }
  void stopFurniMusic() override { calls.push_back("stopFurniMusic"); }
  void quietBlenders() override { calls.push_back("quietBlenders"); }
  int orderLineLength() const override { return orderLine; }

  void showMenuScreen() override { calls.push_back("menu"); }
  void showFinishDayScreen() override { calls.push_back("finishDay"); }

  bool hasRibbon() const override { return ribbon; }
  bool hasTrained(const std::string& hint) const override { return trained.count(hint) > 0; }
  void setTrained(const std::string& hint) override { trained.insert(hint); }
  bool hasBonus(const std::string& upgrade) const override { return bonuses.count(upgrade) > 0; }

  void playSound(const std::string& name) override { calls.push_back("sound:" + name); }
  void muteSound() override { muted = true; }
  void unmuteSound() override { muted = false; }
  bool isMute() const override { return muted; }
  bool canTakeScreenshots() const override { return false; }

  // The calls recorded since the last take(), which clears them.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

  std::shared_ptr<rt::Container> overlay = std::make_shared<rt::Sprite>();
  double left = 0, right = 640;
  double day = 2;
  bool dayOver = false, trainingOn = false;
  int step = 1;
  int trainingFrames = 0;
  int orderLine = 0;
  bool ribbon = false, muted = false;
  std::set<std::string> trained, bonuses;
  std::vector<std::string> calls;
};

class HudTest : public ::testing::Test {
 protected:
  static const rt::AssetSet& art() {
    // Loaded on the first call and shared by the tests that follow in the same process.
    static const rt::AssetSet set = loadArtSubset({"hud.json", "training.json"});
    return set;
  }
  HudTest() {
    registerArt(h.library(), art());
    h.stage().addChild(host.overlay);
  }
  GameHUD& makeHud() {
    // The new HUD is built before the old one is destroyed, and references returned earlier then
    // dangle, so a loop must take a fresh one each round.
    hud = std::make_unique<GameHUD>(host);
    return *hud;
  }
  // A HUD already at a station, the cover gone and the calls cleared.
  GameHUD& hudAt(const std::string& station) {
    GameHUD& hd = makeHud();
    hd.startTransition(station, true);
    settle();
    // Drops only the recorded strings. A training step finished by this first fade stays finished,
    // so a test about steps sets host.step after this call.
    host.take();
    return hd;
  }
  // Runs the HUD until no fade runs (at most 40 frames).
  void settle() {
    // A queued fade that starts as the first ends keeps the flag set, so one call can run through
    // both. The limit stops a fade that never ends from hanging the test.
    for (int i = 0; i < 40 && hud->duringTransition; ++i) hud->updateHUD();
  }
  // Goes through the stage at the child's centre, so whatever covers the button can take the
  // press.
  void press(const char* child) { h.pressCentreOf(*hud->clip->child(child)); }
  bool shown(const char* child) const { return hud->clip->child(child)->visible(); }

  TraceCapture trace;
  rt::Harness h;
  FakeHUDHost host;
  // Declared last so that it is destroyed first, while the host it refers to and the stage still
  // exist.
  std::unique_ptr<GameHUD> hud;
};

}  // namespace slush::test

// The order station on a headless stage with the real art of the station,
// the lobby and the worker, over a fake host that holds a scripted shift,
// lobby and customers and records what the station asks of the game
// ("stage", "chime", "poses", "music:order", "hint:ticket", "spawn",
// "finish:1", "fade:takeOrder").
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/ClothingData.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/WorkerData.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "rt/library.h"
#include "rt/sound.h"
#include "screens/OrderHost.h"
#include "screens/OrderScreen.h"
#include "support/ArtSubset.h"
#include "support/TraceCapture.h"

namespace slush::test {

// Most queries answer straight from the public fields below, so a test changes the shift between
// two calls of the station by assigning to them. Commands append a string to calls in the order
// they arrive, which lets a test compare a whole sequence at once.
class FakeOrderHost : public OrderHost {
 public:
  FakeOrderHost() {
    // The furniture's looping tracks, standing at volume 0 as the sound
    // manager starts them.
    for (const char* kind : {"jukebox", "boombox", "phonograph"})
      tracks[kind] = std::make_shared<rt::SoundChannel>(nullptr, 0, 2147483647, 0, 0);
  }

  // Unlike the other getters this one leaves an entry in calls, so asking for the stage is itself
  // a step whose place in the order is checked.
  std::shared_ptr<rt::Container> gameStage() override {
    calls.push_back("stage");
    return stage;
  }
  double offscreenLeft() const override { return left; }
  double offscreenRight() const override { return right; }
  double upscaleAmount() const override { return upscale; }

  std::int64_t gameplayTimer() const override { return timer; }
  double timePerDay() const override { return 9000; }
  double currentDay() const override { return day; }
  // Joins the steps with commas and puts none before the first: {2, 26} is recorded as
  // "finish:2,26" and {1} as "finish:1".
  void finishTrainingStep(std::initializer_list<int> steps) override {
    std::string list;
    for (int s : steps) list += (list.empty() ? "" : ",") + std::to_string(s);
    calls.push_back("finish:" + list);
  }

  void hideDoorChimeAlert() override { calls.push_back("chime"); }
  // Keeps the hint as well as recording it, so a later contextTraining() returns it until
  // removeContextTraining() puts "none" back.
  void showContextTraining(const std::string& hint) override {
    calls.push_back("hint:" + hint);
    shownHint = hint;
  }
  std::string contextTraining() const override { return shownHint; }
  void removeContextTraining() override {
    calls.push_back("removeHint");
    shownHint = "none";
  }
  void startTransition(const std::string& station) override { calls.push_back("fade:" + station); }

  // The length decides, not head: with orderLine at 0 the answer is nullopt even if head still
  // holds an earlier customer.
  std::optional<LineHead> orderLineHead() const override {
    if (orderLine == 0) return std::nullopt;
    return head;
  }
  int orderLineLength() const override { return orderLine; }
  int waitLineLength() const override { return waitLine; }
  int customersSpawned() const override { return spawned; }
  int lineupLength() const override { return lineup; }
  std::int64_t lastSpawnTime() const override { return lastSpawn; }
  double spawnTiming() const override { return spawnEvery; }
  // The new customer counts as standing in the order line at once, while head stays as it was. A
  // test that wants an empty counter again has to set orderLine back to 0 itself.
  void spawnCustomer() override {
    calls.push_back("spawn");
    ++spawned;
    ++orderLine;
  }
  void updateCustomersForBonuses() override { calls.push_back("poses"); }

  int hangerTicketNumber() const override { return hangerTicket; }

  bool hasRibbon() const override { return ribbon; }
  bool hasTrained(const std::string& hint) const override { return trained.count(hint) > 0; }
  void setTrained(const std::string& hint) override { trained.insert(hint); }
  double lobbyFreshness() const override { return freshness; }
  double lobbyPercent() const override { return percent; }
  double lobbyMaxPoints() const override { return maxPoints; }
  std::vector<LobbyRow> lobbyPlacement() const override { return layout; }
  double lobbyWallpaper() const override { return wallpaper; }
  double lobbyFlooring() const override { return flooring; }
  uint32_t lobbyTrim() const override { return trim; }
  uint32_t lobbyTop() const override { return top; }
  bool isFurniInLobby(const std::string& tag) const override {
    return std::any_of(layout.begin(), layout.end(), [&](const LobbyRow& r) { return r.tag == tag; });
  }

  const FurniData* furniFromTag(const std::string& tag) const override { return catalogue.getFurniFromTag(tag); }
  int skyStartingFrame() const override { return 1; }
  std::string musicTag(const std::string& kind) const override {
    if (kind == "jukebox") return catalogue.jukeboxTag;
    if (kind == "phonograph") return catalogue.phonographTag;
    if (kind == "boombox") return catalogue.boomboxTag;
    return "";
  }

  void playSound(const std::string& name) override { calls.push_back("sound:" + name); }
  void switchMusic(const std::string& key) override { calls.push_back("music:" + key); }
  // Looks up with find so that asking for an unknown kind gives null and adds no entry to tracks.
  rt::SoundChannelPtr musicTrack(const std::string& kind) override {
    auto at = tracks.find(kind);
    return at == tracks.end() ? nullptr : at->second;
  }

  Worker::Services workerServices() override { return {*rt::Library::global(), wardrobe, &events}; }
  WorkerData& workerData() override { return look; }

  // Matches the whole string: "hint" does not count a recorded "hint:ticket".
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  // Swaps the log with an empty one, so each call returns what was recorded since the last and the
  // next comparison starts afresh.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }
  // kind has to be one of the three names the constructor fills in, since the entry is used
  // without a null check.
  double volume(const char* kind) { return tracks[kind]->volume(); }

  GameData catalogue;
  ClothingData wardrobe;
  WorkerData look;
  rt::EventDispatcher events;
  std::shared_ptr<rt::Container> stage = std::make_shared<rt::Sprite>();
  std::map<std::string, rt::SoundChannelPtr> tracks;

  double left = 0, right = 640, upscale = 1;
  std::int64_t timer = 0;
  double day = 2;
  std::string shownHint = "none";
  LineHead head;
  // With one of five customers spawned, nobody in line and day 2, the defaults leave room for an
  // early call. Tests of a refusal change the one value they are about.
  int orderLine = 0, waitLine = 0, spawned = 1, lineup = 5;
  std::int64_t lastSpawn = 0;
  double spawnEvery = 1500;
  int hangerTicket = 0;
  bool ribbon = false;
  std::set<std::string> trained;
  double freshness = 1, percent = 0.667, maxPoints = 20;
  std::vector<LobbyRow> layout;
  double wallpaper = 1, flooring = 1;
  uint32_t trim = 0xC580FF, top = 0x00FF2D;
  std::vector<std::string> calls;
};

class OrderTest : public ::testing::Test {
 protected:
  // Loaded on first use and kept for the rest of the run, so tests share one set while each
  // registers it in the library of its own harness.
  static const rt::AssetSet& art() {
    static const rt::AssetSet set = loadArtSubset({"orderstation.json", "lobby/", "worker/"});
    return set;
  }
  // The art is registered before any OrderScreen exists, because station() builds the screen only
  // later.
  OrderTest() {
    registerArt(h.library(), art());
    h.stage().addChild(host.stage);
  }
  // A second call builds the new screen before the old one is destroyed, and references to the old
  // one are dead afterwards.
  OrderScreen& station() {
    screen = std::make_unique<OrderScreen>(host);
    return *screen;
  }
  // A station whose shift has started: the lobby built from the layout.
  OrderScreen& shift() {
    OrderScreen& s = station();
    s.initStationUpgrades();
    // Drops what construction and the lobby setup recorded, so a test's log begins with its own
    // first action.
    host.take();
    return s;
  }
  // The path names nested children joined by dots, counted from the station's clip. station() or
  // shift() must have run, since screen is null until then.
  std::shared_ptr<rt::DisplayObject> part(const char* path) { return screen->clip->child(path); }
  std::shared_ptr<rt::MovieClip> partClip(const char* path) { return screen->clip->childAs<rt::MovieClip>(path); }

  TraceCapture trace;
  rt::Harness h;
  FakeOrderHost host;
  // Declared last so that it is destroyed first, while the host it was built on and the harness
  // still exist.
  std::unique_ptr<OrderScreen> screen;
};

}  // namespace slush::test

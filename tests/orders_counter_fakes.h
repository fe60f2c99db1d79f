// Fakes for the counter station tests: a customer with a small figure clip,
// and the game around a counter (what both counters ask of it), recording
// what the stations ask for. The art of the counters, the tickets, the
// worker and the lobby is the real art.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ClothingData.h"
#include "data/WorkerData.h"
#include "models/CounterCustomer.h"
#include "orders_fakes.h"
#include "rt/assets.h"
#include "rt/headless.h"
#include "screens/CounterHost.h"
#include "support/ArtSubset.h"

namespace slush::test {

// The art loads on the first call and stays in a function-local static, so later calls in the same
// test program share that one set by reference.
inline const rt::AssetSet& counterArt() {
  static const rt::AssetSet set = loadArtSubset({"orders/", "toppings/", "worker/", "lobby/"});
  return set;
}

// A figure with the labels the counters play and the `cupholder` child.
inline std::shared_ptr<rt::MovieClip> fakeFigure(rt::Library& library) {
  // The symbol is registered once per library. A second customer made from the same library skips
  // this block and gets another clip of the existing symbol.
  if (!library.hasSymbol("fake_customer")) {
    static const char* kFigure = R"({"symbols": [
      {"name": "fake_customer", "frames": 40,
       "labels": {"stand": 1, "walk": 3, "takeorder": 5, "looksundae": 7, "lookoverjoyed1": 9, "lookoverjoyed2": 11,
                  "lookoverjoyed3": 13, "lookhappy1": 15, "lookhappy2": 17, "lookhappy3": 19, "lookdecent1": 21,
                  "lookdecent2": 23, "lookworried1": 25, "lookupset1": 27, "lookpissed1": 29, "lookpissed2": 31},
       "draw": [{"roundRect": [-40, 0, 80, 300], "fill": "#FFC8A2", "stroke": "#4A2C2A"}],
       "children": [{"name": "cupholder", "symbol": {"children": []}, "x": -4, "y": -60}]}]})";
    // These checks are EXPECT because gtest's ASSERT macros need a function returning void, and
    // this one returns the clip. A failed load is therefore reported, but the code still goes on
    // to createClip.
    rt::AssetSet set = rt::loadAssets({rt::EmbeddedFile{"fake_customer.json", kFigure}});
    EXPECT_TRUE(set.ok()) << set.errorText();
    EXPECT_TRUE(rt::registerAssets(library, set).empty());
  }
  return library.createClip("fake_customer");
}

class FakeCustomer : public CounterCustomer {
 public:
  FakeCustomer(rt::Library& library, int index, std::string name, OrderArray order, bool closer = false)
      : figure(fakeFigure(library)), index_(index), name_(std::move(name)), order_(std::move(order)), closer_(closer) {}

  int customerType() const override { return index_; }
  std::string customerName() const override { return name_; }
  bool isCloser() const override { return closer_; }
  OrderArray order() const override { return order_; }
  std::shared_ptr<rt::MovieClip> clip() const override { return figure; }
  double timeEntered() const override { return entered; }
  double timeOrderTaken() const override { return orderTaken; }
  double customersAlreadyWaiting() const override { return alreadyWaiting; }
  void moveToTakeOrder() override {
    moves.push_back("takeOrder");
    // The move is logged before the holder is looked at, so a test without a holder still sees it
    // in `moves`; the figure is then just not placed anywhere.
    if (holder) holder->addChild(figure);
  }
  // Only logged: the figure keeps its parent, unlike in the two other moves.
  void moveToLeaveLine() override { moves.push_back("leaveLine"); }
  void moveToReceiveOrder() override {
    moves.push_back("receiveOrder");
    if (holder) holder->addChild(figure);
  }

  // Where the moves put the figure (a counter's customer_holder).
  std::shared_ptr<rt::Container> holder;
  std::shared_ptr<rt::MovieClip> figure;
  double entered = 0, orderTaken = 0, alreadyWaiting = 0;
  std::vector<std::string> moves;

 private:
  int index_;
  std::string name_;
  OrderArray order_;
  bool closer_;
};

// What both counters ask of the game, answered from fields.
template <class Host>
class FakeCounterHost : public Host {
 public:
  // Each override in this class must match a virtual function of Host, or instantiating the
  // template fails to compile. The harness is kept by reference and has to outlive this object.
  FakeCounterHost(rt::Harness& harness) : h(harness) {
    stage = std::make_shared<rt::MovieClip>();
    h.stage().addChild(stage);
  }

  std::shared_ptr<rt::Container> gameStage() override { return stage; }
  void startTransition(const std::string& station) override { transitions.push_back(station); }
  void runGarbageCollection() override { ++collections; }
  void switchMusic(const std::string& key) override { music.push_back(key); }
  // The name is recorded, but the caller gets a null channel, so no test can follow a sound
  // through its channel.
  rt::SoundChannelPtr playSound(const std::string& name) override {
    sounds.push_back(name);
    return nullptr;
  }
  double gameplayTimer() const override { return timer; }
  double timePerDay() const override { return 9000; }
  int skyStartingFrame() const override { return 1; }
  // The lookup is const, so it can't use operator[], and at() throws on a missing key; hence the
  // count() test first. With stars = {{8, 3}}, index 8 gives 3 and index 9 gives 0.
  double customerStars(int index) const override { return stars.count(index) ? stars.at(index) : 0; }
  double customerSeal(int index) const override { return seals.count(index) ? seals.at(index) : 0; }
  WorkerData& workerData() override { return look; }
  Worker::Services workerServices() override { return {h.library(), clothing, nullptr}; }
  LobbyBackdrop::Picture counterBackdrop() override {
    // Each call builds a new picture, and the count shows how often one was asked for.
    ++backdrops;
    return LobbyBackdrop::build(LobbyBackdrop::Variant::CounterStation, {1, 1, 0xC580FF, 0x80C0FF}, 1.6);
  }
  uint32_t countertopColor() const override { return 0x80C0FF; }

  // Matches the whole name at any position in the log and removes nothing, so asking again gives
  // the same answer.
  bool playedSound(const std::string& name) const {
    for (const auto& s : sounds)
      if (s == name) return true;
    return false;
  }

  rt::Harness& h;
  std::shared_ptr<rt::MovieClip> stage;
  ClothingData clothing;
  WorkerData look;
  double timer = 0;
  std::map<int, double> stars, seals;
  // Entries stay in call order and nothing here clears them, so a test that checks a later phase
  // must clear them itself or expect the earlier entries too.
  std::vector<std::string> transitions, music, sounds;
  int collections = 0, backdrops = 0;
};

}  // namespace slush::test

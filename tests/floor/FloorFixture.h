// The day's customer manager over a fake host: a scripted profile and
// roster, scripted random draws, the order station's three line holders and
// the counter stations' holders on a headless stage, and a record of what
// the manager and its customers asked for ("bubble:closer", "sign",
// "alert", "clicks", "visit:8").
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "managers/CustomerHost.h"
#include "managers/CustomerManager.h"
#include "models/Customer.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "support/ArtSubset.h"
#include "support/TraceCapture.h"

namespace slush::test {

// Answers come from the public fields at the end of the class and are read at the moment of the
// call, so a test can change the timer or the pause in mid-run. Requests that would change the
// game or the screen are logged in calls instead, in the order they arrive.
class FakeCustomerHost : public CustomerHost {
 public:
  FakeCustomerHost() {
    // The same holder goes into the map, for lookup by name, and onto the station, for display.
    // The take-order and hand-over holders are not put on the station here.
    for (const char* name : {"orderline_holder", "leaveline_holder", "waitline_holder"}) {
      auto holder = std::make_shared<rt::Sprite>();
      holder->setName(name);
      holders[name] = holder;
      station->addChild(holder);
    }
  }

  std::int64_t gameplayTimer() const override { return timer; }
  bool isGamePaused() const override { return paused; }
  double timePerDay() const override { return 9000; }
  bool training() const override { return trainingOn; }
  // With training switched on, exactly one step answers true; since step starts at 1, that is step
  // 1 until a test changes it.
  bool isTraining(int s) const override { return trainingOn && step == s; }
  // Draws are used up from the front, and an empty queue gives 0, so a run stays repeatable
  // without a script: {0.3, 0.7} yields 0.3, 0.7, then 0 from there on.
  double random() override {
    if (draws.empty()) return 0;
    const double d = draws.front();
    draws.pop_front();
    return d;
  }

  double currentDay() const override { return day; }
  double rank() const override { return playerRank; }
  // The whole pool is returned whatever number is asked for; the number is kept in askedPlaces,
  // where -1 means the pool was not requested yet.
  std::vector<int> customerPool(int places) override {
    askedPlaces = places;
    return pool;
  }
  int newestCustomer() override { return newest; }
  int closerOfTheDay() override { return closer; }
  bool alreadyEarnedCustomer(int index) override { return earned.count(index) > 0; }
  std::string toppingToReveal() override { return reveal; }
  void addToCustomersToday(int index) override { calls.push_back("visit:" + std::to_string(index)); }

  bool customerHasTopping(int index, const std::string& ingredient) override {
    auto at = orders.find(index);
    return at != orders.end() && at->second.count(ingredient) > 0;
  }
  // The order of the given list decides between several matches, and -1 means that none of them
  // has the topping.
  int customerWithTopping(const std::string& ingredient, const std::vector<int>& customers) override {
    for (int c : customers)
      if (customerHasTopping(c, ingredient)) return c;
    return -1;
  }
  std::string customerName(int index) override { return "Customer " + std::to_string(index); }
  // The second row carries the index, so an order can be traced to its customer: 10 gets "medium"
  // and "10". The rows are new on each call, so two orders share none. The toppings in orders play
  // no part here.
  OrderArray customerOrder(int index) override {
    return {std::make_shared<OrderRow>(OrderRow{"medium"}),
            std::make_shared<OrderRow>(OrderRow{std::to_string(index)})};
  }
  // Lineups such as 10 to 14 therefore hold no closers.
  bool isCloser(int index) override { return index <= 7; }
  bool isHuge(int index) override { return huge.count(index) > 0; }
  // The index is ignored, so all customers get a clip of the same symbol, figureSymbol. Its art
  // must be in the library before the first customer is made.
  std::shared_ptr<rt::MovieClip> createCustomerFigure(int) override {
    return rt::Library::global()->createClip(figureSymbol);
  }

  std::shared_ptr<rt::Container> lineHolder(const std::string& name) override {
    // Using find keeps an unknown name from adding an empty entry to the map, which tests walk
    // through in full.
    auto at = holders.find(name);
    return at == holders.end() ? nullptr : at->second;
  }
  double offScreenX() const override { return screenWidth; }
  void showTakeOrderBubble(bool closerBubble) override { calls.push_back(closerBubble ? "bubble:closer" : "bubble"); }
  void resetClicksToStation() override { calls.push_back("clicks"); }
  void turnOpenSign() override { calls.push_back("sign"); }
  std::vector<std::shared_ptr<FurnitureItem>> lobbyFurniture() override { return furniture; }

  std::shared_ptr<rt::Container> takeOrderHolder() override { return takeOrder; }
  std::shared_ptr<rt::Container> handOverHolder() override { return handOver; }
  void showCustomerAlert() override { calls.push_back("alert"); }

  // The whole text must match: count("bubble") leaves out "bubble:closer".
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  // Swapping empties the log, so a later count() covers just what came after this call.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }

  std::shared_ptr<rt::Sprite> station = std::make_shared<rt::Sprite>();
  std::map<std::string, std::shared_ptr<rt::Container>> holders;
  std::shared_ptr<rt::Container> takeOrder = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Container> handOver = std::make_shared<rt::Sprite>();
  std::vector<std::shared_ptr<FurnitureItem>> furniture;

  std::int64_t timer = 0;
  bool paused = false, trainingOn = false;
  int step = 1;
  std::deque<double> draws;
  double day = 2, playerRank = 1;
  std::vector<int> pool{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  int askedPlaces = -1;
  int newest = 0, closer = 2;
  std::set<int> earned, huge;
  std::string reveal = "none";
  std::map<int, std::set<std::string>> orders;
  double screenWidth = 640;
  std::string figureSymbol = "customerMC";
  std::vector<std::string> calls;
};

class FloorTest : public ::testing::Test {
 protected:
  static const rt::AssetSet& art() {
    static const rt::AssetSet set = loadArtSubset({"customers/", "lobby/"});
    return set;
  }
  // The art is registered before any test body runs, because the customers' figures are created
  // from it.
  FloorTest() {
    registerArt(h.library(), art());
    h.stage().addChild(host.station);
  }

  // A manager for a later day whose lineup is exactly `lineup`.
  CustomerManager& managerWith(std::vector<int> lineup) {
    // A second call replaces the manager, and references returned earlier then dangle. Nobody is
    // spawned here; the test starts that itself.
    manager = std::make_unique<CustomerManager>(host);
    manager->customerLineup = std::move(lineup);
    return *manager;
  }
  // Runs every walking customer `frames` frames.
  void walk(int frames) { h.step(frames); }
  // Walks until nobody walks any more (at most 400 frames).
  void walkAll() {
    // The limit keeps a walker that does not arrive from hanging the test, but reaching it raises
    // no failure. At 4 pixels a frame, 400 frames cover 1600 pixels.
    for (int i = 0; i < 400 && anyoneWalking(); ++i) h.step();
  }
  // All three lines count, so walkAll() follows a customer from the leave path on into the wait
  // line. A manager must exist already.
  bool anyoneWalking() const {
    for (const auto* line : {&manager->orderline, &manager->leaveline, &manager->waitline})
      for (const auto& c : *line)
        if (c->isWalking) return true;
    return false;
  }
  std::vector<int> types(const CustomerManager::Line& line) const {
    std::vector<int> out;
    for (const auto& c : line) out.push_back(c->customerType);
    return out;
  }

  // Members are destroyed in reverse order: the manager goes first, while the host it was built
  // on, the harness and the trace still exist. Keep manager below host.
  TraceCapture trace;
  rt::Harness h;
  FakeCustomerHost host;
  std::unique_ptr<CustomerManager> manager;
};

}  // namespace slush::test

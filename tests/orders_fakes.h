// Small fakes for the order tests: a lobby with chosen furniture and odds,
// and a scripted random source.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/Grading.h"
#include "models/OrderCup.h"
#include "models/Ticket.h"
#include "models/TicketHost.h"
#include "rt/display.h"
#include "rt/random.h"

namespace slush::test {

class FakeLobby : public Grading::Lobby {
 public:
  double percent = 1;
  double waitOffset = 0;
  std::set<std::pair<std::string, std::string>> furniture;

  FakeLobby& with(std::string scoreType, std::string id) {
    furniture.insert({std::move(scoreType), std::move(id)});
    return *this;
  }
  double lobbyPercent() const override { return percent; }
  double bonusWaitOffset() const override { return waitOffset; }
  bool hasBonusFurniture(std::string_view scoreType, std::string_view id) const override {
    return furniture.count({std::string(scoreType), std::string(id)}) > 0;
  }
};

// The runtime's random draws answer the given values in turn (then 0.5)
// for the lifetime of the object; `draws` counts what was asked.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::deque<double> values = {}) : values_(std::move(values)) {
    rt::setRandomSource([this] {
      ++draws;
      if (values_.empty()) return 0.5;
      double v = values_.front();
      values_.pop_front();
      return v;
    });
  }
  ~ScriptedRandom() { rt::setRandomSource({}); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  void push(double v) { values_.push_back(v); }
  int draws = 0;

 private:
  std::deque<double> values_;
};

// A finished cup at the topping station: its clip at the work spot in a
// station clip, and its ticket tray once `finish()` was called.
class FakeOrderCup : public OrderCup {
 public:
  explicit FakeOrderCup(rt::Container& station) {
    clip = std::make_shared<rt::MovieClip>();
    clip->setPosition(242, 400);
    station.addChild(clip);
  }
  // The tray slides in at (68, -120) in the cup's clip.
  void finish() {
    tray = std::make_shared<rt::MovieClip>();
    tray->setPosition(68, -120);
    clip->addChild(tray);
  }

  std::shared_ptr<rt::Container> ticketHolderClip() const override { return tray; }
  bool hasAttachedTicket() const override { return attached != nullptr; }
  bool isMovingToCustomer() const override { return movingToCustomer; }
  bool ticketPending() const override { return pending; }
  void setTicketPending() override { pending = true; }
  void attachTicket(const std::shared_ptr<Ticket>& ticket) override { attached = ticket; }
  void startDeliveringCup() override {
    ++deliveries;
    movingToCustomer = true;
  }

  int ticketCustomerType() const override { return attached ? attached->customerType : -1; }
  void moveToGiveOrder(const std::shared_ptr<rt::Container>& holder) override {
    holder->addChild(clip);
    clip->setPosition(0, 301);
    if (tray) tray->setVisible(false);
    handedTo = holder;
  }
  GradedCup gradedCup() const override { return graded; }
  std::vector<std::string> getToppingsAndIngredientNames(const OrderArray& order) const override {
    std::vector<std::string> out;
    for (const auto& row : order)
      for (const std::string& id : *row)
        if (!id.empty()) out.push_back(id);
    return out;
  }

  std::shared_ptr<rt::MovieClip> clip, tray;
  std::shared_ptr<Ticket> attached;
  std::shared_ptr<rt::Container> handedTo;
  GradedCup graded;
  bool movingToCustomer = false, pending = false;
  int deliveries = 0;
};

// The game around the tickets: a ticket layer and the stage's releases, the
// visible area, pause and training, orders by customer index, the station
// shown and the topping station's cup; it counts what the tickets ask of it.
class FakeTicketHost : public TicketHost {
 public:
  FakeTicketHost(std::shared_ptr<rt::Container> ticketLayer, rt::EventDispatcher& releaseSource)
      : layer(std::move(ticketLayer)), releases(releaseSource) {}

  std::shared_ptr<rt::Container> ticketLayer() override { return layer; }
  rt::EventDispatcher& pointerReleaseSource() override { return releases; }
  double offscreenLeft() const override { return left; }
  double offscreenRight() const override { return right; }
  double upscaleAmount() const override { return upscale; }
  bool isGamePaused() const override { return paused; }
  bool training() const override { return trainingOn; }
  bool isTraining(int step) const override { return trainingOn && trainingStep == step; }
  void finishTrainingStep(int step) override {
    if (isTraining(step)) ++trainingStep;
  }
  OrderArray customerOrder(int customerIndex) override { return orders[customerIndex]; }
  std::string currentStation() const override { return station; }
  std::shared_ptr<OrderCup> toppingCup() override { return cup; }
  void hideToppingTrashButton() override { ++trashHidden; }
  void disableStationButtons() override { ++buttonsHidden; }
  void removeTicketHint() override { ++hintsRemoved; }
  void playSound(const std::string& name) override { sounds.push_back(name); }

  std::shared_ptr<rt::Container> layer;
  rt::EventDispatcher& releases;
  double left = 0, right = 640, upscale = 1.6;
  bool paused = false, trainingOn = false;
  int trainingStep = 1;
  std::map<int, OrderArray> orders;
  std::string station = "order";
  std::shared_ptr<FakeOrderCup> cup;
  int trashHidden = 0, buttonsHidden = 0, hintsRemoved = 0;
  std::vector<std::string> sounds;
};

}  // namespace slush::test

// Small fakes for the order tests: a lobby with chosen furniture and odds,
// and a scripted random source.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "models/Grading.h"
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

}  // namespace slush::test

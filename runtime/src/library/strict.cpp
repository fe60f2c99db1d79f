#include "rt/strict.h"

#include <mutex>

namespace rt::strict {

namespace {
struct State {
  std::mutex mutex;
  bool on = false;
  std::vector<std::string> misses;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void enable(bool on) {
  std::lock_guard lock(state().mutex);
  state().on = on;
}

bool enabled() {
  std::lock_guard lock(state().mutex);
  return state().on;
}

void recordMiss(std::string what) {
  std::lock_guard lock(state().mutex);
  if (state().on) state().misses.push_back(std::move(what));
}

std::vector<std::string> misses() {
  std::lock_guard lock(state().mutex);
  return state().misses;
}

void clearMisses() {
  std::lock_guard lock(state().mutex);
  state().misses.clear();
}

}  // namespace rt::strict

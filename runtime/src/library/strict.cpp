/*
 * Keeps a process-wide list of misses that grows only while recording is switched on, and
 * remembers how much of it has been read. Taking the list through misses() marks everything so far
 * as read, so reportUnread() passes on just the entries added since. One mutex guards all of this
 * state.
 */
#include "rt/strict.h"

#include <mutex>

namespace rt::strict {

namespace {
struct State {
  std::mutex mutex;
  bool on = false;
  std::vector<std::string> misses;
  size_t read = 0;  // misses before this index were looked at by misses()
  Reporter reporter;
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
  state().read = state().misses.size();
  return state().misses;
}

void clearMisses() {
  std::lock_guard lock(state().mutex);
  state().misses.clear();
  // The mark may not stay above the list's size, or new misses would count as read.
  state().read = 0;
}

Reporter setUnreadReporter(Reporter reporter) {
  std::lock_guard lock(state().mutex);
  std::swap(state().reporter, reporter);
  return reporter;
}

void reportUnread() {
  std::vector<std::string> unread;
  Reporter reporter;
  {
    // The reporter is called after this lock is released, so it can itself use functions that take
    // the mutex.
    std::lock_guard lock(state().mutex);
    if (state().read < state().misses.size())
      unread.assign(state().misses.begin() + static_cast<std::ptrdiff_t>(state().read), state().misses.end());
    state().read = state().misses.size();
    reporter = state().reporter;
  }
  if (!unread.empty() && reporter) reporter(unread);
}

}  // namespace rt::strict

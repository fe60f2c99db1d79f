// A thread-safe queue of work for the main thread. Worker threads (the
// image loader, for instance) post completions here; the application drains
// the queue at the start of every tick, with the other platform events.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace rt {

class MainQueue {
 public:
  static MainQueue& instance();

  // May be called from any thread.
  void post(std::function<void()> fn);
  // Runs everything posted so far, in order, on the calling (main) thread.
  // Work posted while draining waits for the next drain. Returns the count run.
  size_t drain();
  size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace rt

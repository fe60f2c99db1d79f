/*
 * Collects functions posted under a lock and runs them in order on the thread that calls drain().
 */
#include "rt/main_queue.h"

namespace rt {

MainQueue& MainQueue::instance() {
  static MainQueue q;
  return q;
}

void MainQueue::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(fn));
}

size_t MainQueue::drain() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    work.swap(queue_);
  }
  // Runs outside the lock, so a function may post another, which waits for the next drain().
  for (auto& fn : work) fn();
  return work.size();
}

size_t MainQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

}  // namespace rt

// The painting threads (see render/tile_pool.h).
#include "render/tile_pool.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rt {

namespace {

// glibc gives each thread that allocates while others do an arena of its
// own, and an arena keeps its pages after use: eight painting threads (and
// the window system's drawing threads) would each hold some megabytes of
// short-lived buffers. A few shared arenas serve them all. And glibc raises
// its threshold for mapping large blocks on their own each time one is
// freed, after which big buffers (pictures, frames, music being made) come
// from the heap and keep their pages once freed; a fixed threshold hands
// them back. Both are set when the program loads, before any thread starts,
// unless the player's environment says otherwise.
bool tuneMalloc() {
#if defined(__GLIBC__)
  if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, TilePool::kArenas);
  if (!std::getenv("MALLOC_MMAP_THRESHOLD_")) mallopt(M_MMAP_THRESHOLD, TilePool::kMapThreshold);
#endif
  return true;
}
[[maybe_unused]] const bool mallocTuned = tuneMalloc();

}  // namespace

int TilePool::defaultThreads() {
  unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(int(cores), 1, kMaxThreads);
}

TilePool& TilePool::shared() {
  static TilePool pool;
  return pool;
}

TilePool::~TilePool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // In a forked copy of the process the workers do not exist.
  bool ours = owner_ == getpid();
  for (auto& t : workers_) ours ? t.join() : t.detach();
}

void TilePool::drain() {
  for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) (*job_)(i);
}

void TilePool::work(int index) {
  uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || (batch_ != seen && index < helpers_); });
    if (stop_) return;
    seen = batch_;
    lock.unlock();
    drain();
    lock.lock();
    if (--busy_ == 0) done_.notify_all();
  }
}

void TilePool::run(int count, int threads, const std::function<void(int)>& job) {
  if (count <= 0) return;
  int helpers = std::min(std::clamp(threads, 1, kMaxThreads), count) - 1;
  std::unique_lock<std::mutex> batch(batchMutex_, std::try_to_lock);
  if (helpers == 0 || !batch.owns_lock() || (!workers_.empty() && owner_ != getpid())) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (workers_.empty()) owner_ = getpid();
    while (int(workers_.size()) < helpers) {
      int index = int(workers_.size());
      workers_.emplace_back([this, index] { work(index); });
    }
    job_ = &job;
    count_ = count;
    next_ = 0;
    helpers_ = helpers;
    busy_ = helpers;
    ++batch_;
  }
  wake_.notify_all();
  drain();
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return busy_ == 0; });
  job_ = nullptr;
  helpers_ = 0;
}

}  // namespace rt

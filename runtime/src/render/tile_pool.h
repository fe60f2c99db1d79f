// A small pool of painting threads shared by every screen renderer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

class TilePool {
 public:
  // At most this many threads paint one frame (the caller's included).
  static constexpr int kMaxThreads = 8;
  // Malloc arenas the process keeps once the painting threads start.
  static constexpr int kArenas = 4;
  // Blocks at least this large are mapped on their own and handed back when freed.
  static constexpr int kMapThreshold = 512 * 1024;
  // The machine's cores, at most kMaxThreads.
  static int defaultThreads();
  static TilePool& shared();

  TilePool() = default;
  ~TilePool();
  TilePool(const TilePool&) = delete;
  TilePool& operator=(const TilePool&) = delete;

  // Calls job(0) ... job(count - 1), each once, on up to `threads` threads,
  // the calling one among them, and returns when all have returned. While
  // another thread runs a batch, the caller does all of its own.
  void run(int count, int threads, const std::function<void(int)>& job);

 private:
  void work(int index);
  void drain();

  std::mutex batchMutex_;  // one batch at a time
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> workers_;
  const std::function<void(int)>* job_ = nullptr;
  std::atomic<int> next_{0};
  int count_ = 0;
  int helpers_ = 0;  // workers taking part in the current batch
  int busy_ = 0;     // of those, still working
  uint64_t batch_ = 0;
  bool stop_ = false;
  int owner_ = 0;  // the process that started the workers
};

}  // namespace rt

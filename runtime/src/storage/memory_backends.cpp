/*
 * Provides a store backend that keeps its files in a map, and a wrapper that adds failures on
 * demand to another backend, by default the one in memory. The wrapper can refuse the next write,
 * act as a full disk, make reads unavailable, or hold a write back until settlePending decides its
 * fate. What it does not intercept goes straight to the inner backend.
 */
#include "rt/storage.h"
#include "storage/store_names.h"

namespace rt {

// ------------------------------------------------------- MemoryStoreBackend

StoreReadResult MemoryStoreBackend::read(const std::string& fileName, size_t maxBytes) {
  StoreReadResult r;
  auto it = files_.find(fileName);
  if (it == files_.end()) return r;
  if (it->second.size() > maxBytes) {
    r.status = StoreReadResult::Status::Unreadable;
    r.error = "larger than " + std::to_string(maxBytes) + " bytes";
    return r;
  }
  r.status = StoreReadResult::Status::Ok;
  r.bytes = it->second;
  return r;
}

FlushResult MemoryStoreBackend::write(const std::string& fileName, const std::string& bytes, size_t,
                                      std::function<void(bool)>) {
  // The write is complete on return, so the settled callback is not used; Flushed is the whole
  // answer.
  files_[fileName] = bytes;
  return FlushResult::Flushed;
}

void MemoryStoreBackend::remove(const std::string& fileName) {
  files_.erase(fileName);
}

std::string MemoryStoreBackend::setAside(const std::string& fileName) {
  auto it = files_.find(fileName);
  if (it == files_.end()) throw StoreError(StoreError::Kind::Io, fileName + " does not exist");
  const std::string stamp = store_detail::timeStamp();
  // Needs no limit: each taken name is an entry in a finite map, so a free counter turns up.
  for (int n = 0;; ++n) {
    std::string name = store_detail::asideName(fileName, stamp, n);
    if (files_.count(name)) continue;
    files_[name] = std::move(it->second);
    files_.erase(it);
    return name;
  }
}

// ------------------------------------------------------- FaultyStoreBackend

FaultyStoreBackend::FaultyStoreBackend(std::shared_ptr<StoreBackend> inner)
    : inner_(inner ? std::move(inner) : std::make_shared<MemoryStoreBackend>()) {}

void FaultyStoreBackend::failNextFlush(std::string message) {
  failNext_ = true;
  failMessage_ = std::move(message);
}

void FaultyStoreBackend::answerPendingNext() {
  pendingNext_ = true;
}

FlushResult FaultyStoreBackend::write(const std::string& fileName, const std::string& bytes, size_t minBytes,
                                      std::function<void(bool)> settled) {
  // The order matters when several faults are set: a refused or disk-full write throws before
  // pendingNext_ is looked at, so the hold stays armed for a later write. The refusal is used up
  // by one write, while diskFull_ is not reset here.
  if (failNext_) {
    failNext_ = false;
    throw StoreError(StoreError::Kind::Refused, failMessage_);
  }
  if (diskFull_) throw StoreError(StoreError::Kind::DiskFull, "the disk is full");
  if (pendingNext_) {
    pendingNext_ = false;
    // The content is copied, so changes the caller makes after Pending do not reach the held
    // write.
    held_.push_back(Held{fileName, bytes, minBytes, std::move(settled)});
    return FlushResult::Pending;
  }
  FlushResult r = inner_->write(fileName, bytes, minBytes, std::move(settled));
  ++writesDone_;
  return r;
}

void FaultyStoreBackend::settlePending(bool granted) {
  std::vector<Held> held;
  // Emptying held_ first means a callback that writes again adds to a fresh list and not to the
  // one being walked.
  held.swap(held_);
  for (auto& h : held) {
    bool written = false;
    if (granted) {
      try {
        // No callback is passed on, because the held one is called below with the result; passing
        // both could report the write twice.
        written = inner_->write(h.fileName, h.bytes, h.minBytes, nullptr) == FlushResult::Flushed;
        if (written) ++writesDone_;
      } catch (const StoreError&) {
        written = false;
      }
    }
    // Called for a denied or failed write as well, with false, so the one who was told Pending
    // gets an answer.
    if (h.settled) h.settled(written);
  }
}

StoreReadResult FaultyStoreBackend::read(const std::string& fileName, size_t maxBytes) {
  StoreReadResult r = inner_->read(fileName, maxBytes);
  // A missing file stays missing, as it does in the file backend, where ENOENT is told apart from
  // a failed open.
  if (readsUnavailable_ && r.status != StoreReadResult::Status::Missing) {
    // Resetting the result drops the bytes already read, so none leak out beside a failure status.
    r = {};
    r.status = StoreReadResult::Status::Unavailable;
    r.error = "Too many open files";
  }
  return r;
}
void FaultyStoreBackend::remove(const std::string& fileName) {
  inner_->remove(fileName);
}
std::string FaultyStoreBackend::setAside(const std::string& fileName) {
  return inner_->setAside(fileName);
}
std::string FaultyStoreBackend::describe(const std::string& fileName) const {
  return inner_->describe(fileName);
}

}  // namespace rt

// Local key-value store: named entries whose data is a Value object, kept
// on the device between runs (the save slots and the display-quality
// setting).
//
//   auto so = rt::LocalStore::instance().open("QualitySetting");   // path "/"
//   so->data.set("quality", "medium");
//   switch (so->flush(15360)) {          // may throw rt::StoreError
//     case rt::FlushResult::Flushed: ...; break;
//     case rt::FlushResult::Pending:     // a StatusEvent (EventType::STATUS) follows
//       so->listen(rt::EventType::STATUS, ...);  // code FLUSH_SUCCESS or FLUSH_FAILED
//   }
//
// `open` answers the one live entry per name and path for the whole run,
// so every screen that opens "profile1" sees the same data.
//
// On disk every entry is one JSON file under the store root
// ($XDG_DATA_HOME/<app>/, by default ~/.local/share/<app>/, <app> being the
// application identity's folder name, rt/identity.h),
// replaced atomically on every flush (temporary file, fsync, rename, fsync
// of the folder): a crash or power cut leaves the old file or the new one,
// never a broken one. A file that cannot be read or parsed is moved aside
// under a time-stamped name, logged, and the entry opens empty; it is never
// overwritten. Entry names and paths are mapped to safe file names (see
// LocalStore::fileNameFor).
//
// Everything here runs on the main thread. A pending flush reports its
// outcome through rt::MainQueue, so the status event arrives between frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rt/events.h"
#include "rt/value.h"

namespace rt {

enum class FlushResult {
  Flushed,  // the data is on disk
  Pending,  // waiting for the user's permission; a status event follows
};

// Status codes of the StatusEvent that ends a pending flush.
inline constexpr const char* FLUSH_SUCCESS = "SharedObject.Flush.Success";
inline constexpr const char* FLUSH_FAILED = "SharedObject.Flush.Failed";

struct StoreError : std::runtime_error {
  enum class Kind {
    Refused,   // the store will not write (disabled, unsafe name, protected file)
    DiskFull,  // not enough room for the entry or the space asked for
    Io,        // the operating system failed a read or write
    TooLarge,  // the entry is bigger than the store keeps
  };
  StoreError(Kind kind_, const std::string& what) : std::runtime_error(what), kind(kind_) {}
  Kind kind;
};

// What a backend found when asked for a file.
struct StoreReadResult {
  // Unavailable: the file could not be opened or read just now for a passing
  // reason (out of descriptors, permissions, an I/O error); it may be a good
  // save, so it is neither set aside nor written over.
  enum class Status { Missing, Ok, Unreadable, Unavailable };
  Status status = Status::Missing;
  std::string bytes;  // Ok: the file's contents
  std::string error;  // Unreadable or Unavailable: why
};

// Where entries live. The store hands backends file names already made
// safe (letters, digits, '-', '_', '@' and one ".json" suffix).
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // The stored bytes of a file. A file larger than maxBytes, or one that is
  // not a plain file, is Unreadable.
  virtual StoreReadResult read(const std::string& fileName, size_t maxBytes) = 0;
  // Replaces the file with `bytes` atomically. `minBytes` is the space the
  // caller asks to have available. Answers Flushed when written, or Pending
  // when the write waits; a pending write later calls `settled` exactly
  // once, from any thread, with whether it was written. Throws StoreError.
  virtual FlushResult write(const std::string& fileName, const std::string& bytes, size_t minBytes,
                            std::function<void(bool written)> settled) = 0;
  // Deletes the file; a missing file is no error. Throws StoreError.
  virtual void remove(const std::string& fileName) = 0;
  // Moves an unreadable file out of the way under an unused name that holds
  // the current time; answers that name. Throws StoreError when it cannot.
  virtual std::string setAside(const std::string& fileName) = 0;
  // How the file is named in log lines (the full path for files on disk).
  virtual std::string describe(const std::string& fileName) const { return fileName; }
};

// The real store: one file per entry in a folder.
class FileStoreBackend : public StoreBackend {
 public:
  // The steps of a write, for fault hooks in tests.
  enum class WriteStage { TempWritten, Renamed };

  explicit FileStoreBackend(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }

  StoreReadResult read(const std::string& fileName, size_t maxBytes) override;
  FlushResult write(const std::string& fileName, const std::string& bytes, size_t minBytes,
                    std::function<void(bool)> settled) override;
  void remove(const std::string& fileName) override;
  std::string setAside(const std::string& fileName) override;
  std::string describe(const std::string& fileName) const override;

  // Called after each step of a write. A hook that throws stops the write
  // right there, leaving the files as a crash at that point would (tests
  // use it to simulate a power cut); the exception reaches the caller.
  void setWriteHook(std::function<void(WriteStage)> hook) { hook_ = std::move(hook); }
  // Bytes written by successful flushes since construction.
  uint64_t bytesWritten() const { return bytesWritten_; }

 private:
  std::filesystem::path root_;
  std::function<void(WriteStage)> hook_;
  uint64_t bytesWritten_ = 0;
};

// Entries kept in memory only (headless runs and tests).
class MemoryStoreBackend : public StoreBackend {
 public:
  StoreReadResult read(const std::string& fileName, size_t maxBytes) override;
  FlushResult write(const std::string& fileName, const std::string& bytes, size_t minBytes,
                    std::function<void(bool)> settled) override;
  void remove(const std::string& fileName) override;
  std::string setAside(const std::string& fileName) override;

  // Every stored file by name, set-aside ones included.
  const std::map<std::string, std::string>& files() const { return files_; }
  // Puts bytes under a name, as if a file had been left there.
  void put(const std::string& fileName, std::string bytes) { files_[fileName] = std::move(bytes); }

 private:
  std::map<std::string, std::string> files_;
};

// Wraps another backend and injects the outcomes a real device can give:
// a refused flush, a flush that waits for permission, a full disk.
class FaultyStoreBackend : public StoreBackend {
 public:
  // Wraps `inner`, or a fresh MemoryStoreBackend when none is given.
  explicit FaultyStoreBackend(std::shared_ptr<StoreBackend> inner = nullptr);

  // The next write throws StoreError(Refused, message); later ones work.
  void failNextFlush(std::string message = "the store refused to write");
  // The next write is held and answers Pending until settlePending().
  void answerPendingNext();
  // While on, every write throws StoreError(DiskFull).
  void setDiskFull(bool full) { diskFull_ = full; }
  // While on, every read of an existing file answers Unavailable (as when the
  // process is out of file descriptors).
  void setReadsUnavailable(bool on) { readsUnavailable_ = on; }
  // Ends every held write: granted writes them to the inner backend and
  // reports success, refused drops them and reports failure.
  void settlePending(bool granted);
  size_t pendingCount() const { return held_.size(); }
  // Writes that reached the inner backend.
  size_t writesDone() const { return writesDone_; }
  StoreBackend& inner() { return *inner_; }

  StoreReadResult read(const std::string& fileName, size_t maxBytes) override;
  FlushResult write(const std::string& fileName, const std::string& bytes, size_t minBytes,
                    std::function<void(bool)> settled) override;
  void remove(const std::string& fileName) override;
  std::string setAside(const std::string& fileName) override;
  std::string describe(const std::string& fileName) const override;

 private:
  struct Held {
    std::string fileName, bytes;
    size_t minBytes;
    std::function<void(bool)> settled;
  };
  std::shared_ptr<StoreBackend> inner_;
  bool failNext_ = false;
  std::string failMessage_;
  bool pendingNext_ = false;
  bool diskFull_ = false;
  bool readsUnavailable_ = false;
  std::vector<Held> held_;
  size_t writesDone_ = 0;
};

class LocalStore;

// One named entry. `data` is always an object (open and clear make it one).
// Status events (EventType::STATUS, a StatusEvent with FLUSH_SUCCESS or
// FLUSH_FAILED) end a pending flush.
class StoreEntry : public EventDispatcher {
  struct Key {};

 public:
  StoreEntry(Key, std::string name, std::string path, std::string fileName, std::shared_ptr<StoreBackend> backend);

  Value data;

  // Writes the data. minBytes is the space the caller wants kept for the
  // entry (the save slots ask for 15360). Throws StoreError when the data
  // cannot be written (the data in memory stays as it is).
  FlushResult flush(size_t minBytes = 0);
  // Removes every key (in memory; the next flush writes the empty entry).
  void clear();
  // Removes every key and deletes the entry's file. Throws StoreError.
  void deleteFile();
  // Moves the entry's file aside (as an unreadable one would be), logs why,
  // and empties the entry, so that what is written next cannot replace it.
  // Answers the name it was kept under, or "" when there was no file. Throws
  // StoreError when it cannot be moved; the entry then writes nothing.
  std::string keepAside(const std::string& why);
  // Bytes the data takes when written.
  size_t size() const;

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  const std::string& fileName() const { return fileName_; }
  // True when the entry's file could not be read nor moved aside: the entry
  // then refuses to write, so the file is never overwritten.
  bool isProtected() const { return protected_; }
  // The file could not be opened this run (see StoreReadResult::Unavailable):
  // the entry is empty and protected until the next run.
  bool isUnavailable() const { return unavailable_; }
  // The file name an unreadable file was kept aside under when the entry was
  // opened this run ("" when its file was read, missing or left alone).
  const std::string& keptAsideAs() const { return keptAsideAs_; }

 private:
  friend class LocalStore;
  void load();
  std::string protectionReason() const;
  std::string name_, path_, fileName_;
  std::shared_ptr<StoreBackend> backend_;
  bool protected_ = false;
  bool unavailable_ = false;
  std::string keptAsideAs_;
};

class LocalStore {
 public:
  // The largest entry the store writes or reads back.
  static constexpr size_t MAX_ENTRY_BYTES = 4u << 20;
  // Deepest nesting of lists and objects accepted from a stored file.
  static constexpr int MAX_DEPTH = 32;
  // Longest file name an entry may map to (see fileNameFor).
  static constexpr size_t MAX_FILE_NAME_BYTES = 200;

  static LocalStore& instance();

  // The live entry of this name and path, reading it from the backend the
  // first time. An empty path means "/". Throws StoreError for an empty
  // name, or a name and path too long to make a file name of.
  std::shared_ptr<StoreEntry> open(const std::string& name, const std::string& path = "/");

  // Keeps entries as files under `root` from now on. Forgets live entries.
  void setRoot(const std::filesystem::path& root);
  // Uses another backend from now on. Forgets live entries.
  void setBackend(std::shared_ptr<StoreBackend> backend);
  // The backend in use (a file backend at defaultStoreRoot() until set).
  std::shared_ptr<StoreBackend> backend();
  // Forgets every live entry: the next open reads the backend again.
  void reset();

  // The file name of an entry: every byte outside [A-Za-z0-9-] is written
  // as '_' and two hex digits, the path (when not "/") follows after '@',
  // then ".json". Deterministic, collision-free, and never a path. Throws
  // StoreError when the name is empty or the result is longer than
  // MAX_FILE_NAME_BYTES.
  static std::string fileNameFor(const std::string& name, const std::string& path = "/");

 private:
  std::shared_ptr<StoreBackend> backend_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<StoreEntry>> entries_;
};

// $XDG_DATA_HOME/<app> when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/<app> (the home folder from the password database when
// HOME is unset); <app> is the application identity's folder name.
std::filesystem::path defaultStoreRoot();

}  // namespace rt

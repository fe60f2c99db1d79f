/*
 * Gives the program named JSON objects that are loaded on first open and written back on request
 * through a replaceable backend. LocalStore maps a name and path to one shared StoreEntry, and the
 * entry keeps the object in memory until flush serialises it. A file that cannot be used is moved
 * aside rather than overwritten; where that fails, or the file could not be opened at all, the
 * entry becomes protected and refuses to flush, delete or move it. Refusals are thrown as
 * StoreError, while the outcome of a pending write arrives later as a status event on the main
 * queue.
 */
#include <memory>
#include <string>

#include "rt/log.h"
#include "rt/main_queue.h"
#include "rt/storage.h"

namespace rt {

namespace {

// '_' is left out because it starts an escape, and '.', '/' and '@' because they have a meaning in
// the finished file name.
bool isPlainFileChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Injective: the output alphabet is [A-Za-z0-9-_], and '_' always starts a
// two-digit escape.
std::string encodeFilePart(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  // The loop variable is unsigned so that bytes from 0x80 up index the hex table correctly. "a b"
  // becomes "a_20b" and "_" becomes "_5F".
  for (unsigned char c : s) {
    if (isPlainFileChar(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('_');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

std::string normalPath(const std::string& path) {
  return path.empty() ? std::string("/") : path;
}

}  // namespace

// ---------------------------------------------------------------- StoreEntry

StoreEntry::StoreEntry(Key, std::string name, std::string path, std::string fileName,
                       std::shared_ptr<StoreBackend> backend)
    : data(Value::object()),
      name_(std::move(name)),
      path_(std::move(path)),
      fileName_(std::move(fileName)),
      backend_(std::move(backend)) {}

std::string StoreEntry::protectionReason() const {
  return "store entry \"" + name_ + "\" " +
         (unavailable_ ? "could not open its file this run and will not write over it"
                       : "keeps an unreadable file that could not be moved aside");
}

void StoreEntry::load() {
  data = Value::object();
  StoreReadResult r = backend_->read(fileName_, LocalStore::MAX_ENTRY_BYTES);
  if (r.status == StoreReadResult::Status::Missing) return;
  // The content may be perfectly good, so the file is not moved; protection keeps a later flush
  // from replacing it with the empty object.
  if (r.status == StoreReadResult::Status::Unavailable) {
    protected_ = true;
    unavailable_ = true;
    logError("Store entry \"" + name_ + "\": " + backend_->describe(fileName_) + " cannot be opened just now (" +
             r.error + "); it is left as it is, and the entry opens empty and writes nothing this run");
    return;
  }
  std::string problem;
  if (r.status == StoreReadResult::Status::Unreadable) {
    problem = "cannot be read (" + r.error + ")";
  } else {
    std::string parseError;
    Value v = Value::fromJson(r.bytes, &parseError, LocalStore::MAX_DEPTH);
    if (v.isObject()) {
      data = std::move(v);
      return;
    }
    // Valid JSON with another top-level type, such as an array, is handled like a broken file,
    // since an entry must be an object.
    problem = v.isUndefined() ? "is not valid JSON (" + parseError + ")"
                              : std::string("holds a ") + v.typeName() + " instead of an object";
  }
  const std::string where = backend_->describe(fileName_);
  try {
    std::string aside = backend_->setAside(fileName_);
    keptAsideAs_ = aside;
    logError("Store entry \"" + name_ + "\": " + where + " " + problem + "; kept aside as " +
             backend_->describe(aside) + ", the entry opens empty");
  } catch (const StoreError& e) {
    // The file is still under the entry's own name, so a flush would destroy the only copy.
    protected_ = true;
    logError("Store entry \"" + name_ + "\": " + where + " " + problem + " and could not be moved aside (" + e.what() +
             "); the entry opens empty and will not write over it");
  }
}

FlushResult StoreEntry::flush(size_t minBytes) {
  if (protected_) throw StoreError(StoreError::Kind::Refused, protectionReason());
  if (!data.isObject())
    throw StoreError(StoreError::Kind::Refused,
                     std::string("store entry \"") + name_ + "\" holds a " + data.typeName() + ", not an object");
  std::string bytes = data.toJson();
  // load reads with this same limit, so a larger file would count as unreadable at the next open
  // and be moved aside.
  if (bytes.size() > LocalStore::MAX_ENTRY_BYTES)
    throw StoreError(StoreError::Kind::TooLarge, "store entry \"" + name_ + "\" is " + std::to_string(bytes.size()) +
                                                     " bytes, more than the store keeps");
  // A pending write may be settled after the entry is gone. The weak pointer neither keeps the
  // entry alive for that nor lets the callback touch a dead one.
  std::weak_ptr<EventDispatcher> weak = weak_from_this();
  auto settled = [weak](bool written) {
    // Posting means listeners run from the main queue and not inside the backend's call.
    MainQueue::instance().post([weak, written] {
      auto self = weak.lock();
      if (!self) return;
      StatusEvent e(EventType::STATUS, written ? FLUSH_SUCCESS : FLUSH_FAILED, written ? "status" : "error");
      self->dispatch(e);
    });
  };
  return backend_->write(fileName_, bytes, minBytes, std::move(settled));
}

void StoreEntry::clear() {
  // Changes memory only; the file keeps its content until the next flush.
  data = Value::object();
}

void StoreEntry::deleteFile() {
  if (protected_) throw StoreError(StoreError::Kind::Refused, protectionReason());
  // The file goes first: if the backend throws, the data in memory is still intact.
  backend_->remove(fileName_);
  data = Value::object();
}

std::string StoreEntry::keepAside(const std::string& why) {
  if (protected_) throw StoreError(StoreError::Kind::Refused, protectionReason());
  // With no file there is nothing to move, and the empty return value tells the caller so. Other
  // read failures still go on to the move.
  if (backend_->read(fileName_, LocalStore::MAX_ENTRY_BYTES).status == StoreReadResult::Status::Missing) {
    data = Value::object();
    return "";
  }
  std::string aside;
  try {
    aside = backend_->setAside(fileName_);
  } catch (const StoreError&) {
    // From now on flush refuses to write over the file that had to be kept. The data in memory is
    // left as it was.
    protected_ = true;
    throw;
  }
  logError("Store entry \"" + name_ + "\": " + backend_->describe(fileName_) + " " + why + "; kept aside as " +
           backend_->describe(aside));
  data = Value::object();
  return aside;
}

size_t StoreEntry::size() const {
  // Serialises the whole object on each call, giving the number of bytes flush would write.
  return data.toJson().size();
}

// ---------------------------------------------------------------- LocalStore

LocalStore& LocalStore::instance() {
  static LocalStore store;
  return store;
}

std::string LocalStore::fileNameFor(const std::string& name, const std::string& path) {
  if (name.empty()) throw StoreError(StoreError::Kind::Refused, "a store entry needs a name");
  std::string p = normalPath(path);
  std::string file = encodeFilePart(name);
  if (p != "/") file += "@" + encodeFilePart(p);
  file += ".json";
  // Measured after encoding, where a byte outside the plain set takes three.
  if (file.size() > MAX_FILE_NAME_BYTES)
    throw StoreError(StoreError::Kind::Refused, "store entry name too long: " + name.substr(0, 40) + "...");
  return file;
}

std::shared_ptr<StoreEntry> LocalStore::open(const std::string& name, const std::string& path) {
  std::string p = normalPath(path);
  auto key = std::make_pair(name, p);
  auto it = entries_.find(key);
  // Callers share one object per key, so two users of an entry do not overwrite each other from
  // separate copies. An empty path and "/" give the same key.
  if (it != entries_.end()) return it->second;
  std::string file = fileNameFor(name, p);
  auto entry = std::make_shared<StoreEntry>(StoreEntry::Key{}, name, p, file, backend());
  // Loading comes before the entry is cached, so a throw leaves no half-opened entry behind.
  entry->load();
  entries_.emplace(key, entry);
  return entry;
}

void LocalStore::setRoot(const std::filesystem::path& root) {
  setBackend(std::make_shared<FileStoreBackend>(root));
}

void LocalStore::setBackend(std::shared_ptr<StoreBackend> backend) {
  backend_ = std::move(backend);
  // Cached entries hold the old backend, so they must be dropped. Nothing is flushed here, and an
  // entry a caller still holds goes on using the old backend.
  entries_.clear();
}

std::shared_ptr<StoreBackend> LocalStore::backend() {
  // Created on first need, so a root or backend set before the first open keeps the default folder
  // from being looked up.
  if (!backend_) backend_ = std::make_shared<FileStoreBackend>(defaultStoreRoot());
  return backend_;
}

void LocalStore::reset() {
  // The backend stays; the next open makes a new entry and reads its file again.
  entries_.clear();
}

}  // namespace rt

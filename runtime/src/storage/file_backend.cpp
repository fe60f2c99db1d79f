/*
 * Keeps each store entry as one file in a root folder and replaces it whole on a write. New
 * content goes to a temporary file that is synced, closed and renamed over the old one, and then
 * the folder is synced, so an interrupted write leaves the old content or the new, not a mixture.
 * Reading sorts failures into Unreadable, where the file itself is at fault, and Unavailable,
 * where a later try may succeed; StoreEntry moves a file aside on the first and leaves it alone on
 * the second.
 */
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "rt/identity.h"
#include "rt/log.h"
#include "rt/storage.h"
#include "storage/store_names.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

std::string errnoText(int err) {
  return std::strerror(err);
}

StoreError ioError(const std::string& what, int err) {
  // A user over quota gets the same answer as one on a volume with no blocks left.
  bool full = err == ENOSPC || err == EDQUOT;
  return StoreError(full ? StoreError::Kind::DiskFull : StoreError::Kind::Io, what + ": " + errnoText(err));
}

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  // A copy would close the same number twice, the second time perhaps on an unrelated file that
  // had since been given it.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

void writeAll(int fd, const std::string& bytes, const std::string& what) {
  size_t done = 0;
  // write may take fewer bytes than it was offered, so each round goes on from where the last one
  // stopped.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw ioError(what, errno);
    }
    done += static_cast<size_t>(n);
  }
}

void syncFolder(const fs::path& dir) {
  Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.fd < 0) throw ioError("cannot open " + dir.string() + " to sync it", errno);
  // Renames and deletions are changes to the folder, so they outlast a power cut only once it is
  // synced. EINVAL is let through because some file systems cannot sync a folder.
  if (::fsync(d.fd) != 0 && errno != EINVAL) throw ioError("cannot sync " + dir.string(), errno);
}

// Temporary files of an interrupted earlier write of this file.
void removeStaleTemps(const fs::path& root, const std::string& fileName) {
  std::error_code ec;
  const std::string prefix = fileName + ".tmp-";
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (n.compare(0, prefix.size(), prefix) == 0) {
      // A separate code keeps one failed deletion from ending the walk, which stops as soon as ec
      // is set.
      std::error_code rm;
      fs::remove(it->path(), rm);
    }
  }
}

}  // namespace

fs::path defaultStoreRoot() {
  return userFolder("XDG_DATA_HOME", ".local/share");
}

FileStoreBackend::FileStoreBackend(fs::path root) : root_(std::move(root)) {}

std::string FileStoreBackend::describe(const std::string& fileName) const {
  return (root_ / fileName).string();
}

StoreReadResult FileStoreBackend::read(const std::string& fileName, size_t maxBytes) {
  StoreReadResult r;
  removeStaleTemps(root_, fileName);
  const fs::path path = root_ / fileName;
  // No following links and no blocking on a pipe left in the folder.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (fd.fd < 0) {
    int err = errno;
    if (err == ENOENT) return r;
    // ELOOP comes from O_NOFOLLOW and will not pass by itself. Other failures, such as too many
    // open files, say nothing about the content.
    r.status = err == ELOOP ? StoreReadResult::Status::Unreadable : StoreReadResult::Status::Unavailable;
    r.error = err == ELOOP ? "it is a symbolic link" : errnoText(err);
    return r;
  }
  struct stat st {};
  if (::fstat(fd.fd, &st) != 0) {
    r.status = StoreReadResult::Status::Unavailable;
    r.error = errnoText(errno);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.status = StoreReadResult::Status::Unreadable;
    r.error = "not a plain file";
    return r;
  }
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    r.status = StoreReadResult::Status::Unreadable;
    r.error = "larger than " + std::to_string(maxBytes) + " bytes";
    return r;
  }
  std::string bytes;
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  // Read one byte past the size seen, to notice a file that grew meanwhile.
  char extra = 0;
  for (;;) {
    char* dst = got < bytes.size() ? bytes.data() + got : &extra;
    // Asking for zero bytes would return 0 and look like the end of the file. With a size of 10,
    // ten bytes fill the buffer, then a one-byte read gives 0 if the file is unchanged and 1 if it
    // grew.
    size_t want = got < bytes.size() ? bytes.size() - got : 1;
    ssize_t n = ::read(fd.fd, dst, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.status = StoreReadResult::Status::Unavailable;
      r.error = errnoText(errno);
      return r;
    }
    if (n == 0) break;
    if (got >= bytes.size()) {
      r.status = StoreReadResult::Status::Unavailable;
      r.error = "it changed while being read";
      return r;
    }
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  r.status = StoreReadResult::Status::Ok;
  r.bytes = std::move(bytes);
  return r;
}

FlushResult FileStoreBackend::write(const std::string& fileName, const std::string& bytes, size_t minBytes,
                                    std::function<void(bool)>) {
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec) throw StoreError(StoreError::Kind::Io, "cannot create " + root_.string() + ": " + ec.message());

  struct statvfs vfs {};
  if (::statvfs(root_.c_str(), &vfs) == 0) {
    uint64_t avail = static_cast<uint64_t>(vfs.f_bavail) * static_cast<uint64_t>(vfs.f_frsize);
    // With minBytes 5000 and 200 bytes to write, 5000 must be free. If statvfs fails, the check is
    // skipped and the write itself has to report a full disk.
    uint64_t need = std::max<uint64_t>(minBytes, bytes.size());
    if (avail < need)
      throw StoreError(StoreError::Kind::DiskFull, "not enough room in " + root_.string() + ": " +
                                                       std::to_string(need) + " bytes wanted, " +
                                                       std::to_string(avail) + " free");
  }

  const fs::path path = root_ / fileName;
  // It sits in the same folder because rename cannot cross file systems; the process id keeps two
  // processes off the same temporary name.
  const fs::path tmp = root_ / (fileName + ".tmp-" + std::to_string(::getpid()));
  ::unlink(tmp.c_str());
  // O_EXCL fails on an existing name, which is why a leftover with this process id is unlinked
  // first.
  Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (fd.fd < 0) throw ioError("cannot create " + tmp.string(), errno);
  try {
    writeAll(fd.fd, bytes, "cannot write " + tmp.string());
    // Without this sync before the rename, a crash could leave the final name on a file whose data
    // never reached the disk.
    if (::fsync(fd.fd) != 0) throw ioError("cannot sync " + tmp.string(), errno);
    // Giving up ownership first keeps the destructor from closing the number again, and closing by
    // hand lets a late write error be seen.
    if (::close(fd.release()) != 0) throw ioError("cannot close " + tmp.string(), errno);
  } catch (const StoreError&) {
    ::unlink(tmp.c_str());
    throw;
  }
  if (hook_) hook_(WriteStage::TempWritten);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    // Saved before unlink, which may set errno itself.
    int err = errno;
    ::unlink(tmp.c_str());
    throw ioError("cannot replace " + path.string(), err);
  }
  if (hook_) hook_(WriteStage::Renamed);
  // A throw from here comes after the rename, so the new content already stands under the final
  // name.
  syncFolder(root_);
  bytesWritten_ += bytes.size();
  return FlushResult::Flushed;
}

void FileStoreBackend::remove(const std::string& fileName) {
  const fs::path path = root_ / fileName;
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return;
    throw ioError("cannot delete " + path.string(), errno);
  }
  syncFolder(root_);
}

std::string FileStoreBackend::setAside(const std::string& fileName) {
  const fs::path from = root_ / fileName;
  const std::string stamp = store_detail::timeStamp();
  for (int n = 0; n < 1000; ++n) {
    std::string name = store_detail::asideName(fileName, stamp, n);
    const fs::path to = root_ / name;
    // The kernel refuses an existing target in the same step as the rename, so an earlier
    // set-aside file is not overwritten; a taken name just moves on to the next counter.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
      syncFolder(root_);
      return name;
    }
    int err = errno;
    if (err == EEXIST) continue;
    if (err == EINVAL || err == ENOSYS) {
      // A file system without no-replace renames: check, then rename.
      std::error_code ec;
      if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) continue;
      if (::rename(from.c_str(), to.c_str()) == 0) {
        syncFolder(root_);
        return name;
      }
      err = errno;
    }
    throw ioError("cannot move " + from.string() + " aside", err);
  }
  throw StoreError(StoreError::Kind::Io, "no free name to move " + from.string() + " aside");
}

}  // namespace rt

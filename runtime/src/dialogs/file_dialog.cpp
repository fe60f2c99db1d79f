/*
 * Lets a FileReference ask the player for a file, save bytes to it or read it back, and reports
 * the outcome as events. Each request starts in begin(), which creates a Pending shared by the
 * reference and the callbacks; the answer goes through deliver(), which posts to the main queue
 * and drops it if the request was cancelled. One backend starts a separate dialog program and
 * waits for it on a thread, the other replays queued answers. The file helpers throw, and save()
 * and load() turn those exceptions into IO_ERROR events.
 */
#include "rt/file_dialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "rt/log.h"
#include "rt/main_queue.h"

extern char** environ;

namespace rt {

namespace {

std::shared_ptr<FileDialogBackend>& defaultBackendSlot() {
  static std::shared_ptr<FileDialogBackend> backend = std::make_shared<SpawnDialogBackend>();
  return backend;
}

std::string errnoText(const std::string& what, int err) {
  return what + ": " + std::strerror(err);
}

// Adds one list element per filter: "Images" with "*.png" becomes "--file-filter=Images | *.png".
void addFilters(std::vector<std::string>& argv, const std::vector<FileFilter>& filters) {
  for (const FileFilter& f : filters) argv.push_back("--file-filter=" + f.description + " | " + f.pattern);
}

// Closes a descriptor once.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  void reset() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

}  // namespace

// ------------------------------------------------------------------ spawn

std::vector<std::string> SpawnDialogBackend::saveArguments(const std::string& suggestedName,
                                                           const std::vector<FileFilter>& filters) const {
  // The program gets these as a list with no shell between, so spaces or quotes in suggestedName
  // stay inside the one element.
  std::vector<std::string> argv{program_,       "--file-selection",           "--save", "--confirm-overwrite",
                                "--title=Save", "--filename=" + suggestedName};
  addFilters(argv, filters);
  return argv;
}

std::vector<std::string> SpawnDialogBackend::openArguments(const std::vector<FileFilter>& filters) const {
  std::vector<std::string> argv{program_, "--file-selection", "--title=Open"};
  addFilters(argv, filters);
  return argv;
}

void SpawnDialogBackend::chooseSaveFile(const std::string& suggestedName, const std::vector<FileFilter>& filters,
                                        std::function<void(DialogAnswer)> done) {
  run(saveArguments(suggestedName, filters), std::move(done));
}

void SpawnDialogBackend::chooseOpenFile(const std::vector<FileFilter>& filters,
                                        std::function<void(DialogAnswer)> done) {
  run(openArguments(filters), std::move(done));
}

// Failures to start call done on the calling thread, other answers come from the detached thread,
// so done has to cope with either.
void SpawnDialogBackend::run(std::vector<std::string> args, std::function<void(DialogAnswer)> done) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    done(DialogAnswer::failed(errnoText("cannot open a pipe", errno)));
    return;
  }
  auto readEnd = std::make_shared<Fd>(fds[0]);
  Fd writeEnd(fds[1]);

  // These pointers reach into the strings of args, which must stay unchanged until the spawn call;
  // the trailing null ends the list.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, STDOUT_FILENO);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A pipe signals its end only once every write end is closed; with this copy left open, the read
  // loop below would never finish.
  writeEnd.reset();
  if (rc != 0) {
    done(DialogAnswer::failed(errnoText("cannot start " + args[0], rc)));
    return;
  }

  // The dialog stays open as long as the player likes: wait for it aside.
  std::string program = args[0];
  std::thread([pid, readEnd, program, done = std::move(done)] {
    std::string out;
    char buf[4096];
    for (;;) {
      ssize_t n = ::read(readEnd->fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      // Past the limit data is still read but dropped, so the program cannot block on a full pipe.
      // The text can grow to 65535 + 4096 = 69631 bytes at most.
      if (out.size() < 65536) out.append(buf, static_cast<size_t>(n));
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) {
      done(DialogAnswer::failed(program + " ended abnormally"));
      return;
    }
    int code = WEXITSTATUS(status);
    if (code == 1) {
      done(DialogAnswer::cancelled());
      return;
    }
    if (code != 0) {
      done(DialogAnswer::failed(program + " failed (exit status " + std::to_string(code) + ")"));
      return;
    }
    // Keeps the first line: "/tmp/a.sav\n" gives "/tmp/a.sav". Without a newline, find returns
    // npos and substr takes the whole text.
    std::string path = out.substr(0, out.find('\n'));
    if (path.empty())
      done(DialogAnswer::failed(program + " answered no file"));
    else
      done(DialogAnswer::chosen(std::move(path)));
  }).detach();
}

// ------------------------------------------------------------------ scripted

void ScriptedDialogBackend::answer(std::function<void(DialogAnswer)> done) {
  // holdNext_ covers a single request: it is cleared here and the callback waits in held_ until
  // release().
  if (holdNext_) {
    holdNext_ = false;
    held_.push_back(std::move(done));
    return;
  }
  DialogAnswer a = DialogAnswer::cancelled();
  if (!answers_.empty()) {
    a = std::move(answers_.front());
    answers_.pop_front();
  }
  done(std::move(a));
}

void ScriptedDialogBackend::release() {
  // The list is emptied before any callback runs, since a callback may open another dialog and add
  // to held_. Answers are drawn from the queue now, in the order the requests were held.
  auto held = std::move(held_);
  held_.clear();
  for (auto& done : held) answer(std::move(done));
}

void ScriptedDialogBackend::chooseSaveFile(const std::string& suggestedName, const std::vector<FileFilter>& filters,
                                           std::function<void(DialogAnswer)> done) {
  requests.push_back({true, suggestedName, filters});
  answer(std::move(done));
}

void ScriptedDialogBackend::chooseOpenFile(const std::vector<FileFilter>& filters,
                                           std::function<void(DialogAnswer)> done) {
  requests.push_back({false, "", filters});
  answer(std::move(done));
}

// ------------------------------------------------------------------ files

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  if (path.empty()) throw std::runtime_error("no file name");
  // The temporary file sits beside the target because rename() is atomic only within one file
  // system: "saves/a.dat" is first written as "saves/.a.dat." plus six characters that mkostemp
  // fills in.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(errnoText("cannot write in " + folder.string(), errno));
  Fd file(fd);
  // Always throws, so its callers need no return after it. err is taken by value before close and
  // unlink can alter errno.
  auto fail = [&](const std::string& what, int err) {
    file.reset();
    ::unlink(pattern.c_str());
    throw std::runtime_error(errnoText(what + " " + path.string(), err));
  };
  size_t done = 0;
  // write() may accept only part of the data, so done tracks where the rest begins. Zero progress
  // counts as EIO so the loop cannot spin; empty bytes skip it and give an empty file.
  while (done < bytes.size()) {
    ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("cannot write", n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
  if (::fchmod(file.fd, 0644) != 0) fail("cannot set the permissions of", errno);
  // Flushing before the rename keeps a crash from leaving the final name on incomplete data.
  if (::fsync(file.fd) != 0) fail("cannot flush", errno);
  file.reset();
  if (::rename(pattern.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(pattern.c_str());
    throw std::runtime_error(errnoText("cannot replace " + path.string(), err));
  }
  // Syncing the folder makes the new name itself durable. Failure is ignored because the file is
  // already in place by then.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::string readFileCapped(const std::filesystem::path& path, size_t maxBytes) {
  // O_NONBLOCK keeps open() from waiting on a pipe with no writer, and O_NOCTTY keeps a terminal
  // from becoming the controlling one; the S_ISREG test then refuses both kinds.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw std::runtime_error(errnoText("cannot open " + path.string(), errno));
  Fd file(fd);
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) throw std::runtime_error(errnoText("cannot read " + path.string(), errno));
  if (!S_ISREG(st.st_mode)) throw std::runtime_error(path.string() + " is not a plain file");
  if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    throw std::runtime_error(path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
  std::string out;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(file.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::runtime_error(errnoText("cannot read " + path.string(), errno));
    if (n == 0) break;
    // Checked again because the file may grow after fstat. With maxBytes 20000, reads of 16384 and
    // 4000 total 20384 and throw; exactly 20000 is accepted.
    if (out.size() + static_cast<size_t>(n) > maxBytes)
      throw std::runtime_error(path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

// ------------------------------------------------------------------ reference

// One dialog or read. `owner` is used on the main thread only, and only
// while `cancelled` is false: cancel() and the destructor set it first.
struct FileReference::Pending {
  std::atomic<bool> cancelled{false};
  FileReference* owner = nullptr;
};

FileReference::FileReference(std::shared_ptr<FileDialogBackend> backend)
    : backend_(backend ? std::move(backend) : defaultBackend()) {}

FileReference::~FileReference() {
  cancel();
}

void FileReference::setDefaultBackend(std::shared_ptr<FileDialogBackend> backend) {
  defaultBackendSlot() = backend ? std::move(backend) : std::make_shared<SpawnDialogBackend>();
}

std::shared_ptr<FileDialogBackend> FileReference::defaultBackend() {
  return defaultBackendSlot();
}

std::string FileReference::name() const {
  return std::filesystem::path(path_).filename().string();
}

// Only marks the request: closures already queued hold the Pending and see the flag. A dialog on
// screen stays open, but its answer is dropped, and a new request may start at once.
void FileReference::cancel() {
  if (!pending_) return;
  pending_->cancelled = true;
  pending_.reset();
}

std::shared_ptr<FileReference::Pending> FileReference::begin() {
  if (pending_) throw std::logic_error("a file dialog or read of this reference is already running");
  pending_ = std::make_shared<Pending>();
  pending_->owner = this;
  return pending_;
}

// Runs `fn` on the main thread between frames, unless the request was
// abandoned meanwhile.
// The reference itself is reached only there, through the request: the
// dialog's answer may come after the reference is gone.
void FileReference::deliver(const std::shared_ptr<Pending>& p, std::function<void(FileReference&)> fn) {
  MainQueue::instance().post([p, fn = std::move(fn)] {
    if (p->cancelled) return;
    FileReference* self = p->owner;
    if (self->pending_ != p) return;
    // Cleared before fn so that an event handler can start the next request from inside its event.
    self->pending_.reset();
    // Keeps the reference alive if a handler drops the last shared_ptr to it while fn runs.
    auto keep = self->weak_from_this().lock();
    fn(*self);
  });
}

void FileReference::save(std::string bytes, const std::string& suggestedName, const std::vector<FileFilter>& filters) {
  auto p = begin();
  auto shared = std::make_shared<std::string>(std::move(bytes));
  backend_->chooseSaveFile(suggestedName, filters, [p, shared](DialogAnswer a) {
    deliver(p, [a, shared](FileReference& self) {
      if (a.kind == DialogAnswer::Kind::Cancelled) {
        self.dispatch(CANCEL);
        return;
      }
      if (a.kind == DialogAnswer::Kind::Failed) {
        ErrorEvent e(EventType::IO_ERROR, a.error);
        self.dispatch(e);
        return;
      }
      // Set before writing, so the path stays selected even when the write fails and IO_ERROR
      // follows.
      self.path_ = a.path;
      try {
        writeFileAtomically(a.path, *shared);
      } catch (const std::exception& ex) {
        ErrorEvent e(EventType::IO_ERROR, ex.what());
        self.dispatch(e);
        return;
      }
      self.dispatch(EventType::COMPLETE);
    });
  });
}

void FileReference::browse(const std::vector<FileFilter>& filters) {
  auto p = begin();
  backend_->chooseOpenFile(filters, [p](DialogAnswer a) {
    deliver(p, [a](FileReference& self) {
      if (a.kind == DialogAnswer::Kind::Cancelled) {
        self.dispatch(CANCEL);
      } else if (a.kind == DialogAnswer::Kind::Failed) {
        ErrorEvent e(EventType::IO_ERROR, a.error);
        self.dispatch(e);
      } else {
        self.path_ = a.path;
        self.data_.clear();
        self.dispatch(SELECT);
      }
    });
  });
}

void FileReference::load(size_t maxBytes) {
  if (path_.empty()) throw std::logic_error("no file is selected");
  auto p = begin();
  std::string bytes, error;
  // The read blocks the calling thread, yet its outcome is queued like a dialog answer, so errors
  // arrive as events and not as exceptions from load().
  try {
    bytes = readFileCapped(path_, maxBytes);
  } catch (const std::exception& ex) {
    error = ex.what();
  }
  deliver(p, [bytes = std::move(bytes), error = std::move(error)](FileReference& self) {
    if (!error.empty()) {
      ErrorEvent e(EventType::IO_ERROR, error);
      self.dispatch(e);
      return;
    }
    self.data_ = bytes;
    self.dispatch(EventType::COMPLETE);
  });
}

}  // namespace rt

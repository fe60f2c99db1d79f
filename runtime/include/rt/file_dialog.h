// Files the player picks: the desktop's save and open dialogs, and a file
// reference that writes or reads the picked file.
//
//   auto ref = std::make_shared<rt::FileReference>();
//   ref->listen(rt::EventType::COMPLETE, ...);        // written
//   ref->listen(rt::FileReference::CANCEL, ...);       // the player closed the dialog
//   ref->listen(rt::EventType::IO_ERROR, ...);         // rt::ErrorEvent
//   ref->save(bytes, "backup.sbk");
//
//   ref->listen(rt::FileReference::SELECT, [&](rt::Event&) { ref->load(); });
//   ref->browse({{"Sample Backup Files", "*.sbk"}}); // then COMPLETE: ref->data()
//
// Every answer arrives through rt::MainQueue, so on the main thread between
// frames. The desktop's dialog program (zenity unless set otherwise) is
// started with an argument vector through posix_spawn, never through a
// shell; tests and headless runs install a ScriptedDialogBackend.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/events.h"

namespace rt {

// One entry of a dialog's file-type list: "Sample Backup Files", "*.sbk".
struct FileFilter {
  std::string description;
  std::string pattern;
};

// What a dialog answered.
struct DialogAnswer {
  enum class Kind { Chosen, Cancelled, Failed };
  Kind kind = Kind::Cancelled;
  std::string path;   // Chosen: the file picked
  std::string error;  // Failed: why there is no answer

  static DialogAnswer chosen(std::string path) { return {Kind::Chosen, std::move(path), {}}; }
  static DialogAnswer cancelled() { return {Kind::Cancelled, {}, {}}; }
  static DialogAnswer failed(std::string why) { return {Kind::Failed, {}, std::move(why)}; }
};

// Shows the dialogs. `done` is called exactly once per request, from any
// thread (perhaps before the call returns).
class FileDialogBackend {
 public:
  virtual ~FileDialogBackend() = default;
  virtual void chooseSaveFile(const std::string& suggestedName, const std::vector<FileFilter>& filters,
                              std::function<void(DialogAnswer)> done) = 0;
  virtual void chooseOpenFile(const std::vector<FileFilter>& filters, std::function<void(DialogAnswer)> done) = 0;
};

// Runs the desktop's dialog program in zenity's dialect: the chosen path on
// its standard output, exit status 0 when chosen and 1 when cancelled; a
// program that cannot be started or fails otherwise is a failure.
class SpawnDialogBackend : public FileDialogBackend {
 public:
  explicit SpawnDialogBackend(std::string program = "zenity") : program_(std::move(program)) {}
  void chooseSaveFile(const std::string& suggestedName, const std::vector<FileFilter>& filters,
                      std::function<void(DialogAnswer)> done) override;
  void chooseOpenFile(const std::vector<FileFilter>& filters, std::function<void(DialogAnswer)> done) override;

  // The argument vectors run (the suggested name and the filters are single
  // arguments, never parsed by a shell).
  std::vector<std::string> saveArguments(const std::string& suggestedName,
                                         const std::vector<FileFilter>& filters) const;
  std::vector<std::string> openArguments(const std::vector<FileFilter>& filters) const;

 private:
  void run(std::vector<std::string> argv, std::function<void(DialogAnswer)> done);
  std::string program_;
};

// Answers from a script, in order; with nothing queued a dialog is
// cancelled. Keeps every request.
class ScriptedDialogBackend : public FileDialogBackend {
 public:
  struct Request {
    bool save = false;
    std::string suggestedName;
    std::vector<FileFilter> filters;
  };
  void answerNext(DialogAnswer answer) { answers_.push_back(std::move(answer)); }
  // Holds the next request unanswered until release() (a dialog left open).
  void holdNext() { holdNext_ = true; }
  void release();
  void chooseSaveFile(const std::string& suggestedName, const std::vector<FileFilter>& filters,
                      std::function<void(DialogAnswer)> done) override;
  void chooseOpenFile(const std::vector<FileFilter>& filters, std::function<void(DialogAnswer)> done) override;

  std::vector<Request> requests;

 private:
  void answer(std::function<void(DialogAnswer)> done);
  std::deque<DialogAnswer> answers_;
  bool holdNext_ = false;
  std::vector<std::function<void(DialogAnswer)>> held_;
};

// A file picked by the player. One dialog or read at a time per reference;
// destroying the reference, or cancel(), abandons what runs (no event).
class FileReference : public EventDispatcher {
 public:
  static constexpr const char* SELECT = "select";
  static constexpr const char* CANCEL = "cancel";
  static constexpr size_t DEFAULT_MAX_LOAD_BYTES = size_t(16) << 20;

  // Uses `backend`, or the default backend when none is given.
  explicit FileReference(std::shared_ptr<FileDialogBackend> backend = nullptr);
  ~FileReference() override;

  // Asks where to write `bytes`, suggesting `suggestedName`, and writes them
  // there atomically. Then COMPLETE, CANCEL or IO_ERROR. Throws
  // std::logic_error while another dialog or read of this reference runs.
  void save(std::string bytes, const std::string& suggestedName, const std::vector<FileFilter>& filters = {});
  // Asks for a file to open. Then SELECT (path() and name() are set),
  // CANCEL or IO_ERROR. Throws std::logic_error as save() does.
  void browse(const std::vector<FileFilter>& filters = {});
  // Reads the selected file, refusing one larger than maxBytes or not a
  // plain file. Then COMPLETE (data() holds the bytes) or IO_ERROR. Throws
  // std::logic_error when nothing is selected or something else runs.
  void load(size_t maxBytes = DEFAULT_MAX_LOAD_BYTES);
  // Abandons the dialog or read in progress: its answer is never delivered.
  void cancel();
  bool busy() const { return static_cast<bool>(pending_); }

  const std::string& path() const { return path_; }
  // The file name without its folder.
  std::string name() const;
  const std::string& data() const { return data_; }

  // The backend of references made without one (SpawnDialogBackend until set).
  static void setDefaultBackend(std::shared_ptr<FileDialogBackend> backend);
  static std::shared_ptr<FileDialogBackend> defaultBackend();

 private:
  struct Pending;
  std::shared_ptr<Pending> begin();
  static void deliver(const std::shared_ptr<Pending>& p, std::function<void(FileReference&)> fn);
  std::shared_ptr<FileDialogBackend> backend_;
  std::shared_ptr<Pending> pending_;
  std::string path_;
  std::string data_;
};

// Replaces a file atomically: a temporary file beside it, flushed to disk,
// then renamed over it. Throws std::runtime_error with the reason.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// The bytes of a plain file of at most maxBytes; throws std::runtime_error.
std::string readFileCapped(const std::filesystem::path& path, size_t maxBytes);

}  // namespace rt

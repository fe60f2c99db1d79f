/*
 * Receives the logger's lines and sends them to the console, filtered by level, and to a
 * size-limited file. The constructor opens the file and then hooks write into Tracer; from there
 * each line arrives through write, which calls rotate when the file is full. File trouble never
 * throws from openFile or rotate: it is kept in fileProblem_, and the console goes on working.
 */
#include "core/GameLog.h"

#include <cstdlib>
#include <cstring>
#include <system_error>

#include "rt/identity.h"

namespace slush {

namespace fs = std::filesystem;

GameLog::Options GameLog::fromCommandLine(int argc, char** argv) {
  Options o;
  o.folder = defaultFolder();
  for (int i = 1; i < argc; ++i)
    if (argv[i] && std::strcmp(argv[i], "--verbose") == 0) o.verbose = true;
  // The environment can only add verbosity: any value other than exactly "all" leaves the command
  // line's choice alone.
  if (const char* env = std::getenv("SLUSH_LOG"); env && std::strcmp(env, "all") == 0) o.verbose = true;
  return o;
}

fs::path GameLog::defaultFolder() {
  return rt::userFolder("XDG_STATE_HOME", ".local/state");
}

GameLog::GameLog(Options options) : options_(std::move(options)) {
  openFile();
  // Hooked in after openFile, so the first line already finds the file. The lambda holds this, so
  // the object must stay where it is while the hook is set.
  previous_ = Tracer::setLevelSink([this](int level, const std::string& line) { write(level, line); });
  if (!fileProblem_.empty()) Tracer::warn("No log file: ", fileProblem_);
}

GameLog::~GameLog() {
  // The hook goes first, so no line can reach write after the file is closed.
  Tracer::setLevelSink(std::move(previous_));
  if (file_) std::fclose(file_);
}

fs::path GameLog::filePath() const {
  // An empty folder gives an empty path; joining it with the name would point into the working
  // directory.
  return options_.folder.empty() ? fs::path() : options_.folder / FILE_NAME;
}

void GameLog::openFile() {
  if (options_.folder.empty()) return;
  std::error_code ec;
  fs::create_directories(options_.folder, ec);
  if (ec) {
    fileProblem_ = "cannot make " + options_.folder.string() + ": " + ec.message();
    return;
  }
  const fs::path path = filePath();
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) {
    fileProblem_ = "cannot open " + path.string() + ": " + std::strerror(errno);
    return;
  }
  // Appending continues an earlier run's file, so its present size counts towards the limit. If
  // the size cannot be read, counting starts at 0.
  const auto size = fs::file_size(path, ec);
  fileBytes_ = ec ? 0 : static_cast<std::size_t>(size);
}

void GameLog::rotate() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  const fs::path path = filePath();
  fs::rename(path, fs::path(path.string() + ".1"), ec);
  fileBytes_ = 0;
  // If the rename failed, the old lines are still in this file, and "a" keeps them where "w" would
  // erase them. The count restarts at 0 either way.
  file_ = std::fopen(path.c_str(), ec ? "a" : "w");
  if (!file_) fileProblem_ = "cannot reopen " + path.string() + ": " + std::strerror(errno);
}

void GameLog::write(int level, const std::string& line) {
  if (options_.console && (options_.verbose || level <= Tracer::WARN_LEVEL)) {
    std::fputs(line.c_str(), options_.console);
    std::fputc('\n', options_.console);
  }
  if (!file_) return;
  const std::size_t bytes = line.size() + 1;
  // With the default limit of 1048576, a file of 1048500 bytes and a line of 80 characters plus
  // newline make 1048581, so the file is rotated first. An exact fit is still written. The test
  // for an empty file lets a line longer than the limit through without a pointless rotation.
  if (fileBytes_ > 0 && fileBytes_ + bytes > options_.maxBytes) {
    rotate();
    if (!file_) return;
  }
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
  // Flushed line by line, so the last lines before a crash are in the file.
  std::fflush(file_);
  fileBytes_ += bytes;
}

}  // namespace slush

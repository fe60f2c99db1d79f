// Where the game's log lines end up when it runs for real: errors and
// warnings always on stderr (every line with --verbose or SLUSH_LOG=all), and
// every line in a log file under $XDG_STATE_HOME/slushmont/ (by default
// ~/.local/state/slushmont/). The file is "slushmont.log"; when it would grow
// past maxBytes it becomes "slushmont.log.1" (replacing the older one) and a
// new file starts, so at most two files of maxBytes each are kept.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "api/utils/Tracer.h"

namespace slush {

class GameLog {
 public:
  struct Options {
    bool verbose = false;          // every line on the console, not just errors and warnings
    std::filesystem::path folder;  // empty: no log file
    std::size_t maxBytes = 1 << 20;
    std::FILE* console = stderr;  // null: no console output
  };

  // --verbose on the command line or SLUSH_LOG=all in the environment turn
  // the console's every line on; the folder is the default one.
  static Options fromCommandLine(int argc, char** argv);
  static std::filesystem::path defaultFolder();
  static constexpr const char* FILE_NAME = "slushmont.log";

  // Installs itself as the logger's level sink; the destructor takes it out
  // again (restoring what was there) and closes the file.
  explicit GameLog(Options options);
  ~GameLog();
  GameLog(const GameLog&) = delete;
  GameLog& operator=(const GameLog&) = delete;

  void write(int level, const std::string& line);
  std::filesystem::path filePath() const;
  // Why there is no log file, when the folder could not be made or opened.
  const std::string& fileProblem() const { return fileProblem_; }

 private:
  void openFile();
  void rotate();

  Options options_;
  std::FILE* file_ = nullptr;
  std::size_t fileBytes_ = 0;
  std::string fileProblem_;
  Tracer::LevelSink previous_;
};

}  // namespace slush

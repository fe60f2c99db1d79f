// The runtime's own diagnostics (repairs, refused requests, platform errors).
// The game routes them into its logger by installing a sink; by default
// they go to stderr, and tests may capture them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {

enum class LogLevel { Error = 1, Warn = 2, Info = 3, Debug = 4 };

using LogSink = std::function<void(LogLevel, std::string_view message)>;

// Installs a sink and returns the previous one; an empty sink restores stderr.
LogSink setLogSink(LogSink sink);
void log(LogLevel level, std::string_view message);
inline void logError(std::string_view m) {
  log(LogLevel::Error, m);
}
inline void logWarn(std::string_view m) {
  log(LogLevel::Warn, m);
}
inline void logInfo(std::string_view m) {
  log(LogLevel::Info, m);
}
inline void logDebug(std::string_view m) {
  log(LogLevel::Debug, m);
}

// Captures runtime log lines for the lifetime of the object (for tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::string& text() const { return text_; }
  bool contains(std::string_view s) const { return text_.find(s) != std::string::npos; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
  LogSink previous_;
};

}  // namespace rt

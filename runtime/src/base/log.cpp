/*
 * Passes log messages to one sink shared by the whole process, or to stderr while none is set. A
 * LogCapture installs its own sink and puts the former one back when destroyed, so nested captures
 * must end in reverse order.
 */
#include "rt/log.h"

#include <cstdio>
#include <mutex>

namespace rt {

namespace {
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
LogSink& currentSink() {
  static LogSink sink;
  return sink;
}
const char* levelName(LogLevel l) {
  switch (l) {
    case LogLevel::Error:
      return "error";
    case LogLevel::Warn:
      return "warn";
    case LogLevel::Info:
      return "info";
    case LogLevel::Debug:
      return "debug";
  }
  return "?";
}
}  // namespace

LogSink setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  LogSink old = std::move(currentSink());
  currentSink() = std::move(sink);
  return old;
}

void log(LogLevel level, std::string_view message) {
  LogSink sink;
  {
    // Only the copy is made under the lock. The sink runs outside it, so it may log or replace the
    // sink without a deadlock.
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink = currentSink();
  }
  if (sink) {
    sink(level, message);
    return;
  }
  if (level <= LogLevel::Warn)
    std::fprintf(stderr, "[rt %s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() {
  previous_ = setLogSink([this](LogLevel, std::string_view m) {
    text_.append(m);
    text_.push_back('\n');
  });
}

LogCapture::~LogCapture() {
  setLogSink(std::move(previous_));
}

}  // namespace rt

// Collects the logger's lines for the lifetime of the object, with the
// logger at its load state (level ALL, no time stamp, no prefix); puts the
// logger back to that state afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/utils/Tracer.h"

namespace slush::test {

class TraceCapture {
 public:
  TraceCapture() {
    reset();
    Tracer::setSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~TraceCapture() { reset(); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  std::vector<std::string> lines;

  bool contains(std::string_view part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  static void reset() {
    Tracer::setSink(nullptr);
    Tracer::setLevel(Tracer::ALL, false);
    Tracer::setPrefixFunction(nullptr);
    Tracer::setClock(nullptr);
    Tracer::setFrameCounter(nullptr);
  }
};

}  // namespace slush::test

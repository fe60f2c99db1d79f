// What the stand-ins for not-yet-built screens and shift objects were asked
// to do, as "Class.method" lines. Off unless a test turns it on, so a long
// game with stand-ins keeps nothing.
//
// Everything in this folder stands in for a screen or a shift object of a
// later subsystem, keeping the calls the game module and the shell rely on;
// each is deleted when its real class lands.
#pragma once

#include <string>
#include <vector>

namespace slush {

class StandInLog {
 public:
  StandInLog() = delete;
  static void enable(bool on = true);
  static bool enabled();
  static void record(std::string call);
  static const std::vector<std::string>& calls();
  static void clear();
  // The calls that begin with the prefix, in order.
  static std::vector<std::string> matching(const std::string& prefix);
};

}  // namespace slush

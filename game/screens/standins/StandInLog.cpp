/*
 * Keeps one process-wide list of call lines, filled by record() only while the switch is on.
 */
#include "screens/standins/StandInLog.h"

namespace slush {

namespace {
struct LogState {
  bool on = false;
  std::vector<std::string> calls;
};
// Built on first use, so it exists however early a caller records.
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

// Switching off keeps the lines already recorded; clear() drops them.
void StandInLog::enable(bool on) {
  state().on = on;
}
bool StandInLog::enabled() {
  return state().on;
}

void StandInLog::record(std::string call) {
  if (state().on) state().calls.push_back(std::move(call));
}

const std::vector<std::string>& StandInLog::calls() {
  return state().calls;
}
void StandInLog::clear() {
  state().calls.clear();
}

// Returns copies, which a later clear() leaves intact; an empty prefix matches every line.
std::vector<std::string> StandInLog::matching(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& c : state().calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

}  // namespace slush

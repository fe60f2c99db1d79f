// Build-time facts about the game.
#pragma once

namespace slush {

struct BuildInfo {
  static const char* gameName();
  static const char* version();
};

}  // namespace slush

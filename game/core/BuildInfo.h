// Build-time facts about the game.
#pragma once

#include "rt/identity.h"

namespace slush {

struct BuildInfo {
  static const char* gameName();
  static const char* version();
  // The name saves and logs are kept under, and the one the game gives the
  // promotion server and the window.
  static rt::AppIdentity identity();
};

}  // namespace slush

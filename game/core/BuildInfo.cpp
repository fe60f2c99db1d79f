/*
 * Keeps the name and version in one place; identity() joins them into the user agent
 * "Slushmont/1.0".
 */
#include "core/BuildInfo.h"

namespace slush {

const char* BuildInfo::gameName() {
  return "Slushmont";
}
const char* BuildInfo::version() {
  return "1.0";
}

rt::AppIdentity BuildInfo::identity() {
  return {.folderName = "slushmont", .userAgent = std::string(gameName()) + "/" + version(), .windowTitle = gameName()};
}

}  // namespace slush

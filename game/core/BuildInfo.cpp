#include "core/BuildInfo.h"

namespace slush {

const char* BuildInfo::gameName() {
  return "Slushmont";
}
const char* BuildInfo::version() {
  return "1.0";
}

}  // namespace slush

#include "screens/UnlockHost.h"

namespace slush {

UnlockHost::~UnlockHost() = default;

}  // namespace slush

#include "screens/MiniGameHost.h"

namespace slush {

MiniGameHost::~MiniGameHost() = default;

}  // namespace slush

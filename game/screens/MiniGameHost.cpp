#include "screens/MiniGameHost.h"

namespace slush {

MiniGameHost::~MiniGameHost() = default;

void MiniGameHost::recordTagged(const std::string&, double) {}

}  // namespace slush

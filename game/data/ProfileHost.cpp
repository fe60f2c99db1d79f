#include "data/ProfileHost.h"

namespace slush {

ProfileHost::~ProfileHost() = default;

}  // namespace slush

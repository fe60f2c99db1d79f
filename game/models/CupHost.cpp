#include "models/CupHost.h"

namespace slush {

CupHost::~CupHost() = default;

}  // namespace slush

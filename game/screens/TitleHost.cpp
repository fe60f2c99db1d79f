#include "screens/TitleHost.h"

namespace slush {

TitleHost::~TitleHost() = default;

}  // namespace slush

#include "screens/ShopHost.h"

namespace slush {

ShopHost::~ShopHost() = default;

}  // namespace slush

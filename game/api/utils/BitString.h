// A length and a value of a packed bit field; a plain record.
#pragma once

#include <cstdint>

namespace slush {

struct BitString {
  std::int32_t len = 0;
  std::int32_t val = 0;
};

}  // namespace slush

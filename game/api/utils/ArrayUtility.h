// Copying nested arrays and picking a random element.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "api/utils/MathUtility.h"
#include "rt/value.h"

namespace slush {

class ArrayUtility {
 public:
  ArrayUtility() = delete;

  // A new array of the same length; nested arrays are copied by the same
  // rule, every other element is taken over as it is. Anything that is not
  // an array (none) gives an empty array.
  static rt::Value copyMultiArray(const rt::Value& source);

  // The element at floor(random × length); nothing for an empty array.
  static rt::Value getRandom(const rt::Value& array);
  template <class T>
  static std::optional<T> getRandom(const std::vector<T>& array) {
    if (array.empty()) return std::nullopt;
    return array[pickIndex(array.size(), MathUtility::random())];
  }

  // floor(r × size), kept inside the array for any r.
  static size_t pickIndex(size_t size, double r);
};

}  // namespace slush

/*
 * Copies nested arrays level by level and picks elements through one bounded random index.
 */
#include "api/utils/ArrayUtility.h"

namespace slush {

rt::Value ArrayUtility::copyMultiArray(const rt::Value& source) {
  rt::Value copy = rt::Value::array();
  if (!source.isArray()) return copy;
  for (const rt::Value& element : source.getArray()) copy.push(element.isArray() ? copyMultiArray(element) : element);
  return copy;
}

rt::Value ArrayUtility::getRandom(const rt::Value& array) {
  if (!array.isArray() || array.size() == 0) return rt::Value();
  return array.at(pickIndex(array.size(), MathUtility::random()));
}

size_t ArrayUtility::pickIndex(size_t size, double r) {
  if (size == 0) return 0;
  double at = std::floor(r * static_cast<double>(size));
  // Written as a negation so that NaN ends up here along with negative results.
  if (!(at >= 0)) return 0;
  // With size 4, r = 1 gives 4, which becomes index 3.
  if (at >= static_cast<double>(size)) return size - 1;
  return static_cast<size_t>(at);
}

}  // namespace slush

#include "api/utils/MathUtility.h"

#include <cmath>
#include <random>

namespace slush {

double MathUtility::roundHalfUp(double x) {
  return std::floor(x + 0.5);
}

double MathUtility::random() {
  static std::mt19937_64 engine{std::random_device{}()};
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  double r = dist(engine);
  // uniform_real_distribution may round up to 1.0 on some libraries.
  return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

}  // namespace slush

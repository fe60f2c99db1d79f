/*
 * Gives random numbers in [0, 1) from one shared generator or a custom source; seeding drops the
 * custom source.
 */
#include "rt/random.h"

#include <cmath>
#include <random>

namespace rt {

namespace {
struct Source {
  std::mt19937_64 gen{std::random_device{}()};
  std::function<double()> custom;
};
Source& source() {
  static Source s;
  return s;
}
}  // namespace

double randomUniform() {
  Source& s = source();
  if (s.custom) {
    double v = s.custom();
    // The negated test also catches NaN.
    if (!(v >= 0)) return 0;
    if (v >= 1) return std::nextafter(1.0, 0.0);
    return v;
  }
  // The top 53 bits fill a double's precision exactly, so the result stays below 1.
  return static_cast<double>(s.gen() >> 11) * 0x1.0p-53;
}

void seedRandom(uint64_t seed) {
  source().custom = nullptr;
  source().gen.seed(seed);
}

void setRandomSource(std::function<double()> fn) {
  source().custom = std::move(fn);
}

}  // namespace rt

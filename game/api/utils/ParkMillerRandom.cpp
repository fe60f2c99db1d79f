/*
 * Steps a caller-owned integer state through a multiplicative generator; seeds and states are
 * first folded into one range.
 */
#include "api/utils/ParkMillerRandom.h"

#include <cmath>

namespace slush {

std::int64_t ParkMillerRandom::normalise(std::int64_t state) {
  // The remainder keeps the sign of the state, so -1 becomes 2147483646, while MODULUS itself
  // becomes 0.
  state %= MODULUS;
  return state < 0 ? state + MODULUS : state;
}

std::int64_t ParkMillerRandom::fromNumber(double seed) {
  if (!std::isfinite(seed)) return 0;
  // Reduced while still a double, because a huge seed would not fit the integer cast.
  double s = std::fmod(std::floor(seed), static_cast<double>(MODULUS));
  if (s < 0) s += static_cast<double>(MODULUS);
  return static_cast<std::int64_t>(s);
}

double ParkMillerRandom::next(std::int64_t& state) {
  // Normalised first, so the product stays exact in 64 bits.
  state = normalise(state) * MULTIPLIER % MODULUS;
  return static_cast<double>(state) / static_cast<double>(MODULUS) + OFFSET;
}

}  // namespace slush

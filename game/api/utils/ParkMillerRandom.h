// The game's one seeded generator: Park and Miller's minimal standard
// (state = state * 16807 mod 2^31 - 1), in exact integer arithmetic. The
// roster, the profile and every other seeded draw step their state with it,
// so the same seed gives the same draws everywhere.
#pragma once

#include <cstdint>

namespace slush {

class ParkMillerRandom {
 public:
  ParkMillerRandom() = delete;

  static constexpr std::int64_t MODULUS = 2147483647;
  static constexpr std::int64_t MULTIPLIER = 16807;
  // Added to every answer, so a draw is never exactly 0.
  static constexpr double OFFSET = 0.000000000233;

  // Brings any state into 0 .. MODULUS - 1 (negative ones wrap round).
  static std::int64_t normalise(std::int64_t state);
  // A seed given as a number: its whole part brought into 0 .. MODULUS - 1;
  // a seed that is not finite counts as 0.
  static std::int64_t fromNumber(double seed);
  // Steps the state (normalised first) and answers state / MODULUS + OFFSET,
  // strictly inside (0, 1) for a state above 0.
  static double next(std::int64_t& state);
};

}  // namespace slush

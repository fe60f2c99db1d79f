// Small numeric helpers shared by the whole game.
#pragma once

namespace slush {

class MathUtility {
 public:
  MathUtility() = delete;

  // Rounds to the nearest whole number, halves upward: floor(x + 0.5), so
  // -2.5 gives -2 (std::round would give -3). Use it wherever the game
  // rounds "to the nearest".
  static double roundHalfUp(double x);

  // A uniform value in [0, 1) from the game's unseeded generator.
  static double random();
};

}  // namespace slush

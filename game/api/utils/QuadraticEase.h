// Quadratic easing curves: elapsed time t, start value b, total change c,
// duration d. None of them clamps t to [0, d].
#pragma once

namespace slush {

class QuadraticEase {
 public:
  QuadraticEase() = delete;
  static double easeIn(double t, double b, double c, double d);
  static double easeOut(double t, double b, double c, double d);
  static double easeInOut(double t, double b, double c, double d);
};

}  // namespace slush

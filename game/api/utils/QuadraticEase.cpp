/*
 * Evaluates parabolas over the time fraction t / d, with no state and no clamping.
 */
#include "api/utils/QuadraticEase.h"

namespace slush {

double QuadraticEase::easeIn(double t, double b, double c, double d) {
  double u = t / d;
  return c * u * u + b;
}

double QuadraticEase::easeOut(double t, double b, double c, double d) {
  double u = t / d;
  return -c * u * (u - 2) + b;
}

double QuadraticEase::easeInOut(double t, double b, double c, double d) {
  // v runs from 0 to 2, and both branches give b + c / 2 at v = 1, so the halves join.
  double v = t / (d / 2);
  if (v < 1) return c / 2 * v * v + b;
  double w = v - 1;
  return -c / 2 * (w * (w - 2) - 1) + b;
}

}  // namespace slush

/*
 * Computes elastic easing as a sine wave under an exponential envelope, once shape has fitted
 * amplitude and phase to the change.
 */
#include "api/utils/ElasticEase.h"

#include <cmath>
#include <numbers>

namespace slush {

namespace {
constexpr double TWO_PI = 2 * std::numbers::pi;

// The swing's amplitude and phase shift for a change c.
void shape(double c, double& a, double& s, double p) {
  // An amplitude smaller than the change is replaced by c itself, sign included, so the wave can
  // span it. Otherwise the phase comes from the ratio: c = 10 and a = 20 give s = p / 12.
  if (a < std::abs(c)) {
    a = c;
    s = p / 4;
  } else {
    s = p / TWO_PI * std::asin(c / a);
  }
}
}  // namespace

double ElasticEase::easeOut(double t, double b, double c, double d, double a, double p) {
  if (t == 0) return b;
  const double u = t / d;
  // The envelope is still 1/1024 here, so the exact goal is returned instead.
  if (u == 1) return b + c;
  double s = 0;
  shape(c, a, s, p);
  return a * std::pow(2, -10 * u) * std::sin((u * d - s) * TWO_PI / p) + c + b;
}

double ElasticEase::easeIn(double t, double b, double c, double d, double a, double p) {
  if (t == 0) return b;
  const double u = t / d;
  if (u == 1) return b + c;
  double s = 0;
  shape(c, a, s, p);
  const double v = u - 1;
  return -(a * std::pow(2, 10 * v) * std::sin((v * d - s) * TWO_PI / p)) + b;
}

}  // namespace slush

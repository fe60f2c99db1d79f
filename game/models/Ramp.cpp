/*
 * Works out a wall's slope, angle and left and right ends from its two stored points at each call,
 * so a moved point needs no other update.
 */
#include "models/Ramp.h"

#include <cmath>

namespace slush {

double Ramp::getSlope() const {
  if (x2 == x1) {
    if (y2 > y1) return 1000000;
    if (y2 < y1) return -1000000;
    return 0;  // a wall of no length has no direction
  }
  return (y2 - y1) / (x2 - x1);
}

double Ramp::getAngle() const {
  return std::atan2(y2 - y1, x2 - x1);
}

double Ramp::getLeftX() const {
  return x1 < x2 ? x1 : x2;
}

double Ramp::getLeftY() const {
  return x1 < x2 ? y1 : y2;
}

double Ramp::getRightX() const {
  return x1 > x2 ? x1 : x2;
}

double Ramp::getRightY() const {
  return x1 > x2 ? y1 : y2;
}

}  // namespace slush

// The elastic ease-out and ease-in with an amplitude and a period: a value
// that overshoots its goal and rings about it (out), or winds up before it
// leaves its start (in). They accept any time, negative times included, and
// with no change at all they still swing about the start by up to the
// amplitude, which the squirt-gun gallery's targets use as a sideways sway.
#pragma once

namespace slush {

class ElasticEase {
 public:
  // t time, b start value, c change, d duration, a amplitude, p period.
  static double easeOut(double t, double b, double c, double d, double a, double p);
  static double easeIn(double t, double b, double c, double d, double a, double p);
};

}  // namespace slush

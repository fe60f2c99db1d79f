// One straight wall of the putting course: a tile edge, a slanted tile face,
// the field's boundary or a fence. The ball's motion step tests every wall
// of the course against the ball once a frame.
#pragma once

namespace slush {

struct Ramp {
  double x1 = 0;
  double x2 = 0;
  double y1 = 0;
  double y2 = 0;
  // The share of the speed across the wall that the ball keeps, reversed,
  // after touching its face.
  double decay = 0.5;
  // Fences stand free on the course; tile walls and the boundary do not.
  bool isFloating = false;

  Ramp() = default;
  Ramp(double x1_, double y1_, double x2_, double y2_, double decay_, bool isFloating_ = false)
      : x1(x1_), x2(x2_), y1(y1_), y2(y2_), decay(decay_), isFloating(isFloating_) {}

  // Rise over run; a vertical wall gives +1000000 going down and -1000000
  // going up.
  double getSlope() const;
  double getAngle() const;
  // The end with the smaller x (for a vertical wall, the second point).
  double getLeftX() const;
  double getLeftY() const;
  // The end with the larger x (for a vertical wall, the second point).
  double getRightX() const;
  double getRightY() const;
  bool isVertical() const { return x1 == x2; }

  bool operator==(const Ramp&) const = default;
};

}  // namespace slush

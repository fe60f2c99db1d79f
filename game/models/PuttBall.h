// The putting ball's motion: one step a frame, with no sub-steps. Friction
// slows the ball; its predicted position is tested once against every wall
// (an end poking into the ball, or the ball's circle cutting a face) and its
// path once against every round bumper, each in closed form; the ball
// advances only when nothing moved it. The hole takes the ball when its
// centre ends a step within 10 units of the hole's centre, and the ball
// stops once both speeds are tiny, after friction has been falling for a
// while on a slow ball.
#pragma once

#include <string>
#include <vector>

#include "models/Ramp.h"

namespace slush {

class PuttBall {
 public:
  static constexpr double BALL_RADIUS = 10;
  static constexpr double NORMAL_FRICTION = 0.98;
  static constexpr double HOLE_RADIUS = 10;
  static constexpr double SLOW_SPEED = 2;
  static constexpr double STOP_SPEED = 0.2;
  static constexpr double FRICTION_FALL = 0.005;

  struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
  };
  // A round bumper: centre, radius and the mass it answers the ball with.
  struct Bumper {
    double x = 0, y = 0, radius = 0, bounce = 2;
  };
  // What one step did.
  struct Step {
    bool hit = false;  // a wall or bumper moved the ball: one hit sound
    bool inHole = false;
    bool stopped = false;
  };

  double x = 0, y = 0;
  double ballSpeedX = 0, ballSpeedY = 0;
  double friction = NORMAL_FRICTION;
  double ballRadius = BALL_RADIUS;
  bool isMoving = false;
  bool isInHole = false;
  std::vector<Ramp> ramps;
  std::vector<Bumper> bumpers;
  Point hole;

  // Sends the ball off at a speed along an angle (radians).
  void launch(double speed, double theta);
  // One frame's motion of a moving ball.
  Step step();

  // The wall contacts of this step; true when a wall moved the ball.
  bool checkIntersectingRamps();
  // The bumper contacts of this step; true when a bumper moved the ball.
  bool checkIntersectingBumpers();
  // Where the circle of the ball's radius around a centre meets a wall: no
  // point, one (an end lies inside the circle) or two (the circle cuts the
  // wall twice, or holds all of it).
  std::vector<Point> getSingleRampIntersectionArray(double cx, double cy, const Ramp& ramp) const;
};

}  // namespace slush

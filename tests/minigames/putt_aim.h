// Aims for the putting game found with the ball's own model: the course's
// walls and bumpers, a shot at a tenth-degree angle from a point, rolled to
// its end. The scripted plays use them to hole out (or not) on purpose.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "models/PuttBall.h"
#include "models/PuttCourse.h"

namespace slush::test {

inline PuttBall courseBall(const PuttCourse& course, double x, double y) {
  PuttBall ball;
  ball.ramps = course.buildWalls();
  for (const auto& b : course.bumpers) {
    const auto k = static_cast<size_t>(PuttCourse::bumperIndex(b.kind));
    ball.bumpers.push_back({b.x, b.y, PuttCourse::BUMPER_RADII[k], PuttCourse::BUMPER_BOUNCE[k]});
  }
  ball.hole = {course.holeX, course.holeY};
  ball.x = x;
  ball.y = y;
  return ball;
}

// Rolls a shot at an angle (radians) to its end; the ball as it ended.
inline PuttBall rollShot(const PuttCourse& course, double x, double y, double theta) {
  PuttBall ball = courseBall(course, x, y);
  ball.launch(16, theta);
  for (int i = 0; i < 400 && ball.isMoving; ++i) ball.step();
  return ball;
}

// The middle of the widest run of tenth-degree angles that hole out (or,
// with `hole` false, that all stop outside), so that a shot from a pointer
// a little off still does the same.
inline std::optional<double> steadyAim(const PuttCourse& course, double x, double y, bool hole = true) {
  int bestStart = -1, bestLength = 0, start = -1;
  for (int i = 0; i <= 3600; ++i) {
    const bool fits = i < 3600 && rollShot(course, x, y, i * std::numbers::pi / 1800).isInHole == hole;
    if (fits && start < 0) start = i;
    if (!fits && start >= 0) {
      if (i - start > bestLength) bestLength = i - start, bestStart = start;
      start = -1;
    }
  }
  if (bestLength < 3) return std::nullopt;
  return (bestStart + bestLength / 2.0) * std::numbers::pi / 1800;
}

}  // namespace slush::test

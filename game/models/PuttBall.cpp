/*
 * Moves the ball one frame at a time. Each step applies friction, lets walls and then bumpers
 * correct position and speed, advances the ball only if neither did, and then tests for the hole
 * and for rest. The contact checks share the ball's fields, so bumpers work on what the walls left
 * behind.
 */
#include "models/PuttBall.h"

#include <cmath>

namespace slush {

void PuttBall::launch(double speed, double theta) {
  // Friction sinks as a slow ball rolls out, so each shot has to start from the normal value
  // again.
  friction = NORMAL_FRICTION;
  ballSpeedX = speed * std::cos(theta);
  ballSpeedY = speed * std::sin(theta);
  isMoving = true;
}

PuttBall::Step PuttBall::step() {
  Step result;
  ballSpeedX *= friction;
  ballSpeedY *= friction;
  // Both checks run before their results are combined; joining the calls with || would skip the
  // bumpers after a wall hit.
  const bool walls = checkIntersectingRamps();
  const bool bumps = checkIntersectingBumpers();
  if (!walls && !bumps) {
    x += ballSpeedX;
    y += ballSpeedY;
  }
  result.hit = walls || bumps;
  // The hole comes before the stop test, so a ball coming to rest in it reports inHole and not
  // stopped.
  if (std::hypot(hole.x - x, hole.y - y) <= HOLE_RADIUS) {
    isMoving = false;
    isInHole = true;
    result.inHole = true;
    return result;
  }
  if (std::abs(ballSpeedX) < SLOW_SPEED && std::abs(ballSpeedY) < SLOW_SPEED) {
    // Lowered every slow frame, 0.98, 0.975, 0.97 and so on, so the last crawl ends sooner.
    friction -= FRICTION_FALL;
    if (std::abs(ballSpeedX) < STOP_SPEED && std::abs(ballSpeedY) < STOP_SPEED) {
      isMoving = false;
      result.stopped = true;
    }
  }
  return result;
}

// Puts the wall's points, first end plus t times (dx, dy), into the circle's equation and solves
// for t, where 0 to 1 lies on the wall. Radius 10 at (50, 6) over a wall from (0, 0) to (100, 0)
// gives t of 0.42 and 0.58, so the points are (42, 0) and (58, 0).
std::vector<PuttBall::Point> PuttBall::getSingleRampIntersectionArray(double cx, double cy, const Ramp& ramp) const {
  const double dx = ramp.x2 - ramp.x1, dy = ramp.y2 - ramp.y1;
  const double fx = ramp.x1 - cx, fy = ramp.y1 - cy;
  const double a = dx * dx + dy * dy;
  const double b = 2 * (dx * fx + dy * fy);
  const double c = fx * fx + fy * fy - ballRadius * ballRadius;
  const double delta = b * b - 4 * a * c;
  // A circle that only touches the line counts as a miss, and a wall of no length must not reach
  // the division by a.
  if (delta <= 0 || a == 0) return {};
  const double root = std::sqrt(delta);
  const double t1 = (-b + root) / (2 * a);
  const double t2 = (-b - root) / (2 * a);
  const bool in1 = t1 >= 0 && t1 <= 1, in2 = t2 >= 0 && t2 <= 1;
  if (!in1 && !in2) {
    // Both roots beyond the same end mean the circle misses the wall. One beyond each end means
    // the whole wall lies inside, and its two ends stand in for the cuts.
    if ((t1 < 0 && t2 < 0) || (t1 > 1 && t2 > 1)) return {};
    return {{ramp.x1, ramp.y1}, {ramp.x2, ramp.y2}};
  }
  std::vector<Point> points;
  if (t2 > 0 && t2 <= 1) points.push_back({ramp.x1 + t2 * dx, ramp.y1 + t2 * dy});
  if (t1 > 0 && t1 <= 1) points.push_back({ramp.x1 + t1 * dx, ramp.y1 + t1 * dy});
  return points;
}

bool PuttBall::checkIntersectingRamps() {
  bool any = false;
  // The position is predicted once. After a contact nx and ny hold the corrected position, so
  // later walls are tested there and not a further step ahead.
  double nx = x + ballSpeedX, ny = y + ballSpeedY;
  for (const Ramp& ramp : ramps) {
    const std::vector<Point> points = getSingleRampIntersectionArray(nx, ny, ramp);
    if (points.size() == 1) {
      // An end of the wall pokes into the ball: back up along the path until
      // the end lies just outside, and take a third of the speed towards it
      // away, reversed.
      const bool firstEnd = std::hypot(ramp.x1 - nx, ramp.y1 - ny) <= ballRadius;
      const Point e = firstEnd ? Point{ramp.x1, ramp.y1} : Point{ramp.x2, ramp.y2};
      const double theta = std::atan2(ballSpeedY, ballSpeedX);
      // A long ray from the wall's end along the direction of travel; the end is inside the
      // circle, so the ray leaves it once, at q.
      const Ramp ray(e.x, e.y, e.x + 1000 * std::cos(theta), e.y + 1000 * std::sin(theta), ramp.decay);
      const std::vector<Point> exits = getSingleRampIntersectionArray(nx, ny, ray);
      if (exits.size() != 1) continue;
      const Point q = exits[0];
      // With the end 6 ahead of the centre and radius 10, q is 4 beyond the end; backing up 5
      // leaves the end 11 away, just clear.
      const double back = std::hypot(q.x - e.x, q.y - e.y) + 1;
      x = nx - back * std::cos(theta);
      y = ny - back * std::sin(theta);
      nx = x;
      ny = y;
      const double phi = std::atan2(q.y - y, q.x - x);
      const double u = ballSpeedX * std::cos(phi) + ballSpeedY * std::sin(phi);
      const double w = ballSpeedY * std::cos(phi) - ballSpeedX * std::sin(phi);
      // This is -u / 3: a speed of 6 towards q becomes 2 away from it, while the sideways part w
      // is kept.
      const double u2 = 2 * u / 3 - u;
      ballSpeedX = u2 * std::cos(phi) - w * std::sin(phi);
      ballSpeedY = u2 * std::sin(phi) + w * std::cos(phi);
      any = true;
    } else if (points.size() == 2) {
      // The ball's circle cuts the face: set it against the wall's line on
      // the side it came from and reflect the speed across the wall.
      const double mx = (points[0].x + points[1].x) / 2, my = (points[0].y + points[1].y) / 2;
      const double lx = ramp.getLeftX(), ly = ramp.getLeftY();
      const double rx = ramp.getRightX(), ry = ramp.getRightY();
      // Uses the position before the move, so a ball whose predicted centre has already crossed
      // the wall is still put back on its own side. With y pointing down, a positive value means
      // below the wall.
      const double s = (rx - lx) * (y - ly) - (ry - ly) * (x - lx);
      double normalX = 0, normalY = 0;
      if (ramp.isVertical()) {
        normalX = x < lx ? -1 : 1;
      } else {
        const bool lower = s > 0 || (s == 0 && x < lx);
        const double len = std::hypot(ramp.x2 - ramp.x1, ramp.y2 - ramp.y1);
        // (-dy, dx) / len, turned to point down for the lower side.
        normalX = -(ramp.y2 - ramp.y1) / len;
        normalY = (ramp.x2 - ramp.x1) / len;
        if ((normalY > 0) != lower) {
          normalX = -normalX;
          normalY = -normalY;
        }
      }
      // The midpoint of the two cuts is the contact point, and one radius along the normal leaves
      // the ball just touching.
      x = mx + ballRadius * normalX;
      y = my + ballRadius * normalY;
      nx = x;
      ny = y;
      const double alpha = ramp.getAngle();
      const double along = ballSpeedX * std::cos(alpha) + ballSpeedY * std::sin(alpha);
      // The part across the wall is reversed and scaled by the decay: 8 with a decay of 0.5
      // becomes -4. The part along it is unchanged.
      const double across = (ballSpeedY * std::cos(alpha) - ballSpeedX * std::sin(alpha)) * -ramp.decay;
      ballSpeedX = along * std::cos(alpha) - across * std::sin(alpha);
      ballSpeedY = along * std::sin(alpha) + across * std::cos(alpha);
      any = true;
    }
  }
  return any;
}

bool PuttBall::checkIntersectingBumpers() {
  bool any = false;
  for (const Bumper& bumper : bumpers) {
    const double reach = ballRadius + bumper.radius;
    const double px = x - bumper.x, py = y - bumper.y;
    const double a = ballSpeedX * ballSpeedX + ballSpeedY * ballSpeedY;
    const double b = 2 * (ballSpeedX * px + ballSpeedY * py);
    const double k = px * px + py * py - reach * reach;
    const double disc = b * b - 4 * a * k;
    if (a == 0 || disc < 0) continue;
    const double root = std::sqrt(disc);
    const double t1 = (-b + root) / (2 * a), t2 = (-b - root) / (2 * a);
    // A root in (0, 1] is a meeting within this frame. With a reach of 30, a ball 40 away heading
    // straight in at 20 has roots 0.5 and 3.5, so it hits.
    if (!((t1 > 0 && t1 <= 1) || (t2 > 0 && t2 <= 1))) continue;
    const double phi = std::atan2(py, px);
    // Placed on the line from the bumper to where the ball was, 2 units past touching, so the next
    // step starts clear of it.
    x = bumper.x + (reach + 2) * std::cos(phi);
    y = bumper.y + (reach + 2) * std::sin(phi);
    // A resting body of mass `bounce` struck by a ball of mass 1.
    const double u = ballSpeedX * std::cos(phi) + ballSpeedY * std::sin(phi);
    const double w = ballSpeedY * std::cos(phi) - ballSpeedX * std::sin(phi);
    // An approach is negative u. At -9, a bounce of 2 gives 3 outwards and a bounce of 3 gives
    // 4.5.
    const double u2 = 2 * u / (1 + bumper.bounce) - u;
    ballSpeedX = u2 * std::cos(phi) - w * std::sin(phi);
    ballSpeedY = u2 * std::sin(phi) + w * std::cos(phi);
    // Keeps some sideways speed, so the ball does not leave a bumper exactly vertically.
    if (ballSpeedX > -0.1 && ballSpeedX < 0.1) ballSpeedX = ballSpeedX >= 0 ? 0.1 : -0.1;
    any = true;
  }
  return any;
}

}  // namespace slush

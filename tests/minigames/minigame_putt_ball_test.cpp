// The putting ball's motion step: a free roll and its slow-down, the circle
// and wall meeting points, face and end contacts, bumpers, the hole.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "models/PuttBall.h"

namespace slush::test {
namespace {

// A ball on an empty green, its hole far away.
PuttBall openGreen(double x = 0, double y = 0) {
  PuttBall ball;
  ball.x = x;
  ball.y = y;
  ball.hole = {-5000, -5000};
  return ball;
}

int rollToStop(PuttBall& ball) {
  int frames = 0;
  while (ball.isMoving && frames < 1000) {
    ball.step();
    ++frames;
  }
  return frames;
}

TEST(PuttBall, AFreeRollSlowsPerComponentAndStops) {
  PuttBall ball = openGreen();
  ball.launch(16, 0);
  ball.step();
  EXPECT_NEAR(ball.x, 15.68, 1e-12);  // friction acts on the first frame already
  EXPECT_EQ(ball.friction, 0.98);
  EXPECT_EQ(rollToStop(ball) + 1, 129);
  EXPECT_NEAR(ball.x, 711.5, 0.1);
  EXPECT_EQ(ball.y, 0);
  EXPECT_LT(ball.friction, 0.98);
  ball.launch(16, 0);
  EXPECT_EQ(ball.friction, 0.98);  // back at the next launch

  PuttBall slant = openGreen();
  slant.launch(16, std::numbers::pi / 4);
  EXPECT_EQ(rollToStop(slant), 112);
  EXPECT_NEAR(std::hypot(slant.x, slant.y), 681.8, 0.1);
}

TEST(PuttBall, FrictionFallsEveryFrameWhileBothSpeedsAreBelowTwo) {
  PuttBall ball = openGreen();
  ball.isMoving = true;
  ball.ballSpeedX = 1.9 / 0.98;
  ball.ballSpeedY = -1 / 0.98;
  ball.step();
  EXPECT_NEAR(ball.friction, 0.975, 1e-12);
  ball.step();
  EXPECT_NEAR(ball.friction, 0.97, 1e-12);
  EXPECT_TRUE(ball.isMoving);
  // One component still fast: no fall.
  PuttBall fast = openGreen();
  fast.isMoving = true;
  fast.ballSpeedX = 2.5;
  fast.ballSpeedY = 0.01;
  fast.step();
  EXPECT_EQ(fast.friction, 0.98);
}

TEST(PuttBall, TheCircleMeetsAWallInNoneOneOrTwoPoints) {
  PuttBall ball;
  struct Case {
    Ramp wall;
    size_t points;
  };
  const Case cases[] = {
      {Ramp(-50, 20, 50, 20, 0.5), 0},  // clear of the ball
      {Ramp(-50, 10, 50, 10, 0.5), 0},  // just touching: no contact
      {Ramp(-50, 5, 50, 5, 0.5), 2},    // cut twice
      {Ramp(0, 5, 50, 5, 0.5), 1},      // its first end inside
      {Ramp(50, 5, 0, 5, 0.5), 1},      // its second end inside
      {Ramp(-3, 2, 3, -2, 0.5), 2},     // all of it inside: both ends
      {Ramp(30, 0, 60, 0, 0.5), 0},     // beyond, on the same line
  };
  for (const Case& c : cases) {
    const auto points = ball.getSingleRampIntersectionArray(0, 0, c.wall);
    EXPECT_EQ(points.size(), c.points) << c.wall.x1 << "," << c.wall.y1 << " " << c.wall.x2 << "," << c.wall.y2;
  }
  const auto inside = ball.getSingleRampIntersectionArray(0, 0, Ramp(-3, 2, 3, -2, 0.5));
  EXPECT_EQ(inside[0], (PuttBall::Point{-3, 2}));
  EXPECT_EQ(inside[1], (PuttBall::Point{3, -2}));
  const auto cut = ball.getSingleRampIntersectionArray(0, 0, Ramp(-50, 6, 50, 6, 0.5));
  EXPECT_NEAR(cut[0].x, -8, 1e-9);
  EXPECT_NEAR(cut[1].x, 8, 1e-9);
}

TEST(PuttBall, AWallFaceSendsTheBallBackAtHalfTheSpeedAcrossIt) {
  PuttBall ball = openGreen(100, 100);
  ball.ramps = {Ramp(0, 120, 200, 120, 0.5)};
  ball.isMoving = true;
  ball.ballSpeedY = 15 / 0.98;
  const auto step = ball.step();
  EXPECT_TRUE(step.hit);
  EXPECT_DOUBLE_EQ(ball.y, 110);  // set against the line, on the side it came from
  EXPECT_DOUBLE_EQ(ball.x, 100);
  EXPECT_NEAR(ball.ballSpeedY, -7.5, 1e-9);
  EXPECT_NEAR(ball.ballSpeedX, 0, 1e-9);

  // From below it goes back down; a grazing ball keeps its speed along the wall.
  PuttBall under = openGreen(100, 140);
  under.ramps = {Ramp(200, 120, 0, 120, 0.5)};
  under.isMoving = true;
  under.ballSpeedX = 10 / 0.98;
  under.ballSpeedY = -15 / 0.98;
  under.step();
  EXPECT_DOUBLE_EQ(under.y, 130);
  EXPECT_NEAR(under.ballSpeedX, 10, 1e-9);
  EXPECT_NEAR(under.ballSpeedY, 7.5, 1e-9);

  // A vertical wall: the ball on its left is set 10 to its left.
  PuttBall left = openGreen(80, 50);
  left.ramps = {Ramp(100, 0, 100, 200, 0.5)};
  left.isMoving = true;
  left.ballSpeedX = 15 / 0.98;
  left.step();
  EXPECT_DOUBLE_EQ(left.x, 90);
  EXPECT_NEAR(left.ballSpeedX, -7.5, 1e-9);
}

TEST(PuttBall, AWallEndTakesAThirdOfTheSpeedTowardsIt) {
  // Straight at the end of a wall lying along the ball's path.
  PuttBall ball = openGreen(0, 0);
  ball.ramps = {Ramp(15, 0, 80, 0, 0.5)};
  ball.isMoving = true;
  ball.ballSpeedX = 10 / 0.98;
  const auto step = ball.step();
  EXPECT_TRUE(step.hit);
  // Predicted centre 10; the end at 15 lies 5 inside; back by 5 + 1: just clear.
  EXPECT_NEAR(ball.x, 4, 1e-9);
  EXPECT_NEAR(ball.ballSpeedX, -10.0 / 3, 1e-9);
  EXPECT_NEAR(ball.ballSpeedY, 0, 1e-9);
}

TEST(PuttBall, BumpersReturnAThirdOrAHalfAndLeaveTheBallTwoUnitsClear) {
  struct Case {
    double radius, bounce, factor;
  };
  const Case cases[] = {{5, 2, -1.0 / 3}, {12, 2, -1.0 / 3}, {32, 3, -0.5}, {20, 3, -0.5}};
  for (const Case& c : cases) {
    const double reach = 10 + c.radius;
    PuttBall ball = openGreen(100 - reach - 5, 100);
    ball.bumpers = {{100, 100, c.radius, c.bounce}};
    ball.isMoving = true;
    ball.ballSpeedX = 10 / 0.98;
    EXPECT_TRUE(ball.step().hit);
    EXPECT_NEAR(ball.ballSpeedX, 10 * c.factor, 1e-9) << c.radius;
    EXPECT_NEAR(ball.x, 100 - reach - 2, 1e-9);
    EXPECT_NEAR(ball.y, 100, 1e-9);
  }
  // Off-centre: set on the line from the bumper's centre through the ball.
  PuttBall ball = openGreen(70, 90);
  ball.bumpers = {{100, 100, 20, 3}};
  ball.isMoving = true;
  ball.ballSpeedX = 10 / 0.98;
  ball.step();
  const double phi = std::atan2(90 - 100.0, 70 - 100.0);
  EXPECT_NEAR(ball.x, 100 + 32 * std::cos(phi), 1e-9);
  EXPECT_NEAR(ball.y, 100 + 32 * std::sin(phi), 1e-9);

  // Falling straight onto a bumper leaves vx at the 0.1 floor, never 0.
  PuttBall drop = openGreen(100, 75);
  drop.bumpers = {{100, 100, 5, 2}};
  drop.isMoving = true;
  drop.ballSpeedY = 10 / 0.98;
  drop.step();
  EXPECT_DOUBLE_EQ(std::abs(drop.ballSpeedX), 0.1);
  EXPECT_NEAR(drop.ballSpeedY, -10.0 / 3, 1e-9);
}

TEST(PuttBall, TheHoleTakesABallEndingAStepTenAway) {
  for (auto [hole, taken] : {std::pair{18.0, true}, std::pair{18.001, false}}) {
    PuttBall ball = openGreen();
    ball.hole = {hole, 0};
    ball.isMoving = true;
    ball.friction = 1;
    ball.ballSpeedX = 8;
    const auto step = ball.step();
    EXPECT_EQ(step.inHole, taken) << hole;
    EXPECT_EQ(ball.isMoving, !taken);
  }
  // A ball passing 6.2 from the hole's centre at full speed always drops in, whatever its phase.
  for (double start = 0; start < 15.68; start += 0.5) {
    PuttBall ball = openGreen(start, 6.2);
    ball.hole = {300, 0};
    ball.isMoving = true;
    ball.friction = 1;
    ball.ballSpeedX = 15.68;
    bool in = false;
    for (int i = 0; i < 40 && !in; ++i) in = ball.step().inHole;
    EXPECT_TRUE(in) << start;
  }
}

TEST(PuttBall, TwoWallsInOneStepAreBothHandled) {
  // Into a corner: the top sets the ball against it, the side then does too,
  // from the centre the first contact left.
  PuttBall ball = openGreen(13, 60);
  ball.ramps = {Ramp(0, 46, 640, 46, 0.5), Ramp(0, 46, 0, 448, 0.5)};
  ball.isMoving = true;
  ball.ballSpeedX = -5 / 0.98;
  ball.ballSpeedY = -5 / 0.98;
  const auto step = ball.step();
  EXPECT_TRUE(step.hit);
  EXPECT_DOUBLE_EQ(ball.y, 56);
  EXPECT_DOUBLE_EQ(ball.x, 10);
  EXPECT_NEAR(ball.ballSpeedX, 2.5, 1e-9);
  EXPECT_NEAR(ball.ballSpeedY, 2.5, 1e-9);
}

}  // namespace
}  // namespace slush::test

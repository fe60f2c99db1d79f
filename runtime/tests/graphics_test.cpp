#include <gtest/gtest.h>

#include "rt/graphics.h"

using namespace rt;

TEST(Graphics, BoundsIncludeCurvesAndHalfTheStroke) {
  Graphics g;
  g.lineStyle(4, 0x000000);
  g.beginFill(0xFF0000);
  g.drawRect(10, 20, 100, 50);
  g.endFill();
  Rect b = g.bounds();
  EXPECT_DOUBLE_EQ(b.x, 8);
  EXPECT_DOUBLE_EQ(b.y, 18);
  EXPECT_DOUBLE_EQ(b.width, 104);
  EXPECT_DOUBLE_EQ(b.height, 54);
  EXPECT_EQ(g.bounds(false), Rect(10, 20, 100, 50));

  Graphics curve;
  curve.lineStyleNone();
  curve.beginFill(0x00FF00);
  curve.moveTo(0, 0);
  curve.curveTo(50, 100, 100, 0);  // peaks at y = 50
  curve.endFill();
  EXPECT_NEAR(curve.bounds().bottom(), 50, 1e-9);
  Graphics circle;
  circle.beginFill(0);
  circle.drawCircle(0, 0, 10);
  Rect cb = circle.bounds();
  EXPECT_NEAR(cb.x, -10, 1e-9);
  EXPECT_NEAR(cb.right(), 10, 1e-9);
}

TEST(Graphics, RingMissesInItsHoleAndStrokesHit) {
  Graphics ring;
  ring.beginFill(0x3366CC);
  ring.drawCircle(0, 0, 50);
  ring.drawCircle(0, 0, 30);
  ring.endFill();
  EXPECT_TRUE(ring.hitTest(40, 0));
  EXPECT_FALSE(ring.hitTest(0, 0));
  EXPECT_FALSE(ring.hitTest(60, 0));

  Graphics line;
  line.lineStyle(6, 0, 1, CapsStyle::Round);
  line.moveTo(0, 0);
  line.lineTo(100, 0);
  EXPECT_TRUE(line.hitTest(50, 2.5));
  EXPECT_TRUE(line.hitTest(-2.5, 0));  // round cap
  EXPECT_FALSE(line.hitTest(50, 5));

  Graphics invisible;
  invisible.beginFill(0, 0);
  invisible.drawRect(0, 0, 10, 10);
  EXPECT_TRUE(invisible.hitTest(5, 5));
}

TEST(Graphics, ClearAndVersioning) {
  Graphics g;
  uint64_t v0 = g.version();
  g.beginFill(0);
  g.drawRect(0, 0, 1, 1);
  EXPECT_NE(g.version(), v0);
  EXPECT_EQ(g.paths().size(), 1u);
  g.clear();
  EXPECT_TRUE(g.empty());
  EXPECT_TRUE(g.bounds().isEmpty());
}

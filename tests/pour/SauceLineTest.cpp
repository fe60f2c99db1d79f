// Sauce streams: stroke widths, bends and colours, cutting, and the bake in
// the step after the whole stream has settled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "pour/PourFixture.h"

namespace slush::test {
namespace {

using rt::GraphicsPath;
using rt::PathSegment;

const std::vector<GraphicsPath>& glowPaths(CupTopper& t) {
  return t.glowSurface()->graphics().paths();
}
const std::vector<GraphicsPath>& colourPaths(CupTopper& t) {
  return t.colourSurface()->graphics().paths();
}

TEST_F(PourTest, SauceStrokeWidthsBySegmentLength) {
  struct Case {
    std::string id;
    double length;
    bool done;
    double width;
  };
  const std::vector<Case> cases = {
      {"chocotop", 4, true, 4},    {"chocotop", 9.9, true, 4}, {"chocotop", 10, true, 3},  {"chocotop", 24.9, true, 2},
      {"chocotop", 25, true, 2},   {"chocotop", 60, true, 2},  {"chocotop", 4, false, 3},  {"chocotop", 30, false, 1},
      {"buttertop", 4.9, true, 7}, {"buttertop", 5, true, 6},  {"buttertop", 4, false, 5}, {"buttertop", 26, true, 4},
  };
  makeTopper();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + " " + std::to_string(c.length) + (c.done ? " settled" : " falling"));
    prepare(c.id);
    topper->drawSauceLine(100 + c.length, 200, 100, 200, c.done);
    ASSERT_EQ(topper->sauceSegments().size(), 1u);
    EXPECT_EQ(topper->sauceSegments()[0].width, c.width);
    EXPECT_EQ(topper->sauceSegments()[0].colour, Topping::forId(c.id).sauceColors[0]);
  }
}

TEST_F(PourTest, SettledSegmentsBendOneUnitAlternatelyDownAndUp) {
  makeTopper();
  prepare("chocotop");
  struct Seg {
    double x1, y1, x2, y2;
    bool done;
    bool curved;
    double cy;  // the control point's y when curved
  };
  // In drawing order within one step; every segment drawn turns the bend,
  // straight ones included.
  const std::vector<Seg> segs = {
      {110, 200, 100, 205, true, true, 206},  // first: 1 below the lower end
      {130, 200, 120, 205, true, true, 199},  // second: 1 above the upper end
      {150, 200, 140, 200, false, false, 0},  // newer node falling: straight
      {173, 210, 170, 200, true, false, 0},   // |dx| of 3: straight
      {190, 230, 180, 220, true, true, 231},  // down again
  };
  for (const Seg& s : segs) topper->drawSauceLine(s.x1, s.y1, s.x2, s.y2, s.done);
  ASSERT_EQ(topper->sauceSegments().size(), segs.size());
  for (size_t i = 0; i < segs.size(); ++i) {
    const CupTopper::SauceSegment& d = topper->sauceSegments()[i];
    EXPECT_EQ(d.curved, segs[i].curved) << i;
    if (segs[i].curved) {
      EXPECT_EQ(d.cx, segs[i].x1 + (segs[i].x2 - segs[i].x1) / 2) << i;
      EXPECT_EQ(d.cy, segs[i].cy) << i;
    }
  }
}

// The path that strokes from (x1, y1) to (x2, y2), or null.
const GraphicsPath* strokeOf(const std::vector<GraphicsPath>& paths, double x1, double y1, double x2, double y2) {
  for (const GraphicsPath& p : paths)
    for (size_t i = 1; i < p.segments.size(); ++i) {
      const PathSegment &from = p.segments[i - 1], &to = p.segments[i];
      if (to.kind != PathSegment::Move && from.x == x1 && from.y == y1 && to.x == x2 && to.y == y2) return &p;
    }
  return nullptr;
}

// What a step paints for each segment: the glow under everything, 2 wider
// than the colour stroke, and a faint white line along the stroke's top edge.
TEST_F(PourTest, StreamStrokesArePaintedGlowColourAndHighlight) {
  makeTopper();
  station.bottle("buttertop").y = 200;
  station.grab("buttertop");
  step(12);
  ASSERT_EQ(topper->sauceSegments().size(), 11u);
  const Topping t = Topping::forId("buttertop");
  for (const CupTopper::SauceSegment& s : topper->sauceSegments()) {
    SCOPED_TRACE(s.x1);
    const GraphicsPath* glow = strokeOf(glowPaths(*topper), s.x1, s.y1, s.x2, s.y2);
    const GraphicsPath* colour = strokeOf(colourPaths(*topper), s.x1, s.y1, s.x2, s.y2);
    const GraphicsPath* highlight = strokeOf(colourPaths(*topper), s.x1, s.y1 - s.width / 2, s.x2, s.y2 - s.width / 2);
    ASSERT_TRUE(glow && colour && highlight);
    EXPECT_EQ(glow->line->thickness, s.width + 2);
    EXPECT_EQ(glow->line->rgb, t.sauceGlowColor);
    EXPECT_EQ(glow->line->alpha, 1);
    EXPECT_EQ(colour->line->thickness, s.width);
    EXPECT_EQ(colour->line->rgb, s.colour);
    EXPECT_EQ(highlight->line->thickness, 1);
    EXPECT_EQ(highlight->line->rgb, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(highlight->line->alpha, 0.3);
    for (const GraphicsPath* p : {glow, colour, highlight}) {
      EXPECT_EQ(p->line->caps, rt::CapsStyle::Round);
      EXPECT_EQ(p->line->joints, rt::JointStyle::Round);
    }
  }
}

TEST_F(PourTest, ThePaletteWalksToAndFroFromItsFirstColourEveryStep) {
  makeTopper();
  prepare("chocotop");
  const std::vector<std::uint32_t>& palette = Topping::forId("chocotop").sauceColors;
  std::vector<std::uint32_t> walk;
  for (int k = 0; k < 18; ++k) walk.push_back(topper->changeSauceColor());
  EXPECT_EQ(walk[0], palette[0]);
  EXPECT_EQ(walk[8], palette[8]);   // the 9th, the last
  EXPECT_EQ(walk[9], palette[7]);   // the 10th, the last but one
  EXPECT_EQ(walk[16], palette[0]);  // the 17th, the first again
  EXPECT_EQ(walk[17], palette[1]);
  for (int k = 0; k < 18; ++k) {
    const int m = k % 16;
    EXPECT_EQ(walk[k], palette[m <= 8 ? m : 16 - m]) << k;
  }
  // A step starts again at the first colour, whichever way the walk went.
  for (int k = 0; k < 10; ++k) topper->changeSauceColor();
  EXPECT_EQ(topper->whichColorDir(), -1);
  step();
  EXPECT_EQ(topper->changeSauceColor(), palette[0]);
  EXPECT_EQ(topper->changeSauceColor(), palette[1]);
}

TEST_F(PourTest, AStreamIsCountedAndBakedTheStepAfterItSettles) {
  makeTopper();
  FakeBottle& bottle = station.bottle("chocotop");
  bottle.y = 300;
  station.grab("chocotop");
  step(5);
  topper->stopPouring();
  ASSERT_EQ(topper->nodes().size(), 5u);
  // In the air the stream is strokes only: nothing of it is solid.
  EXPECT_FALSE(colourPaths(*topper).empty());
  const CupTopper::Node first = topper->nodes().front();
  EXPECT_FALSE(topper->isSolid(first.x, first.y));

  int steps = 0;
  auto allDone = [&] {
    for (const CupTopper::Node& n : topper->nodes())
      if (!n.done) return false;
    return true;
  };
  while (!allDone() && steps < 200) step(), ++steps;
  // The last node landed in this step: its layer stands with a tally of 0,
  // the stream's counts are pending, and a grading now would miss them.
  ASSERT_EQ(topper->nodes().size(), 5u);
  EXPECT_EQ(topper->layerTypes(), std::vector<std::string>{"chocotop"});
  EXPECT_EQ(topper->layerNodeTallies(), std::vector<double>{0});
  EXPECT_EQ(topper->sauceNodeTally(), 5);
  EXPECT_TRUE(topper->isStreamSettling());
  EXPECT_FALSE(topper->isSolid(242, 339));

  step();
  EXPECT_FALSE(topper->isStreamSettling());
  EXPECT_EQ(topper->layerNodeTallies(), std::vector<double>{5});
  EXPECT_EQ(topper->sauceNodeTally(), 0);
  const auto& columns = topper->layerNodeDistributions()[0];
  EXPECT_EQ(std::accumulate(columns.begin(), columns.end(), 0), 5);
  EXPECT_EQ(columns[3], 5);  // poured at 242 and a little right of it
  EXPECT_TRUE(colourPaths(*topper).empty());
  EXPECT_TRUE(glowPaths(*topper).empty());
  // Baked: solid where the stream lies on the ice cream.
  EXPECT_TRUE(topper->isSolid(242, 339));
  EXPECT_FALSE(topper->isSolid(242, 330));
}

TEST_F(PourTest, SegmentsFortyUnitsLongAreCutForGood) {
  for (auto [gap, cut] : std::vector<std::pair<double, bool>>{{39.9, false}, {40, true}}) {
    SCOPED_TRACE(gap);
    makeTopper();
    prepare("chocotop");
    topper->addBlob(222, 100, 0);
    topper->addBlob(222 + gap, 100, 0);
    step();
    EXPECT_EQ(topper->nodes()[0].end, cut);
    EXPECT_EQ(topper->sauceSegments().size(), cut ? 0u : 1u);
    // Still cut once both have settled, in the step that bakes them.
    for (int i = 0; i < 200 && topper->isStreamSettling(); ++i) {
      step();
      if (cut) {
        EXPECT_TRUE(colourPaths(*topper).empty());
      }
    }
  }
}

TEST_F(PourTest, AStreamAcrossTheWallBreaksOnceBothEndsAreDown) {
  makeTopper();
  prepare("chocotop");
  topper->addBlob(200, 250, 0);  // inside
  topper->addBlob(183, 250, 0);  // outside the mouth narrowed by 2
  ASSERT_FALSE(topper->nodes()[0].isOutside);
  ASSERT_TRUE(topper->nodes()[1].isOutside);
  const double rim = 400 - 96;
  bool sawJoined = false;
  for (int i = 0; i < 200 && topper->isStreamSettling(); ++i) {
    const CupTopper::Node a = topper->nodes()[0], b = topper->nodes()[1];
    step();
    if (!topper->isStreamSettling()) break;
    const CupTopper::Node& na = topper->nodes()[0];
    const bool aDown = na.y >= rim || na.done;
    const bool bDown = b.y >= rim || b.done;  // the next node is judged before its own move
    if (!a.end && !(aDown && bDown)) {
      EXPECT_FALSE(na.end) << i;
      EXPECT_EQ(topper->sauceSegments().size(), 1u) << i;
      sawJoined = true;
    }
    if (aDown && bDown) {
      EXPECT_TRUE(na.end) << i;
    }
  }
  EXPECT_TRUE(sawJoined);
  EXPECT_TRUE(topper->layerNodeTallies() == std::vector<double>{2});
}

TEST_F(PourTest, TheNextPourOfTheSameSauceStartsANewPieceOfStream) {
  makeTopper();
  station.bottle("chocotop").y = 100;
  station.grab("chocotop");
  step(3);
  topper->stopPouring();
  EXPECT_TRUE(topper->nodes().back().end);
  station.startRequest = true;
  step();
  ASSERT_EQ(topper->nodes().size(), 4u);
  // Three segments would join four nodes; the stop leaves two.
  EXPECT_EQ(topper->sauceSegments().size(), 2u);
}

}  // namespace
}  // namespace slush::test

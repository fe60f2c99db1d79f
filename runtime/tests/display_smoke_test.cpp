/*
 * Builds a three-frame clip from a library symbol and steps the harness: the playhead goes from 1
 * to 3, then wraps to 1.
 */
#include <gtest/gtest.h>

#include "rt/headless.h"

using namespace rt;

TEST(DisplaySmoke, ClipFromSymbolAdvancesAndWraps) {
  Harness h;
  SymbolDef d;
  d.name = "three";
  ClipSymbol c;
  c.totalFrames = 3;
  d.body = c;
  h.library().addSymbol(d);
  auto clip = h.library().createClip("three");
  EXPECT_EQ(clip->currentFrame(), 1);
  h.step(2);
  EXPECT_EQ(clip->currentFrame(), 3);
  h.step();
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(h.misses().empty());
}

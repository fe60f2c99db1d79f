// The game's own art library, loaded once per test into a headless
// harness's library (strict: asking for a missing symbol, child or label is
// recorded as a miss).
#pragma once

#include <gtest/gtest.h>

#include "clips/FigureClips.h"
#include "core/GameAssets.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/headless.h"

namespace slush::test {

inline const rt::AssetSet& gameArt() {
  static const rt::AssetSet set = slush::GameAssets::readCompiledIn();
  return set;
}

// Fills the harness's library with the game's art; fails the test on errors.
inline void loadGameArt(rt::Harness& h) {
  const rt::AssetSet& set = gameArt();
  ASSERT_TRUE(set.ok()) << set.errorText();
  FigureClips::registerClasses(h.library());
  const auto refused = rt::registerAssets(h.library(), set);
  ASSERT_TRUE(refused.empty()) << refused.front();
}

}  // namespace slush::test

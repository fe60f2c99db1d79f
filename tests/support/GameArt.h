// A headless harness whose strict library holds the game's whole art
// library, as the running game has it.
#pragma once

#include <gtest/gtest.h>

#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/text.h"

namespace slush::test {

inline const rt::AssetSet& gameArt() {
  static const rt::AssetSet set = rt::loadAssets(slush_embedded_assets());
  return set;
}

struct GameArtHarness {
  rt::Harness h;
  GameArtHarness() {
    rt::registerTextFields(h.library());
    rt::installBitmapSymbols(h.library());
    auto refused = rt::registerAssets(h.library(), gameArt());
    EXPECT_TRUE(refused.empty()) << refused.front();
  }
};

}  // namespace slush::test

// A part of the game's art library, loaded from the compiled-in copy and put
// into a harness's library, so a test reads the real art without paying for
// all of it. The palette, the style presets and the fonts always come along.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "clips/FigureClips.h"
#include "core/GameAssets.h"
#include "embedded_assets.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/text.h"

namespace slush::test {

// The files whose paths start with one of the prefixes ("customers/",
// "digits.json", "bitmaps/"), checked as the build checks them.
inline rt::AssetSet loadArtSubset(std::initializer_list<std::string_view> prefixes) {
  std::vector<rt::EmbeddedFile> files;
  for (const rt::EmbeddedFile& f : rt_embedded_assets()) {
    bool wanted = f.path == "STYLE.md" || f.path == "styles.json" || f.path == "fonts.json";
    for (std::string_view p : prefixes) wanted = wanted || f.path.substr(0, p.size()) == p;
    if (wanted) files.push_back(f);
  }
  return rt::loadAssets(files, GameAssets::loadOptions());
}

// Registers a loaded set into a library that can build its text and bitmaps;
// every symbol must be taken.
inline void registerArt(rt::Library& library, const rt::AssetSet& set) {
  rt::registerTextFields(library);
  rt::installBitmapSymbols(library);
  FigureClips::registerClasses(library);
  ASSERT_TRUE(set.ok()) << set.errorText();
  std::vector<std::string> refused = rt::registerAssets(library, set);
  ASSERT_TRUE(refused.empty()) << refused.front();
}

}  // namespace slush::test

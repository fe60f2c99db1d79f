// The lobby's art: a symbol for every furniture and poster row of the
// catalogue, standing and hanging where the lobby grids expect them, the
// wallpaper and flooring frames that tile without a seam, and the theme icon.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/GameData.h"
#include "rt/headless.h"
#include "rt/movieclip.h"
#include "rt/render.h"
#include "support/ArtSubset.h"

namespace slush {
namespace {

// The art set is a function-local static, so it is loaded on first use and shared by later tests,
// while the harness and its library are built anew for each test and have the set registered
// again.
class LobbyArt : public ::testing::Test {
 protected:
  static const rt::AssetSet& art() {
    static const rt::AssetSet set = test::loadArtSubset({"lobby/"});
    return set;
  }
  LobbyArt() { test::registerArt(h.library(), art()); }
  rt::Harness h;
  GameData catalogue;
};

TEST_F(LobbyArt, EveryFurnitureAndPosterRowHasItsArt) {
  std::set<std::string> tags;
  for (const FurniData& row : catalogue.furniItems)
    if (row.type == FurniData::TYPE_FURNI || row.type == FurniData::TYPE_POSTER) tags.insert(row.tag);
  // The set folds rows that share a tag, so 162 counts distinct tags and equals the 109 furniture
  // and 53 poster symbols expected below. An exact figure makes a row added to the catalogue fail
  // here until its art is counted too.
  ASSERT_EQ(tags.size(), 162u);
  int furni = 0, posters = 0;
  for (const std::string& name : h.library().symbolNames()) {
    const bool isFurni = name.rfind("furni_", 0) == 0, isPoster = name.rfind("poster_", 0) == 0;
    if ((!isFurni && !isPoster) || name.find('/') != std::string::npos) continue;  // inline parts
    EXPECT_TRUE(tags.count(name)) << name << " is no catalogue row";
    (isFurni ? furni : posters)++;
  }
  EXPECT_EQ(furni, 109);
  EXPECT_EQ(posters, 53);
  // The counts alone would not say which picture is lacking; this pass names each tag without a
  // symbol.
  for (const std::string& tag : tags) EXPECT_TRUE(h.library().hasSymbol(tag)) << tag;
}

TEST_F(LobbyArt, FurnitureStandsOnItsCellsAndPostersFillTheirs) {
  // Keyed by the encoded picture, with the tag that first drew it as the value. When a later row
  // renders to the same bytes, emplace keeps the old entry and the failure message can name the
  // earlier tag.
  std::map<std::string, std::string> byPicture;
  for (const FurniData& row : catalogue.furniItems) {
    if (row.type != FurniData::TYPE_FURNI && row.type != FurniData::TYPE_POSTER) continue;
    SCOPED_TRACE(row.tag);
    auto art = h.library().create(row.tag);
    rt::Rect b = art->localBounds();
    // Cells are 32 units on a side. A furniture row 3 cells wide gives w = 96, so its art must lie
    // between -3 and 99 and be wider than 43.2.
    const double w = row.width * 32, d = row.depth * 32;
    if (row.type == FurniData::TYPE_FURNI) {
      // Registration at its left end on the floor line; the art rises above it.
      EXPECT_GE(b.left(), -3);
      EXPECT_LE(b.right(), w + 3);
      EXPECT_LE(b.bottom(), 1.5) << "the outline of its feet at most";
      EXPECT_LT(b.top(), -24);
      EXPECT_GT(b.width, w * 0.45) << "fills its footprint";
    } else if (row.tag.rfind("poster_window", 0) == 0) {
      EXPECT_NE(std::dynamic_pointer_cast<rt::Container>(art)->findChild("trim"), nullptr)
          << "the lobby tints its trim";
      // Windows get more slack than other posters because their frame need not match the cells:
      // for 3 cells the width may be anything from 83 to 109, against 93.5 to 98.5 below.
      EXPECT_NEAR(b.left(), 0, 7);
      EXPECT_NEAR(b.width, w, 13);
    } else {
      // Registration at its top-left corner, covering its cells.
      EXPECT_NEAR(b.left(), 0, 1.5);
      EXPECT_NEAR(b.top(), 0, 1.5);
      EXPECT_NEAR(b.width, w, 2.5);
      EXPECT_NEAR(b.height, d, 2.5);
    }
    auto [at, fresh] = byPicture.emplace(rt::renderObjectToBitmap(*art, 0.5)->encodePNG(), row.tag);
    EXPECT_TRUE(fresh) << "drawn exactly like " << at->second;
  }
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(LobbyArt, WallpaperAndFlooringFramesTileWithoutASeam) {
  struct Surface {
    const char* clip;
    const char* prefix;
    int frames;
    double width, height;
  };
  for (const Surface& s :
       {Surface{"wallpaper_holder", "wall", 38, 130, 280}, Surface{"flooring_chunk", "floor", 33, 120, 220}}) {
    auto clip = h.library().createClip(s.clip);
    // Fatal, since the loop below visits frames up to this number.
    ASSERT_EQ(clip->totalFrames(), s.frames) << s.clip;
    std::set<std::string> pictures;
    for (int n = 1; n <= s.frames; ++n) {
      // The frame number is also the number in the tag: frame 3 of the wallpaper clip belongs to
      // the row wall3.
      EXPECT_NE(catalogue.getFurniFromTag(s.prefix + std::to_string(n)), nullptr) << s.prefix << n;
      clip->gotoAndStop(n);
      rt::Rect b = clip->localBounds();
      // Compared exactly, without the tolerances furniture gets: copies are laid edge to edge, so
      // a frame even slightly off size would leave a gap or an overlap.
      EXPECT_EQ(b, rt::Rect(0, 0, s.width, s.height)) << s.clip << " frame " << n << ": " << b.toString();
      EXPECT_TRUE(pictures.insert(rt::renderObjectToBitmap(*clip, 0.25)->encodePNG()).second)
          << s.clip << " frame " << n << " repeats another";
    }
  }
}

TEST_F(LobbyArt, ThemeIconHasAFrameForEveryTheme) {
  auto icon = h.library().createClip("lobby_theme_icon");
  std::set<std::string> themes;
  for (const FurniData& row : catalogue.furniItems) themes.insert(row.theme);
  ASSERT_EQ(themes.size(), 14u);
  std::set<std::string> pictures;
  for (const std::string& theme : themes) {
    // Fatal, so a picture is compared only after its theme's own label was found.
    ASSERT_TRUE(icon->hasLabel(theme)) << theme;
    icon->gotoAndStop(theme);
    EXPECT_TRUE(pictures.insert(rt::renderObjectToBitmap(*icon)->encodePNG()).second) << theme;
  }
}

}  // namespace
}  // namespace slush

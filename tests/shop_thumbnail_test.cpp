// The furniture thumbnail of the shop, the lobby editor and the prize panel:
// art too large for the box shrinks with its proportions and is centred,
// furniture standing and posters hanging; art that fits is never enlarged;
// several frames show frame 2 except on the prize panel; wallpaper and
// flooring are two real pieces side by side, the wallpaper cut to the wall.
#include <gtest/gtest.h>

#include "data/FurniData.h"
#include "models/FurnitureThumbnail.h"
#include "rt/assets.h"
#include "rt/headless.h"
#include "rt/movieclip.h"
#include "support/ArtSubset.h"

namespace slush {
namespace {

using Variant = FurnitureThumbnail::Variant;

// Plain rectangles without outlines, so their bounds are their sizes:
// furniture rises above its origin, posters hang below theirs.
constexpr const char* kFixture = R"({"symbols": [
  {"name": "fx_poster_40x30", "kind": "shape", "draw": [{"rect": [0, 0, 40, 30], "fill": "#A8E6CF"}]},
  {"name": "fx_furni_146x100", "kind": "shape", "draw": [{"rect": [0, -100, 146, 100], "fill": "#A8E6CF"}]},
  {"name": "fx_poster_50x120", "kind": "shape", "draw": [{"rect": [0, 0, 50, 120], "fill": "#A8E6CF"}]},
  {"name": "fx_furni_100x98", "kind": "shape", "draw": [{"rect": [0, -98, 100, 98], "fill": "#A8E6CF"}]},
  {"name": "fx_furni_outlined", "kind": "shape", "draw": [{"rect": [-3, -40, 46, 41], "fill": "#A8E6CF"}]},
  {"name": "fx_furni_frames", "frames": 3, "actions": {"1": ["stop"]},
   "children": [{"draw": [{"rect": [0, -20, 20, 20], "fill": "#A8E6CF"}], "span": 1},
                {"draw": [{"rect": [0, -30, 30, 30], "fill": "#A8E6CF"}], "span": 2},
                {"draw": [{"rect": [0, -10, 10, 10], "fill": "#A8E6CF"}], "span": 3}]}
]})";

class FurnitureThumbnailTest : public ::testing::Test {
 protected:
  FurnitureThumbnailTest() {
    static const rt::AssetSet lobby = test::loadArtSubset({"lobby/"});
    test::registerArt(h.library(), lobby);
    const rt::AssetSet fixture = rt::loadAssets({rt::EmbeddedFile{"fixture.json", kFixture}});
    EXPECT_TRUE(fixture.ok()) << fixture.errorText();
    rt::registerAssets(h.library(), fixture);
  }
  static FurniData row(const std::string& tag, std::string_view type) {
    return FurniData("F", tag, "Thing", 1500, "Waiting", "A thing.", std::string(type));
  }
  rt::Harness h{rt::Harness::Options{}};
};

TEST_F(FurnitureThumbnailTest, LargeArtShrinksIntoTheBoxAndIsCentred) {
  struct Case {
    const char* tag;
    std::string_view type;
    Variant variant;
    double width, height, x, y;
  } cases[] = {
      // Fits: not scaled, centred.
      {"fx_poster_40x30", FurniData::TYPE_POSTER, Variant::Shop, 40, 30, 16.5, 20},
      // Wider than tall: fitted by width; furniture stands on its bottom edge.
      {"fx_furni_146x100", FurniData::TYPE_FURNI, Variant::Shop, 73, 50, 0, 60},
      {"fx_furni_146x100", FurniData::TYPE_FURNI, Variant::LobbyEditor, 73, 50, 0, 55},
      // Taller than wide: fitted by height.
      {"fx_poster_50x120", FurniData::TYPE_POSTER, Variant::Shop, 50 * 70.0 / 120, 70, (73 - 50 * 70.0 / 120) / 2, 0},
      // Nearly square, not narrower than tall: by width alone, past the top.
      {"fx_furni_100x98", FurniData::TYPE_FURNI, Variant::LobbyEditor, 73, 71.54, 0, 65.77},
      {"fx_furni_100x98", FurniData::TYPE_FURNI, Variant::PrizePanel, 73, 71.54, 0, 70.77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " in box " + std::to_string(static_cast<int>(c.variant)));
    auto picture = FurnitureThumbnail::create(h.library(), row(c.tag, c.type), c.variant);
    const rt::Rect b = picture->boundsInParent();
    EXPECT_NEAR(b.width, c.width, 0.01);
    EXPECT_NEAR(b.height, c.height, 0.01);
    EXPECT_NEAR(picture->x(), c.x, 0.01);
    EXPECT_NEAR(picture->y(), c.y, 0.01);
    EXPECT_EQ(picture->parent(), nullptr);
  }
}

TEST_F(FurnitureThumbnailTest, OutlinesPastTheOriginStayCentred) {
  // 46 wide from x -3, reaching 1 below the floor line: its own edges are
  // centred, not its origin.
  auto picture =
      FurnitureThumbnail::create(h.library(), row("fx_furni_outlined", FurniData::TYPE_FURNI), Variant::Shop);
  const rt::Rect b = picture->boundsInParent();
  EXPECT_NEAR(b.left(), (73 - 46) / 2.0, 0.01);
  EXPECT_NEAR(b.bottom(), 70 - (70 - 41) / 2.0, 0.01);
}

TEST_F(FurnitureThumbnailTest, SeveralFramesShowFrameTwoExceptOnThePrizePanel) {
  const FurniData frames = row("fx_furni_frames", FurniData::TYPE_FURNI);
  for (Variant v : {Variant::Shop, Variant::LobbyEditor}) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(FurnitureThumbnail::create(h.library(), frames, v));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_NEAR(clip->boundsInParent().width, 30, 0.01);
  }
  auto prize =
      std::dynamic_pointer_cast<rt::MovieClip>(FurnitureThumbnail::create(h.library(), frames, Variant::PrizePanel));
  EXPECT_EQ(prize->currentFrame(), 1);
  // Single-frame art looks the same in all three.
  for (Variant v : {Variant::LobbyEditor, Variant::PrizePanel})
    EXPECT_NEAR(FurnitureThumbnail::create(h.library(), row("fx_poster_40x30", FurniData::TYPE_POSTER), v)->x(), 16.5,
                0.01);
}

TEST_F(FurnitureThumbnailTest, WallpaperAndFlooringAreTwoPiecesOfTheirNumber) {
  struct Case {
    const char* tag;
    std::string_view type;
    Variant variant;
    double scale;
  } cases[] = {{"wall7", FurniData::TYPE_WALLPAPER, Variant::Shop, 0.28},
               {"wall7", FurniData::TYPE_WALLPAPER, Variant::LobbyEditor, 0.25},
               {"wall12", FurniData::TYPE_WALLPAPER, Variant::PrizePanel, 0.28},
               {"floor3", FurniData::TYPE_FLOORING, Variant::Shop, 0.3},
               {"floor3", FurniData::TYPE_FLOORING, Variant::LobbyEditor, 0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    auto picture = std::dynamic_pointer_cast<rt::Container>(
        FurnitureThumbnail::create(h.library(), row(c.tag, c.type), c.variant));
    ASSERT_TRUE(picture);
    EXPECT_DOUBLE_EQ(picture->scaleX(), c.scale);
    EXPECT_DOUBLE_EQ(picture->scaleY(), c.scale);
    std::vector<std::shared_ptr<rt::MovieClip>> pieces;
    for (const auto& child : picture->children())
      if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child)) pieces.push_back(clip);
    ASSERT_EQ(pieces.size(), 2u);
    const int n = FurnitureThumbnail::surfaceNumber(c.tag, c.type == FurniData::TYPE_WALLPAPER ? "wall" : "floor");
    for (const auto& piece : pieces) EXPECT_EQ(piece->currentFrame(), n);
    EXPECT_DOUBLE_EQ(pieces[1]->x(), pieces[0]->width());
    if (c.type == FurniData::TYPE_WALLPAPER) {
      // Each piece cut to the top 245 units of wall: 68.6 high in the shop,
      // 61.25 in the lobby editor.
      for (const auto& piece : pieces) {
        ASSERT_TRUE(piece->mask());
        EXPECT_DOUBLE_EQ(piece->mask()->x(), piece->x());
        EXPECT_NEAR(piece->mask()->height(), FurnitureThumbnail::WALLPAPER_HEIGHT, 1e-9);
      }
    } else {
      for (const auto& piece : pieces) EXPECT_FALSE(piece->mask());
    }
  }
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(FurnitureThumbnailTest, AMissingPictureIsAnErrorAndTheHolderKeepsOnlyTheNewOne) {
  EXPECT_THROW(FurnitureThumbnail::create(h.library(), row("wall999", FurniData::TYPE_WALLPAPER), Variant::Shop),
               std::out_of_range);
  EXPECT_THROW(FurnitureThumbnail::create(h.library(), row("wallpaper", FurniData::TYPE_WALLPAPER), Variant::Shop),
               std::out_of_range);
  EXPECT_EQ(FurnitureThumbnail::surfaceNumber("floor12", "floor"), 12);
  EXPECT_EQ(FurnitureThumbnail::surfaceNumber("floor1x", "floor"), 0);

  rt::MovieClip holder;
  auto first = FurnitureThumbnail::create(h.library(), row("fx_poster_40x30", FurniData::TYPE_POSTER), Variant::Shop);
  auto second = FurnitureThumbnail::create(h.library(), row("fx_furni_146x100", FurniData::TYPE_FURNI), Variant::Shop);
  FurnitureThumbnail::replaceThumb(holder, first);
  FurnitureThumbnail::replaceThumb(holder, second);
  ASSERT_EQ(holder.numChildren(), 1);
  EXPECT_EQ(holder.childAt(0), second);
  EXPECT_NEAR(second->y(), 60, 0.01);
  FurnitureThumbnail::replaceThumb(holder, nullptr);
  EXPECT_EQ(holder.numChildren(), 0);
}

}  // namespace
}  // namespace slush

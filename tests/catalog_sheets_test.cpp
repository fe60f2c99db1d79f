// The catalogue's pre-rendered bitmaps: numbers cut from the digit sheets
// and the day's cache of placeable pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "catalog_fakes.h"
#include "data/GameData.h"
#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/log.h"
#include "rt/movieclip.h"
#include "support/ArtSubset.h"

namespace slush {
namespace {

// The art is loaded on the first call and kept for the whole run, so every fixture registers the
// same set without reading it again.
const rt::AssetSet& sheetArt() {
  static const rt::AssetSet set = test::loadArtSubset({"digits.json", "bitmaps/", "toppings/"});
  return set;
}

// The art is registered in the constructor because the test bodies create their GameData
// afterwards and expect its digit sheets at once.
class CatalogSheets : public ::testing::Test {
 protected:
  CatalogSheets() { test::registerArt(h.library(), sheetArt()); }
  rt::Harness h;
};

// Entries 0 to 9 are the digit widths and entry 10 is the extra glyph, which is added only on
// request.
int sum(const std::array<int, 11>& widths, bool withExtra) {
  return std::accumulate(widths.begin(), widths.begin() + (withExtra ? 11 : 10), 0);
}

// Ties the width tables to the art. Glyphs are cut at running sums of these widths, so a sheet
// redrawn without its table would shift every later digit.
TEST_F(CatalogSheets, SheetsHoldTheGlyphsAtTheirTableWidths) {
  GameData data;
  EXPECT_EQ(sum(GameData::RANK_LARGE_WIDTHS, false), 845);
  EXPECT_EQ(sum(GameData::RANK_SMALL_WIDTHS, false), 737);
  EXPECT_EQ(sum(GameData::QUALITY_WIDTHS, true), 424);
  EXPECT_EQ(GameData::RANK_LARGE_WIDTHS[10], 0);
  EXPECT_EQ(GameData::RANK_SMALL_WIDTHS[10], 0);
  ASSERT_NE(data.rankLargeSheet, nullptr);
  ASSERT_NE(data.rankSmallSheet, nullptr);
  ASSERT_NE(data.qualitySheet, nullptr);
  // The extra glyph ends at the sheet's right edge.
  EXPECT_EQ(data.rankLargeSheet->width(), 845);
  EXPECT_EQ(data.rankSmallSheet->width(), 737);
  EXPECT_EQ(data.qualitySheet->width(), 424);
  // Every glyph has ink, and a digit's ink stays in its own column.
  for (const auto* s : {&data.rankLargeSheet, &data.rankSmallSheet, &data.qualitySheet}) {
    // s points at the GameData member itself, so comparing addresses below tells which width table
    // belongs to the sheet.
    const auto& sheet = **s;
    const auto& widths = s == &data.rankLargeSheet   ? GameData::RANK_LARGE_WIDTHS
                         : s == &data.rankSmallSheet ? GameData::RANK_SMALL_WIDTHS
                                                     : GameData::QUALITY_WIDTHS;
    int x0 = 0;
    // A width of 0 ends the walk, which stops the two rank sheets after the digit 9 because they
    // have no extra glyph.
    for (int g = 0; g < 11 && widths[g] > 0; ++g) {
      int inked = 0;
      for (int x = x0; x < x0 + widths[g]; ++x)
        for (int y = 0; y < sheet.height(); y += 2) inked += (sheet.getPixel32(x, y) >> 24) > 128;
      EXPECT_GT(inked, 20) << "glyph " << g;
      // The first column of each glyph must be fully transparent; ink there would show up as a
      // sliver of the neighbouring digit when a number is cut.
      for (int y = 0; y < sheet.height(); ++y)
        EXPECT_EQ(sheet.getPixel32(x0, y) >> 24, 0u) << "glyph " << g << " bleeds left";
      x0 += widths[g];
    }
  }
}

TEST_F(CatalogSheets, NumbersAreCutGlyphByGlyph) {
  GameData data;
  struct Case {
    const char* sheet;
    double number;
    bool extra;
    int width;
  };
  // Widths are sums of glyph columns: small 10 is 45 + 80 = 125, and quality 5 with its extra is
  // 39 + 43 = 82. Large 123456789 uses every digit but 0, so 845 - 89 = 756. An unknown sheet name
  // gives the quality width of 39, and the extra adds nothing on the large sheet, where its width
  // is 0.
  for (const Case& c : {Case{"small", 10, false, 125}, Case{"large", 7, false, 87}, Case{"quality", 5, true, 82},
                        Case{"anything", 5, false, 39}, Case{"large", 123456789, false, 756},
                        Case{"small", 0, false, 80}, Case{"large", 3, true, 81}}) {
    auto number = data.getTextSheet(c.sheet, c.number, c.extra);
    ASSERT_NE(number->bitmapData(), nullptr) << c.sheet << " " << c.number;
    EXPECT_EQ(number->bitmapData()->width(), c.width) << c.sheet << " " << c.number;
    EXPECT_EQ(number->scaleX(), 0.625);
    EXPECT_EQ(number->scaleY(), 0.625);
    EXPECT_TRUE(number->smoothing());
  }
  // The clip reports its scaled width: 125 pixels times 0.625 is 78.125.
  EXPECT_DOUBLE_EQ(data.getTextSheet("small", 10)->width(), 78.125);

  // "10": the 1's column, then the 0's; the extra glyph is the sheet's last 43 columns.
  auto ten = data.getTextSheet("small", 10)->bitmapData();
  const auto& small = *data.rankSmallSheet;
  for (int y = 0; y < small.height(); y += 3) {
    // In the small sheet the 1 starts at column 80, right after the 80 columns of the 0, while in
    // the cut number it starts at 0 and the 0 follows at 45.
    for (int x = 0; x < 45; x += 2) EXPECT_EQ(ten->getPixel32(x, y), small.getPixel32(80 + x, y));
    for (int x = 0; x < 80; x += 3) EXPECT_EQ(ten->getPixel32(45 + x, y), small.getPixel32(x, y));
  }
  // The quality digits take 424 - 43 = 381 columns, so the extra glyph is read from 381 and lands
  // after the 39 columns of the 5.
  auto five = data.getTextSheet("quality", 5, true)->bitmapData();
  const auto& quality = *data.qualitySheet;
  EXPECT_EQ(five->height(), quality.height());
  for (int y = 0; y < quality.height(); y += 2)
    for (int x = 0; x < 43; x += 2) EXPECT_EQ(five->getPixel32(39 + x, y), quality.getPixel32(381 + x, y));
}

TEST_F(CatalogSheets, OnlyNonNegativeWholeNumbersGetDigits) {
  GameData data;
  rt::LogCapture log;
  struct Case {
    double asked;
    int width;  // on the large sheet
  };
  // Negative and undefined numbers write 0, fractions their whole part,
  // and nothing comes out zero pixels wide.
  for (const Case& c : {Case{-5, 89}, Case{NAN, 89}, Case{-INFINITY, 89}, Case{7.9, 87}, Case{1e12, 9 * 91}}) {
    auto number = data.getTextSheet("large", c.asked);
    EXPECT_EQ(number->bitmapData()->width(), c.width) << c.asked;
  }
  EXPECT_TRUE(log.contains("writing 0"));
  EXPECT_TRUE(log.contains("writing 7"));
  EXPECT_TRUE(log.contains("writing 999999999"));

  // Without a sheet the call still returns a clip with a bitmap at least one pixel wide, so
  // callers need no null check, and the log tells what happened.
  data.rankLargeSheet.reset();
  auto blank = data.getTextSheet("large", 42);
  EXPECT_GE(blank->bitmapData()->width(), 1);
  EXPECT_TRUE(log.contains("no digit sheet"));
}

TEST_F(CatalogSheets, PlaceableCacheDrawsUnlockedPiecesAndBlanksLockedOnes) {
  GameData data;
  // Nothing is cached before the first day's set-up.
  EXPECT_FALSE(data.hasPlaceableCache());
  EXPECT_EQ(data.getPlaceableBitmap("cherries"), nullptr);
  EXPECT_EQ(data.getPlaceableOffsetX("cherries"), 0);

  testing::FakeProfile profile = testing::FakeProfile::newSlot(data);
  // The sandwich is locked by hand, so the same piece can be seen blank first and drawn after it
  // unlocks.
  profile.toppings.erase("oreos");
  data.setProfile(&profile);
  rt::LogCapture log;
  data.setupPlaceableBitmaps();
  EXPECT_TRUE(log.contains("cherries,bananas,oreos,cookies,gummies,cloudberry,swizzle,waffle,oreos_flipped"));
  ASSERT_EQ(data.placeableBitmapNames.size(), 9u);
  // Locked pieces still get an entry, a 1 by 1 bitmap with zero offsets, so a null result means
  // the name is not cached. The flipped face has no unlock of its own and follows oreos.
  for (const char* name : {"oreos", "oreos_flipped", "bananas", "waffle"}) {
    auto bitmap = data.getPlaceableBitmap(name);
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_EQ(bitmap->width(), 1) << name;
    EXPECT_EQ(bitmap->height(), 1) << name;
    EXPECT_EQ(data.getPlaceableOffsetX(name), 0) << name;
    EXPECT_EQ(data.getPlaceableOffsetY(name), 0) << name;
  }
  // An unlocked piece is its clip drawn at 1.6 times, offsets from its art bounds.
  auto cherry = h.library().createClip("topping_cherries_chunk");
  rt::Rect art = cherry->bounds(cherry.get());
  auto drawn = data.getPlaceableBitmap("cherries");
  // The size is rounded up so that scaling cuts no edge off, while the offsets below stay in the
  // clip's unscaled coordinates.
  EXPECT_EQ(drawn->width(), static_cast<int>(std::ceil(art.width * 1.6)));
  EXPECT_EQ(drawn->height(), static_cast<int>(std::ceil(art.height * 1.6)));
  EXPECT_EQ(data.getPlaceableOffsetX("cherries"), art.left());
  EXPECT_EQ(data.getPlaceableOffsetY("cherries"), art.top());
  EXPECT_EQ(data.getPlaceableBitmap("cherries"), drawn) << "shared, not copied";
  EXPECT_EQ(data.getPlaceableBitmap("sprinkles"), nullptr);
  EXPECT_EQ(data.getPlaceableOffsetY("sprinkles"), 0);

  // Once the cookie sandwich unlocks, the next set-up draws it and its turned face.
  profile.toppings.insert("oreos");
  data.setupPlaceableBitmaps();
  // The set-up disposes bitmaps even while someone still holds a pointer to them, so holders must
  // fetch again after each set-up.
  EXPECT_TRUE(drawn->disposed()) << "the old day's bitmaps are released";
  auto face = data.getPlaceableBitmap("oreos"), turned = data.getPlaceableBitmap("oreos_flipped");
  EXPECT_GT(face->width(), 1);
  EXPECT_GT(turned->width(), 1);
  EXPECT_NE(face->encodePNG(), turned->encodePNG());
  auto sandwich = h.library().createClip("topping_oreos_chunk");
  // Frame 2 of the clip is the turned face, and its offset comes from the bounds of that frame
  // rather than frame 1.
  sandwich->gotoAndStop(2);
  EXPECT_EQ(data.getPlaceableOffsetY("oreos_flipped"), sandwich->bounds(sandwich.get()).top());
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(CatalogSheets, AddingOnePieceNeedsABuiltCacheAndAClassThatExists) {
  GameData data;
  testing::FakeProfile profile = testing::FakeProfile::newSlot(data);
  data.setProfile(&profile);
  rt::LogCapture log;
  // With no cache built yet, the single-piece call logs an error and stores nothing; it does not
  // build the cache by itself.
  data.setupPlaceableBitmaps("topping_waffle_chunk");
  EXPECT_TRUE(log.contains("Error adding placeable bitmap: topping_waffle_chunk"));
  EXPECT_EQ(data.getPlaceableBitmap("topping_waffle_chunk"), nullptr);

  data.setupPlaceableBitmaps();
  // The piece is stored under its full class name, apart from the plain waffle entry, which takes
  // the count from 9 to 10.
  data.setupPlaceableBitmaps("topping_waffle_chunk");
  ASSERT_NE(data.getPlaceableBitmap("topping_waffle_chunk"), nullptr);
  EXPECT_EQ(data.placeableBitmapNames.size(), 10u);
  data.setupPlaceableBitmaps("topping_waffle_chunk");
  EXPECT_TRUE(log.contains("(Already have topping_waffle_chunk)"));
  EXPECT_EQ(data.placeableBitmapNames.size(), 10u);
  // A class that does not exist must leave no name behind, or the list of names would promise a
  // bitmap that getPlaceableBitmap cannot give.
  data.setupPlaceableBitmaps("topping_nothing_chunk");
  EXPECT_TRUE(log.contains("Error adding placeable bitmap: topping_nothing_chunk"));
  EXPECT_EQ(data.placeableBitmapNames.size(), 10u);
  h.clearMisses();
  EXPECT_EQ(data.getBatterBitmap("anything"), nullptr);
}

}  // namespace
}  // namespace slush

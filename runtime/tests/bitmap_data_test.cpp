/*
 * Exercises BitmapData and the painting of Graphics lists onto it, by reading pixels back and
 * comparing them with expected 32-bit ARGB values. The first tests build bitmaps, change them
 * through the pixel, rectangle, copy and transform calls, and round-trip them through PNG bytes.
 * The GraphicsPainting tests record a drawing list, paint it through the paintInto helper with a
 * cairo context on the bitmap's surface, and then sample pixels inside, outside and on the edges
 * of the shapes. Exact comparisons are used for opaque or fully clear pixels, while blended or
 * partly transparent values get a small tolerance or are compared with another readback.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>

#include "rt/bitmap.h"
#include "rt/paint.h"

using namespace rt;

// Fractional sizes are cut, not rounded: 10.9 by 3.2 gives 10 by 3, so (9, 2) is the last valid
// pixel and must already hold the fill colour's alpha.
TEST(BitmapData, CreateCutsSizesAndRefusesBadOnes) {
  BitmapData b(10.9, 3.2, true, 0x80FF0000);
  EXPECT_EQ(b.width(), 10);
  EXPECT_EQ(b.height(), 3);
  EXPECT_EQ(b.getPixel32(9, 2) >> 24, 0x80u);

  // The refused sizes cover a side that cuts to zero (0.9), a zero, a negative, values that are
  // not finite, one side that is too long, and 9000 by 9000, which asks for 81 million pixels.
  for (auto [w, h] : std::vector<std::pair<double, double>>{
           {0.9, 5}, {5, 0}, {-3, 4}, {NAN, 4}, {INFINITY, 4}, {20000, 1}, {9000, 9000}})
    EXPECT_THROW(BitmapData(w, h), BitmapError) << w << "x" << h;
}

// Colours are stored multiplied by their alpha, so a low alpha leaves few distinct levels per
// channel and the colour that reads back may differ from the one written.
TEST(BitmapData, PixelValuesFollowThePremultiplicationContract) {
  BitmapData b(4, 4, true, 0);
  // Opaque pixels are exact, transparent ones read as 0, others keep alpha
  // and survive a read-write cycle.
  b.setPixel32(0, 0, 0xFF123456);
  EXPECT_EQ(b.getPixel32(0, 0), 0xFF123456u);
  EXPECT_EQ(b.getPixel(0, 0), 0x123456u);
  b.setPixel32(1, 0, 0x00FFFFFF);
  EXPECT_EQ(b.getPixel32(1, 0), 0u);
  for (uint32_t a : {1u, 7u, 64u, 128u, 200u, 254u}) {
    uint32_t v = (a << 24) | 0x3399CC;
    b.setPixel32(2, 0, v);
    uint32_t got = b.getPixel32(2, 0);
    EXPECT_EQ(got >> 24, a);
    for (int shift : {0, 8, 16}) {
      int want = (v >> shift) & 0xFF, have = (got >> shift) & 0xFF;
      // A channel at alpha a has steps of about 255 / a, so the error may be half a step plus one.
      // The integer division gives 128 for alpha 1, 19 for alpha 7, 2 for alpha 64 and 1 from
      // alpha 128 up.
      EXPECT_LE(std::abs(want - have), int(255 / a / 2 + 1)) << std::hex << v << " -> " << got;
    }
    // Only the first write may lose precision. Writing the value just read must give the same
    // value again, or repeated read-write cycles would drift.
    b.setPixel32(3, 0, got);
    EXPECT_EQ(b.getPixel32(3, 0), got);
  }
  // Outside the bitmap: reads are 0, writes are ignored; -0.5 is outside.
  EXPECT_EQ(b.getPixel32(4, 0), 0u);
  EXPECT_EQ(b.getPixel32(-0.5, 0), 0u);
  b.setPixel32(-1, 0, 0xFFFFFFFF);
  // Fractional coordinates are cut down to the pixel that contains them, so (0.9, 1.9) is pixel
  // (0, 1). Together with -0.5 being outside, this means rounding goes down and not towards zero.
  b.setPixel32(0.9, 1.9, 0xFF00FF00);
  EXPECT_EQ(b.getPixel32(0, 1), 0xFF00FF00u);

  // Without transparency the alpha byte of an incoming colour is replaced by 0xFF and the colour
  // channels are kept whole, so 0x10102030 is not darkened by its low alpha.
  BitmapData opaque(2, 2, false, 0x00ABCDEF);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFFABCDEFu);
  opaque.setPixel32(0, 0, 0x10102030);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF102030u);
}

TEST(BitmapData, FillRectCoversPixelCentresAndClips) {
  BitmapData b(10, 10, true, 0);
  // The version must change with the pixels, because it is how a holder of the bitmap can tell
  // that its content is different.
  uint64_t v = b.version();
  b.fillRect({2, 3, 4, 2}, 0xFF0000FF);
  EXPECT_NE(b.version(), v);
  int count = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      if (b.getPixel32(x, y)) {
        ++count;
        EXPECT_TRUE(x >= 2 && x < 6 && y >= 3 && y < 5) << x << "," << y;
      }
  // The rectangle is 4 wide and 2 high, so exactly 8 pixels are set; together with the position
  // check in the loop this proves that none is missing and none is extra.
  EXPECT_EQ(count, 8);
  // Fractional edges: pixels whose centres are inside; and clipping.
  b.fillRect({-5, -5, 100, 100}, 0);
  // Pixel 0 has its centre at 0.5, before the left edge, and pixel 2 has its centre at 2.5, past
  // the right edge, so just one pixel is filled although the rectangle touches two.
  b.fillRect({0.6, 0, 1.0, 1}, 0xFFFFFFFF);  // centre 1.5 is in [0.6, 1.6)
  EXPECT_EQ(b.getPixel32(0, 0), 0u);
  EXPECT_EQ(b.getPixel32(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(b.getPixel32(2, 0), 0u);
}

// The last argument of copyPixels chooses between replacing and blending, and it defaults to
// replacing. The source has an opaque half and a half-transparent half so that one copy shows both
// cases.
TEST(BitmapData, CopyPixelsReplacesOrBlendsByAlpha) {
  auto src = BitmapData::create(4, 4, true, 0);
  src->fillRect({0, 0, 2, 4}, 0xFF00FF00);  // left half opaque green
  src->fillRect({2, 0, 2, 4}, 0x80FF0000);  // right half half-red

  // Without blending every pixel is replaced, transparent ones included.
  BitmapData plain(6, 6, true, 0xFF0000FF);
  plain.copyPixels(*src, {0, 0, 4, 4}, {1, 1});
  EXPECT_EQ(plain.getPixel32(0, 0), 0xFF0000FFu);
  EXPECT_EQ(plain.getPixel32(1, 1), 0xFF00FF00u);
  // Source column 2 lands in column 3 because the copy is shifted by one. The expected value is
  // read from the source, since the stored half-red need not equal the literal it was filled with.
  EXPECT_EQ(plain.getPixel32(3, 1), src->getPixel32(2, 0));
  EXPECT_EQ(plain.getPixel32(3, 1) >> 24, 0x80u);

  // With blending the half-red lies over the blue.
  BitmapData merged(6, 6, true, 0xFF0000FF);
  merged.copyPixels(*src, {0, 0, 4, 4}, {1, 1}, true);
  EXPECT_EQ(merged.getPixel32(1, 1), 0xFF00FF00u);
  uint32_t p = merged.getPixel32(3, 1);
  EXPECT_EQ(p >> 24, 0xFFu);
  // Alpha 0x80 is 128 of 255, so red contributes 128 and the blue beneath keeps 255 * 127 / 255 =
  // 127. The tolerance of 1 allows for rounding in the blend.
  EXPECT_NEAR(int((p >> 16) & 0xFF), 128, 1);
  EXPECT_NEAR(int(p & 0xFF), 127, 1);

  // Onto a transparent destination, blending keeps what lies under clear pixels.
  auto sparse = BitmapData::create(2, 1, true, 0);
  sparse->setPixel32(1, 0, 0xFFFFFFFF);
  BitmapData dst(2, 1, true, 0xFF112233);
  dst.copyPixels(*sparse, sparse->rect(), {0, 0}, true);
  EXPECT_EQ(dst.getPixel32(0, 0), 0xFF112233u);
  EXPECT_EQ(dst.getPixel32(1, 0), 0xFFFFFFFFu);
  // The same copy without blending now clears the first pixel, which the blended copy had left
  // alone.
  dst.copyPixels(*sparse, sparse->rect(), {0, 0}, false);
  EXPECT_EQ(dst.getPixel32(0, 0), 0u);

  // Clipping on both sides: a source rectangle partly outside the source
  // shifts what it copies; a destination off the edge drops the rest.
  BitmapData clip(4, 4, true, 0);
  // The source rectangle covers columns -1 to 1. Column -1 does not exist, so destination column 0
  // stays clear and source column 0 still lands in column 1 instead of sliding to the left edge.
  clip.copyPixels(*src, {-1, 0, 3, 1}, {0, 0});
  EXPECT_EQ(clip.getPixel32(0, 0), 0u);
  EXPECT_EQ(clip.getPixel32(1, 0), 0xFF00FF00u);
  // With an offset of -3 in both directions only source pixel (3, 3) falls inside the destination,
  // at (0, 0).
  clip.copyPixels(*src, {0, 0, 4, 4}, {-3, -3});
  EXPECT_EQ(clip.getPixel32(0, 0), src->getPixel32(3, 3));

  // An opaque destination takes the colour only (7.108-style mirror copy).
  BitmapData white(3, 1, false, 0xFFFFFFFF);
  white.copyPixels(*src, {1, 0, 3, 1}, {0, 0});
  EXPECT_EQ(white.getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(white.getPixel32(1, 0) >> 24, 0xFFu);
}

// When source and destination are the same bitmap, the result must be as if the source had been
// read in full first. A plain forward copy would smear the first pixel and give 1, 1, 1, 1, 1
// instead of 1, 1, 2, 3, 4.
TEST(BitmapData, CopyPixelsWithinOneBitmapOverlapping) {
  BitmapData b(5, 1, true, 0);
  for (int x = 0; x < 5; ++x) b.setPixel32(x, 0, 0xFF000000u | uint32_t(x + 1));
  b.copyPixels(b, {0, 0, 4, 1}, {1, 0});
  uint32_t want[] = {1, 1, 2, 3, 4};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(b.getPixel32(x, 0) & 0xFF, want[x]);

  // The same shift downwards, because overlap between rows depends on the order of the rows and
  // not on the order inside a row.
  BitmapData col(1, 5, true, 0);
  for (int y = 0; y < 5; ++y) col.setPixel32(0, y, 0xFF000000u | uint32_t(y + 1));
  col.copyPixels(col, {0, 0, 1, 4}, {0, 1});
  for (int y = 0; y < 5; ++y) EXPECT_EQ(col.getPixel32(0, y) & 0xFF, want[y]) << y;
}

// The first four arguments of ColorTransform multiply red, green, blue and alpha, and the last
// four are added. For 0x10C8F0 plus 100 the channels become 116 (0x74), 300 and 340, and the last
// two are capped at 255.
TEST(BitmapData, ColorTransformOfARectangle) {
  BitmapData b(4, 1, true, 0xFF10C8F0);
  b.setPixel32(3, 0, 0x00000000);
  // +100 on every colour channel, capped at 255 (the editor mirror).
  b.colorTransform({0, 0, 3, 1}, ColorTransform(1, 1, 1, 1, 100, 100, 100, 0));
  EXPECT_EQ(b.getPixel32(0, 0), 0xFF74FFFFu);
  EXPECT_EQ(b.getPixel32(2, 0), 0xFF74FFFFu);
  EXPECT_EQ(b.getPixel32(3, 0), 0u);  // outside the rectangle, untouched
  BitmapData o(2, 1, false, 0xFF808080);
  // The alpha multiplier is zero too, which would clear a transparent bitmap; here just the colour
  // goes to black.
  o.colorTransform(o.rect(), ColorTransform(0, 0, 0, 0));
  EXPECT_EQ(o.getPixel32(0, 0), 0xFF000000u);  // opaque stays opaque
}

// A clone has its own pixels, so it outlives the original's disposal. Disposing twice is allowed,
// but using a disposed bitmap throws, even when it is merely the source of a copy.
TEST(BitmapData, CloneIsIndependentAndDisposeIsFinal) {
  auto a = BitmapData::create(3, 3, true, 0xFF445566);
  auto c = a->clone();
  c->setPixel32(0, 0, 0);
  EXPECT_EQ(a->getPixel32(0, 0), 0xFF445566u);
  EXPECT_EQ(c->getPixel32(1, 1), 0xFF445566u);
  a->dispose();
  a->dispose();
  EXPECT_TRUE(a->disposed());
  EXPECT_THROW(a->width(), BitmapError);
  EXPECT_THROW(a->getPixel32(0, 0), BitmapError);
  EXPECT_THROW(a->fillRect({0, 0, 1, 1}, 0), BitmapError);
  EXPECT_THROW(a->clone(), BitmapError);
  EXPECT_THROW(c->copyPixels(*a, {0, 0, 1, 1}, {0, 0}), BitmapError);
  EXPECT_THROW(a->encodePNG(), BitmapError);
  EXPECT_EQ(c->getPixel32(1, 1), 0xFF445566u);
}

TEST(BitmapData, PngRoundTripIsExact) {
  // Every alpha level with varied colours: what reads back before encoding
  // reads back identically after decoding.
  auto b = BitmapData::create(256, 3, true, 0);
  for (int x = 0; x < 256; ++x) {
    // Row 0 uses the column number as alpha, so it covers 0 to 255 while the three colour channels
    // vary.
    b->setPixel32(x, 0, (uint32_t(x) << 24) | (uint32_t(x * 7 % 256) << 16) | (uint32_t(255 - x) << 8) | 0x5A);
    // 65793 is 0x010101, so this row is a grey ramp. At x = 255 the product equals 0xFFFFFF and
    // the remainder makes it black.
    b->setPixel32(x, 1, 0xFF000000u | uint32_t(x * 65793 % 0xFFFFFF));
    b->setPixel32(x, 2, 0xFF000000u | (uint32_t(x) << 16) | uint32_t(x));
  }
  auto back = BitmapData::decodePNG(b->encodePNG());
  ASSERT_EQ(back->width(), 256);
  ASSERT_EQ(back->height(), 3);
  EXPECT_TRUE(back->transparent());
  // The comparison is with what the source bitmap reads back, not with the literals, because
  // storing low-alpha colours had already changed them.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 256; ++x) ASSERT_EQ(back->getPixel32(x, y), b->getPixel32(x, y)) << x << "," << y;

  auto opaque = BitmapData::create(5, 2, false, 0xFF13579B);
  opaque->setPixel32(4, 1, 0xFFFEDCBA);
  auto o2 = BitmapData::decodePNG(opaque->encodePNG());
  EXPECT_EQ(o2->getPixel32(0, 0), 0xFF13579Bu);
  EXPECT_EQ(o2->getPixel32(4, 1), 0xFFFEDCBAu);
}

// Empty input, foreign text, two truncations, damaged content and an oversized header must each
// end in a BitmapError whose message mentions PNG.
TEST(BitmapData, BadPngDataIsAClearError) {
  auto good = BitmapData::create(8, 8, true, 0xFF336699)->encodePNG();
  std::vector<std::string> bad = {"", "not a png at all, not at all", good.substr(0, 40),
                                  good.substr(0, good.size() / 2)};
  std::string corrupt = good;
  // Byte 41 comes after the 8-byte signature, the 25-byte header chunk and the length and type of
  // the next chunk. The last 12 bytes are the closing chunk, so the file still looks like a PNG at
  // both ends.
  for (size_t i = 41; i < corrupt.size() - 12; ++i) corrupt[i] = char(corrupt[i] ^ 0x5A);
  bad.push_back(corrupt);
  std::string huge = good;  // header claims 100000 x 8
  // Bytes 16 to 19 of a PNG hold the width, most significant byte first: 0x000186A0 is 100000.
  huge[16] = 0;
  huge[17] = 0x01;
  huge[18] = (char)0x86;
  huge[19] = (char)0xA0;
  bad.push_back(huge);
  for (auto& bytes : bad) {
    try {
      BitmapData::decodePNG(bytes);
      // Reached only if nothing was thrown. The loop goes on, so one run reports each input that
      // was wrongly accepted.
      ADD_FAILURE() << "decoded " << bytes.size() << " bad bytes";
    } catch (const BitmapError& e) {
      EXPECT_NE(std::string(e.what()).find("PNG"), std::string::npos) << e.what();
    }
  }
}

// The pixel list must hold exactly width * height values; three values for 2 by 2 are refused. The
// values follow the same storage rule as setPixel32, so clear white reads as 0.
TEST(BitmapData, FromPixelsChecksTheCount) {
  auto b = BitmapData::fromPixels(2, 1, {0xFF010203, 0x00FFFFFF});
  EXPECT_EQ(b->getPixel32(0, 0), 0xFF010203u);
  EXPECT_EQ(b->getPixel32(1, 0), 0u);
  EXPECT_THROW(BitmapData::fromPixels(2, 2, {0, 0, 0}), BitmapError);
}

namespace {

// Paints a drawing list into a bitmap directly through the paint protocol.
void paintInto(BitmapData& b, const Graphics& g, const Matrix& m = {}, const ColorTransform& ct = {},
               bool antialias = true) {
  cairo_t* cr = cairo_create(b.surface());
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  // The matrix goes both to cairo and into the paint context; the two must agree.
  cairo_set_matrix(cr, &cm);
  PaintContext ctx;
  ctx.cr = cr;
  ctx.matrix = m;
  ctx.color = ct;
  ctx.target = PaintTarget::Bitmap;
  ctx.antialias = antialias;
  paintGraphics(ctx, g);
  cairo_destroy(cr);
  // Cairo drew on the surface behind the bitmap's back, so the bitmap has to be told that its
  // pixels changed. This comes last, when drawing is finished.
  b.markDirty();
}

}  // namespace

// Samples sit well inside or outside the shapes, so edge smoothing does not affect the exact
// comparisons. The 6-unit strokes reach 3 units to each side: the one at y = 70 covers 67 to 73,
// which leaves row 74 clear.
TEST(GraphicsPainting, FillsStrokesCapsAndCurves) {
  Graphics g;
  g.beginFill(0xFF0000);
  g.moveTo(10, 10);
  g.lineTo(50, 10);
  g.curveTo(60, 30, 50, 50);  // bulges right to x = 55
  g.lineTo(10, 50);
  g.endFill();
  g.lineStyle(6, 0x0000FF, 1, CapsStyle::Round);
  g.moveTo(10, 70);
  g.lineTo(50, 70);
  g.lineStyle(6, 0x00FF00, 1, CapsStyle::None);
  g.moveTo(10, 85);
  g.lineTo(50, 85);
  BitmapData b(80, 100, true, 0);
  paintInto(b, g);
  EXPECT_EQ(b.getPixel32(30, 30), 0xFFFF0000u);
  EXPECT_EQ(b.getPixel32(53, 30), 0xFFFF0000u);  // inside the curve's bulge
  EXPECT_EQ(b.getPixel32(57, 30), 0u);
  EXPECT_EQ(b.getPixel32(30, 70), 0xFF0000FFu);
  EXPECT_EQ(b.getPixel32(8, 70), 0xFF0000FFu);  // round cap reaches 3 units past the end
  EXPECT_EQ(b.getPixel32(8, 85), 0u);           // no cap
  EXPECT_EQ(b.getPixel32(11, 85), 0xFF00FF00u);
  EXPECT_EQ(b.getPixel32(30, 74), 0u);  // beyond half the width
}

TEST(GraphicsPainting, ColourTransformAndAlphaApplyToColours) {
  Graphics g;
  g.beginFill(0x80C0FF, 1);
  g.drawRect(0, 0, 10, 10);
  g.beginFill(0xFFFFFF, 0.5);
  g.drawRect(10, 0, 10, 10);
  BitmapData black(20, 10, true, 0);
  // Zero multipliers with alpha 1 turn colours black but keep opacity, as for a silhouette: the
  // half-transparent white becomes black with alpha 255 * 0.5, which reads as 128.
  paintInto(black, g, {}, ColorTransform(0, 0, 0, 1));
  EXPECT_EQ(black.getPixel32(5, 5), 0xFF000000u);
  EXPECT_EQ(black.getPixel32(15, 5) & 0xFFFFFF, 0u);
  EXPECT_EQ(black.getPixel32(15, 5) >> 24, 128u);

  BitmapData tinted(20, 10, true, 0);
  paintInto(tinted, g, {}, ColorTransform(1, 1, 1, 0.5, 0, 0, 0, 0));
  EXPECT_EQ(tinted.getPixel32(5, 5) >> 24, 128u);
}

TEST(GraphicsPainting, OpaqueInteriorIsExactlyOpaqueWithAndWithoutAntialiasing) {
  Graphics g;
  g.beginFill(0x336699);
  g.drawCircle(20, 20, 15.3);
  for (bool aa : {true, false}) {
    // The circle's centre ends up at (20.37, 19.79). The farthest corner of the checked square, 11
    // to 29 on both axes, is about 13.1 away, inside the radius of 15.3, so each pixel in it must
    // be fully covered.
    BitmapData b(40, 40, true, 0);
    // Turned about its centre and moved by a fraction of a pixel.
    paintInto(b, g, Matrix::translation(-20, -20).then(Matrix::rotation(0.3)).then(Matrix::translation(20.37, 19.79)),
              {}, aa);
    for (int y = 11; y < 29; ++y)
      for (int x = 11; x < 29; ++x) ASSERT_EQ(b.getPixel32(x, y), 0xFF336699u) << x << "," << y << " aa " << aa;
    // Anti-aliasing leaves partial pixels on the edge; without it there are none.
    int partial = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        uint32_t a = b.getPixel32(x, y) >> 24;
        // A pixel counts as partial when its alpha is neither 0 nor 255.
        partial += (a != 0 && a != 255);
      }
    if (aa)
      EXPECT_GT(partial, 0);
    else
      EXPECT_EQ(partial, 0);
  }
}

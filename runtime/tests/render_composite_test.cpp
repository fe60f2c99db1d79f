// The compositor that puts cached pictures and bitmaps on the screen's
// tiles: against a plain per-pixel reference in doubles, within one level,
// for every kind of placement; and the same pixel whatever rectangle is
// painted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "render/composite.h"

using namespace rt;

namespace {

// Runs generated pictures through compositeOver and holds the result against something computed or
// painted another way. Pictures, backdrops and results share one form, rows of 32-bit
// premultiplied words with alpha in the top byte, so whole images can be compared as vectors. The
// table of placements drives both the comparison with reference() and the repaint in pieces, each
// starting from a fresh Composited. The last two tests build their own scenes, for row spans and
// for calls that must leave the target untouched. Sources and targets only point into a Pixels,
// which has to outlive them.
struct Pixels {
  int width, height;
  std::vector<uint32_t> data;
  Pixels(int w, int h) : width(w), height(h), data(size_t(w) * h) {}
  uint32_t& at(int x, int y) { return data[size_t(y) * width + x]; }
  // The stride is in bytes, hence the times 4. The last two numbers are the device position of the
  // first pixel, here the origin.
  PixelTarget target() { return {data.data(), width * 4, 0, 0}; }
};

// Rounding keeps each colour at or below its alpha, as premultiplied pixels need: a = 128 and r =
// 200 give 100.39, stored as 100.
uint32_t premultiplied(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  auto m = [a](uint32_t c) { return uint32_t(std::lround(c * a / 255.0)); };
  return (a << 24) | (m(r) << 16) | (m(g) << 8) | m(b);
}

// A small picture with clear, half-clear and opaque pixels and hard edges
// inside it.
Pixels picture(bool opaque) {
  Pixels p(13, 9);
  uint32_t seed = 7;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      // Unsigned arithmetic wraps by definition, so each run gets the same picture.
      seed = seed * 1103515245u + 12345u;
      // The clear test comes first: (0, 0) is clear, (1, 1) is half-clear since 3 + 1 divides by
      // 4, and (1, 0) is opaque. The top four bits of the seed spread the half-clear alphas over
      // 128 to 143.
      uint32_t a = opaque ? 255 : (x + y) % 5 == 0 ? 0 : (x * 3 + y) % 4 == 0 ? 128 + (seed >> 28) : 255;
      p.at(x, y) = premultiplied(a, (seed >> 8) & 0xFF, (seed >> 16) & 0xFF, (x * 19 + y * 7) & 0xFF);
    }
  return p;
}

// Opaque everywhere. The red and green ramps end at 39 * 6 = 234 and 35 * 7 = 245, so neither
// spills into the next channel; the product in blue can, and is masked.
Pixels backdrop() {
  Pixels d(40, 36);
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x)
      d.at(x, y) = 0xFF000000u | uint32_t((x * 6) << 16 | (y * 7) << 8 | ((x * y) & 0xFF));
  return d;
}

// Channel 0 is the lowest byte, blue, and 3 is alpha; reference() relies on that order when it
// reads s[3].
double channel(uint32_t p, int c) {
  return double((p >> (8 * c)) & 0xFF);
}

// Each destination pixel's centre taken back through the transform; the
// four source pixels around it weighed exactly (none outside the picture).
uint32_t reference(const Pixels& src, bool opaque, const Matrix& toDevice, Sampling sampling, double alpha, int x,
                   int y, uint32_t under) {
  Matrix inv = toDevice.inverted();
  // With a translation of (5, 7), pixel (5, 7) has its centre at (5.5, 7.5) and comes back to
  // (0.5, 0.5), the centre of the first source pixel.
  double u = inv.a * (x + 0.5) + inv.c * (y + 0.5) + inv.tx, v = inv.b * (x + 0.5) + inv.d * (y + 0.5) + inv.ty;
  auto tap = [&](int ix, int iy) -> uint32_t {
    // This comes before the opaque bits are added, so even an opaque picture blends to clear at
    // its edges.
    if (ix < 0 || iy < 0 || ix >= src.width || iy >= src.height) return 0;
    return src.data[size_t(iy) * src.width + ix] | (opaque ? 0xFF000000u : 0);
  };
  double s[4] = {0, 0, 0, 0};
  if (sampling == Sampling::Nearest) {
    // A point exactly on a border belongs to the pixel before it: u = 3.0 picks column 2, where
    // floor would pick 3.
    uint32_t p = tap(int(std::ceil(u)) - 1, int(std::ceil(v)) - 1);
    for (int c = 0; c < 4; ++c) s[c] = channel(p, c);
  } else {
    // Pixel centres lie at halves, so the half is taken off first: u = 0.5 gives x0 = 0 and fx =
    // 0, the first pixel alone.
    double sx = u - 0.5, sy = v - 0.5, x0 = std::floor(sx), y0 = std::floor(sy), fx = sx - x0, fy = sy - y0;
    int ix = int(x0), iy = int(y0);
    for (int c = 0; c < 4; ++c)
      s[c] = channel(tap(ix, iy), c) * (1 - fx) * (1 - fy) + channel(tap(ix + 1, iy), c) * fx * (1 - fy) +
             channel(tap(ix, iy + 1), c) * (1 - fx) * fy + channel(tap(ix + 1, iy + 1), c) * fx * fy;
  }
  uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    // Premultiplied source over: a source of 128 in colour and alpha over 200 gives 128 + 200 *
    // 127 / 255 = 227.6, rounded to 228.
    double value = s[c] * alpha + channel(under, c) * (1 - s[3] * alpha / 255);
    out |= uint32_t(std::lround(std::clamp(value, 0.0, 255.0))) << (8 * c);
  }
  return out;
}

// The opaque flag chooses the generated picture and also tells the compositor and the reference to
// treat it as opaque.
struct Case {
  const char* name;
  Matrix toDevice;
  Sampling sampling;
  double alpha;
  bool opaque;
};

Matrix turned(double degrees, double scale, double tx, double ty) {
  double r = degrees * M_PI / 180;
  return Matrix(scale * std::cos(r), scale * std::sin(r), -scale * std::sin(r), scale * std::cos(r), tx, ty);
}

const Case kCases[] = {
    {"whole pixels", Matrix::translation(5, 7), Sampling::Bilinear, 1, false},
    {"whole pixels faded", Matrix::translation(-3, 30), Sampling::Nearest, 0.4, false},
    {"between pixels", Matrix::translation(5.3, 7.62), Sampling::Bilinear, 1, false},
    {"stretched", Matrix(1.7, 0, 0, 0.6, 3.25, 4.5), Sampling::Bilinear, 1, false},
    {"blown up", Matrix(2.6, 0, 0, 3.1, 1.1, 0.3), Sampling::Bilinear, 1, false},
    {"turned", turned(30, 1, 20, 3), Sampling::Bilinear, 1, false},
    {"turned, shrunk and faded", turned(-115, 0.8, 25, 30), Sampling::Bilinear, 0.55, false},
    {"mirrored", Matrix(-1.3, 0, 0.2, 1.1, 30, 6.5), Sampling::Bilinear, 1, false},
    {"opaque turned", turned(63, 1.2, 15, 2), Sampling::Bilinear, 1, true},
    {"opaque faded", turned(10, 0.9, 6, 8), Sampling::Bilinear, 0.3, true},
    {"nearest turned", turned(20, 1.5, 14, 4.3), Sampling::Nearest, 1, false},
    {"half off the edge", turned(45, 2, -8, -6), Sampling::Bilinear, 1, false},
};

// A case's picture composited over the whole backdrop, kept beside what lay
// beneath.
struct Composited {
  // The order matters: members are initialised as declared, so dst can copy under and source can
  // point into src. A copied Composited would still point into the original's src.
  Pixels src, under, dst;
  PixelSource source;
  explicit Composited(const Case& k)
      : src(picture(k.opaque)),
        under(backdrop()),
        dst(under),
        source{src.data.data(), src.width, src.height, src.width * 4, k.opaque} {
    compositeOver(dst.target(), {0, 0, dst.width, dst.height}, source, k.toDevice, k.sampling, k.alpha);
  }
};

TEST(RenderComposite, EveryPlacementIsWithinOneLevelOfTheExactSum) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Composited run(k);
    const Pixels &src = run.src, &under = run.under, &dst = run.dst;
    // The reference fades the edges too, so this also holds the
    // anti-aliasing of turned edges.
    int worst = 0, changed = 0;
    for (int y = 0; y < dst.height; ++y)
      for (int x = 0; x < dst.width; ++x) {
        uint32_t beneath = under.data[size_t(y) * under.width + x];
        uint32_t want = reference(src, k.opaque, k.toDevice, k.sampling, k.alpha, x, y, beneath);
        uint32_t got = dst.data[size_t(y) * dst.width + x];
        for (int c = 0; c < 4; ++c) worst = std::max(worst, int(std::fabs(channel(got, c) - channel(want, c))));
        changed += got != beneath;
      }
    EXPECT_LE(worst, 1);
    EXPECT_GT(changed, 20);  // the picture did land
  }
}

TEST(RenderComposite, APixelComesOutTheSameWhateverRectangleIsPainted) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Composited whole(k);
    Pixels pieces = whole.under;
    const PixelSource& source = whole.source;
    // The same area in uneven pieces, as dirty rectangles and tiles cut it;
    // one piece painted through a target that starts at its own corner.
    const int xs[] = {0, 7, 8, 19, 33, 40}, ys[] = {0, 3, 17, 18, 36};
    // The pieces share borders but no pixels, since the right and bottom edges are exclusive. An
    // overlap would blend half-clear pixels twice.
    for (int j = 0; j + 1 < 5; ++j)
      for (int i = 0; i + 1 < 6; ++i) {
        PixelRect r{xs[i], ys[j], xs[i + 1], ys[j + 1]};
        PixelTarget t = pieces.target();
        // This piece covers columns 19 to 32 and rows 3 to 16. Its pointer starts at (19, 3),
        // while the stride stays that of the full image.
        if (i == 3 && j == 1) t = {&pieces.at(r.x0, r.y0), pieces.width * 4, r.x0, r.y0};
        compositeOver(t, r, source, k.toDevice, k.sampling, k.alpha);
      }
    // Exact equality, with no level of tolerance: a result that depends on where a rectangle
    // starts fails here.
    EXPECT_EQ(pieces.data, whole.dst.data);
  }
}

// Where a picture's rows can show, known ahead, changes no pixel: a picture
// with clear margins and rows, clear holes, long opaque runs and soft edges,
// placed every way, with and without its row spans.
TEST(RenderComposite, KnowingWhereRowsAreClearChangesNoPixel) {
  Pixels src(48, 30);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      // Row 13 is clear between drawn rows, the margins shift from row to row, and rows 3, 10, 17
      // and 24 have a hole at column 20.
      bool clear = y < 2 || y == 13 || y >= 27 || x < 3 + y % 4 || x >= 44 - y % 3 || (y % 7 == 3 && x == 20);
      uint32_t a = clear ? 0 : (x < 6 || x > 40 || (y % 5 == 1 && x == 30)) ? 90 + y : 255;
      src.at(x, y) = clear ? 0 : premultiplied(a, (x * 5) & 0xFF, (y * 9) & 0xFF, (x * y) & 0xFF);
    }
  const RowSpans spans = rowSpansOf(src.data.data(), src.width, src.height, src.width * 4);
  EXPECT_EQ(spans.lo[0], spans.hi[0]);  // a clear row
  // Row 5 is clear for x < 3 + 5 % 4 = 4.
  EXPECT_EQ(spans.lo[5], 4);
  // Columns 4, 5 and 41 of row 5 are soft and 42 onwards clear, leaving 6 to 40 solid, which is 35
  // pixels.
  EXPECT_EQ(spans.solidHi[5] - spans.solidLo[5], 35);
  struct Placing {
    const char* name;
    Matrix toDevice;
    Sampling sampling;
    double alpha;
  } placings[] = {
      {"in place", Matrix::translation(6, 9), Sampling::Nearest, 1},
      {"in place faded", Matrix::translation(-4, 40), Sampling::Nearest, 0.6},
      {"turned", turned(33, 1, 30, 8), Sampling::Bilinear, 1},
      {"turned a quarter", turned(90, 1, 45, 4), Sampling::Bilinear, 1},
      {"shrunk and faded", turned(-140, 0.7, 40, 50), Sampling::Bilinear, 0.5},
      {"between pixels", Matrix::translation(3.4, 11.8), Sampling::Bilinear, 1},
      {"half off the edge", turned(15, 1.3, -20, 45), Sampling::Bilinear, 1},
  };
  for (const Placing& k : placings) {
    SCOPED_TRACE(k.name);
    Pixels plain(72, 64), known(72, 64);
    for (int y = 0; y < plain.height; ++y)
      for (int x = 0; x < plain.width; ++x) plain.at(x, y) = known.at(x, y) = 0xFF000000u | uint32_t(x * 3 << 8 | y);
    const Pixels under = plain;
    PixelSource source{src.data.data(), src.width, src.height, src.width * 4, false};
    compositeOver(plain.target(), {0, 0, 72, 64}, source, k.toDevice, k.sampling, k.alpha);
    source.spans = &spans;
    compositeOver(known.target(), {0, 0, 72, 64}, source, k.toDevice, k.sampling, k.alpha);
    // Without this, two untouched images would pass the comparison below.
    EXPECT_NE(plain.data, under.data);
    EXPECT_EQ(known.data, plain.data);
  }
}

TEST(RenderComposite, NothingIsDrawnWhereNothingCanShow) {
  Pixels src = picture(false), dst = backdrop();
  // All five calls paint the same dst, so one comparison at the end covers them together.
  const Pixels before = dst;
  PixelSource source{src.data.data(), src.width, src.height, src.width * 4, false};
  PixelRect all{0, 0, dst.width, dst.height};
  compositeOver(dst.target(), all, source, Matrix(0, 0, 0, 0, 5, 5), Sampling::Bilinear, 1);  // no area
  // NaN fails every ordered comparison, so a range check that only looks for values outside would
  // let it through.
  compositeOver(dst.target(), all, source, Matrix(NAN, 0, 0, 1, 0, 0), Sampling::Bilinear, 1);
  compositeOver(dst.target(), all, source, turned(30, 1, 5, 5), Sampling::Bilinear, 0);
  // Left and right edges are equal, so the rectangle is empty despite its height of 10.
  compositeOver(dst.target(), {10, 10, 10, 20}, source, turned(30, 1, 5, 5), Sampling::Bilinear, 1);
  compositeOver(dst.target(), all, source, Matrix::translation(500, -300), Sampling::Nearest, 1);
  EXPECT_EQ(dst.data, before.data);
}

}  // namespace

// Our own compositor for pictures placed by an affine transform: cached art
// and bitmaps drawn over the screen's tiles, moved, turned or shrunk.
//
// Every destination pixel's source position is worked out from the
// transform and the pixel's own device position alone, never stepped from
// where a row's painting begins, so a pixel comes out the same whatever
// rectangle, tile or thread paints it.
#pragma once

#include <cstdint>
#include <vector>

#include "render/damage.h"
#include "rt/geom.h"

namespace rt {

// Where a picture's pixels can show, row by row, worked out once when the
// picture is made so that compositing skips what is clear without reading
// it. For row y, [lo, hi) holds every pixel that is not clear and [solidLo,
// solidHi) is a run of opaque pixels (the row's longest). For the bilinear
// filter, which reads rows y and y + 1 together, pairLo/pairHi and
// pairSolidLo/pairSolidHi are the same for both rows at once (index y + 1,
// y from -1 to height - 1; rows outside the picture are clear).
struct RowSpans {
  std::vector<int32_t> lo, hi, solidLo, solidHi;
  std::vector<int32_t> pairLo, pairHi, pairSolidLo, pairSolidHi;
};

// The spans of `height` rows of premultiplied ARGB32 pixels.
RowSpans rowSpansOf(const uint32_t* pixels, int width, int height, int stride);

// Premultiplied ARGB32 pixels (or RGB24, whose top byte is ignored and read
// as opaque). Outside its rectangle a picture is transparent.
struct PixelSource {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int stride = 0;  // bytes a row
  bool opaque = false;
  const RowSpans* spans = nullptr;  // optional, for ARGB32 pixels
};

// A block of ARGB32 or RGB24 pixels whose first pixel is the device pixel
// (x0, y0).
struct PixelTarget {
  uint32_t* pixels = nullptr;
  int stride = 0;  // bytes a row
  int x0 = 0, y0 = 0;
};

enum class Sampling : uint8_t { Nearest, Bilinear };

// Paints `src`, placed by `toDevice` (source pixels -> device pixels), OVER
// the target within the device rectangle `area` (which the target must
// hold), at an opacity of `alpha` (0..1). Bilinear sampling fades the
// picture's edges into what lies beneath, as anti-aliasing would.
void compositeOver(const PixelTarget& dst, const PixelRect& area, const PixelSource& src, const Matrix& toDevice,
                   Sampling sampling, double alpha);

// Fills the device rectangle `area` of the target with an opaque colour
// (0xRRGGBB).
void fillOpaque(const PixelTarget& dst, const PixelRect& area, uint32_t rgb);

}  // namespace rt

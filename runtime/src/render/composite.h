// Our own compositor for pictures placed by an affine transform: cached art
// and bitmaps drawn over the screen's tiles, moved, turned or shrunk.
//
// Every destination pixel's source position is worked out from the
// transform and the pixel's own device position alone, never stepped from
// where a row's painting begins, so a pixel comes out the same whatever
// rectangle, tile or thread paints it.
#pragma once

#include <cstdint>

#include "render/damage.h"
#include "rt/geom.h"

namespace rt {

// Premultiplied ARGB32 pixels (or RGB24, whose top byte is ignored and read
// as opaque). Outside its rectangle a picture is transparent.
struct PixelSource {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int stride = 0;  // bytes a row
  bool opaque = false;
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

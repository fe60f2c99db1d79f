// Pixel arithmetic shared by the bitmap operations and the rasteriser
// (premultiplied 0xAARRGGBB, the layout of cairo's ARGB32 surfaces).
#pragma once

#include <cairo.h>

#include <cstdint>

namespace rt::raster {

// Fills the current path with the current source at an opacity (a path of
// whole-pixel rectangles is copied without rasterising).
inline void fillPath(cairo_t* cr, double alpha) {
  if (alpha < 1) {
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
  } else {
    cairo_fill(cr);
  }
}

// round(a * b / 255) for 8-bit values, exactly.
inline uint32_t mul255(uint32_t a, uint32_t b) {
  uint32_t t = a * b + 0x80;
  return ((t >> 8) + t) >> 8;
}

// Porter-Duff source over destination, both premultiplied.
inline uint32_t over(uint32_t src, uint32_t dst) {
  uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  uint32_t inv = 255 - sa;
  uint32_t a = sa + mul255(dst >> 24, inv);
  uint32_t r = ((src >> 16) & 0xFF) + mul255((dst >> 16) & 0xFF, inv);
  uint32_t g = ((src >> 8) & 0xFF) + mul255((dst >> 8) & 0xFF, inv);
  uint32_t b = (src & 0xFF) + mul255(dst & 0xFF, inv);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace rt::raster

// Playing a frame's paint list over a tile: what an opaque picture hides is
// not painted, and nothing that shows is lost with it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "render/paint_list.h"

using namespace rt;

namespace {

// An ARGB32 picture of one colour, with one clear pixel at (holeX, holeY)
// unless that lies outside it.
cairo_surface_t* picture(int w, int h, uint32_t argb, int holeX = -1, int holeY = -1) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(s);
  auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  int stride = cairo_image_surface_get_stride(s) / 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) data[size_t(y) * stride + x] = x == holeX && y == holeY ? 0 : argb;
  cairo_surface_mark_dirty(s);
  return s;
}

// Plays `list` over a 32 x 32 tile whose pixels held `stale` before.
std::vector<uint32_t> played(const PaintList& list, uint32_t stale) {
  std::vector<uint32_t> pixels(32 * 32, stale);
  TilePixels tile;
  tile.target = {pixels.data(), 32 * 4, 0, 0};
  tile.parts = {{0, 0, 32, 16}, {0, 16, 32, 32}};
  tile.background = 0x102030;
  list.play(nullptr, {0, 0, 32, 32}, &tile);
  return pixels;
}

TEST(RenderPaintList, WhatAnOpaquePictureHidesIsNotPaintedAndWhatShowsIsKept) {
  cairo_surface_t* under = picture(20, 20, 0xFF00FF00u);
  cairo_surface_t* half = picture(8, 8, 0x80800000u);
  cairo_surface_t* cover = picture(40, 40, 0xFF0000FFu);
  cairo_surface_t* holed = picture(40, 40, 0xFF0000FFu, 9, 21);
  PaintList list;
  auto build = [&](cairo_surface_t* top) {
    list.reset({0, 0, 32, 32});
    list.placed(under, Matrix::translation(2, 2), {2, 2, 22, 22}, CAIRO_FILTER_NEAREST, 1);
    list.placed(top, Matrix::translation(-4, -4), {-4, -4, 36, 36}, CAIRO_FILTER_NEAREST, 1);
    list.placed(half, Matrix::translation(20, 10), {20, 10, 28, 18}, CAIRO_FILTER_NEAREST, 1);
  };
  // Hidden: only the cover and the half-clear picture over it show, never
  // the stale pixels, the background or the picture beneath.
  build(cover);
  std::vector<uint32_t> got = played(list, 0xFFABCDEFu);
  EXPECT_EQ(got[size_t(5) * 32 + 5], 0xFF0000FFu);
  EXPECT_EQ(got[size_t(12) * 32 + 24], 0xFF80007Fu);  // half red over the blue
  EXPECT_EQ(got[size_t(30) * 32 + 30], 0xFF0000FFu);
  // One clear pixel in the cover: what lies beneath shows through there,
  // and the background where nothing else is.
  build(holed);
  got = played(list, 0xFFABCDEFu);
  EXPECT_EQ(got[size_t(17) * 32 + 5], 0xFF00FF00u);  // (9, 21) of the cover
  EXPECT_EQ(got[size_t(5) * 32 + 5], 0xFF0000FFu);
  list.reset({0, 0, 32, 32});
  list.placed(holed, Matrix::translation(-4, -4), {-4, -4, 36, 36}, CAIRO_FILTER_NEAREST, 1);
  got = played(list, 0xFFABCDEFu);
  EXPECT_EQ(got[size_t(17) * 32 + 5], 0xFF102030u);
  // A faded cover hides nothing.
  list.reset({0, 0, 32, 32});
  list.placed(under, Matrix::translation(2, 2), {2, 2, 22, 22}, CAIRO_FILTER_NEAREST, 1);
  list.placed(cover, Matrix::translation(-4, -4), {-4, -4, 36, 36}, CAIRO_FILTER_NEAREST, 0.5);
  got = played(list, 0xFFABCDEFu);
  EXPECT_NE(got[size_t(5) * 32 + 5], got[size_t(30) * 32 + 30]);
  list.reset({});
  for (cairo_surface_t* s : {under, half, cover, holed}) cairo_surface_destroy(s);
}

}  // namespace

// BitmapData: pixel storage and the pixel operations that need no display
// tree. Drawing display objects lives in renderer.cpp, PNG in png_codec.cpp.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "render/raster.h"
#include "rt/bitmap.h"

namespace rt {

namespace {

// Shared by all bitmaps, so each touch() gets a number that no other change, even of another
// bitmap, has had.
std::atomic<uint64_t> gBitmapVersion{1};

// A size cut to whole pixels (towards zero), kept in int range.
int cutToPixel(double v) {
  // Converting NaN or a value beyond int's range is undefined, hence this check and the clamp. An
  // infinite size becomes 0, which the constructor refuses.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9));
}

// The pixel column or row containing a position; far outside for NaN.
int pixelAt(double v) {
  // Infinities land here too. Flooring sends -0.5 to -1, outside the bitmap, where cutting towards
  // zero would hit column 0.
  if (!std::isfinite(v)) return -1000000000;
  return static_cast<int>(std::clamp(std::floor(v), -1e9, 1e9));
}

// Pixels whose centres lie in [lo, lo + len): the first and one past the last.
void pixelSpan(double lo, double len, int limit, int& first, int& end) {
  if (!std::isfinite(lo) || !std::isfinite(len) || len <= 0) {
    first = end = 0;
    return;
  }
  // Pixel i has its centre at i + 0.5, so the first one inside is ceil(lo - 0.5). For lo 0.6 and
  // len 2 this gives ceil(0.1) = 1 and ceil(2.1) = 3, so pixels 1 and 2.
  double f = std::ceil(lo - 0.5), e = std::ceil(lo + len - 0.5);
  first = static_cast<int>(std::clamp(f, 0.0, double(limit)));
  end = static_cast<int>(std::clamp(e, 0.0, double(limit)));
  if (end < first) end = first;
}

}  // namespace

// Scales each colour channel by alpha, rounding to nearest. 0x80FF0000 becomes 0x80800000, as (255
// * 128 + 127) / 255 is 128. Colour under alpha 0 is lost.
uint32_t premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

// Undoes premultiply() only approximately at low alpha: with alpha 1, channels 100 and 200 are
// stored as 0 and 1 and read back as 0 and 255. The cap covers channels larger than their alpha.
uint32_t unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

BitmapData::BitmapData(double width, double height, bool transparent, uint32_t fill) : transparent_(transparent) {
  int w = cutToPixel(width), h = cutToPixel(height);
  // The sides are multiplied in 64 bits, so the pixel count cannot overflow before it is compared.
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || int64_t(w) * h > kMaxPixels)
    throw BitmapError("Invalid bitmap size " + std::to_string(width) + " x " + std::to_string(height));
  // Transparent bitmaps store premultiplied ARGB. In the RGB24 format cairo ignores the top byte,
  // so the code here sets it to 0xFF when it reads or writes such pixels.
  surface_ = cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
  // On failure cairo returns a surface in an error state, not null, so the status has to be asked
  // for.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    throw BitmapError("Out of memory for a " + std::to_string(w) + " x " + std::to_string(h) + " bitmap");
  }
  fillRect({0, 0, double(w), double(h)}, fill);
}

BitmapData::~BitmapData() {
  if (surface_) cairo_surface_destroy(surface_);
}

std::shared_ptr<BitmapData> BitmapData::create(double width, double height, bool transparent, uint32_t fill) {
  return std::make_shared<BitmapData>(width, height, transparent, fill);
}

std::shared_ptr<BitmapData> BitmapData::fromPixels(int width, int height, const std::vector<uint32_t>& argb,
                                                   bool transparent) {
  // The exact match keeps the loop below from reading past the end of argb.
  if (width < 1 || height < 1 || int64_t(width) * height != int64_t(argb.size()))
    throw BitmapError("Bitmap pixels do not match its size " + std::to_string(width) + " x " + std::to_string(height) +
                      " (" + std::to_string(argb.size()) + " pixels given)");
  auto bmp = create(width, height, transparent, 0);
  const uint32_t* src = argb.data();
  for (int y = 0; y < height; ++y) {
    uint32_t* d = bmp->row(y);
    for (int x = 0; x < width; ++x) d[x] = transparent ? premultiply(src[x]) : (src[x] | 0xFF000000u);
    src += width;
  }
  bmp->markDirty();
  return bmp;
}

void BitmapData::check(const char* op) const {
  if (!surface_) throw BitmapError(std::string("BitmapData.") + op + ": the bitmap has been disposed");
}

int BitmapData::width() const {
  check("width");
  return cairo_image_surface_get_width(surface_);
}

int BitmapData::height() const {
  check("height");
  return cairo_image_surface_get_height(surface_);
}

Rect BitmapData::rect() const {
  return {0, 0, double(width()), double(height())};
}

// The stride is in bytes and may be larger than four times the width, so rows must be reached
// through here. Nothing is checked: the caller makes sure that y is in range and the bitmap is not
// disposed.
uint32_t* BitmapData::row(int y) const {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_) +
                                     size_t(y) * cairo_image_surface_get_stride(surface_));
}

void BitmapData::touch() {
  version_ = gBitmapVersion.fetch_add(1);
}

cairo_surface_t* BitmapData::surface() const {
  check("surface");
  return surface_;
}

// Has to follow direct writes to pixel memory, so that cairo drops anything it cached from the old
// contents.
void BitmapData::markDirty() {
  check("markDirty");
  cairo_surface_mark_dirty(surface_);
  touch();
}

size_t BitmapData::byteSize() const {
  // A disposed bitmap counts as 0 bytes here instead of throwing.
  if (!surface_) return 0;
  return size_t(cairo_image_surface_get_stride(surface_)) * cairo_image_surface_get_height(surface_);
}

uint32_t BitmapData::getPixel32(double fx, double fy) const {
  check("getPixel32");
  int x = pixelAt(fx), y = pixelAt(fy);
  if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  // Lets cairo finish any pending drawing before the pixel memory is read directly.
  cairo_surface_flush(surface_);
  uint32_t p = row(y)[x];
  return transparent_ ? unpremultiply(p) : (p | 0xFF000000u);
}

uint32_t BitmapData::getPixel(double x, double y) const {
  check("getPixel");
  return getPixel32(x, y) & 0xFFFFFF;
}

void BitmapData::setPixel32(double fx, double fy, uint32_t argb) {
  check("setPixel32");
  int x = pixelAt(fx), y = pixelAt(fy);
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  cairo_surface_flush(surface_);
  row(y)[x] = transparent_ ? premultiply(argb) : (argb | 0xFF000000u);
  markDirty();
}

void BitmapData::setPixel(double x, double y, uint32_t rgb) {
  check("setPixel");
  // Keeps the pixel's present alpha. A fully clear pixel therefore stays clear, and the colour
  // given for it is lost in premultiply().
  uint32_t a = getPixel32(x, y) >> 24;
  if (!transparent_) a = 255;
  setPixel32(x, y, (a << 24) | (rgb & 0xFFFFFF));
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
  check("fillRect");
  int x0, x1, y0, y1;
  pixelSpan(r.x, r.width, width(), x0, x1);
  pixelSpan(r.y, r.height, height(), y0, y1);
  // An empty or fully clipped rectangle returns without changing the version.
  if (x0 >= x1 || y0 >= y1) return;
  uint32_t p = transparent_ ? premultiply(argb) : (argb | 0xFF000000u);
  cairo_surface_flush(surface_);
  for (int y = y0; y < y1; ++y) std::fill(row(y) + x0, row(y) + x1, p);
  markDirty();
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& sourceRect, const Point& destPoint, bool mergeAlpha) {
  check("copyPixels");
  source.check("copyPixels (source)");
  // The source rectangle in whole source pixels, then moved to the
  // destination and clipped to both bitmaps.
  int sx0, sx1, sy0, sy1;
  pixelSpan(sourceRect.x, sourceRect.width, source.width(), sx0, sx1);
  pixelSpan(sourceRect.y, sourceRect.height, source.height(), sy0, sy1);
  // Where the rectangle's own corner lands; clipping the source shifts it.
  int rx = static_cast<int>(std::ceil(std::isfinite(sourceRect.x) ? sourceRect.x - 0.5 : 0));
  int ry = static_cast<int>(std::ceil(std::isfinite(sourceRect.y) ? sourceRect.y - 0.5 : 0));
  if (!std::isfinite(destPoint.x) || !std::isfinite(destPoint.y)) return;
  // If clipping cut columns off the source's left edge, the target moves by the same number. For a
  // source x of -2 and a target x of 10, sx0 is 0 and rx is -2, so copying starts at column 12.
  int dx0 = pixelAt(destPoint.x) + (sx0 - rx), dy0 = pixelAt(destPoint.y) + (sy0 - ry);
  int w = sx1 - sx0, h = sy1 - sy0;
  // Clips at the target's left edge: with dx0 = -3 and w = 10, the source starts 3 columns later
  // and 7 columns remain.
  if (dx0 < 0) {
    sx0 -= dx0;
    w += dx0;
    dx0 = 0;
  }
  if (dy0 < 0) {
    sy0 -= dy0;
    h += dy0;
    dy0 = 0;
  }
  w = std::min(w, width() - dx0);
  h = std::min(h, height() - dy0);
  if (w <= 0 || h <= 0) return;

  cairo_surface_flush(source.surface_);
  cairo_surface_flush(surface_);
  // Rows of the same bitmap may overlap: copy through a buffer.
  std::vector<uint32_t> buffer(static_cast<size_t>(w));
  bool srcOpaque = !source.transparent_;
  auto copyRow = [&](int i) {
    const uint32_t* s = source.row(sy0 + i) + sx0;
    std::memcpy(buffer.data(), s, size_t(w) * 4);
    uint32_t* d = row(dy0 + i) + dx0;
    for (int x = 0; x < w; ++x) {
      uint32_t p = srcOpaque ? (buffer[x] | 0xFF000000u) : buffer[x];
      // Without merging, the source replaces the target. An opaque target takes the full-strength
      // colour, so half-clear red 0x80800000 becomes 0xFFFF0000 and is not darkened.
      if (mergeAlpha)
        d[x] = raster::over(p, transparent_ ? d[x] : (d[x] | 0xFF000000u));
      else
        d[x] = transparent_ ? p : (unpremultiply(p) | 0xFF000000u);
    }
  };
  // When a bitmap is copied downwards onto itself, the bottom row goes first, or source rows would
  // be overwritten before they are read. The buffer handles overlap within a row.
  if (&source == this && dy0 > sy0) {
    for (int i = h - 1; i >= 0; --i) copyRow(i);
  } else {
    for (int i = 0; i < h; ++i) copyRow(i);
  }
  markDirty();
}

void BitmapData::colorTransform(const Rect& r, const ColorTransform& ct) {
  check("colorTransform");
  int x0, x1, y0, y1;
  pixelSpan(r.x, r.width, width(), x0, x1);
  pixelSpan(r.y, r.height, height(), y0, y1);
  if (x0 >= x1 || y0 >= y1 || ct.isIdentity()) return;
  cairo_surface_flush(surface_);
  for (int y = y0; y < y1; ++y) {
    uint32_t* d = row(y);
    for (int x = x0; x < x1; ++x) {
      if (transparent_) {
        // The transform is applied to plain colour values, so the pixel is unpremultiplied before
        // it and premultiplied again after it.
        d[x] = premultiply(ct.apply(unpremultiply(d[x])));
      } else {
        d[x] = ct.apply(d[x] | 0xFF000000u) | 0xFF000000u;
      }
    }
  }
  markDirty();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  check("clone");
  auto copy = create(width(), height(), transparent_, 0);
  cairo_surface_flush(surface_);
  // The copy has the same size and format, hence the same stride, so the memory can be copied in
  // one block, row padding included.
  size_t bytes = size_t(cairo_image_surface_get_stride(surface_)) * height();
  std::memcpy(cairo_image_surface_get_data(copy->surface_), cairo_image_surface_get_data(surface_), bytes);
  copy->markDirty();
  return copy;
}

// A second call does nothing. After the first, operations that go through check() throw, and the
// version has moved on.
void BitmapData::dispose() {
  if (surface_) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    touch();
  }
}

}  // namespace rt

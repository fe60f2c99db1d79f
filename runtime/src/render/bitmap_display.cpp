// The Bitmap display object and the painting of bitmap pixels.
#include <cairo.h>

#include <cmath>

#include "render/paint_list.h"
#include "render/raster.h"
#include "rt/bitmap.h"

namespace rt {

namespace {

bool alphaOnly(const ColorTransform& ct) {
  return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
         ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0 && ct.alphaMultiplier >= 0 &&
         ct.alphaMultiplier <= 1;
}

// A new ARGB32 surface holding the bitmap's pixels under a colour transform.
cairo_surface_t* transformedCopy(const BitmapData& data, const ColorTransform& ct) {
  int w = data.width(), h = data.height();
  cairo_surface_t* src = data.surface();
  cairo_surface_flush(src);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) return out;
  const unsigned char* sp = cairo_image_surface_get_data(src);
  unsigned char* dp = cairo_image_surface_get_data(out);
  int ss = cairo_image_surface_get_stride(src), ds = cairo_image_surface_get_stride(out);
  bool opaque = !data.transparent();
  for (int y = 0; y < h; ++y) {
    auto* s = reinterpret_cast<const uint32_t*>(sp + size_t(y) * ss);
    auto* d = reinterpret_cast<uint32_t*>(dp + size_t(y) * ds);
    for (int x = 0; x < w; ++x) {
      uint32_t argb = opaque ? (s[x] | 0xFF000000u) : unpremultiply(s[x]);
      d[x] = premultiply(ct.apply(argb));
    }
  }
  cairo_surface_mark_dirty(out);
  return out;
}

// Paints `surface` (w x h pixels) at (0, 0) of the context's space.
// `stamp` names its pixels as they are now (0: they may change unseen).
void paintSurface(const PaintContext& ctx, cairo_surface_t* surface, int w, int h, double alpha, bool smoothing,
                  PixelSnapping snapping, uint64_t stamp = 0) {
  Matrix m = ctx.matrix;
  bool unscaled =
      std::fabs(m.a - 1) < 1e-9 && std::fabs(m.d - 1) < 1e-9 && std::fabs(m.b) < 1e-9 && std::fabs(m.c) < 1e-9;
  bool snapped = snapping == PixelSnapping::Always || (snapping == PixelSnapping::Auto && unscaled);
  if (snapped) {
    m.tx = std::round(m.tx);
    m.ty = std::round(m.ty);
    if (unscaled) m.a = m.d = 1, m.b = m.c = 0;
  }
  // Turned or scaled pixels are filtered bilinearly (never cairo's costlier
  // default filter); unsmoothed ones take the nearest pixel.
  cairo_filter_t filter = smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST;
  Rect fill(0, 0, w, h);
  if (ctx.list) {
    if (ctx.maskMode)
      ctx.list->coverage(m, fill, ctx.antialias);
    else
      ctx.list->image(surface, m, fill, filter, CAIRO_EXTEND_PAD, ctx.antialias, alpha, stamp);
    return;
  }
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  if (snapped) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
  }
  cairo_rectangle(cr, 0, 0, w, h);
  if (ctx.maskMode) {
    // A bitmap used as a mask masks by its rectangle.
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_antialias(cr, ctx.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_t* p = cairo_get_source(cr);
  cairo_pattern_set_filter(p, filter);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  cairo_set_antialias(cr, ctx.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  raster::fillPath(cr, alpha);
  cairo_restore(cr);
}

}  // namespace

void paintBitmapData(const PaintContext& ctx, const BitmapData& data, bool smoothing, PixelSnapping snapping) {
  if (data.disposed()) return;
  bool smooth = smoothing && ctx.smoothing;
  const ColorTransform& ct = ctx.color;
  if (ctx.maskMode || ct.isIdentity() || alphaOnly(ct)) {
    double alpha = ctx.maskMode ? 1 : ct.alphaMultiplier;
    if (alpha <= 0) return;
    // Bitmap versions are unique across all pixel buffers and change with
    // every change of the pixels.
    paintSurface(ctx, data.surface(), data.width(), data.height(), alpha, smooth, snapping,
                 data.version() | (uint64_t(1) << 63));
    return;
  }
  cairo_surface_t* copy = transformedCopy(data, ct);
  if (cairo_surface_status(copy) == CAIRO_STATUS_SUCCESS)
    paintSurface(ctx, copy, data.width(), data.height(), 1, smooth, snapping);
  cairo_surface_destroy(copy);
}

// --- Bitmap -------------------------------------------------------------------

struct Bitmap::Tinted {
  const BitmapData* data = nullptr;
  uint64_t version = 0;
  ColorTransform color;
  cairo_surface_t* surface = nullptr;
  ~Tinted() {
    if (surface) cairo_surface_destroy(surface);
  }
};

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : data_(std::move(data)), snapping_(snapping), smoothing_(smoothing) {}

Bitmap::~Bitmap() = default;

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
  data_ = std::move(data);
  tinted_.reset();
}

Rect Bitmap::contentBounds() const {
  if (!data_ || data_->disposed()) return {};
  return {0, 0, double(data_->width()), double(data_->height())};
}

bool Bitmap::hitTestContent(double localX, double localY) const {
  return contentBounds().contains(localX, localY);
}

uint64_t Bitmap::paintSignature() const {
  if (!data_ || data_->disposed()) return 1;
  // Bitmap versions are unique across all pixel buffers.
  return (data_->version() << 3) ^ (uint64_t(smoothing_) << 1) ^ (uint64_t(snapping_) << 60) ^ 4;
}

void Bitmap::paintContent(PaintContext& ctx) const {
  if (!data_ || data_->disposed()) return;
  const ColorTransform& ct = ctx.color;
  if (ctx.maskMode || ct.isIdentity() || alphaOnly(ct) || ctx.target == PaintTarget::Bitmap) {
    paintBitmapData(ctx, *data_, smoothing_, snapping_);
    return;
  }
  // On screen a tinted bitmap keeps its tinted pixels while neither the
  // pixels nor the colour change.
  if (!tinted_ || tinted_->data != data_.get() || tinted_->version != data_->version() || !(tinted_->color == ct)) {
    tinted_ = std::make_unique<Tinted>();
    tinted_->data = data_.get();
    tinted_->version = data_->version();
    tinted_->color = ct;
    tinted_->surface = transformedCopy(*data_, ct);
  }
  if (cairo_surface_status(tinted_->surface) == CAIRO_STATUS_SUCCESS)
    paintSurface(ctx, tinted_->surface, data_->width(), data_->height(), 1, smoothing_ && ctx.smoothing, snapping_);
}

}  // namespace rt

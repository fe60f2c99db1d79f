// The screen frame's paint operations (see render/paint_list.h).
#include "render/paint_list.h"

#include <algorithm>
#include <cmath>

#include "render/raster.h"

namespace rt {

namespace {

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &cm);
}

// Composites a cached picture straight into the tile's pixels.
void composite(pixman_image_t* pixels, const PixelRect& tile, const PixelRect& box, uint32_t* data, int width,
               int height, int stride, bool opaque, const Matrix& toDevice, cairo_filter_t filter, double alpha) {
  PixelRect area = box.intersected(tile);
  if (area.empty() || !data) return;
  pixman_image_t* src =
      pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, width, height, data, stride);
  if (!src) return;
  int dx = area.x0 - tile.x0, dy = area.y0 - tile.y0, sx = dx, sy = dy;
  bool whole = filter == CAIRO_FILTER_NEAREST && toDevice.a == 1 && toDevice.b == 0 && toDevice.c == 0 &&
               toDevice.d == 1 && toDevice.tx == std::floor(toDevice.tx) && toDevice.ty == std::floor(toDevice.ty);
  if (whole) {
    sx = area.x0 - int(toDevice.tx);
    sy = area.y0 - int(toDevice.ty);
  } else {
    // Tile pixels -> device -> picture pixels.
    Matrix inv = Matrix::translation(tile.x0, tile.y0).then(toDevice.inverted());
    pixman_f_transform ft{{{inv.a, inv.c, inv.tx}, {inv.b, inv.d, inv.ty}, {0, 0, 1}}};
    pixman_transform_t t;
    pixman_transform_from_pixman_f_transform(&t, &ft);
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, filter == CAIRO_FILTER_NEAREST ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                            nullptr, 0);
  }
  pixman_image_t* mask = nullptr;
  if (alpha < 1) {
    pixman_color_t c{0, 0, 0, uint16_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 0xFFFF))};
    mask = pixman_image_create_solid_fill(&c);
  }
  pixman_image_composite32(PIXMAN_OP_OVER, src, mask, pixels, sx, sy, 0, 0, dx, dy, area.x1 - area.x0,
                           area.y1 - area.y0);
  if (mask) pixman_image_unref(mask);
  pixman_image_unref(src);
}

}  // namespace

void placeImage(cairo_t* cr, cairo_surface_t* surface, const Matrix& toDevice, const Rect& deviceFill,
                cairo_filter_t filter, double alpha) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_t* p = cairo_get_source(cr);
  Matrix inv = toDevice.inverted();
  cairo_matrix_t pm{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
  cairo_pattern_set_matrix(p, &pm);
  cairo_pattern_set_filter(p, filter);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
  cairo_rectangle(cr, deviceFill.x, deviceFill.y, deviceFill.width, deviceFill.height);
  raster::fillPath(cr, alpha);
  cairo_restore(cr);
}

PaintList::~PaintList() {
  reset({});
}

void PaintList::reset(const PixelRect& area) {
  for (auto& op : ops_)
    if (op.surface) cairo_surface_destroy(op.surface);
  ops_.clear();
  openMasks_.clear();
  area_ = area;
}

PixelRect PaintList::boxOf(const Matrix& m, const Rect& local, double pad) const {
  Rect d = m.transformRect(local);
  if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.width) || !std::isfinite(d.height)) return {};
  double x0 = std::max(std::floor(d.x - pad), double(area_.x0)), y0 = std::max(std::floor(d.y - pad), double(area_.y0));
  double x1 = std::min(std::ceil(d.right() + pad), double(area_.x1));
  double y1 = std::min(std::ceil(d.bottom() + pad), double(area_.y1));
  if (!(x1 > x0 && y1 > y0)) return {};
  return {int(x0), int(y0), int(x1), int(y1)};
}

void PaintList::image(cairo_surface_t* surface, const Matrix& toDevice, const Rect& fill, cairo_filter_t filter,
                      cairo_extend_t extend, bool antialias, double alpha) {
  if (!surface || alpha <= 0) return;
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  if (toDevice.a == 1 && toDevice.b == 0 && toDevice.c == 0 && toDevice.d == 1 &&
      toDevice.tx == std::floor(toDevice.tx) && toDevice.ty == std::floor(toDevice.ty) && fill == Rect(0, 0, w, h) &&
      std::fabs(toDevice.tx) < 1e6 && std::fabs(toDevice.ty) < 1e6) {
    // Whole pixels in place: a plain copy, whatever the filter.
    int x = int(toDevice.tx), y = int(toDevice.ty);
    placed(surface, toDevice, {x, y, x + w, y + h}, CAIRO_FILTER_NEAREST, alpha);
    return;
  }
  if (antialias && fill == Rect(0, 0, w, h) && std::hypot(toDevice.a, toDevice.b) <= 1.01 &&
      std::hypot(toDevice.c, toDevice.d) <= 1.01) {
    // Turned (or made smaller) but never blown up: composited like cached
    // art, its edges fading through the filter as anti-aliasing would.
    Rect d = toDevice.transformRect(fill);
    if (std::isfinite(d.x) && std::isfinite(d.y) && std::fabs(d.x) < 1e6 && std::fabs(d.y) < 1e6 && d.width < 1e5 &&
        d.height < 1e5) {
      PixelRect box{int(std::floor(d.x)) - 1, int(std::floor(d.y)) - 1, int(std::ceil(d.right())) + 1,
                    int(std::ceil(d.bottom())) + 1};
      placed(surface, toDevice, box, filter, alpha);
      return;
    }
  }
  Op op;
  op.kind = Kind::Image;
  op.box = boxOf(toDevice, fill, 2);
  if (op.box.empty()) return;
  op.surface = cairo_surface_reference(surface);
  op.matrix = toDevice;
  op.fill = fill;
  op.filter = filter;
  op.extend = extend;
  op.antialias = antialias;
  op.alpha = alpha;
  ops_.push_back(op);
}

void PaintList::placed(cairo_surface_t* surface, const Matrix& toDevice, const PixelRect& deviceFill,
                       cairo_filter_t filter, double alpha) {
  if (!surface || alpha <= 0) return;
  Op op;
  op.kind = Kind::Placed;
  op.box = deviceFill.intersected(area_);
  if (op.box.empty()) return;
  op.surface = cairo_surface_reference(surface);
  op.data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  op.width = cairo_image_surface_get_width(surface);
  op.height = cairo_image_surface_get_height(surface);
  op.stride = cairo_image_surface_get_stride(surface);
  op.opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  op.matrix = toDevice;
  op.filter = filter;
  op.alpha = alpha;
  ops_.push_back(op);
}

void PaintList::coverage(const Matrix& toDevice, const Rect& fill, bool antialias) {
  Op op;
  op.kind = Kind::Coverage;
  op.box = boxOf(toDevice, fill, 2);
  if (op.box.empty()) return;
  op.matrix = toDevice;
  op.fill = fill;
  op.antialias = antialias;
  op.maskMode = true;
  ops_.push_back(op);
}

void PaintList::vectors(const PaintContext& ctx, const Graphics& g) {
  if (g.paths().empty()) return;  // also settles the list before playback reads it
  Op op;
  op.kind = Kind::Vectors;
  // Strokes, miters and anti-aliasing may reach a little past the bounds.
  op.box = boxOf(ctx.matrix, g.paintBounds(), 4);
  if (op.box.empty()) return;
  op.graphics = &g;
  op.matrix = ctx.matrix;
  op.color = ctx.color;
  op.antialias = ctx.antialias;
  op.maskMode = ctx.maskMode;
  ops_.push_back(op);
}

void PaintList::paintNow(const PaintContext& ctx, const Rect& local, const std::function<void(PaintContext&)>& draw) {
  PixelRect box = boxOf(ctx.matrix, local, 2);
  if (box.empty()) return;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.x1 - box.x0, box.y1 - box.y0);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return;
  }
  cairo_t* cr = cairo_create(surface);
  // A whole-pixel shift, so the pixels come out as if painted in place.
  Matrix m = ctx.matrix.then(Matrix::translation(-box.x0, -box.y0));
  setMatrix(cr, m);
  PaintContext sub = ctx;
  sub.cr = cr;
  sub.matrix = m;
  sub.cache = nullptr;
  sub.list = nullptr;
  draw(sub);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  placed(surface, Matrix::translation(box.x0, box.y0), box, CAIRO_FILTER_NEAREST, 1);
  cairo_surface_destroy(surface);
}

void PaintList::beginMask(const PixelRect& area) {
  Op op;
  op.kind = Kind::BeginMask;
  op.box = area.intersected(area_);
  openMasks_.push_back(ops_.size());
  ops_.push_back(op);
}

void PaintList::beginMaskShape() {
  Op op;
  op.kind = Kind::MaskShape;
  ops_.push_back(op);
}

void PaintList::endMask() {
  if (openMasks_.empty()) return;
  ops_[openMasks_.back()].end = ops_.size();
  openMasks_.pop_back();
  Op op;
  op.kind = Kind::EndMask;
  ops_.push_back(op);
}

void PaintList::play(cairo_t* cr, const PixelRect& tile, pixman_image_t* pixels) const {
  std::vector<cairo_pattern_t*> contents;
  int depth = 0;  // masks open: painting goes to cairo's groups
  for (size_t i = 0; i < ops_.size(); ++i) {
    const Op& op = ops_[i];
    switch (op.kind) {
      case Kind::Image:
      case Kind::Coverage: {
        if (!op.box.overlaps(tile)) break;
        cairo_save(cr);
        setMatrix(cr, op.matrix);
        cairo_rectangle(cr, op.fill.x, op.fill.y, op.fill.width, op.fill.height);
        cairo_set_antialias(cr, op.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
        if (op.kind == Kind::Coverage) {
          cairo_set_source_rgba(cr, 1, 1, 1, 1);
          cairo_fill(cr);
        } else {
          cairo_set_source_surface(cr, op.surface, 0, 0);
          cairo_pattern_t* p = cairo_get_source(cr);
          cairo_pattern_set_filter(p, op.filter);
          cairo_pattern_set_extend(p, op.extend);
          raster::fillPath(cr, op.alpha);
        }
        cairo_restore(cr);
        break;
      }
      case Kind::Placed:
        if (!op.box.overlaps(tile)) break;
        if (pixels && depth == 0) {
          cairo_surface_flush(cairo_get_target(cr));
          composite(pixels, tile, op.box, op.data, op.width, op.height, op.stride, op.opaque, op.matrix, op.filter,
                    op.alpha);
          cairo_surface_mark_dirty(cairo_get_target(cr));
          break;
        }
        placeImage(cr, op.surface, op.matrix, Rect(op.box.x0, op.box.y0, op.box.x1 - op.box.x0, op.box.y1 - op.box.y0),
                   op.filter, op.alpha);
        break;
      case Kind::Vectors: {
        if (!op.box.overlaps(tile)) break;
        setMatrix(cr, op.matrix);
        PaintContext ctx;
        ctx.cr = cr;
        ctx.matrix = op.matrix;
        ctx.color = op.color;
        ctx.target = PaintTarget::Screen;
        ctx.antialias = op.antialias;
        ctx.maskMode = op.maskMode;
        paintGraphicsDirect(ctx, *op.graphics);
        break;
      }
      case Kind::BeginMask:
        if (!op.box.overlaps(tile)) {
          i = op.end;  // nothing of it shows here
          break;
        }
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, op.box.x0, op.box.y0, op.box.x1 - op.box.x0, op.box.y1 - op.box.y0);
        cairo_clip(cr);
        cairo_push_group(cr);
        ++depth;
        break;
      case Kind::MaskShape:
        contents.push_back(cairo_pop_group(cr));
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        break;
      case Kind::EndMask: {
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_identity_matrix(cr);
        cairo_set_source(cr, contents.back());
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
        cairo_pattern_destroy(contents.back());
        contents.pop_back();
        cairo_restore(cr);
        --depth;
        break;
      }
    }
  }
}

}  // namespace rt

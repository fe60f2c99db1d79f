// The screen frame's paint operations (see render/paint_list.h).
#include "render/paint_list.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "render/raster.h"

namespace rt {

namespace {

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &cm);
}

// Composites a placed picture straight into the tile's pixels, part by part.
void composite(const TilePixels& pixels, const PixelRect& box, const PixelSource& src, const Matrix& toDevice,
               cairo_filter_t filter, double alpha) {
  Sampling sampling = filter == CAIRO_FILTER_NEAREST ? Sampling::Nearest : Sampling::Bilinear;
  for (const PixelRect& part : pixels.parts) {
    PixelRect area = box.intersected(part);
    if (!area.empty()) compositeOver(pixels.target, area, src, toDevice, sampling, alpha);
  }
}

// Paints a bitmap operation through cairo into pixels of its own covering
// all of `area` (so cairo's filter steps along each row from the same place
// whatever part of the screen is repainted), then composites those.
template <typename Paint>
void paintApart(const TilePixels& pixels, const PixelRect& area, Paint&& paint) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.x1 - area.x0, area.y1 - area.y0);
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_set_device_offset(s, -area.x0, -area.y0);
    cairo_t* cr = cairo_create(s);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    PixelSource src{reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s)), area.x1 - area.x0,
                    area.y1 - area.y0, cairo_image_surface_get_stride(s), false};
    composite(pixels, area, src, Matrix::translation(area.x0, area.y0), CAIRO_FILTER_NEAREST, 1);
  }
  cairo_surface_destroy(s);
}

// A surface's row spans, kept with the surface for as long as its stamp
// holds.
struct SpanNote {
  uint64_t stamp = 0;
  RowSpans spans;
};
const cairo_user_data_key_t kSpanKey{};

void dropNote(void* note) {
  std::unique_ptr<SpanNote>(static_cast<SpanNote*>(note));
}

const RowSpans* spansOf(cairo_surface_t* surface, uint64_t stamp) {
  if (stamp == 0 || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return nullptr;
  auto* note = static_cast<SpanNote*>(cairo_surface_get_user_data(surface, &kSpanKey));
  if (note && note->stamp == stamp) return &note->spans;
  cairo_surface_flush(surface);
  auto made = std::make_unique<SpanNote>();
  made->stamp = stamp;
  made->spans = rowSpansOf(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)),
                           cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                           cairo_image_surface_get_stride(surface));
  if (cairo_surface_set_user_data(surface, &kSpanKey, made.get(), dropNote) != CAIRO_STATUS_SUCCESS) return nullptr;
  return &made.release()->spans;
}

// Where cairo paints an operation reaching over `reach` for a tile: all of
// it within the tile's place in the grid, whatever part of the tile is
// repainted, as cairo's pixels depend on where its painting is cut. It
// steps filters along a row from where the row starts and picks its
// filter's code by whether the source covers all that is painted; it cuts
// shapes at the left and right edges by edges of its own, but at the top
// and bottom only by leaving rows out, so shapes alone are painted over
// the tile's rows only.
PixelRect cairoArea(const PixelRect& reach, const TilePixels& pixels, const PixelRect& tile, bool shapesOnly) {
  PixelRect area = reach.intersected(pixels.cell.empty() ? tile : pixels.cell);
  if (shapesOnly) {
    area.y0 = std::max(area.y0, tile.y0);
    area.y1 = std::min(area.y1, tile.y1);
  }
  return area;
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

void PaintList::reset(const PixelRect& area, const PixelRect& screen) {
  for (auto& op : ops_)
    if (op.surface) cairo_surface_destroy(op.surface);
  ops_.clear();
  openMasks_.clear();
  area_ = area;
  screen_ = screen;
}

PixelRect PaintList::boxOf(const Matrix& m, const Rect& local, double pad, const PixelRect& within) {
  Rect d = m.transformRect(local);
  if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.width) || !std::isfinite(d.height)) return {};
  double x0 = std::max(std::floor(d.x - pad), double(within.x0)),
         y0 = std::max(std::floor(d.y - pad), double(within.y0));
  double x1 = std::min(std::ceil(d.right() + pad), double(within.x1));
  double y1 = std::min(std::ceil(d.bottom() + pad), double(within.y1));
  if (!(x1 > x0 && y1 > y0)) return {};
  return {int(x0), int(y0), int(x1), int(y1)};
}

void PaintList::image(cairo_surface_t* surface, const Matrix& toDevice, const Rect& fill, cairo_filter_t filter,
                      cairo_extend_t extend, bool antialias, double alpha, uint64_t stamp) {
  if (!surface || alpha <= 0) return;
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  if (toDevice.a == 1 && toDevice.b == 0 && toDevice.c == 0 && toDevice.d == 1 &&
      toDevice.tx == std::floor(toDevice.tx) && toDevice.ty == std::floor(toDevice.ty) && fill == Rect(0, 0, w, h) &&
      std::fabs(toDevice.tx) < 1e6 && std::fabs(toDevice.ty) < 1e6) {
    // Whole pixels in place: a plain copy, whatever the filter.
    int x = int(toDevice.tx), y = int(toDevice.ty);
    placed(surface, toDevice, {x, y, x + w, y + h}, CAIRO_FILTER_NEAREST, alpha, stamp);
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
      placed(surface, toDevice, box, filter, alpha, stamp);
      return;
    }
  }
  Op op;
  op.kind = Kind::Image;
  op.box = boxOf(toDevice, fill, 2);
  if (op.box.empty()) return;
  // Cairo steps its filter along each row from where the painting starts:
  // the image is painted from its own edge, not the repainted area's.
  Rect d = toDevice.transformRect(fill);
  op.reach = op.box;
  if (std::fabs(d.x) < 1e6 && std::fabs(d.y) < 1e6 && std::fabs(d.right()) < 1e6 && std::fabs(d.bottom()) < 1e6)
    op.reach = {int(std::floor(d.x - 2)), int(std::floor(d.y - 2)), int(std::ceil(d.right() + 2)),
                int(std::ceil(d.bottom() + 2))};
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
                       cairo_filter_t filter, double alpha, uint64_t stamp) {
  if (!surface || alpha <= 0) return;
  Op op;
  op.kind = Kind::Placed;
  op.box = deviceFill.intersected(area_);
  if (op.box.empty()) return;
  op.reach = deviceFill.intersected(screen_);
  op.surface = cairo_surface_reference(surface);
  op.data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  op.width = cairo_image_surface_get_width(surface);
  op.height = cairo_image_surface_get_height(surface);
  op.stride = cairo_image_surface_get_stride(surface);
  op.opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  if (!op.opaque) op.spans = spansOf(surface, stamp);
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
  op.reach = boxOf(ctx.matrix, g.paintBounds(), 4, screen_);
  op.graphics = &g;
  op.matrix = ctx.matrix;
  op.color = ctx.color;
  op.antialias = ctx.antialias;
  op.maskMode = ctx.maskMode;
  ops_.push_back(op);
}

void PaintList::paintNow(const PaintContext& ctx, const Rect& local, const std::function<void(PaintContext&)>& draw) {
  // All of it on the screen, not only what the repainted area holds: cairo
  // steps gradients along a row from where the painting starts.
  if (boxOf(ctx.matrix, local, 2).empty()) return;
  PixelRect box = boxOf(ctx.matrix, local, 2, screen_);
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
  placed(surface, Matrix::translation(box.x0, box.y0), box, CAIRO_FILTER_NEAREST, 1, 0);
  cairo_surface_destroy(surface);
}

void PaintList::beginMask(const PixelRect& area) {
  Op op;
  op.kind = Kind::BeginMask;
  op.box = area.intersected(area_);
  op.reach = area.intersected(screen_);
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

namespace {

void paintImage(cairo_t* cr, const Matrix& matrix, const Rect& fill, cairo_surface_t* surface, cairo_filter_t filter,
                cairo_extend_t extend, bool antialias, double alpha) {
  cairo_save(cr);
  setMatrix(cr, matrix);
  cairo_rectangle(cr, fill.x, fill.y, fill.width, fill.height);
  cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  if (!surface) {
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
  } else {
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_t* p = cairo_get_source(cr);
    cairo_pattern_set_filter(p, filter);
    cairo_pattern_set_extend(p, extend);
    raster::fillPath(cr, alpha);
  }
  cairo_restore(cr);
}

// The tile's cairo context, made when first needed, and which of cairo and
// the direct composites last wrote the pixels.
class Canvas {
 public:
  Canvas(cairo_t* cr, const TilePixels* pixels) : cr_(cr), pixels_(pixels) {}
  ~Canvas() {
    if (cr_ && direct_) cairo_surface_mark_dirty(cairo_get_target(cr_));
  }
  cairo_t* cairo() {
    if (!cr_ && pixels_ && pixels_->cairo) cr_ = pixels_->cairo();
    if (cr_ && direct_) cairo_surface_mark_dirty(cairo_get_target(cr_));
    direct_ = false;
    drawn_ = true;
    return cr_;
  }
  // Before pixels are written behind cairo's back.
  void direct() {
    if (cr_ && drawn_) cairo_surface_flush(cairo_get_target(cr_));
    drawn_ = false;
    direct_ = true;
  }

 private:
  cairo_t* cr_;
  const TilePixels* pixels_;
  bool direct_ = false, drawn_ = false;
};

}  // namespace

bool PaintList::coversOpaquely(const Op& op, const PixelRect& part) const {
  const Matrix& m = op.matrix;
  if (op.kind != Kind::Placed || op.box.intersected(part) != part || op.alpha < 1 || !(op.opaque || op.spans) ||
      m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1 || m.tx != std::floor(m.tx) || m.ty != std::floor(m.ty) ||
      std::fabs(m.tx) > 1e6 || std::fabs(m.ty) > 1e6)
    return false;
  int tx = int(m.tx), ty = int(m.ty);
  if (PixelRect{tx, ty, tx + op.width, ty + op.height}.intersected(part) != part) return false;
  if (op.opaque) return true;
  for (int y = part.y0; y < part.y1; ++y) {
    size_t sy = size_t(y - ty);
    if (op.spans->solidLo[sy] + tx > part.x0 || op.spans->solidHi[sy] + tx < part.x1) return false;
  }
  return true;
}

size_t PaintList::beginTile(const TilePixels& pixels) const {
  size_t first = ops_.size();
  for (const PixelRect& part : pixels.parts) {
    // The last picture outside masks that hides all of the part: nothing
    // painted before it shows there, the background neither.
    size_t from = 0;
    bool covered = false;
    int depth = 0;  // masks open, counted from the end
    for (size_t i = ops_.size(); i-- > 0;) {
      const Op& op = ops_[i];
      if (op.kind == Kind::EndMask) ++depth;
      if (op.kind == Kind::BeginMask) --depth;
      if (depth == 0 && coversOpaquely(op, part)) {
        from = i;
        covered = true;
        break;
      }
    }
    if (!covered) fillOpaque(pixels.target, part, pixels.background);
    first = std::min(first, from);
  }
  return first;
}

void PaintList::play(cairo_t* target, const PixelRect& tile, const TilePixels* pixels) const {
  // Where the tile's parts begin to show (all of them, so that cairo's
  // painting, clipped to every part, skips nothing that shows).
  size_t first = pixels ? beginTile(*pixels) : 0;
  Canvas canvas(target, pixels);
  std::vector<cairo_pattern_t*> contents;
  int depth = 0;  // masks open: painting goes to cairo's groups
  // A mask over the tile's own pixels is painted through cairo into pixels
  // of its own, covering all of the mask's area within the tile's cell
  // (cairo steps filters and gradients along a row from where its group
  // starts), then composited.
  cairo_surface_t* apartSurface = nullptr;
  cairo_t* apart = nullptr;
  PixelRect apartArea;
  auto cairo = [&]() { return apart ? apart : canvas.cairo(); };
  auto touched = [&](const PixelRect& box) {
    if (!box.overlaps(tile)) return false;
    if (!pixels) return true;
    for (const PixelRect& part : pixels->parts)
      if (box.overlaps(part)) return true;
    return false;
  };
  for (size_t i = first; i < ops_.size(); ++i) {
    const Op& op = ops_[i];
    switch (op.kind) {
      case Kind::Image:
      case Kind::Coverage: {
        if (!touched(op.box)) break;
        cairo_surface_t* surface = op.kind == Kind::Image ? op.surface : nullptr;
        if (pixels && depth == 0) {
          canvas.direct();
          PixelRect area = cairoArea(op.kind == Kind::Image ? op.reach : op.box, *pixels, tile, false);
          if (area.empty()) break;
          paintApart(*pixels, area, [&](cairo_t* cr) {
            paintImage(cr, op.matrix, op.fill, surface, op.filter, op.extend, op.antialias, op.alpha);
          });
          break;
        }
        if (cairo_t* cr = cairo())
          paintImage(cr, op.matrix, op.fill, surface, op.filter, op.extend, op.antialias, op.alpha);
        break;
      }
      case Kind::Placed:
        if (!touched(op.box)) break;
        if (pixels && depth == 0) {
          canvas.direct();
          composite(*pixels, op.box, {op.data, op.width, op.height, op.stride, op.opaque, op.spans}, op.matrix,
                    op.filter, op.alpha);
          break;
        }
        if (cairo_t* cr = cairo()) {
          const PixelRect& fill = apart ? op.reach : op.box;
          placeImage(cr, op.surface, op.matrix, Rect(fill.x0, fill.y0, fill.x1 - fill.x0, fill.y1 - fill.y0), op.filter,
                     op.alpha);
        }
        break;
      case Kind::Vectors: {
        if (!touched(op.box)) break;
        auto paint = [&](cairo_t* cr) {
          setMatrix(cr, op.matrix);
          PaintContext ctx;
          ctx.cr = cr;
          ctx.matrix = op.matrix;
          ctx.color = op.color;
          ctx.target = PaintTarget::Screen;
          ctx.antialias = op.antialias;
          ctx.maskMode = op.maskMode;
          paintGraphicsDirect(ctx, *op.graphics);
        };
        if (pixels && depth == 0) {
          PixelRect area = cairoArea(op.reach, *pixels, tile, true);
          if (area.empty()) break;
          canvas.direct();
          paintApart(*pixels, area, paint);
          break;
        }
        if (cairo_t* cr = cairo()) paint(cr);
        break;
      }
      case Kind::BeginMask: {
        PixelRect area = op.box;
        cairo_t* cr = nullptr;
        if (touched(op.box)) {
          if (pixels && depth == 0) {
            area = cairoArea(op.reach, *pixels, tile, false);
            apartSurface = area.empty()
                               ? nullptr
                               : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.x1 - area.x0, area.y1 - area.y0);
            if (apartSurface && cairo_surface_status(apartSurface) == CAIRO_STATUS_SUCCESS) {
              apartArea = area;
              cairo_surface_set_device_offset(apartSurface, -area.x0, -area.y0);
              apart = cairo_create(apartSurface);
              cr = apart;
            } else if (apartSurface) {
              cairo_surface_destroy(apartSurface);
              apartSurface = nullptr;
            }
          }
          if (!cr && !area.empty()) {
            area = op.box;
            cr = cairo();
          }
        }
        if (!cr) {
          i = op.end;  // nothing of it shows here
          break;
        }
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
        cairo_clip(cr);
        cairo_push_group(cr);
        ++depth;
        break;
      }
      case Kind::MaskShape: {
        cairo_t* cr = cairo();
        contents.push_back(cairo_pop_group(cr));
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        break;
      }
      case Kind::EndMask: {
        cairo_t* cr = cairo();
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_identity_matrix(cr);
        cairo_set_source(cr, contents.back());
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
        cairo_pattern_destroy(contents.back());
        contents.pop_back();
        cairo_restore(cr);
        --depth;
        if (depth == 0 && apart) {
          cairo_destroy(apart);
          apart = nullptr;
          cairo_surface_flush(apartSurface);
          PixelSource src{reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(apartSurface)),
                          apartArea.x1 - apartArea.x0, apartArea.y1 - apartArea.y0,
                          cairo_image_surface_get_stride(apartSurface), false};
          canvas.direct();
          composite(*pixels, apartArea, src, Matrix::translation(apartArea.x0, apartArea.y0), CAIRO_FILTER_NEAREST, 1);
          cairo_surface_destroy(apartSurface);
          apartSurface = nullptr;
        }
        break;
      }
    }
  }
}

}  // namespace rt

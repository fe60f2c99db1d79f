// The screen's cache of rasterised vector art (see rt/render.h).
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "render/paint_list.h"
#include "render/raster.h"
#include "rt/render.h"

namespace rt {

namespace {

// Entries unused for this many frames are released (the budget bounds the
// memory; this only lets go of what the screen no longer shows).
constexpr uint64_t kStaleFrames = 600;
// Keys seen once are remembered this long waiting for a second sight.
constexpr uint64_t kSeenFrames = 30;
// Ages are checked every few frames only (a frame without change costs
// next to nothing).
constexpr uint64_t kAgeingStep = 8;
constexpr int kSubpixelSteps = 4;

size_t mix(size_t h, uint64_t v) {
  v ^= v >> 33;
  v *= 0xff51afd7ed558ccdULL;
  v ^= v >> 33;
  return h ^ (static_cast<size_t>(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

uint64_t bits(double d) {
  if (d == 0) d = 0;  // -0 and +0 alike
  uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  return u;
}

// How far a stroke can reach beyond its path, in the shape's units.
double strokeReach(const Graphics& g) {
  double reach = 0;
  for (const auto& p : g.paths()) {
    if (!p.line) continue;
    double factor = 1;
    if (p.line->joints == JointStyle::Miter) factor = std::max(factor, p.line->miterLimit);
    if (p.line->caps == CapsStyle::Square) factor = std::max(factor, std::sqrt(2.0));
    reach = std::max(reach, p.line->thickness / 2 * factor);
  }
  return reach;
}

bool finite(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty);
}

}  // namespace

size_t RasterCache::KeyHash::operator()(const Key& k) const {
  size_t h = mix(0, k.content);
  for (double v :
       {k.a, k.b, k.c, k.d, k.color.redMultiplier, k.color.greenMultiplier, k.color.blueMultiplier,
        k.color.alphaMultiplier, k.color.redOffset, k.color.greenOffset, k.color.blueOffset, k.color.alphaOffset})
    h = mix(h, bits(v));
  return mix(h, uint64_t(k.fx) | (uint64_t(k.fy) << 8) | (uint64_t(k.antialias) << 16) | (uint64_t(k.turned) << 17));
}

RasterCache::RasterCache(size_t budgetBytes) : budget_(budgetBytes) {}

void RasterCache::fitScreen(int width, int height) {
  int64_t pixels = int64_t(std::max(width, 1)) * std::max(height, 1);
  // Room for a backdrop wider than the screen; never more than a sixth of
  // the default budget, whatever budget is set, so the budget changes how
  // often pictures are made again, never what is cached.
  maxEntryPixels_ = std::clamp<int64_t>(pixels * 5 / 2, int64_t(1) << 20, int64_t(kDefaultBudget / 4 / 6));
}

RasterCache::~RasterCache() {
  clear();
}

void RasterCache::release(Entry& e) {
  if (e.surface) {
    cairo_surface_destroy(e.surface);
    --stats_.entries;
  }
  e.surface = nullptr;
  stats_.bytes -= e.bytes;
  e.bytes = 0;
}

void RasterCache::clear() {
  for (auto& [k, e] : entries_) release(e);
  entries_.clear();
  stats_.entries = 0;
  stats_.bytes = 0;
}

void RasterCache::beginFrame() {
  ++frame_;
}

void RasterCache::endFrame() {
  evict();
  // The frame is shown and its list let go: a budget lowered since can drop
  // any picture now, least recently used first.
  if (stats_.bytes > budget_) {
    dropOldest(0, frame_ + 1);
    spareFrame_ = 0;
  }
}

void RasterCache::evict() {
  if (frame_ % kAgeingStep == 0) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      Entry& e = it->second;
      if (frame_ - e.lastUsed > (e.made ? kStaleFrames : kSeenFrames)) {
        release(e);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }
  spare_.clear();
  spareFrame_ = 0;
}

bool RasterCache::makeRoom(size_t bytes) {
  if (stats_.bytes + bytes <= budget_) return true;
  // What this frame uses stays, as the frame's list still shows it.
  return dropOldest(bytes, frame_);
}

bool RasterCache::dropOldest(size_t bytes, uint64_t usedBefore) {
  // Least recently used first. The key stays, so a picture dropped here is
  // made again at once when next needed, with the same pixels.
  if (spareFrame_ != usedBefore) {
    spare_.clear();
    for (auto& [k, e] : entries_)
      if (e.surface && e.lastUsed < usedBefore) spare_.push_back(&e);
    std::sort(spare_.begin(), spare_.end(), [](const Entry* x, const Entry* y) { return x->lastUsed < y->lastUsed; });
    spareNext_ = 0;
    spareFrame_ = usedBefore;
  }
  while (stats_.bytes + bytes > budget_ && spareNext_ < spare_.size()) {
    Entry* e = spare_[spareNext_++];
    if (!e->surface || e->lastUsed >= usedBefore) continue;
    release(*e);
    ++stats_.evicted;
  }
  return stats_.bytes + bytes <= budget_;
}

uint64_t RasterCache::newContentId() {
  // Apart from drawing-list versions, which count up from 1.
  static std::atomic<uint64_t> next{uint64_t(1) << 63};
  return next.fetch_add(1);
}

bool RasterCache::paint(const PaintContext& ctx, const Graphics& g) {
  if (g.paths().empty()) return true;
  Rect b = g.bounds(false);
  double reach = strokeReach(g);
  b = Rect(b.x - reach, b.y - reach, b.width + 2 * reach, b.height + 2 * reach);
  return paint(ctx, g.version(), b, [&g](const PaintContext& sub) { paintGraphicsDirect(sub, g); });
}

cairo_surface_t* RasterCache::rasterise(const Key& key, Entry& e, const Rect& localBounds, const PaintContext& ctx,
                                        const std::function<void(const PaintContext&)>& draw) {
  // The picture depends on the key alone.
  Matrix local(key.a, key.b, key.c, key.d, double(key.fx) / kSubpixelSteps, double(key.fy) / kSubpixelSteps);
  Rect d = local.transformRect(localBounds);
  if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.width) || !std::isfinite(d.height) ||
      d.width > 1e5 || d.height > 1e5)
    return nullptr;
  // A margin of clear pixels, so a filtered picture fades out at its edges.
  int x0 = static_cast<int>(std::floor(d.x)) - 2, y0 = static_cast<int>(std::floor(d.y)) - 2;
  int x1 = static_cast<int>(std::ceil(d.right())) + 2, y1 = static_cast<int>(std::ceil(d.bottom())) + 2;
  if (int64_t(x1 - x0) * (y1 - y0) > maxEntryPixels_) return nullptr;
  size_t bytes = size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, x1 - x0)) * size_t(y1 - y0);
  // Older pictures make room first; when this frame's own fill the budget,
  // the picture serves this frame only.
  bool kept = makeRoom(bytes);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  cairo_matrix_t cm{local.a, local.b, local.c, local.d, local.tx - x0, local.ty - y0};
  cairo_set_matrix(cr, &cm);
  PaintContext sub = ctx;
  sub.cr = cr;
  sub.color = key.color;
  sub.antialias = key.antialias;
  sub.matrix = Matrix(cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0);
  sub.cache = nullptr;
  sub.list = nullptr;
  draw(sub);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  e.ox = x0;
  e.oy = y0;
  e.made = true;
  ++stats_.rasterised;
  if (!kept) {
    ++stats_.transient;
    return surface;
  }
  e.surface = surface;
  e.bytes = bytes;
  stats_.bytes += bytes;
  ++stats_.entries;
  return surface;
}

namespace {

// v to steps of 1/4096 of `scale` (a power of two), so float noise in a
// turned transform's shape (rotation taken out) makes no new picture.
double quantise(double v, double scale) {
  if (!std::isfinite(v)) return 0;
  return std::round(v / scale) * scale;
}

}  // namespace

bool RasterCache::paint(const PaintContext& ctx, uint64_t contentId, const Rect& localBounds,
                        const std::function<void(const PaintContext&)>& draw) {
  const Matrix& m = ctx.matrix;
  if (!finite(m) || std::fabs(m.tx) > 1e7 || std::fabs(m.ty) > 1e7) return false;

  // An alpha-only fade is applied to the cached picture as a whole.
  ColorTransform color = ctx.color;
  double alpha = 1;
  if (color.alphaOffset == 0 && color.alphaMultiplier >= 0 && color.alphaMultiplier <= 1) {
    alpha = color.alphaMultiplier;
    color.alphaMultiplier = 1;
  }
  if (alpha <= 0) return true;

  Key key{contentId, m.a, 0, m.c, m.d, color, 0, 0, ctx.antialias, false};
  int64_t ix = 0, iy = 0;
  bool upright = std::fabs(m.b) <= 1e-9 * std::fabs(m.a);
  if (upright) {
    double qx = std::round(m.tx * kSubpixelSteps), qy = std::round(m.ty * kSubpixelSteps);
    ix = static_cast<int64_t>(std::floor(qx / kSubpixelSteps));
    iy = static_cast<int64_t>(std::floor(qy / kSubpixelSteps));
    key.fx = static_cast<int>(qx - double(ix) * kSubpixelSteps);
    key.fy = static_cast<int>(qy - double(iy) * kSubpixelSteps);
  } else {
    // Turned: keep the shape of the transform with the rotation taken out.
    double angle = std::atan2(m.b, m.a), cs = std::cos(angle), sn = std::sin(angle);
    double a = std::hypot(m.a, m.b), c = cs * m.c + sn * m.d, d = cs * m.d - sn * m.c;
    int e;
    std::frexp(std::max({a, std::fabs(c), std::fabs(d)}), &e);
    double step = std::ldexp(1.0, e - 12);
    key.a = quantise(a, step);
    key.c = quantise(c, step);
    key.d = quantise(d, step);
    key.turned = true;
    if (key.a == 0 || key.d == 0) return false;
  }

  auto [it, fresh] = entries_.try_emplace(key);
  Entry& e = it->second;
  e.lastUsed = frame_;
  cairo_surface_t* surface = e.surface;
  if (!surface) {
    // Rasterise on second sight, so art whose transform changes every frame
    // is not rasterised twice; a faded picture at once, so it never changes
    // look between frames.
    if (fresh && alpha >= 1) {
      ++stats_.direct;
      ++stats_.deferred;
      return false;
    }
    surface = rasterise(key, e, localBounds, ctx, draw);
    if (!surface) {
      ++stats_.direct;
      return false;
    }
  } else {
    ++stats_.hits;
  }

  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  Matrix toDevice;
  PixelRect fill;
  cairo_filter_t filter = CAIRO_FILTER_NEAREST;
  if (upright) {
    int px = int(ix + e.ox), py = int(iy + e.oy);
    toDevice = Matrix::translation(px, py);
    fill = {px, py, px + w, py + h};
  } else {
    // Surface pixels -> the key's space -> the content's space -> device.
    Matrix shape(key.a, 0, key.c, key.d, 0, 0);
    toDevice = Matrix::translation(e.ox, e.oy).then(shape.inverted()).then(m);
    Rect d = toDevice.transformRect(Rect(0, 0, w, h));
    fill = {int(std::floor(d.x)), int(std::floor(d.y)), int(std::ceil(d.right())), int(std::ceil(d.bottom()))};
    filter = CAIRO_FILTER_BILINEAR;
    ++stats_.turned;
  }
  if (ctx.list)
    ctx.list->placed(surface, toDevice, fill, filter, alpha);
  else
    placeImage(ctx.cr, surface, toDevice, Rect(fill.x0, fill.y0, fill.x1 - fill.x0, fill.y1 - fill.y0), filter, alpha);
  // A picture made for this frame only: the list holds it until shown.
  if (surface != e.surface) cairo_surface_destroy(surface);
  return true;
}

}  // namespace rt

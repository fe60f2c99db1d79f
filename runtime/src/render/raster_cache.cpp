// The screen's cache of rasterised vector art (see rt/render.h).
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "render/raster.h"
#include "rt/render.h"

namespace rt {

namespace {

// Entries unused for this many frames are released.
constexpr uint64_t kStaleFrames = 90;
// Keys seen once are remembered this long waiting for a second sight.
constexpr uint64_t kSeenFrames = 30;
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
  return mix(h, uint64_t(k.fx) | (uint64_t(k.fy) << 8) | (uint64_t(k.antialias) << 16));
}

RasterCache::RasterCache(size_t budgetBytes) : budget_(budgetBytes) {}

void RasterCache::fitScreen(int width, int height) {
  int64_t pixels = int64_t(std::max(width, 1)) * std::max(height, 1);
  // Room for a backdrop wider than the screen, and for a dozen screenfuls.
  maxEntryPixels_ = std::max<int64_t>(pixels * 5 / 2, int64_t(1) << 20);
  budget_ = std::max(budget_, size_t(pixels) * 4 * 12);
}

RasterCache::~RasterCache() {
  clear();
}

void RasterCache::release(Entry& e) {
  if (e.surface) cairo_surface_destroy(e.surface);
  e.surface = nullptr;
  stats_.bytes -= e.bytes;
  e.bytes = 0;
}

void RasterCache::clear() {
  for (auto& [k, e] : entries_) release(e);
  entries_.clear();
  seen_.clear();
  stats_.entries = 0;
}

void RasterCache::beginFrame() {
  ++frame_;
}

void RasterCache::endFrame() {
  evict(false);
}

void RasterCache::evict(bool force) {
  for (auto it = seen_.begin(); it != seen_.end();)
    it = (frame_ - it->second > kSeenFrames) ? seen_.erase(it) : std::next(it);
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (force || frame_ - it->second.lastUsed > kStaleFrames) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  if (stats_.bytes > budget_) {
    // Least recently used first; what this frame used stays.
    std::vector<std::pair<uint64_t, Key>> order;
    order.reserve(entries_.size());
    for (auto& [k, e] : entries_)
      if (e.lastUsed < frame_) order.push_back({e.lastUsed, k});
    std::sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [used, k] : order) {
      if (stats_.bytes <= budget_) break;
      auto it = entries_.find(k);
      release(it->second);
      entries_.erase(it);
    }
  }
  stats_.entries = entries_.size();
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

  double qx = std::round(m.tx * kSubpixelSteps), qy = std::round(m.ty * kSubpixelSteps);
  int64_t ix = static_cast<int64_t>(std::floor(qx / kSubpixelSteps));
  int64_t iy = static_cast<int64_t>(std::floor(qy / kSubpixelSteps));
  int fx = static_cast<int>(qx - double(ix) * kSubpixelSteps), fy = static_cast<int>(qy - double(iy) * kSubpixelSteps);
  Key key{contentId, m.a, m.b, m.c, m.d, color, fx, fy, ctx.antialias};

  auto it = entries_.find(key);
  if (it == entries_.end()) {
    // Rasterise on second sight, so art whose transform changes every frame
    // is not rasterised twice; a faded picture at once, so it never changes
    // look between frames.
    if (alpha >= 1 && seen_.find(key) == seen_.end()) {
      seen_.emplace(key, frame_);
      ++stats_.direct;
      ++stats_.deferred;
      return false;
    }
    Matrix local(m.a, m.b, m.c, m.d, double(fx) / kSubpixelSteps, double(fy) / kSubpixelSteps);
    Rect d = local.transformRect(localBounds);
    if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.width) || !std::isfinite(d.height) ||
        d.width > 1e5 || d.height > 1e5) {
      ++stats_.direct;
      return false;
    }
    int x0 = static_cast<int>(std::floor(d.x)) - 2, y0 = static_cast<int>(std::floor(d.y)) - 2;
    int x1 = static_cast<int>(std::ceil(d.right())) + 2, y1 = static_cast<int>(std::ceil(d.bottom())) + 2;
    if (int64_t(x1 - x0) * (y1 - y0) > maxEntryPixels_) {
      ++stats_.direct;
      return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      ++stats_.direct;
      return false;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t cm{local.a, local.b, local.c, local.d, local.tx - x0, local.ty - y0};
    cairo_set_matrix(cr, &cm);
    PaintContext sub = ctx;
    sub.cr = cr;
    sub.color = color;
    sub.matrix = Matrix(cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0);
    sub.cache = nullptr;
    draw(sub);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Entry e;
    e.surface = surface;
    e.ox = x0;
    e.oy = y0;
    e.bytes = size_t(cairo_image_surface_get_stride(surface)) * (y1 - y0);
    stats_.bytes += e.bytes;
    ++stats_.rasterised;
    seen_.erase(key);
    it = entries_.emplace(key, e).first;
    stats_.entries = entries_.size();
  } else {
    ++stats_.hits;
  }
  Entry& e = it->second;
  e.lastUsed = frame_;
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double px = double(ix + e.ox), py = double(iy + e.oy);
  cairo_set_source_surface(cr, e.surface, px, py);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, px, py, cairo_image_surface_get_width(e.surface), cairo_image_surface_get_height(e.surface));
  raster::fillPath(cr, alpha);
  cairo_restore(cr);
  return true;
}

}  // namespace rt

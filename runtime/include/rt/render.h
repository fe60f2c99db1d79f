// The rasteriser: one software renderer (cairo) for the screen and for
// BitmapData::draw, so the pixels the game reads are the same everywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/geom.h"
#include "rt/graphics.h"
#include "rt/paint.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

// Rasterised vector art kept between screen frames. A drawing list painted
// with the same scale, rotation, colour transform and anti-aliasing as on an
// earlier frame is copied from its cached pixels instead of being filled
// again; moving it only moves the copy. Entries are keyed by the drawing
// list's version (so a changed list never reuses stale pixels) and dropped
// when unused or over the memory budget.
//
// Cached art is placed to a quarter of a device pixel, and an alpha-only
// colour transform is applied to the cached picture as a whole, so it is
// meant for the screen only; bitmap draws never use it.
class RasterCache {
 public:
  explicit RasterCache(size_t budgetBytes = size_t(96) << 20);
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // Paints g through the cache; false when it is better painted directly
  // (first sight of a transform, art too large, a singular matrix).
  bool paint(const PaintContext& ctx, const Graphics& g);
  // Frame boundaries: entries unused for a while, and entries over budget,
  // are released at the end of a frame.
  void beginFrame();
  void endFrame();
  void clear();

  struct Stats {
    size_t entries = 0;
    size_t bytes = 0;
    uint64_t hits = 0;      // painted from the cache
    uint64_t rasterised = 0;  // new entries made
    uint64_t direct = 0;    // left to direct painting
  };
  Stats stats() const { return stats_; }

 private:
  struct Key {
    uint64_t version;
    double a, b, c, d;
    ColorTransform color;
    int fx, fy;  // quarter-pixel phase of the translation
    bool antialias;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    cairo_surface_t* surface = nullptr;
    int ox = 0, oy = 0;  // device offset of the surface's corner from the whole-pixel origin
    size_t bytes = 0;
    uint64_t lastUsed = 0;
  };
  void release(Entry& e);
  void evict(bool force);

  size_t budget_;
  uint64_t frame_ = 1;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_map<Key, uint64_t, KeyHash> seen_;  // key -> frame first seen
  Stats stats_;
};

}  // namespace rt

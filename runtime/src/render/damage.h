// What changed on screen between two frames: the device-space area of every
// painted object as it was last drawn, compared frame to frame.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rt/geom.h"

namespace rt {

class DisplayObject;
class Stage;

// A rectangle of whole device pixels, [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
  PixelRect united(const PixelRect& o) const;
  PixelRect intersected(const PixelRect& o) const;
  bool overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool operator==(const PixelRect&) const = default;
};

// Folds v into the running signature h (order matters).
uint64_t mixSignature(uint64_t h, uint64_t v);
// The bits of a double, with -0 as 0, for mixing into a signature.
uint64_t doubleBits(double d);

// Merges rectangles into at most `maxRects` covering all of them, joining
// those whose union wastes little.
std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, size_t maxRects);

class DamageTracker {
 public:
  // Walks the stage as the renderer paints it and returns the screen areas
  // (device pixels, within the screen) whose pixels may differ from the last
  // frame, merged into a few rectangles. `redo` lists objects whose last
  // painting must be done again even though they did not change.
  std::vector<PixelRect> update(const Stage& stage, const PixelRect& screen,
                                const std::unordered_set<const DisplayObject*>& redo);
  // Forgets everything: the next update() reports nothing it knew before.
  void reset() { last_.clear(); }

  // How many rectangles a frame's damage is merged into.
  static constexpr size_t kMaxRects = 8;

 private:
  struct Record {
    uint64_t signature = 0;
    PixelRect box;
    bool seen = false;
    bool forced = false;  // its last painting is to be done again
  };
  struct Walker;
  std::unordered_map<const DisplayObject*, Record> last_, next_;
};

}  // namespace rt

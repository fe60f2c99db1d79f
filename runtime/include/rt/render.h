// The rasteriser: one software renderer (cairo) for the screen and for
// BitmapData::draw, so the pixels the game reads are the same everywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/geom.h"
#include "rt/graphics.h"
#include "rt/paint.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace rt {

class BitmapData;
class DisplayObject;
class Stage;

// Rasterised vector art kept between screen frames. A drawing list painted
// with the same scale, colour transform and anti-aliasing as on an earlier
// frame is copied from its cached pixels instead of being filled again:
// moving it only moves the copy, and turning it turns the copy through a
// bilinear filter (the picture is kept by the shape of its transform with
// the rotation taken out). Upright art keeps a picture for each quarter of a
// device pixel it is placed at, so it stays as crisp as painted in place.
// Entries are keyed by the drawing list's version (so a changed list never
// reuses stale pixels), or by a content id for other content. Art seen with
// a transform for the first time is painted directly and cached when seen
// again, so art whose scale changes every frame is painted as vectors,
// never blurred from a picture made at another scale.
//
// Pictures unused for a while are dropped; over the memory budget the least
// recently used are dropped first. A picture is made from its key alone, so
// one made again after it was dropped has the same pixels, and art that
// would still be cached but for the budget is made again at once rather
// than painted directly for a frame.
//
// Cached art is placed to a quarter of a device pixel, and an alpha-only
// colour transform is applied to the cached picture as a whole, so it is
// meant for the screen only; bitmap draws never use it.
class RasterCache {
 public:
  static constexpr size_t kDefaultBudget = size_t(48) << 20;
  explicit RasterCache(size_t budgetBytes = kDefaultBudget);
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // Paints g through the cache; false when it is better painted directly
  // (first sight of a transform, art too large, a singular matrix). With
  // ctx.list set, the picture is added to the list instead of painted.
  bool paint(const PaintContext& ctx, const Graphics& g);
  // The same for any content (text, for instance): `contentId` names what
  // `draw` paints and must change whenever that changes (newContentId()
  // gives fresh ones); `localBounds` covers everything it paints, in the
  // content's own space. `draw` paints with the context it is handed, whose
  // cr, matrix and colour may differ from ctx's.
  bool paint(const PaintContext& ctx, uint64_t contentId, const Rect& localBounds,
             const std::function<void(const PaintContext&)>& draw);
  static uint64_t newContentId();
  // Frame boundaries. The budget holds for what is kept, the frame's own
  // pictures included: older pictures make room for new ones, and a picture
  // that finds the budget full of this frame's own serves this frame only
  // (the same pixels, made again when next needed). Entries unused for a
  // while are released at the end of a frame.
  void beginFrame();
  void endFrame();
  void clear();
  // Sizes the largest picture for a screen of that many device pixels (2.5
  // screens, a backdrop wider than the screen, within a sixth of the budget).
  void fitScreen(int width, int height);
  void setBudget(size_t bytes) { budget_ = bytes; }
  size_t budget() const { return budget_; }

  struct Stats {
    size_t entries = 0;
    size_t bytes = 0;
    uint64_t hits = 0;        // painted from the cache
    uint64_t rasterised = 0;  // new entries made
    uint64_t direct = 0;      // left to direct painting
    uint64_t deferred = 0;    // of those, first sights that are cached when seen again
    uint64_t evicted = 0;     // pictures dropped for the budget
    uint64_t transient = 0;   // of the new ones, made for one frame only (the frame's own filled the budget)
    uint64_t turned = 0;      // of the hits, turned through the filter
  };
  Stats stats() const { return stats_; }

 private:
  struct Key {
    uint64_t content;
    double a, b, c, d;  // the transform's shape (turned art: rotation taken out)
    ColorTransform color;
    int fx, fy;  // quarter-pixel phase of the translation (upright art only)
    bool antialias;
    bool turned;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    cairo_surface_t* surface = nullptr;  // null: seen once, or dropped for the budget
    int ox = 0, oy = 0;                  // device offset of the surface's corner from the key's origin
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    bool made = false;  // a picture was made (and may have been dropped since)
  };
  void release(Entry& e);
  void evict();
  // Drops pictures this frame has not used, least recently used first,
  // until `bytes` more fit the budget; false when they still do not.
  bool makeRoom(size_t bytes);
  // The same among pictures last used before frame `usedBefore`.
  bool dropOldest(size_t bytes, uint64_t usedBefore);
  // Makes the picture for `key`: kept in `e` when it fits the budget,
  // otherwise handed back for this frame only (the caller's reference).
  cairo_surface_t* rasterise(const Key& key, Entry& e, const Rect& localBounds, const PaintContext& ctx,
                             const std::function<void(const PaintContext&)>& draw);

  size_t budget_;
  int64_t maxEntryPixels_ = int64_t(2560) * 1600;
  uint64_t frame_ = 1;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  // This frame's candidates for dropping, oldest first (made on first need).
  std::vector<Entry*> spare_;
  size_t spareNext_ = 0;
  uint64_t spareFrame_ = 0;
  Stats stats_;
};

// How one subtree is drawn.
struct DrawOptions {
  PaintTarget target = PaintTarget::Bitmap;
  bool antialias = true;         // vector edges (the screen turns it off at "low" quality)
  bool smoothing = true;         // bitmaps may be filtered when scaled (each Bitmap's own flag too)
  RasterCache* cache = nullptr;  // screen only
};

// Draws `root` and its subtree into `cr`, with `matrix` mapping root's own
// space to cr's device pixels and `color` standing for root's colour. The
// root's own transform, colour transform, visibility and mask are ignored;
// below it, every object's transform, colour transform (concatenated), alpha,
// visibility and mask apply. A mask is drawn as its shape (alpha and colours
// ignored) under its own transform relative to the root, works while hidden
// and is never drawn itself. cr's clip limits what is touched.
void drawDisplayObject(cairo_t* cr, const DisplayObject& root, const Matrix& matrix, const ColorTransform& color,
                       const DrawOptions& options);

// The screen renderer: draws the stage into a surface of stageWidth x
// stageHeight device pixels, reusing rasterised vector art between frames
// (RasterCache), in tiles on a small pool of threads. Anti-aliasing follows the stage quality ("low" turns it
// off); nothing else depends on the quality.
//
// Drawing into the same surface frame after frame, it repaints only what
// changed: the area every object covered when last drawn and covers now,
// for each object whose transform, colour, visibility, stacking, content
// (drawing list, pixels, text) or masks changed, merged into a few
// rectangles. A frame where nothing changed paints nothing. The first frame,
// a new surface, a new size, background or quality repaint everything.
class DamageTracker;
class PaintList;
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  // Brings `target` up to date with the stage: the changed areas (or all of
  // it) are cleared to the background colour and the stage's children drawn
  // there. Pixels outside those areas are left as the last call made them.
  void renderStage(const Stage& stage, cairo_surface_t* target);
  // 0xRRGGBB shown where nothing is drawn (black by default).
  void setBackground(uint32_t rgb) { background_ = rgb & 0xFFFFFF; }
  uint32_t background() const { return background_; }
  RasterCache& cache() { return cache_; }
  // How many threads paint a frame's tiles: 0 means the machine's cores (at
  // most 8, the default); 1 paints on the calling thread only. The pixels
  // are the same either way.
  void setThreads(int threads);
  int threads() const { return threads_; }

  // Off: every frame repaints the whole surface (for comparisons).
  void setIncremental(bool on) { incremental_ = on; }
  bool incremental() const { return incremental_; }
  // The next frame repaints everything.
  void invalidate() { lastTarget_ = nullptr; }
  // Outlines the repainted rectangles on screen (a debugging aid); the
  // outlines are painted over on the next frame.
  void setDebugRedraw(bool on) { debugRedraw_ = on; }
  // The device-pixel rectangles the last renderStage() repainted: none when
  // nothing changed, the whole surface on a full repaint.
  const std::vector<Rect>& repainted() const { return repainted_; }

 private:
  RasterCache cache_;
  uint32_t background_ = 0x000000;
  std::unique_ptr<DamageTracker> damage_;
  std::unique_ptr<PaintList> list_;
  int threads_ = 1;
  std::vector<Rect> repainted_;
  std::vector<Rect> outlined_;              // outlines shown on the last frame
  std::vector<const DisplayObject*> redo_;  // painted provisionally last frame
  const cairo_surface_t* lastTarget_ = nullptr;
  int lastWidth_ = 0, lastHeight_ = 0;
  uint32_t lastBackground_ = 0;
  bool lastAntialias_ = true;
  bool incremental_ = true;
  bool debugRedraw_ = false;
};

// --- headless pictures (tests, tools) ---------------------------------------

// The stage as the screen shows it (the screen's quality and cache rules), in
// an opaque bitmap of the stage's size.
std::shared_ptr<BitmapData> renderStageToBitmap(const Stage& stage, uint32_t background = 0x000000);
// Any object in its own space: a transparent bitmap covering its bounds
// (children included) at `scale`, drawn exactly as BitmapData::draw does.
// Returns a 1x1 transparent bitmap for an object that draws nothing.
std::shared_ptr<BitmapData> renderObjectToBitmap(const DisplayObject& object, double scale = 1, bool smoothing = true);
// Writes a bitmap as a PNG file; throws BitmapError when the file cannot be written.
void writePNG(const BitmapData& bitmap, const std::string& path);

}  // namespace rt

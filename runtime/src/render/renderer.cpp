// The tree walk shared by the screen and BitmapData::draw, the screen
// renderer and the headless picture helpers.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "render/composite.h"
#include "render/damage.h"
#include "render/one_picture.h"
#include "render/paint_list.h"
#include "render/tile_pool.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/render.h"

namespace rt {

namespace {

// Masks inside masks deeper than this are ignored (and a mask cycle ends).
constexpr int kMaxMaskDepth = 8;

struct Walk {
  cairo_t* cr = nullptr;
  const DisplayObject* root = nullptr;
  Matrix rootMatrix;  // root space -> device
  DrawOptions options;
  Rect clip;  // device pixels that can still change (culling)
  // The screen's repainted rectangles within clip (empty: all of clip).
  const std::vector<Rect>* areas = nullptr;
  // Objects painted directly for now, whose cached look comes next frame.
  std::vector<const DisplayObject*>* provisional = nullptr;
  // Screen frames: what is painted is recorded here, and played back later.
  PaintList* list = nullptr;
  int maskDepth = 0;
};

// Nothing drawn with this colour transform can be seen.
bool invisible(const ColorTransform& ct) {
  return ct.alphaMultiplier * 255 + ct.alphaOffset <= 0 && ct.alphaOffset <= 0;
}

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_set_matrix(cr, &cm);
}

bool usable(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty) && std::fabs(m.tx) < 1e8 && std::fabs(m.ty) < 1e8;
}

// Whether a local rectangle, drawn through m, can touch the device clip.
// Strokes' miters and anti-aliasing may reach a little past the bounds.
bool touches(const Rect& local, const Matrix& m, const Rect& clip) {
  Rect d = m.transformRect(local);
  const double pad = 4;
  return d.x - pad < clip.right() && d.right() + pad > clip.x && d.y - pad < clip.bottom() && d.bottom() + pad > clip.y;
}

// The matrix from `obj`'s space to the root's space: its own and its
// ancestors' transforms below the root; for an object outside the root's
// subtree, through global space.
Matrix relativeToRoot(const DisplayObject& obj, const DisplayObject& root) {
  Matrix m;
  for (const DisplayObject* o = &obj; o; o = o->parent()) {
    if (o == &root) return m;
    m = m.then(o->matrix());
  }
  return obj.concatenatedMatrix().then(root.concatenatedMatrix().inverted());
}

void paintNode(Walk& w, const DisplayObject& o, const Matrix& parentMatrix, const ColorTransform& parentColor,
               bool maskMode);

bool touchesAreas(const Walk& w, const Rect& local, const Matrix& m) {
  if (!touches(local, m, w.clip)) return false;
  if (!w.areas || w.areas->size() < 2) return true;
  for (const Rect& a : *w.areas)
    if (touches(local, m, a)) return true;
  return false;
}

// Content other than drawing lists and bitmaps, on a screen frame: from the
// cache when it says what it shows (its paint signature), or painted now
// into pixels of its own; never painted from the tile threads.
void recordOther(const Walk& w, const DisplayObject& o, PaintContext& ctx) {
  Rect local = o.paintBounds();
  auto draw = [&o](const PaintContext& sub) {
    PaintContext c = sub;
    o.paintContent(c);
  };
  uint64_t signature = o.paintSignature();
  if (ctx.cache && signature != 0 && signature != DisplayObject::kAlwaysChanged) {
    // Apart from drawing-list versions and content ids.
    uint64_t id = (signature * 0x9e3779b97f4a7c15ULL) ^ 0x5bd1e9955bd1e995ULL;
    if (ctx.cache->paint(ctx, id, local, draw)) return;
  }
  w.list->paintNow(ctx, local, draw);
}

void paintContentOf(const Walk& w, const DisplayObject& o, PaintContext& ctx) {
  if (!w.list) {
    o.paintContent(ctx);
    return;
  }
  ctx.cr = nullptr;
  ctx.list = w.list;
  if (dynamic_cast<const Shape*>(&o) || dynamic_cast<const Sprite*>(&o) || dynamic_cast<const Bitmap*>(&o))
    o.paintContent(ctx);
  else
    recordOther(w, o, ctx);
}

// The context an object's content is painted with: the walk's target and
// quality, its place and colour; masks are painted afresh, never cached.
PaintContext contextOf(const Walk& w, const Matrix& m, const ColorTransform& ct, bool maskMode) {
  PaintContext ctx;
  ctx.cr = w.cr;
  ctx.color = ct;
  ctx.matrix = m;
  ctx.target = w.options.target;
  ctx.antialias = w.options.antialias;
  ctx.smoothing = w.options.smoothing;
  ctx.maskMode = maskMode;
  ctx.cache = maskMode ? nullptr : w.options.cache;
  return ctx;
}

// A subtree marked cacheAsBitmap, on a screen frame, from the cache as one
// picture. False when it is painted part by part instead: this frame (its
// picture is made when it is seen again) or for good (a part that cannot
// say what it shows, a fade, which a picture would apply to the whole).
bool paintAsOnePicture(Walk& w, const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool maskMode) {
  RasterCache* cache = w.options.cache;
  if (!cache || !w.list || maskMode || ct.alphaMultiplier != 1 || ct.alphaOffset != 0) return false;
  OnePicture picture = describeOnePicture(o);
  if (picture.signature == 0) return false;
  if (picture.bounds.isEmpty() || !touchesAreas(w, picture.bounds, m)) return true;
  PaintContext ctx = contextOf(w, m, ct, false);
  ctx.cr = nullptr;
  ctx.list = w.list;
  DrawOptions parts = w.options;
  parts.cache = nullptr;
  uint64_t deferred = cache->stats().deferred;
  auto draw = [&o, &parts](const PaintContext& sub) { drawDisplayObject(sub.cr, o, sub.matrix, sub.color, parts); };
  if (cache->paint(ctx, picture.signature, picture.bounds, draw)) return true;
  if (w.provisional && cache->stats().deferred != deferred) w.provisional->push_back(&o);
  return false;
}

// Paints o's own content and its children; o's matrix and colour are given.
void paintSubtree(Walk& w, const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool maskMode) {
  if (!usable(m)) return;
  if (o.cacheAsBitmap() && paintAsOnePicture(w, o, m, ct, maskMode)) return;
  if (touchesAreas(w, o.contentBounds(), m)) {
    if (!w.list) setMatrix(w.cr, m);
    PaintContext ctx = contextOf(w, m, ct, maskMode);
    if (ctx.cache && w.provisional) {
      uint64_t deferred = ctx.cache->stats().deferred;
      paintContentOf(w, o, ctx);
      if (ctx.cache->stats().deferred != deferred) w.provisional->push_back(&o);
    } else {
      paintContentOf(w, o, ctx);
    }
  }
  for (const auto& child : o.displayChildren())
    if (child) paintNode(w, *child, m, ct, maskMode);
}

// Paints o's subtree cut by o's mask, if it has one.
void paintMasked(Walk& w, const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool maskMode) {
  const auto& mask = o.mask();
  if (!mask || mask.get() == &o || w.maskDepth >= kMaxMaskDepth) {
    paintSubtree(w, o, m, ct, maskMode);
    return;
  }
  Matrix maskMatrix = relativeToRoot(*mask, *w.root).then(w.rootMatrix);
  if (!usable(maskMatrix)) return;
  // Only the pixels under the mask can change.
  Rect mb = maskMatrix.transformRect(mask->bounds(mask.get()));
  double ax = std::floor(mb.x) - 2, ay = std::floor(mb.y) - 2;
  Rect whole(ax, ay, std::ceil(mb.right()) + 2 - ax, std::ceil(mb.bottom()) + 2 - ay);
  Rect area = whole.intersection(w.clip);
  if (area.isEmpty()) return;

  Rect savedClip = w.clip;
  if (w.list) {
    // All of the mask's area: the list paints it from the same place
    // whatever part of it is repainted.
    Rect b = whole.intersection(Rect(-1e8, -1e8, 2e8, 2e8));
    w.list->beginMask({int(b.x), int(b.y), int(b.right()), int(b.bottom())});
    w.clip = area;
    paintSubtree(w, o, m, ct, maskMode);
    w.list->beginMaskShape();
    ++w.maskDepth;
    paintSubtree(w, *mask, maskMatrix, ColorTransform(), true);
    --w.maskDepth;
    w.list->endMask();
    w.clip = savedClip;
    return;
  }
  cairo_t* cr = w.cr;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  cairo_clip(cr);
  w.clip = area;
  cairo_push_group(cr);
  paintSubtree(w, o, m, ct, maskMode);
  cairo_pattern_t* content = cairo_pop_group(cr);
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  ++w.maskDepth;
  // The mask's own visibility and colour do not matter; its children's
  // visibility does.
  paintSubtree(w, *mask, maskMatrix, ColorTransform(), true);
  --w.maskDepth;
  cairo_pattern_t* coverage = cairo_pop_group(cr);
  cairo_identity_matrix(cr);
  cairo_set_source(cr, content);
  cairo_mask(cr, coverage);
  cairo_pattern_destroy(coverage);
  cairo_pattern_destroy(content);
  cairo_restore(cr);
  w.clip = savedClip;
}

void paintNode(Walk& w, const DisplayObject& o, const Matrix& parentMatrix, const ColorTransform& parentColor,
               bool maskMode) {
  if (!o.visible() || o.isMaskObject()) return;
  // The colour transform carries the alpha.
  ColorTransform ct = o.colorTransform().then(parentColor);
  if (!maskMode && invisible(ct)) return;
  paintMasked(w, o, o.matrix().then(parentMatrix), ct, maskMode);
}

Rect deviceClip(cairo_t* cr) {
  double x1, y1, x2, y2;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_restore(cr);
  return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace

void drawDisplayObject(cairo_t* cr, const DisplayObject& root, const Matrix& matrix, const ColorTransform& color,
                       const DrawOptions& options) {
  Walk w;
  w.cr = cr;
  w.root = &root;
  w.rootMatrix = matrix;
  w.options = options;
  w.clip = deviceClip(cr);
  if (w.clip.isEmpty()) return;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  paintSubtree(w, root, matrix, color, false);
  cairo_restore(cr);
}

// --- BitmapData::draw -----------------------------------------------------------

namespace {

cairo_t* beginDraw(BitmapData& target, const std::optional<Rect>& clip) {
  cairo_t* cr = cairo_create(target.surface());
  if (clip) {
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
  }
  return cr;
}

void endDraw(BitmapData& target, cairo_t* cr) {
  cairo_status_t st = cairo_status(cr);
  cairo_destroy(cr);
  target.markDirty();
  if (st != CAIRO_STATUS_SUCCESS)
    throw BitmapError(std::string("BitmapData.draw failed: ") + cairo_status_to_string(st));
}

}  // namespace

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform& color,
                      std::optional<Rect> clip, bool smoothing) {
  check("draw");
  if (clip && clip->isEmpty()) return;
  DrawOptions opts;
  opts.target = PaintTarget::Bitmap;
  opts.antialias = true;
  opts.smoothing = smoothing;
  cairo_t* cr = beginDraw(*this, clip);
  drawDisplayObject(cr, source, matrix, color, opts);
  endDraw(*this, cr);
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform& color,
                      std::optional<Rect> clip, bool smoothing) {
  check("draw");
  source.check("draw (source)");
  if (clip && clip->isEmpty()) return;
  if (!usable(matrix)) return;
  // Drawing a bitmap into itself reads from a snapshot.
  std::shared_ptr<BitmapData> snapshot;
  const BitmapData* src = &source;
  if (&source == this) {
    snapshot = clone();
    src = snapshot.get();
  }
  cairo_t* cr = beginDraw(*this, clip);
  setMatrix(cr, matrix);
  PaintContext ctx;
  ctx.cr = cr;
  ctx.matrix = matrix;
  ctx.color = color;
  ctx.target = PaintTarget::Bitmap;
  ctx.antialias = true;
  ctx.smoothing = smoothing;
  paintBitmapData(ctx, *src, smoothing, PixelSnapping::Never);
  endDraw(*this, cr);
}

// --- Renderer ---------------------------------------------------------------------

Renderer::Renderer()
    : damage_(std::make_unique<DamageTracker>()),
      list_(std::make_unique<PaintList>()),
      threads_(TilePool::defaultThreads()) {}
Renderer::~Renderer() = default;

namespace {

// Repainting more than this share of the screen costs little more in one piece.
constexpr double kWholeScreenShare = 0.6;
// The grid of tiles a frame is painted in, in device pixels.
constexpr int kTileSize = 256;

Rect toRect(const PixelRect& r) {
  return Rect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
}

// Adds what of `r` is not yet in `parts`, as rectangles apart from them.
void addApart(std::vector<PixelRect>& parts, const PixelRect& r) {
  std::vector<PixelRect> pieces{r}, rest;
  for (const PixelRect& o : parts) {
    rest.clear();
    for (const PixelRect& p : pieces) {
      if (!p.overlaps(o)) {
        rest.push_back(p);
        continue;
      }
      // p less o: the bands above and below it, and the pieces beside it.
      int y0 = std::max(p.y0, o.y0), y1 = std::min(p.y1, o.y1);
      if (p.y0 < o.y0) rest.push_back({p.x0, p.y0, p.x1, o.y0});
      if (o.y1 < p.y1) rest.push_back({p.x0, o.y1, p.x1, p.y1});
      if (p.x0 < o.x0) rest.push_back({p.x0, y0, o.x0, y1});
      if (o.x1 < p.x1) rest.push_back({o.x1, y0, p.x1, y1});
    }
    pieces.swap(rest);
  }
  parts.insert(parts.end(), pieces.begin(), pieces.end());
}

void outline(cairo_t* cr, const std::vector<Rect>& rects) {
  cairo_save(cr);
  cairo_reset_clip(cr);
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 1, 0, 0.4, 0.9);
  for (const Rect& r : rects)
    cairo_rectangle(cr, r.x + 1, r.y + 1, std::max(0.0, r.width - 2), std::max(0.0, r.height - 2));
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void Renderer::renderStage(const Stage& stage, cairo_surface_t* target) {
  int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  PixelRect screen{0, 0, std::max(0, width), std::max(0, height)};
  std::unordered_set<const DisplayObject*> redo(redo_.begin(), redo_.end());
  redo_.clear();
  std::vector<PixelRect> dirty = damage_->update(stage, screen, redo);
  bool full = !incremental_ || target != lastTarget_ || width != lastWidth_ || height != lastHeight_ ||
              background_ != lastBackground_ || stage.antialias() != lastAntialias_;
  lastTarget_ = target;
  lastWidth_ = width;
  lastHeight_ = height;
  lastBackground_ = background_;
  lastAntialias_ = stage.antialias();

  std::vector<Rect> outlines;
  if (debugRedraw_)
    for (const auto& r : dirty) {
      PixelRect c = r.intersected(screen);
      if (!c.empty()) outlines.push_back(toRect(c));
    }
  if (!full) {
    // Last frame's outlines are painted over.
    if (!outlined_.empty()) {
      for (const Rect& r : outlined_) dirty.push_back({int(r.x), int(r.y), int(r.right()), int(r.bottom())});
      dirty = mergeRects(std::move(dirty), DamageTracker::kMaxRects);
    }
    int64_t area = 0;
    for (const auto& r : dirty) area += r.intersected(screen).area();
    if (area > kWholeScreenShare * double(screen.area())) full = true;
  }
  if (full) dirty = {screen};
  repainted_.clear();
  for (const auto& r : dirty) {
    // Every pixel comes out the same whatever rectangle it is painted in,
    // so the dirty rectangles are repainted as they are.
    PixelRect c = r.intersected(screen);
    if (!c.empty()) repainted_.push_back(toRect(c));
  }
  if (full) outlines.clear();
  if (repainted_.empty()) {
    outlined_.clear();
    // Pictures still age while nothing changes.
    cache_.beginFrame();
    cache_.endFrame();
    return;
  }

  PixelRect bounds;
  for (const Rect& r : repainted_) bounds = bounds.united({int(r.x), int(r.y), int(r.right()), int(r.bottom())});
  DrawOptions opts;
  opts.target = PaintTarget::Screen;
  opts.antialias = stage.antialias();
  opts.smoothing = true;
  opts.cache = &cache_;
  cache_.fitScreen(width, height);
  cache_.beginFrame();
  // One walk records the frame; the stage's children are drawn in stage
  // space, one unit per device pixel.
  list_->reset(bounds, screen);
  Walk w;
  w.root = &stage;
  w.options = opts;
  w.clip = toRect(bounds);
  w.areas = &repainted_;
  w.provisional = &redo_;
  w.list = list_.get();
  for (const auto& child : stage.displayChildren())
    if (child) paintNode(w, *child, Matrix(), ColorTransform(), false);

  // Then it is painted tile by tile: a fixed grid of the screen, so the
  // pixels never depend on how many threads share the work.
  struct Tile {
    PixelRect box, cell;
    std::vector<PixelRect> parts;
  };
  std::vector<Tile> tiles;
  for (int ty = bounds.y0 / kTileSize * kTileSize; ty < bounds.y1; ty += kTileSize)
    for (int tx = bounds.x0 / kTileSize * kTileSize; tx < bounds.x1; tx += kTileSize) {
      PixelRect cell{tx, ty, tx + kTileSize, ty + kTileSize};
      Tile t;
      t.cell = cell.intersected(screen);
      for (const Rect& r : repainted_) {
        PixelRect part = PixelRect{int(r.x), int(r.y), int(r.right()), int(r.bottom())}.intersected(cell);
        if (part.empty()) continue;
        // Parts never overlap: a picture composited twice would show darker.
        addApart(t.parts, part);
        t.box = t.box.united(part);
      }
      if (!t.parts.empty()) tiles.push_back(std::move(t));
    }
  cairo_surface_flush(target);
  unsigned char* data = cairo_image_surface_get_data(target);
  int stride = cairo_image_surface_get_stride(target);
  cairo_format_t format = cairo_image_surface_get_format(target);
  const uint32_t background = background_ & 0xFFFFFF;
  const PaintList& list = *list_;
  TilePool::shared().run(int(tiles.size()), threads_, [&](int i) {
    const Tile& t = tiles[size_t(i)];
    unsigned char* origin = data + size_t(t.box.y0) * stride + size_t(t.box.x0) * 4;
    TilePixels pixels;
    pixels.target = {reinterpret_cast<uint32_t*>(origin), stride, t.box.x0, t.box.y0};
    pixels.parts = t.parts;
    pixels.background = background;
    pixels.cell = t.cell;
    // Cairo over the tile's own pixels of the target, in screen
    // coordinates, only if something is painted by it.
    cairo_surface_t* s = nullptr;
    cairo_t* cr = nullptr;
    pixels.cairo = [&]() -> cairo_t* {
      s = cairo_image_surface_create_for_data(origin, format, t.box.x1 - t.box.x0, t.box.y1 - t.box.y0, stride);
      cairo_surface_set_device_offset(s, -t.box.x0, -t.box.y0);
      cr = cairo_create(s);
      for (const PixelRect& r : t.parts) cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
      cairo_clip(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      return cr;
    };
    list.play(nullptr, t.box, &pixels);
    if (cr) cairo_destroy(cr);
    if (s) {
      cairo_surface_finish(s);
      cairo_surface_destroy(s);
    }
  });
  cairo_surface_mark_dirty(target);
  list_->reset({});
  cache_.endFrame();
  if (debugRedraw_) {
    cairo_t* cr = cairo_create(target);
    outline(cr, outlines);
    cairo_destroy(cr);
  }
  outlined_ = outlines;
  cairo_surface_flush(target);
}

void Renderer::setThreads(int threads) {
  threads_ = threads <= 0 ? TilePool::defaultThreads() : std::min(threads, TilePool::kMaxThreads);
}

// --- headless pictures ------------------------------------------------------------

std::shared_ptr<BitmapData> renderStageToBitmap(const Stage& stage, uint32_t background) {
  auto bmp = BitmapData::create(std::max(1, stage.stageWidth()), std::max(1, stage.stageHeight()), false,
                                0xFF000000u | background);
  Renderer r;
  r.setBackground(background);
  r.renderStage(stage, bmp->surface());
  bmp->markDirty();
  return bmp;
}

std::shared_ptr<BitmapData> renderObjectToBitmap(const DisplayObject& object, double scale, bool smoothing) {
  Rect b = object.bounds(&object);
  if (!(scale > 0) || !std::isfinite(scale) || b.isEmpty()) return BitmapData::create(1, 1, true, 0);
  double x0 = std::floor(b.x * scale), y0 = std::floor(b.y * scale);
  double w = std::ceil(b.right() * scale) - x0, h = std::ceil(b.bottom() * scale) - y0;
  auto bmp = BitmapData::create(std::max(1.0, w), std::max(1.0, h), true, 0);
  bmp->draw(object, Matrix::scaling(scale, scale).then(Matrix::translation(-x0, -y0)), {}, std::nullopt, smoothing);
  return bmp;
}

void writePNG(const BitmapData& bitmap, const std::string& path) {
  std::string bytes = bitmap.encodePNG();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw BitmapError("Cannot write " + path);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) throw BitmapError("Cannot write " + path);
}

}  // namespace rt

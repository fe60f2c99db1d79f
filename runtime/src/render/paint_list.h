// A screen frame as a list of paint operations, made by one walk of the
// tree on the main thread and then played back tile by tile, on as many
// threads as there are tiles to share. Every operation only reads what it
// refers to (drawing lists, pixel buffers held by reference), so tiles can
// be painted at the same time; anything whose painting touches state of its
// own (text layout, for instance) is rasterised during the walk and played
// back as pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "render/composite.h"
#include "render/damage.h"
#include "rt/geom.h"
#include "rt/graphics.h"
#include "rt/paint.h"

namespace rt {

// Paints `surface`, placed by `toDevice` (surface pixels -> device), over
// the device rectangle `deviceFill` at an opacity.
void placeImage(cairo_t* cr, cairo_surface_t* surface, const Matrix& toDevice, const Rect& deviceFill,
                cairo_filter_t filter, double alpha);

// A tile's own pixels, for what is composited without cairo: `parts` are
// the device rectangles of the tile being painted (cairo's clip alike);
// `cairo` gives a context over the same pixels, clipped to the parts, when
// playback first needs one. `cell` is the tile's place in the screen's fixed
// grid (within the screen), the same whatever part of it is repainted.
struct TilePixels {
  PixelTarget target;
  std::vector<PixelRect> parts;
  PixelRect cell;
  std::function<cairo_t*()> cairo;
  // The colour the parts are filled with first (0xRRGGBB), except where a
  // picture painted there hides them.
  uint32_t background = 0;
};

class PaintList {
 public:
  PaintList() = default;
  ~PaintList();
  PaintList(const PaintList&) = delete;
  PaintList& operator=(const PaintList&) = delete;

  // Starts an empty frame whose painting is limited to `area` (device
  // pixels), on a screen of `screen` (art painted by cairo is painted from
  // its own edge or the screen's, never from where `area` cuts it).
  void reset(const PixelRect& area, const PixelRect& screen);
  void reset(const PixelRect& area) { reset(area, area); }
  const PixelRect& area() const { return area_; }

  // Pixels: `surface` placed by `toDevice` (surface pixels -> device), the
  // rectangle `fill` of surface space filled with it. The list keeps a
  // reference to the surface until the next reset.
  // `stamp` names the surface's pixels as they are now (a bitmap's
  // version): while it stays the same, where the pixels can show is worked
  // out once; 0 says the pixels may change unseen.
  void image(cairo_surface_t* surface, const Matrix& toDevice, const Rect& fill, cairo_filter_t filter,
             cairo_extend_t extend, bool antialias, double alpha, uint64_t stamp = 0);
  // Pixels placed by `toDevice` and shown within the device rectangle
  // `deviceFill` only (transparent outside the surface): cached art, whose
  // pixels never change once made (`stamp` as for image()).
  static constexpr uint64_t kFixedPixels = 1;
  void placed(cairo_surface_t* surface, const Matrix& toDevice, const PixelRect& deviceFill, cairo_filter_t filter,
              double alpha, uint64_t stamp = kFixedPixels);
  // Opaque white over `fill` (a bitmap used as a mask masks by its rectangle).
  void coverage(const Matrix& toDevice, const Rect& fill, bool antialias);
  // A drawing list painted as vectors with the context's matrix, colour,
  // quality and mask mode. The list must not change until playback ends.
  void vectors(const PaintContext& ctx, const Graphics& g);
  // Paints `draw` now into pixels of its own (for content that cannot be
  // painted from several threads at once) and plays those back: `local` is
  // what it covers in the context's space.
  void paintNow(const PaintContext& ctx, const Rect& local, const std::function<void(PaintContext&)>& draw);

  // Masked content: what is recorded between beginMask() and
  // beginMaskShape() is cut by the coverage of what is recorded between
  // beginMaskShape() and endMask(), within `area`.
  void beginMask(const PixelRect& area);
  void beginMaskShape();
  void endMask();

  size_t size() const { return ops_.size(); }
  // Paints the frame into `cr` (already clipped to the part it stands for,
  // whose device bounds are `tile`), skipping what cannot touch it. Given
  // the same pixels as cr's target, cached pictures and bitmaps outside
  // masks are composited straight into them, which costs far less per
  // picture and gives every pixel the same value whatever part of the
  // screen is painted.
  void play(cairo_t* cr, const PixelRect& tile, const TilePixels* pixels = nullptr) const;

 private:
  enum class Kind : uint8_t { Image, Placed, Coverage, Vectors, BeginMask, MaskShape, EndMask };
  struct Op {
    Kind kind = Kind::Image;
    bool antialias = true;
    bool maskMode = false;
    cairo_filter_t filter = CAIRO_FILTER_NEAREST;
    cairo_extend_t extend = CAIRO_EXTEND_NONE;
    PixelRect box;    // device pixels it can touch, within the frame's area
    PixelRect reach;  // Image, Vectors: the device pixels it can touch, on any frame
    Matrix matrix;
    Rect fill;
    double alpha = 1;
    cairo_surface_t* surface = nullptr;
    uint32_t* data = nullptr;  // the surface's pixels (ARGB32), width, height, stride
    int width = 0, height = 0, stride = 0;
    bool opaque = false;              // RGB24: no alpha in the pixels
    const RowSpans* spans = nullptr;  // where the surface's pixels can show
    const Graphics* graphics = nullptr;
    ColorTransform color;
    size_t end = 0;  // BeginMask: the index of its EndMask
  };
  PixelRect boxOf(const Matrix& m, const Rect& local, double pad) const { return boxOf(m, local, pad, area_); }
  static PixelRect boxOf(const Matrix& m, const Rect& local, double pad, const PixelRect& within);
  // Whether `op` hides all of `part` (device pixels) under opaque pixels.
  bool coversOpaquely(const Op& op, const PixelRect& part) const;
  // Fills the tile's parts with the background where it can show, and
  // returns the first operation whose painting can show in the tile.
  size_t beginTile(const TilePixels& pixels) const;

  PixelRect area_, screen_;
  std::vector<Op> ops_;
  std::vector<size_t> openMasks_;
};

}  // namespace rt

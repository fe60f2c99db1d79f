// The painting protocol between display objects and the rasteriser.
//
// The rasteriser walks the display tree; for every visible object it sets the
// cairo context's matrix to the object's full transform (object space to
// target pixels) and calls the object's paintContent() with the colour
// transform accumulated down the tree, then paints its children. Objects apply
// `color` to their own colours (solid fills, bitmap pixels, text colour), so
// colour transforms never need an offscreen pass.
//
// Objects that paint colours themselves (text, for instance) should set them
// through setSourceColor(), which applies the context's colour transform and
// honours mask mode (a mask paints its coverage only: every colour opaque).
// On screen (ctx.cache set) such content can keep its rasterised pixels
// between frames through RasterCache::paint with a content id (rt/render.h).
#pragma once

#include "rt/geom.h"
#include "rt/graphics.h"

typedef struct _cairo cairo_t;

namespace rt {

class RasterCache;
class PaintList;

enum class PaintTarget { Screen, Bitmap };

struct PaintContext {
  cairo_t* cr = nullptr;
  ColorTransform color;  // accumulated, includes every ancestor's alpha
  Matrix matrix;         // the same transform as cr's, for caches
  PaintTarget target = PaintTarget::Screen;
  bool antialias = true;  // screen quality "low" turns it off on screen only
  bool smoothing = true;  // bitmap smoothing allowed for this draw
  bool maskMode = false;  // painting a mask: coverage only, colours and alpha ignored
  // Screen draws reuse rasterised vector art through this cache; null (as in
  // bitmap draws) paints every path afresh, exactly.
  RasterCache* cache = nullptr;
  // Screen frames are recorded into this list and painted afterwards, in
  // tiles on several threads; cr is then null for content that paints
  // through paintGraphics() or a bitmap.
  PaintList* list = nullptr;
};

// Paints a drawing list with the context's colour transform applied to each
// fill and stroke colour, through the context's cache when it has one.
void paintGraphics(PaintContext& ctx, const Graphics& g);
// Paints a drawing list path by path, never through a cache.
void paintGraphicsDirect(const PaintContext& ctx, const Graphics& g);
// Sets ctx.cr's source to the colour after the context's colour transform
// (opaque white in mask mode).
void setSourceColor(const PaintContext& ctx, uint32_t rgb, double alpha);

}  // namespace rt

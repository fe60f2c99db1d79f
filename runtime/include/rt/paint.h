// The painting protocol between display objects and the rasteriser.
//
// The rasteriser walks the display tree; for every visible object it sets the
// cairo context's matrix to the object's full transform (object space to
// target pixels) and calls the object's paintContent() with the colour
// transform accumulated down the tree, then paints its children. Objects apply
// `color` to their own colours (solid fills, bitmap pixels, text colour), so
// colour transforms never need an offscreen pass.
#pragma once

#include "rt/geom.h"
#include "rt/graphics.h"

typedef struct _cairo cairo_t;

namespace rt {

enum class PaintTarget { Screen, Bitmap };

struct PaintContext {
  cairo_t* cr = nullptr;
  ColorTransform color;          // accumulated, includes every ancestor's alpha
  Matrix matrix;                 // the same transform as cr's, for caches
  PaintTarget target = PaintTarget::Screen;
  bool antialias = true;         // screen quality "low" turns it off on screen only
  bool smoothing = true;         // bitmap smoothing allowed for this draw
};

// Paints a drawing list with the context's colour transform applied to each
// fill and stroke colour. The rasteriser may replace this with a cached path.
void paintGraphics(PaintContext& ctx, const Graphics& g);

}  // namespace rt

#include "rt/paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "render/paint_list.h"
#include "rt/render.h"

namespace rt {

namespace {

void applyLine(cairo_t* cr, const LineStyle& ls) {
  cairo_set_line_width(cr, std::max(ls.thickness, 0.0));
  cairo_set_line_cap(cr, ls.caps == CapsStyle::Round  ? CAIRO_LINE_CAP_ROUND
                         : ls.caps == CapsStyle::None ? CAIRO_LINE_CAP_BUTT
                                                      : CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, ls.joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                          : ls.joints == JointStyle::Miter ? CAIRO_LINE_JOIN_MITER
                                                           : CAIRO_LINE_JOIN_BEVEL);
  cairo_set_miter_limit(cr, std::max(ls.miterLimit, 1.0));
}

// Whether a path may paint inside `clip` (user space): the box of its points
// and controls (a curve stays inside them), widened by what its stroke can
// reach. A hairline is one device pixel wide whatever the scale: always painted.
bool mayShow(const GraphicsPath& path, const Rect& clip) {
  if (path.segments.empty()) return false;
  double reach = 0;
  if (path.line) {
    if (!(path.line->thickness > 0)) return true;
    double corner = path.line->joints == JointStyle::Miter ? std::max(path.line->miterLimit, 1.0) : 1.0;
    reach = path.line->thickness / 2 * std::max(corner, path.line->caps == CapsStyle::Square ? 1.5 : 1.0);
  }
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  auto add = [&](double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  for (const PathSegment& seg : path.segments) {
    add(seg.x, seg.y);
    if (seg.kind == PathSegment::Quad || seg.kind == PathSegment::Cubic) add(seg.c1x, seg.c1y);
    if (seg.kind == PathSegment::Cubic) add(seg.c2x, seg.c2y);
  }
  if (!(x1 >= x0 && y1 >= y0)) return true;  // not finite: leave it to cairo
  return x0 - reach <= clip.right() && x1 + reach >= clip.x && y0 - reach <= clip.bottom() && y1 + reach >= clip.y;
}

// The clip in user space, widened by two device pixels for anti-aliasing.
Rect userClip(cairo_t* cr) {
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  double dx = 2, dy = 0, ex = 0, ey = 2;
  cairo_device_to_user_distance(cr, &dx, &dy);
  cairo_device_to_user_distance(cr, &ex, &ey);
  double px = std::fabs(dx) + std::fabs(ex), py = std::fabs(dy) + std::fabs(ey);
  if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) ||
      !std::isfinite(y1))
    return Rect(-1e300, -1e300, 2e300, 2e300);
  return Rect(x0 - px, y0 - py, x1 - x0 + 2 * px, y1 - y0 + 2 * py);
}

}  // namespace

void setSourceColor(const PaintContext& ctx, uint32_t rgb, double alpha) {
  if (ctx.maskMode) {
    cairo_set_source_rgba(ctx.cr, 1, 1, 1, 1);
    return;
  }
  double a0 = std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0);
  uint32_t a = static_cast<uint32_t>(a0 * 255.0 + 0.5);
  uint32_t c = ctx.color.apply((a << 24) | (rgb & 0xFFFFFF));
  cairo_set_source_rgba(ctx.cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                        ((c >> 24) & 0xFF) / 255.0);
}

void paintGraphicsDirect(const PaintContext& ctx, const Graphics& g) {
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // On screen curves are flattened to a quarter of a pixel (invisible under
  // anti-aliasing, and much cheaper); bitmap draws keep cairo's finer default.
  if (ctx.target == PaintTarget::Screen) cairo_set_tolerance(cr, 0.25);
  cairo_set_antialias(cr, ctx.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  // Paths wholly outside what this painting may touch (a tile, a picture)
  // are passed over: a border drawn far off the screen costs nothing.
  const Rect clip = userClip(cr);
  for (const auto& path : g.paths()) {
    if (!mayShow(path, clip)) continue;
    cairo_new_path(cr);
    Graphics::appendPath(cr, path);
    if (path.fill) {
      setSourceColor(ctx, path.fill->rgb, path.fill->alpha);
      if (path.line)
        cairo_fill_preserve(cr);
      else
        cairo_fill(cr);
    }
    if (path.line && path.line->thickness > 0) {
      applyLine(cr, *path.line);
      setSourceColor(ctx, path.line->rgb, path.line->alpha);
      cairo_stroke(cr);
    } else if (path.line) {
      // A hairline (thickness 0) is drawn one pixel wide whatever the scale.
      cairo_save(cr);
      cairo_identity_matrix(cr);
      applyLine(cr, *path.line);
      cairo_set_line_width(cr, 1);
      setSourceColor(ctx, path.line->rgb, path.line->alpha);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    cairo_new_path(cr);
  }
  cairo_restore(cr);
}

void paintGraphics(PaintContext& ctx, const Graphics& g) {
  if (ctx.cache && ctx.target == PaintTarget::Screen && !ctx.maskMode && ctx.cache->paint(ctx, g)) return;
  if (ctx.list)
    ctx.list->vectors(ctx, g);
  else
    paintGraphicsDirect(ctx, g);
}

}  // namespace rt

#include "rt/paint.h"

#include <cairo.h>

#include <algorithm>

namespace rt {

namespace {

void setSource(cairo_t* cr, const ColorTransform& ct, uint32_t rgb, double alpha) {
  uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
  uint32_t c = ct.apply((a << 24) | (rgb & 0xFFFFFF));
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                        ((c >> 24) & 0xFF) / 255.0);
}

void applyLine(cairo_t* cr, const LineStyle& ls) {
  cairo_set_line_width(cr, std::max(ls.thickness, 0.0));
  cairo_set_line_cap(cr, ls.caps == CapsStyle::Round  ? CAIRO_LINE_CAP_ROUND
                         : ls.caps == CapsStyle::None ? CAIRO_LINE_CAP_BUTT
                                                      : CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, ls.joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                          : ls.joints == JointStyle::Miter ? CAIRO_LINE_JOIN_MITER
                                                           : CAIRO_LINE_JOIN_BEVEL);
  cairo_set_miter_limit(cr, ls.miterLimit);
}

}  // namespace

void paintGraphics(PaintContext& ctx, const Graphics& g) {
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_antialias(cr, ctx.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  for (const auto& path : g.paths()) {
    cairo_new_path(cr);
    Graphics::appendPath(cr, path);
    if (path.fill) {
      setSource(cr, ctx.color, path.fill->rgb, path.fill->alpha);
      if (path.line)
        cairo_fill_preserve(cr);
      else
        cairo_fill(cr);
    }
    if (path.line && path.line->thickness > 0) {
      // A hairline (thickness 0) is drawn one pixel wide whatever the scale.
      applyLine(cr, *path.line);
      setSource(cr, ctx.color, path.line->rgb, path.line->alpha);
      cairo_stroke(cr);
    } else if (path.line) {
      cairo_save(cr);
      cairo_identity_matrix(cr);
      cairo_set_line_width(cr, 1);
      setSource(cr, ctx.color, path.line->rgb, path.line->alpha);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    cairo_new_path(cr);
  }
  cairo_restore(cr);
}

}  // namespace rt

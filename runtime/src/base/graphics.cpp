/*
 * Records drawing calls as paths of segments, measures them and tests points against them.
 * Segments go into one open path, which current() starts with the fill and line of that moment and
 * flush() moves to the finished list. Editing calls finish with touch(), which takes a new version
 * number; the cached path list and bounds hold only for the version they were made from. Cairo
 * serves the hit test, and appendPath() replays a path on a cairo context.
 */
#include "rt/graphics.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace rt {

namespace {

// One counter for all drawings, so touch() does not hand out the same number twice. It starts at
// 1, which leaves 0 unused.
std::atomic<uint64_t> gVersionCounter{1};

// Cubic Bezier control points approximating a quarter ellipse.
constexpr double kKappa = 0.5522847498307936;

// Widens lo and hi by the turning point of a quadratic curve on one axis; the caller adds the end
// points. For 0, 10, 0 the denominator is -20, t is 0.5 and the value there is 5, not the control
// point's 10.
void extendQuad(double p0, double p1, double p2, double& lo, double& hi) {
  double denom = p0 - 2 * p1 + p2;
  // With a zero denominator the curve moves evenly along this axis, so its ends are its extremes.
  if (denom != 0) {
    double t = (p0 - p1) / denom;
    if (t > 0 && t < 1) {
      double v = (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
}

void extendCubic(double p0, double p1, double p2, double p3, double& lo, double& hi) {
  // Derivative: 3[(p1-p0)(1-t)^2 + 2(p2-p1)(1-t)t + (p3-p2)t^2] = a t^2 + b t + c
  double a = -p0 + 3 * p1 - 3 * p2 + p3;
  // The common factor 3 of the derivative is left out of a, b and c, as it does not move the
  // roots.
  double b = 2 * (p0 - 2 * p1 + p2);
  double c = p1 - p0;
  auto eval = [&](double t) {
    double mt = 1 - t;
    return mt * mt * mt * p0 + 3 * mt * mt * t * p1 + 3 * mt * t * t * p2 + t * t * t * p3;
  };
  auto consider = [&](double t) {
    if (t > 0 && t < 1) {
      double v = eval(t);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  };
  // The derivative is practically a straight line here, and dividing by 2 * a would blow up. If b
  // vanishes too, there is no single turning point to add.
  if (std::fabs(a) < 1e-12) {
    if (std::fabs(b) > 1e-12) consider(-c / b);
    return;
  }
  double disc = b * b - 4 * a * c;
  // No real root means the curve never turns back on this axis, so the end points suffice.
  if (disc < 0) return;
  double sq = std::sqrt(disc);
  consider((-b + sq) / (2 * a));
  consider((-b - sq) / (2 * a));
}

void setLine(cairo_t* cr, const LineStyle& ls) {
  // A thickness of 0 would leave cairo no stroke area, and a hairline could never be hit.
  cairo_set_line_width(cr, std::max(ls.thickness, 1e-3));
  switch (ls.caps) {
    case CapsStyle::Round:
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      break;
    case CapsStyle::None:
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      break;
    case CapsStyle::Square:
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
      break;
  }
  switch (ls.joints) {
    case JointStyle::Round:
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      break;
    case JointStyle::Miter:
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
      break;
    case JointStyle::Bevel:
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
      break;
  }
  cairo_set_miter_limit(cr, ls.miterLimit);
}

}  // namespace

void Graphics::touch() {
  version_ = gVersionCounter.fetch_add(1);
}

void Graphics::clear() {
  paths_.clear();
  open_.reset();
  fill_.reset();
  line_.reset();
  // The pen and both styles go too, so drawing after a clear starts at the origin with neither
  // fill nor line.
  pen_ = {};
  subpathStart_ = {};
  touch();
}

void Graphics::flush() {
  if (open_) {
    // A filled path gets its last edge here, so that its outline is closed too; a stroke-only path
    // stays open.
    if (open_->fill && !open_->segments.empty() && open_->segments.back().kind != PathSegment::Close)
      open_->segments.push_back({PathSegment::Close});
    bool hasDrawing = std::any_of(open_->segments.begin(), open_->segments.end(),
                                  [](const PathSegment& s) { return s.kind != PathSegment::Move; });
    // A path made of moves alone paints nothing and is dropped.
    if (hasDrawing) paths_.push_back(std::move(*open_));
    // Moving out of the optional leaves it set, so it must be reset for current() to start a new
    // path.
    open_.reset();
  }
}

GraphicsPath& Graphics::current() {
  if (!open_) {
    open_ = GraphicsPath{fill_, line_, {}};
    // Begins at the pen, so a path started after a style change continues from where the former
    // one ended.
    open_->segments.push_back({PathSegment::Move, 0, 0, 0, 0, pen_.x, pen_.y});
    subpathStart_ = pen_;
  }
  return *open_;
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
  // A negative or NaN thickness means no line, while 0 is kept as a hairline.
  if (std::isnan(thickness) || thickness < 0) {
    lineStyleNone();
    return;
  }
  LineStyle ls{thickness, rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0), caps, joints, miterLimit};
  if (open_ && !open_->fill) {
    // A stroke-only path changes style from here on.
    flush();
  }
  line_ = ls;
  // A filled path is not split: the new style covers the whole open path, including segments
  // already drawn.
  if (open_) open_->line = ls;
  touch();
}

void Graphics::lineStyleNone() {
  if (open_ && !open_->fill) flush();
  line_.reset();
  if (open_) open_->line.reset();
  touch();
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
  // The open path keeps the fill it was started with, so it must be finished before segments under
  // the new fill arrive.
  flush();
  fill_ = FillStyle{rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
  touch();
}

void Graphics::endFill() {
  // A stroke-only path is unaffected by the end of a fill and stays open.
  if (open_ && open_->fill) flush();
  fill_.reset();
  touch();
}

void Graphics::moveTo(double x, double y) {
  pen_ = {x, y};
  // Without an open path only the pen moves; current() writes the move once something is drawn.
  if (open_) {
    // Successive moves collapse into the last one.
    if (!open_->segments.empty() && open_->segments.back().kind == PathSegment::Move)
      open_->segments.back() = {PathSegment::Move, 0, 0, 0, 0, x, y};
    else
      open_->segments.push_back({PathSegment::Move, 0, 0, 0, 0, x, y});
    subpathStart_ = pen_;
  }
  touch();
}

void Graphics::lineTo(double x, double y) {
  current().segments.push_back({PathSegment::Line, 0, 0, 0, 0, x, y});
  pen_ = {x, y};
  touch();
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
  current().segments.push_back({PathSegment::Quad, cx, cy, 0, 0, x, y});
  pen_ = {x, y};
  touch();
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  current().segments.push_back({PathSegment::Cubic, c1x, c1y, c2x, c2y, x, y});
  pen_ = {x, y};
  touch();
}

void Graphics::closePath() {
  if (open_) {
    open_->segments.push_back({PathSegment::Close});
    // The pen returns to the start of the subpath, so the next segment leaves from there.
    pen_ = subpathStart_;
  }
  touch();
}

// Built from the ordinary calls, so inside an open fill the shape becomes one more subpath. Under
// the even-odd rule used in hitTest(), overlapping shapes of one fill cut holes in each other.
void Graphics::drawRect(double x, double y, double w, double h) {
  moveTo(x, y);
  lineTo(x + w, y);
  lineTo(x + w, y + h);
  lineTo(x, y + h);
  closePath();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  // A negative corner height means the same as the corner width.
  if (eh < 0) eh = ew;
  // ew and eh are full corner diameters, and a radius is at most half the side: ew 30 gives 15 at
  // width 100, but 10 at width 20.
  double rx = std::min(std::fabs(ew) / 2, std::fabs(w) / 2);
  double ry = std::min(std::fabs(eh) / 2, std::fabs(h) / 2);
  if (rx <= 0 || ry <= 0) {
    drawRect(x, y, w, h);
    return;
  }
  double kx = rx * kKappa, ky = ry * kKappa;
  double r = x + w, b = y + h;
  moveTo(x + rx, y);
  lineTo(r - rx, y);
  cubicCurveTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
  lineTo(r, b - ry);
  cubicCurveTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
  lineTo(x + rx, b);
  cubicCurveTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
  lineTo(x, y + ry);
  cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
  closePath();
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
  double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
  double kx = rx * kKappa, ky = ry * kKappa;
  // Starts at the rightmost point and draws four quarters, the first towards the edge at y + h.
  // The arguments are the corner and size of the surrounding box, not the centre.
  moveTo(cx + rx, cy);
  cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  closePath();
}

void Graphics::drawCircle(double x, double y, double r) {
  // A centre of (50, 50) with radius 10 becomes the box at (40, 40) with sides of 20.
  drawEllipse(x - r, y - r, 2 * r, 2 * r);
}

void Graphics::append(const Graphics& other) {
  flush();
  // Appending a drawing to itself would grow the vector being walked and invalidate the loop, so
  // that case reads from a copy.
  const std::vector<GraphicsPath> copy = &other == this ? paths_ : std::vector<GraphicsPath>();
  for (auto& p : &other == this ? copy : other.paths()) paths_.push_back(p);
  touch();
}

void Graphics::addPath(GraphicsPath path) {
  flush();
  paths_.push_back(std::move(path));
  touch();
}

bool Graphics::empty() const {
  // Asks paths(), so an open path counts as soon as it draws something.
  return paths().empty();
}

// The reference leads into this object's own lists; do not keep it across an edit. Though const,
// the call may rewrite the cached list.
const std::vector<GraphicsPath>& Graphics::paths() const {
  // A list with no path open is its finished paths: no copy is kept (art
  // from the library never has one open).
  if (!open_) {
    // Swapping with a new vector gives the memory back, which clear() would not.
    if (!finished_.empty()) std::vector<GraphicsPath>().swap(finished_);
    finishedVersion_ = ~0ull;
    return paths_;
  }
  if (finishedVersion_ != version_) {
    // The open path must be able to go on growing, so a closed copy of it is added to a copy of
    // the finished list.
    finished_ = paths_;
    if (open_) {
      GraphicsPath p = *open_;
      if (p.fill && !p.segments.empty() && p.segments.back().kind != PathSegment::Close)
        p.segments.push_back({PathSegment::Close});
      bool hasDrawing = std::any_of(p.segments.begin(), p.segments.end(),
                                    [](const PathSegment& s) { return s.kind != PathSegment::Move; });
      if (hasDrawing) finished_.push_back(std::move(p));
    }
    finishedVersion_ = version_;
  }
  return finished_;
}

// Reaches further than bounds(true), which adds only half the thickness: this allows for miter
// points and the corners of square caps as well.
Rect Graphics::paintBounds() const {
  if (paintBoundsVersion_ == version_) return paintBounds_;
  Rect b = bounds(false);
  double reach = 0;
  for (const auto& p : paths()) {
    if (!p.line) continue;
    double factor = 1;
    if (p.line->joints == JointStyle::Miter) factor = std::max(factor, p.line->miterLimit);
    // The corner of a square cap lies the square root of 2 times half the thickness from the
    // line's end.
    if (p.line->caps == CapsStyle::Square) factor = std::max(factor, std::sqrt(2.0));
    // Thickness 4 with a miter limit of 3 reaches 4 / 2 * 3 = 6 units on each side. The largest
    // reach among the paths is used for the whole box.
    reach = std::max(reach, p.line->thickness / 2 * factor);
  }
  if (!b.isEmpty() && reach > 0) b = Rect(b.x - reach, b.y - reach, b.width + 2 * reach, b.height + 2 * reach);
  paintBounds_ = b;
  paintBoundsVersion_ = version_;
  return b;
}

// Worked out once a version: the screen's walk asks for them every frame.
Rect Graphics::bounds(bool includeStrokes) const {
  const int i = includeStrokes ? 1 : 0;
  if (boundsVersion_[i] != version_) {
    bounds_[i] = measure(includeStrokes);
    boundsVersion_[i] = version_;
  }
  return bounds_[i];
}

Rect Graphics::measure(bool includeStrokes) const {
  // Reversed infinities let the first point set all four sides, and mark a box that received none.
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (auto& path : paths()) {
    double pminX = INFINITY, pminY = INFINITY, pmaxX = -INFINITY, pmaxY = -INFINITY;
    double px = 0, py = 0;
    auto add = [&](double x, double y) {
      pminX = std::min(pminX, x);
      pmaxX = std::max(pmaxX, x);
      pminY = std::min(pminY, y);
      pmaxY = std::max(pmaxY, y);
    };
    for (size_t i = 0; i < path.segments.size(); ++i) {
      const auto& s = path.segments[i];
      switch (s.kind) {
        case PathSegment::Move:
          px = s.x;
          py = s.y;
          // A move only counts when something is drawn from it.
          if (i + 1 < path.segments.size() && path.segments[i + 1].kind != PathSegment::Move) add(px, py);
          break;
        case PathSegment::Line:
          add(s.x, s.y);
          px = s.x;
          py = s.y;
          break;
        case PathSegment::Quad:
          // The end point is added here and the start came in with the segment before;
          // extendQuad() adds only what bulges beyond them.
          add(s.x, s.y);
          extendQuad(px, s.c1x, s.x, pminX, pmaxX);
          extendQuad(py, s.c1y, s.y, pminY, pmaxY);
          px = s.x;
          py = s.y;
          break;
        case PathSegment::Cubic:
          add(s.x, s.y);
          extendCubic(px, s.c1x, s.c2x, s.x, pminX, pmaxX);
          extendCubic(py, s.c1y, s.c2y, s.y, pminY, pmaxY);
          px = s.x;
          py = s.y;
          break;
        case PathSegment::Close:
          break;
      }
    }
    // No point was added, so the path must not touch the total.
    if (pminX > pmaxX) continue;
    double grow = (includeStrokes && path.line) ? path.line->thickness / 2 : 0;
    minX = std::min(minX, pminX - grow);
    minY = std::min(minY, pminY - grow);
    maxX = std::max(maxX, pmaxX + grow);
    maxY = std::max(maxY, pmaxY + grow);
  }
  if (minX > maxX) return {};
  return {minX, minY, maxX - minX, maxY - minY};
}

void Graphics::appendPath(cairo_t* cr, const GraphicsPath& path) {
  double px = 0, py = 0;
  for (const auto& s : path.segments) {
    switch (s.kind) {
      case PathSegment::Move:
        cairo_move_to(cr, s.x, s.y);
        px = s.x;
        py = s.y;
        break;
      case PathSegment::Line:
        cairo_line_to(cr, s.x, s.y);
        px = s.x;
        py = s.y;
        break;
      case PathSegment::Quad: {
        // Raise the quadratic to a cubic.
        double c1x = px + 2.0 / 3.0 * (s.c1x - px), c1y = py + 2.0 / 3.0 * (s.c1y - py);
        // On one axis, start 0, control 30 and end 60 give the cubic controls 20 and 40.
        double c2x = s.x + 2.0 / 3.0 * (s.c1x - s.x), c2y = s.y + 2.0 / 3.0 * (s.c1y - s.y);
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, s.x, s.y);
        px = s.x;
        py = s.y;
        break;
      }
      case PathSegment::Cubic:
        cairo_curve_to(cr, s.c1x, s.c1y, s.c2x, s.c2y, s.x, s.y);
        px = s.x;
        py = s.y;
        break;
      case PathSegment::Close:
        cairo_close_path(cr);
        // Closing takes cairo back to the start of the subpath. The tracked point must follow, or
        // a quadratic coming next would be raised from the wrong start.
        if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &px, &py);
        break;
    }
  }
}

bool Graphics::hitTest(double x, double y) const {
  const auto& ps = paths();
  if (ps.empty()) return false;
  Rect b = bounds(true);
  // A cheap rejection before any cairo work; points on the edge of the box go on to the exact
  // test.
  if (x < b.x || y < b.y || x > b.right() || y > b.bottom()) return false;
  // Cairo needs a surface to make a context, but the tests below only do geometry and paint
  // nothing, so one pixel kept for all calls is enough.
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  bool hit = false;
  // Starts with the path painted last and stops at the first hit.
  for (auto it = ps.rbegin(); it != ps.rend() && !hit; ++it) {
    cairo_new_path(cr);
    appendPath(cr, *it);
    // A fill hits even when fully transparent (invisible hit shapes rely on it).
    if (it->fill && cairo_in_fill(cr, x, y)) hit = true;
    if (!hit && it->line) {
      setLine(cr, *it->line);
      if (cairo_in_stroke(cr, x, y)) hit = true;
    }
  }
  cairo_destroy(cr);
  return hit;
}

}  // namespace rt

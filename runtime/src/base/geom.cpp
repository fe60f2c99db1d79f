/*
 * Does the arithmetic for points, rectangles, 2D affine matrices and colour transforms. A matrix
 * maps x to a*x + c*y + tx and y to b*x + d*y + ty. For matrices and colour transforms alike,
 * concat() applies the present transform first and its argument second, and then() does the same
 * on a copy. Colours are packed with alpha in the top byte, then red, green and blue.
 */
#include "rt/geom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rt {

double Point::length() const {
  return std::hypot(x, y);
}
double Point::distance(const Point& a, const Point& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

bool Rect::contains(double px, double py) const {
  // The right and bottom edges are outside: with x 0 and width 10, 0 is in and 10 is not, so
  // adjoining rectangles do not share a point.
  return px >= x && px < x + width && py >= y && py < y + height;
}

bool Rect::intersects(const Rect& o) const {
  if (isEmpty() || o.isEmpty()) return false;
  // Strict comparisons: rectangles that merely touch do not intersect.
  return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
}

Rect Rect::intersection(const Rect& o) const {
  double l = std::max(x, o.x), t = std::max(y, o.y);
  double r = std::min(right(), o.right()), btm = std::min(bottom(), o.bottom());
  if (r <= l || btm <= t) return {};
  return {l, t, r - l, btm - t};
}

Rect Rect::unite(const Rect& o) const {
  // An empty rectangle is ignored whatever its position, so it cannot stretch the result towards
  // its corner.
  if (isEmpty()) return o;
  if (o.isEmpty()) return *this;
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(right(), o.right()), btm = std::max(bottom(), o.bottom());
  return {l, t, r - l, btm - t};
}

std::string Rect::toString() const {
  char buf[128];
  std::snprintf(buf, sizeof buf, "(x=%g, y=%g, w=%g, h=%g)", x, y, width, height);
  return buf;
}

Matrix Matrix::rotation(double radians) {
  double cs = std::cos(radians), sn = std::sin(radians);
  // A positive angle turns the x axis towards the y axis: a quarter turn takes (1, 0) to (0, 1).
  return {cs, sn, -sn, cs, 0, 0};
}

void Matrix::concat(const Matrix& m) {
  // Built aside, since each formula needs the old members, and m may be this very matrix.
  Matrix r;
  r.a = a * m.a + b * m.c;
  r.b = a * m.b + b * m.d;
  r.c = c * m.a + d * m.c;
  r.d = c * m.b + d * m.d;
  r.tx = tx * m.a + ty * m.c + m.tx;
  r.ty = tx * m.b + ty * m.d + m.ty;
  *this = r;
}

Matrix Matrix::then(const Matrix& outer) const {
  Matrix r = *this;
  r.concat(outer);
  return r;
}

void Matrix::translate(double dx, double dy) {
  // Same as concat() with a pure move: the shift comes last and is not scaled or rotated by the
  // matrix.
  tx += dx;
  ty += dy;
}

void Matrix::scale(double sx, double sy) {
  // Scales the translation too: tx 5 scaled by 2 becomes 10.
  concat(scaling(sx, sy));
}
void Matrix::rotate(double radians) {
  concat(rotation(radians));
}

bool Matrix::invert() {
  double det = a * d - b * c;
  // A matrix that cannot be inverted is left as it was.
  if (det == 0 || !std::isfinite(det)) return false;
  Matrix r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Scale 2 with tx 10 has det 4 and gives a = 0.5, tx = -20 / 4 = -5, which takes 10 back to 0.
  r.tx = (c * ty - d * tx) / det;
  r.ty = (b * tx - a * ty) / det;
  *this = r;
  return true;
}

Matrix Matrix::inverted() const {
  Matrix r = *this;
  // Sends every finite point to the origin; callers that must notice the failure use invert().
  if (!r.invert()) return Matrix(0, 0, 0, 0, 0, 0);
  return r;
}

Point Matrix::transformPoint(const Point& p) const {
  return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// Leaves out the translation, as fits distances and directions.
Point Matrix::deltaTransformPoint(const Point& p) const {
  return {a * p.x + c * p.y, b * p.x + d * p.y};
}

Rect Matrix::transformRect(const Rect& r) const {
  // All four corners are needed, as rotation can make any of them the extreme one. The result is
  // the upright box around them, so a unit square turned by 45 degrees gives sides of about 1.414.
  Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}), transformPoint({r.x, r.bottom()}),
                transformPoint({r.right(), r.bottom()})};
  double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
  for (auto& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rt = std::max(rt, q.x);
    bt = std::max(bt, q.y);
  }
  return {l, t, rt - l, bt - t};
}

std::string Matrix::toString() const {
  char buf[192];
  std::snprintf(buf, sizeof buf, "(a=%g, b=%g, c=%g, d=%g, tx=%g, ty=%g)", a, b, c, d, tx, ty);
  return buf;
}

ColorTransform ColorTransform::tint(uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1.0};
}

void ColorTransform::concat(const ColorTransform& o) {
  // Apply this first: v' = v*m + off, then o: v'' = v'*om + ooff.
  redOffset = redOffset * o.redMultiplier + o.redOffset;
  greenOffset = greenOffset * o.greenMultiplier + o.greenOffset;
  blueOffset = blueOffset * o.blueMultiplier + o.blueOffset;
  alphaOffset = alphaOffset * o.alphaMultiplier + o.alphaOffset;
  // Multiplier 0.5 with offset 10, followed by multiplier 2 with offset 5, gives multiplier 1 and
  // offset 10 * 2 + 5 = 25.
  redMultiplier *= o.redMultiplier;
  greenMultiplier *= o.greenMultiplier;
  blueMultiplier *= o.blueMultiplier;
  alphaMultiplier *= o.alphaMultiplier;
}

ColorTransform ColorTransform::then(const ColorTransform& outer) const {
  ColorTransform r = *this;
  r.concat(outer);
  return r;
}

static uint32_t clampChannel(double v) {
  // Written as a negation so that NaN gives 0 as well.
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<uint32_t>(v + 0.5);
}

uint32_t ColorTransform::apply(uint32_t argb) const {
  double a0 = (argb >> 24) & 0xFF, r0 = (argb >> 16) & 0xFF, g0 = (argb >> 8) & 0xFF, b0 = argb & 0xFF;
  uint32_t a1 = clampChannel(a0 * alphaMultiplier + alphaOffset);
  uint32_t r1 = clampChannel(r0 * redMultiplier + redOffset);
  uint32_t g1 = clampChannel(g0 * greenMultiplier + greenOffset);
  uint32_t b1 = clampChannel(b0 * blueMultiplier + blueOffset);
  return (a1 << 24) | (r1 << 16) | (g1 << 8) | b1;
}

double normalizeDegrees(double deg) {
  if (!std::isfinite(deg)) return 0;
  // fmod keeps the sign, leaving a value between -360 and 360; the two steps bring it into (-180,
  // 180]. So 270 gives -90, and -180 gives 180.
  double r = std::fmod(deg, 360.0);
  if (r > 180.0) r -= 360.0;
  if (r <= -180.0) r += 360.0;
  return r;
}

}  // namespace rt

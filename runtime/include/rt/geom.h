// Geometry: points, rectangles, 2x3 affine matrices and colour transforms.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;

  Point() = default;
  Point(double px, double py) : x(px), y(py) {}
  bool operator==(const Point&) const = default;
  Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
  Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
  double length() const;
  static double distance(const Point& a, const Point& b);
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Rect() = default;
  Rect(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}
  bool operator==(const Rect&) const = default;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  // A rectangle with no area (width or height <= 0) is empty.
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // Half-open: the left and top edges are inside, the right and bottom are not.
  bool contains(double px, double py) const;
  bool intersects(const Rect& o) const;
  Rect intersection(const Rect& o) const;
  // Union that ignores empty rectangles.
  Rect unite(const Rect& o) const;
  std::string toString() const;
};

// Affine transform mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Matrix() = default;
  Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
      : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}
  bool operator==(const Matrix&) const = default;

  static Matrix identity() { return {}; }
  static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotation(double radians);

  // These append an operation: the new matrix applies the old one first.
  void translate(double dx, double dy);
  void scale(double sx, double sy);
  void rotate(double radians);
  // this = this followed by `then`.
  void concat(const Matrix& then);
  // Returns the matrix applying *this first and then `outer`.
  Matrix then(const Matrix& outer) const;
  // False (and unchanged) when the matrix is singular.
  bool invert();
  Matrix inverted() const;

  Point transformPoint(const Point& p) const;
  Point deltaTransformPoint(const Point& p) const;
  // Axis-aligned bounds of a transformed rectangle.
  Rect transformRect(const Rect& r) const;
  bool isIdentity() const { return *this == Matrix(); }
  std::string toString() const;
};

// Per-channel multiply then add; channel values are 0..255, alpha too.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  ColorTransform() = default;
  ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0, double ao = 0)
      : redMultiplier(rm),
        greenMultiplier(gm),
        blueMultiplier(bm),
        alphaMultiplier(am),
        redOffset(ro),
        greenOffset(go),
        blueOffset(bo),
        alphaOffset(ao) {}
  bool operator==(const ColorTransform&) const = default;

  // 0xRRGGBB becomes multipliers channel/255 with zero offsets and alpha 1.
  static ColorTransform tint(uint32_t rgb);
  // this = this followed by `then` (a child's transform, then its parent's).
  void concat(const ColorTransform& then);
  ColorTransform then(const ColorTransform& outer) const;
  bool isIdentity() const { return *this == ColorTransform(); }
  // Applies to one unpremultiplied 0xAARRGGBB colour, clamping each channel.
  uint32_t apply(uint32_t argb) const;
};

constexpr double kPi = 3.14159265358979323846;
inline double degToRad(double deg) {
  return deg * kPi / 180.0;
}
inline double radToDeg(double rad) {
  return rad * 180.0 / kPi;
}
// Normalises an angle in degrees into (-180, 180].
double normalizeDegrees(double deg);

}  // namespace rt

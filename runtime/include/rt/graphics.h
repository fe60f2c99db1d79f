// Graphics: a vector drawing list (fills, strokes, straight, quadratic and
// cubic segments, rectangles, rounded rectangles, circles and ellipses) held
// by shapes and sprites, and by the vector symbols of the art library.
//
// Drawing model: beginFill() starts a filled path that lasts until endFill()
// (or the next beginFill()); moves, lines, curves and the draw* helpers add
// to the current path; the current line style strokes it. Set the line style
// before beginFill(). Fills use the even-odd rule, so a circle drawn inside
// another in one fill leaves a hole. Without a fill, segments are stroked only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rt/geom.h"

typedef struct _cairo cairo_t;

namespace rt {

enum class CapsStyle { Round, None, Square };
enum class JointStyle { Round, Miter, Bevel };

struct FillStyle {
  uint32_t rgb = 0;
  double alpha = 1;
  bool operator==(const FillStyle&) const = default;
};

struct LineStyle {
  double thickness = 1;
  uint32_t rgb = 0;
  double alpha = 1;
  CapsStyle caps = CapsStyle::Round;
  JointStyle joints = JointStyle::Round;
  double miterLimit = 3;
  bool operator==(const LineStyle&) const = default;
};

struct PathSegment {
  enum Kind { Move, Line, Quad, Cubic, Close };
  Kind kind = Move;
  // Quad: (c1x, c1y) control; Cubic: both controls; (x, y) is the end point.
  double c1x = 0, c1y = 0, c2x = 0, c2y = 0, x = 0, y = 0;
};

struct GraphicsPath {
  std::optional<FillStyle> fill;
  std::optional<LineStyle> line;
  std::vector<PathSegment> segments;
};

class Graphics {
 public:
  void clear();
  // A thickness of NaN or below 0 means no line (like lineStyleNone()).
  void lineStyle(double thickness, uint32_t rgb = 0, double alpha = 1, CapsStyle caps = CapsStyle::Round,
                 JointStyle joints = JointStyle::Round, double miterLimit = 3);
  void lineStyleNone();
  void beginFill(uint32_t rgb, double alpha = 1);
  void endFill();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double cx, double cy, double x, double y);
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void closePath();
  void drawRect(double x, double y, double w, double h);
  // ellipseW/ellipseH: the corner ellipse's full width and height.
  void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
  void drawCircle(double x, double y, double r);
  void drawEllipse(double x, double y, double w, double h);
  // Appends every path of another drawing list.
  void append(const Graphics& other);
  // Appends one finished path as it stands (how stored art is read back).
  void addPath(GraphicsPath path);

  bool empty() const;
  // The finished paths, in drawing order (bottom first).
  const std::vector<GraphicsPath>& paths() const;
  // Bounds in the shape's own space; strokes add half their thickness.
  Rect bounds(bool includeStrokes = true) const;
  // Everything painting can touch: the paths plus the farthest a stroke's
  // miters or square caps reach.
  Rect paintBounds() const;
  // Whether the point (in the shape's own space) lies on a fill or a stroke.
  bool hitTest(double x, double y) const;
  // Changes every time the drawing list changes (render caches key on it).
  uint64_t version() const { return version_; }

  // Replays one path's geometry into a cairo context (no painting).
  static void appendPath(cairo_t* cr, const GraphicsPath& path);

 private:
  GraphicsPath& current();
  void flush();
  void touch();
  std::vector<GraphicsPath> paths_;
  std::optional<GraphicsPath> open_;
  std::optional<FillStyle> fill_;
  std::optional<LineStyle> line_;
  Point pen_;
  Point subpathStart_;
  uint64_t version_ = 0;
  mutable uint64_t paintBoundsVersion_ = ~uint64_t(0);
  mutable Rect paintBounds_;
  // bounds(false) and bounds(true) as last worked out, and for which version.
  mutable uint64_t boundsVersion_[2] = {~uint64_t(0), ~uint64_t(0)};
  mutable Rect bounds_[2];
  Rect measure(bool includeStrokes) const;
  mutable std::vector<GraphicsPath> finished_;
  mutable uint64_t finishedVersion_ = ~0ull;
};

}  // namespace rt

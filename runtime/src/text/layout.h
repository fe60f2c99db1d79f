// Lays a document out with pango in the field's box and answers the metrics
// the field needs: text size, lines, character boxes, hit points and carets.
// All positions are in field coordinates: the box's top-left is (0, 0) and the
// text starts at (2, 2).
#pragma once

#include <optional>
#include <vector>

#include "rt/geom.h"
#include "text/document.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoLayoutLine PangoLayoutLine;

namespace rt::text {

constexpr double GUTTER = 2;

// Sets the cairo source to an 0xRRGGBB colour passed through a colour transform.
void setSourceColor(cairo_t* cr, const ColorTransform& ct, uint32_t rgb, double alpha = 1);

class Layout {
 public:
  Layout();
  ~Layout();
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  // Lays `doc` out in a box `width` wide (wrapping at width - 4 when
  // `wordWrap`). `emptyFormat` gives the line height of an empty document.
  // Does nothing when nothing changed since the last call.
  void update(const Document& doc, const CharFormat& emptyFormat, double width, bool wordWrap);
  // Names what the layout shows: its characters, their formats, the width,
  // the wrapping and the fonts. Layouts of the same text in the same
  // formats have the same revision, so their pictures can be shared.
  uint64_t revision() const { return revision_; }
  // What the painted glyphs and underlines can cover, in field coordinates
  // (empty when nothing is painted).
  const Rect& inkBounds() const { return inkBounds_; }

  struct Line {
    size_t begin = 0, end = 0;  // characters, without the line's break
    double x = 0, y = 0;        // left end of the laid-out text and top of the line
    double width = 0, height = 0;
    double ascent = 0, descent = 0, leading = 0;
  };
  double textWidth() const { return textWidth_; }
  double textHeight() const { return textHeight_; }
  const std::vector<Line>& lines() const { return lines_; }
  int lineOfChar(size_t index) const;
  // The box of character `index`, nullopt past the end.
  std::optional<Rect> charBounds(size_t index) const;
  // The character under a point, -1 when there is none.
  int charAtPoint(double x, double y) const;
  // The caret position nearest to a point.
  size_t caretAtPoint(double x, double y) const;
  // A zero-width box where the caret stands before character `index`.
  Rect caretRect(size_t index) const;
  // Boxes covering the characters [begin, end), one per line.
  std::vector<Rect> rangeRects(size_t begin, size_t end) const;

  // Draws the text into `cr` in field coordinates, each run in its colour
  // passed through `color`.
  void paint(cairo_t* cr, const ColorTransform& color) const;

 private:
  int byteOf(size_t index) const;
  size_t charOfByte(int byte) const;
  int lineAtY(double y) const;

  PangoLayout* layout_ = nullptr;
  uint64_t docVersion_ = 0;
  uint64_t fontGeneration_ = 0;
  CharFormat emptyFormat_;
  double width_ = -1;
  bool wordWrap_ = false;
  bool valid_ = false;
  uint64_t revision_ = 0;

  std::vector<int> charByte_;  // byte offset of each character, plus the end
  struct LineData {
    PangoLayoutLine* line;
    int logicalX, logicalY;  // pango units, layout coordinates
    double left, top;        // where that logical corner lands in field coordinates
  };
  std::vector<Line> lines_;
  std::vector<LineData> data_;
  double textWidth_ = 0, textHeight_ = 0;
  Rect inkBounds_;
};

}  // namespace rt::text

// Draw lists: rects, rounded rects, circles, ellipses, SVG paths, lines and
// polygons with their fill and stroke.
#include <algorithm>
#include <cmath>

#include "assets/loader.h"

namespace rt::assets {

// A draw list is read shape by shape, each into a Graphics of its own that is appended to the
// target only when its geometry could be drawn, so a bad shape reports an error and the rest still
// appear. readDrawItem settles the styles, checks the fields, reads the paint and stroke settings,
// and then lets drawGeometry issue the drawing calls between beginFill and endFill. The one
// geometry key found in the item decides which branch draws it.
void Loader::readDraw(const JNode& list, const Where& w, Graphics& g) {
  if (!list.isArray()) {
    error(w, list.line, "must be a list of shapes");
    return;
  }
  for (size_t i = 0; i < list.items.size(); ++i) readDrawItem(list.items[i], w.index(i), g);
}

void Loader::readDrawItem(const JNode& raw, const Where& iw, Graphics& g) {
  if (!raw.isObject()) {
    error(iw, raw.line, "must be an object (a rect, roundRect, circle, ellipse, path, line or poly)");
    return;
  }
  JNode item;
  // From here on fields are read from item, which withStyles fills in, while raw still supplies
  // the line for errors about the shape as a whole.
  if (!withStyles(raw, iw, item)) return;
  checkKeys(item, iw, kDrawKeys);
  std::vector<std::string> geom;
  for (auto& k : kGeometryKeys)
    if (item.find(k)) geom.push_back(k);
  if (geom.size() != 1) {
    error(iw, raw.line,
          geom.empty() ? "needs a geometry: rect, roundRect, circle, ellipse, path, line or poly"
                       : "has more than one geometry (" + geom[0] + " and " + geom[1] + ")");
    return;
  }
  std::optional<uint32_t> fill, stroke;
  double fillAlpha = 1, strokeAlpha = 1, alpha = 1, width = kDefaultStrokeWidth, miter = 3;
  // The chain stops at the first bad field, so these readers report one error per shape. Fields
  // that are absent keep the defaults set above.
  bool ok = optPaint(item, "fill", iw, fill) && optPaint(item, "stroke", iw, stroke) &&
            optNumber(item, "fillAlpha", iw, fillAlpha, 0, 1) &&
            optNumber(item, "strokeAlpha", iw, strokeAlpha, 0, 1) && optNumber(item, "alpha", iw, alpha, 0, 1) &&
            optNumber(item, "width", iw, width, 0, 1000) && optNumber(item, "miter", iw, miter, 1, 100);
  CapsStyle caps = CapsStyle::Round;
  JointStyle joints = JointStyle::Round;
  if (!ok || !readStrokeEnds(item, iw, caps, joints)) return;
  // A paint of "none" leaves its optional empty, so a fill of "none" without a stroke ends here
  // too.
  if (!fill && !stroke) {
    error(iw, raw.line, "draws nothing: give it a fill or a stroke");
    return;
  }
  Graphics piece;
  if (stroke)
    piece.lineStyle(width, *stroke, strokeAlpha * alpha, caps, joints, miter);
  else
    piece.lineStyleNone();
  // The shape's alpha scales fill and stroke alike: fillAlpha 0.5 with alpha 0.5 fills at 0.25.
  if (fill) piece.beginFill(*fill, fillAlpha * alpha);
  const bool drawn = drawGeometry(item, iw, geom[0], piece);
  // A stray radius is reported but does not keep the shape from being appended.
  if (item.find("radius") && geom[0] != "roundRect")
    error(iw.at("radius"), item.find("radius")->line, "only a roundRect has a radius");
  if (fill) piece.endFill();
  piece.lineStyleNone();
  if (drawn) g.append(piece);
}

// Caps and joints are both checked before returning, so two bad names are reported together. The
// error branches can use find() without a null test, because a name other than the default "round"
// can only have come from the item.
bool Loader::readStrokeEnds(const JNode& item, const Where& iw, CapsStyle& caps, JointStyle& joints) {
  std::string capsName = "round", jointName = "round";
  if (!optString(item, "caps", iw, capsName) || !optString(item, "joints", iw, jointName)) return false;
  bool ok = true;
  if (capsName == "round")
    caps = CapsStyle::Round;
  else if (capsName == "none" || capsName == "butt")
    caps = CapsStyle::None;
  else if (capsName == "square")
    caps = CapsStyle::Square;
  else
    ok = (error(iw.at("caps"), item.find("caps")->line, "must be round, none or square"), false);
  if (jointName == "round")
    joints = JointStyle::Round;
  else if (jointName == "miter")
    joints = JointStyle::Miter;
  else if (jointName == "bevel")
    joints = JointStyle::Bevel;
  else
    ok = (error(iw.at("joints"), item.find("joints")->line, "must be round, miter or bevel"), false);
  return ok;
}

// The caller has already set line style and fill on piece. gk must be a key the item holds, since
// its node is used without a null test.
bool Loader::drawGeometry(const JNode& item, const Where& iw, const std::string& gk, Graphics& piece) {
  const JNode* gn = item.find(gk);
  Where gw = iw.at(gk);
  std::vector<double> v;
  if (gk == "rect") {
    if (!numbers(gn, gw, 4, 4, v, "[x, y, width, height]")) return false;
    piece.drawRect(v[0], v[1], v[2], v[3]);
  } else if (gk == "roundRect") {
    // The result is kept instead of returning at once, so that a bad rectangle and a bad radius
    // are both reported.
    bool drawn = numbers(gn, gw, 4, 4, v, "[x, y, width, height]");
    double rx = 8, ry = 8;
    if (const JNode* rn = item.find("radius")) {
      std::vector<double> r;
      if (rn->isNumber()) {
        rx = ry = rn->number;
      } else if (numbers(rn, iw.at("radius"), 2, 2, r, "a number or [rx, ry]")) {
        rx = r[0];
        ry = r[1];
      } else {
        drawn = false;
      }
    }
    if (!drawn) return false;
    // The document gives corner radii and the call is passed twice that, so the default 8 goes in
    // as 16.
    piece.drawRoundRect(v[0], v[1], v[2], v[3], rx * 2, ry * 2);
  } else if (gk == "circle") {
    if (!numbers(gn, gw, 3, 3, v, "[centre x, centre y, radius]")) return false;
    piece.drawCircle(v[0], v[1], v[2]);
  } else if (gk == "ellipse") {
    if (!numbers(gn, gw, 4, 4, v, "[centre x, centre y, radius x, radius y]")) return false;
    // Centre and radii become a bounding box: [50, 40, 20, 10] is drawn at x 30, y 30 with width
    // 40 and height 20.
    piece.drawEllipse(v[0] - v[2], v[1] - v[3], v[2] * 2, v[3] * 2);
  } else if (gk == "line" || gk == "poly") {
    if (!numbers(gn, gw, 4, 100000, v, "a list of x, y pairs")) return false;
    if (v.size() % 2 != 0) {
      error(gw, gn->line, "must hold x, y pairs (an even count of numbers)");
      return false;
    }
    // The minimum of four numbers guarantees two points. [0, 0, 10, 0, 10, 10] gives one move and
    // two lines, and a poly then closes back to the start.
    piece.moveTo(v[0], v[1]);
    for (size_t k = 2; k + 1 < v.size(); k += 2) piece.lineTo(v[k], v[k + 1]);
    if (gk == "poly") piece.closePath();
  } else if (gk == "path") {
    if (!gn->isString()) {
      error(gw, gn->line, "must be SVG path data");
      return false;
    }
    std::string perr;
    if (!appendSvgPath(piece, gn->str, &perr)) {
      error(gw, gn->line, "bad path data " + perr);
      return false;
    }
  }
  return true;
}

}  // namespace rt::assets

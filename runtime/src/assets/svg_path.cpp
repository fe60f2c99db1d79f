// SVG path data into a drawing list. Smooth curves (S, T) reflect the
// previous control point; arcs (A) are split into pieces of at most a
// quarter turn, each drawn as one cubic curve.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "rt/assets.h"

namespace rt {

namespace {

// Parses SVG path text and replays it as drawing calls on a Graphics. PathReader is a cursor over
// the text; appendSvgPath asks it for a command letter, then for the numbers that command takes,
// and draws each segment as soon as it is read. Arcs go through arcToCurves, which turns them into
// cubic curves. Because drawing keeps pace with parsing, a path that fails midway leaves its
// earlier segments in the Graphics.
class PathReader {
 public:
  // Keeps only a view, so the text must outlive the reader.
  explicit PathReader(std::string_view d) : d_(d) {}

  void skipSeparators() {
    while (pos_ < d_.size() && (std::isspace(static_cast<unsigned char>(d_[pos_])) || d_[pos_] == ',')) ++pos_;
  }
  bool atEnd() {
    skipSeparators();
    return pos_ >= d_.size();
  }
  // Leaves the letter unread; the caller takes it with advance.
  bool peekCommand(char& c) {
    skipSeparators();
    if (pos_ < d_.size() && std::isalpha(static_cast<unsigned char>(d_[pos_]))) {
      c = d_[pos_];
      return true;
    }
    return false;
  }
  void advance() { ++pos_; }
  size_t pos() const { return pos_; }
  // Looks at one character only, so number can still fail after this says true, for example on a
  // lone minus sign.
  bool peekNumber() {
    skipSeparators();
    if (pos_ >= d_.size()) return false;
    char c = d_[pos_];
    return c == '-' || c == '+' || c == '.' || std::isdigit(static_cast<unsigned char>(c));
  }

  // Stops at the first character that cannot continue the number, so "10-5" reads as 10 and -5,
  // and "1.5.5" as 1.5 and .5. Without any digit the position goes back to the start.
  bool number(double& v) {
    skipSeparators();
    size_t start = pos_;
    if (pos_ < d_.size() && (d_[pos_] == '-' || d_[pos_] == '+')) ++pos_;
    bool digits = false;
    while (pos_ < d_.size() && std::isdigit(static_cast<unsigned char>(d_[pos_]))) {
      ++pos_;
      digits = true;
    }
    if (pos_ < d_.size() && d_[pos_] == '.') {
      ++pos_;
      while (pos_ < d_.size() && std::isdigit(static_cast<unsigned char>(d_[pos_]))) {
        ++pos_;
        digits = true;
      }
    }
    if (!digits) {
      pos_ = start;
      return false;
    }
    if (pos_ < d_.size() && (d_[pos_] == 'e' || d_[pos_] == 'E')) {
      size_t save = pos_;
      ++pos_;
      if (pos_ < d_.size() && (d_[pos_] == '-' || d_[pos_] == '+')) ++pos_;
      if (pos_ < d_.size() && std::isdigit(static_cast<unsigned char>(d_[pos_]))) {
        while (pos_ < d_.size() && std::isdigit(static_cast<unsigned char>(d_[pos_]))) ++pos_;
      } else {
        // An e without digits after it is not an exponent; it is put back and will be read as a
        // command letter.
        pos_ = save;
      }
    }
    // strtod needs a terminated string, which a view does not promise, so the number is copied
    // first.
    std::string text(d_.substr(start, pos_ - start));
    v = std::strtod(text.c_str(), nullptr);
    // Refuses a number too large for a double, such as 1e999, which strtod turns into infinity.
    return std::isfinite(v);
  }

  // Arc flags may be written without separators ("a5 5 0 104 4").
  bool flag(bool& f) {
    // Takes exactly one character: in the example 104 is read as flag 1, flag 0 and then x = 4.
    skipSeparators();
    if (pos_ < d_.size() && (d_[pos_] == '0' || d_[pos_] == '1')) {
      f = d_[pos_] == '1';
      ++pos_;
      return true;
    }
    return false;
  }

 private:
  std::string_view d_;
  size_t pos_ = 0;
};

// Finds the ellipse centre from the two end points, then walks the angle between them in equal
// steps. The pen must already be at x0, y0, since no move is issued.
void arcToCurves(Graphics& g, double x0, double y0, double rx, double ry, double phiDeg, bool largeArc, bool sweep,
                 double x, double y) {
  if (x0 == x && y0 == y) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx == 0 || ry == 0) {
    g.lineTo(x, y);
    return;
  }
  double phi = degToRad(phiDeg);
  double cosp = std::cos(phi), sinp = std::sin(phi);
  // Half the vector from end to start, turned into the axes of the ellipse. There the midpoint of
  // the chord is the origin, and the start and end are opposite points.
  double dx = (x0 - x) / 2, dy = (y0 - y) / 2;
  double x1p = cosp * dx + sinp * dy;
  double y1p = -sinp * dx + cosp * dy;
  double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
  // Radii too small to span both points are enlarged together. From (0, 0) to (20, 0) with radii
  // of 5, lambda is 100 / 25 = 4, so both become 10.
  if (lambda > 1) {
    double s = std::sqrt(lambda);
    rx *= s;
    ry *= s;
  }
  double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
  double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
  // Rounding can push num slightly below zero, most easily after the radii were enlarged, and the
  // square root would then be NaN.
  double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
  // Two centres fit, one on each side of the chord; the two flags together pick the side.
  if (largeArc == sweep) coef = -coef;
  double cxp = coef * rx * y1p / ry;
  double cyp = -coef * ry * x1p / rx;
  double cx = cosp * cxp - sinp * cyp + (x0 + x) / 2;
  double cy = sinp * cxp + cosp * cyp + (y0 + y) / 2;
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  double theta1 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
  double dtheta = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
  // atan2 gives the short way round, so a full turn is added or taken when its sign disagrees with
  // sweep. With sweep set, -90 degrees becomes 270, which makes three pieces.
  if (!sweep && dtheta > 0) dtheta -= 2 * kPi;
  if (sweep && dtheta < 0) dtheta += 2 * kPi;
  // The small subtraction keeps a rounding error on an exact quarter turn from adding another
  // piece.
  int pieces = static_cast<int>(std::ceil(std::fabs(dtheta) / (kPi / 2) - 1e-9));
  if (pieces < 1) pieces = 1;
  double step = dtheta / pieces;
  // Length of the control handles relative to the derivative, about 0.552 for a quarter turn. It
  // takes the sign of step, so both directions work.
  double k = 4.0 / 3.0 * std::tan(step / 4);
  auto pointAt = [&](double t, double& px, double& py) {
    double ex = rx * std::cos(t), ey = ry * std::sin(t);
    px = cosp * ex - sinp * ey + cx;
    py = sinp * ex + cosp * ey + cy;
  };
  // The centre is left out because a derivative does not depend on it.
  auto derivAt = [&](double t, double& px, double& py) {
    double ex = -rx * std::sin(t), ey = ry * std::cos(t);
    px = cosp * ex - sinp * ey;
    py = sinp * ex + cosp * ey;
  };
  double t = theta1;
  for (int i = 0; i < pieces; ++i) {
    double t2 = t + step;
    double ax, ay, bx, by, dax, day, dbx, dby;
    pointAt(t, ax, ay);
    pointAt(t2, bx, by);
    derivAt(t, dax, day);
    derivAt(t2, dbx, dby);
    // Ending on the exact target keeps rounding errors from opening a gap to the next segment.
    if (i == pieces - 1) {
      bx = x;
      by = y;
    }
    g.cubicCurveTo(ax + k * dax, ay + k * day, bx - k * dbx, by - k * dby, bx, by);
    t = t2;
  }
}

}  // namespace

// One loop over the commands with one case each: the cases share the pen, the
// subpath start and the last control point (S and T reflect it), so they stay
// together in one function rather than passing that state around.
bool appendSvgPath(Graphics& g, std::string_view data, std::string* error) {
  PathReader r(data);
  double cx = 0, cy = 0;    // current point
  double sx = 0, sy = 0;    // subpath start
  double lcx = 0, lcy = 0;  // last control point (for S and T)
  char last = 0;            // previous command, upper case
  char cmd = 0;
  bool any = false;
  // Returns false so a case can report and leave at once. The reader counts from 0, the message
  // from 1.
  auto err = [&](const std::string& what) {
    if (error) *error = "at character " + std::to_string(r.pos() + 1) + ": " + what;
    return false;
  };
  while (!r.atEnd()) {
    char c;
    if (r.peekCommand(c)) {
      r.advance();
      cmd = c;
    } else if (cmd == 0) {
      return err("path data must start with a command (M)");
    } else if (!r.peekNumber()) {
      return err("unexpected character");
    }
    // A number after a command repeats it (after M/m, as L/l).
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    bool rel = cmd != up;
    // Nothing may be drawn before the first M has set the pen.
    if (!any && up != 'M') return err("path data must start with a command (M)");
    auto num = [&](double& v, const char* what) {
      if (!r.number(v)) return err(std::string("expected ") + what + " for '" + cmd + "'");
      return true;
    };
    switch (up) {
      case 'M': {
        double x, y;
        if (!num(x, "x") || !num(y, "y")) return false;
        // Relative coordinates start from the pen, which is at 0, 0 for a leading m.
        if (rel) x += cx, y += cy;
        g.moveTo(x, y);
        cx = sx = x;
        cy = sy = y;
        // Further pairs draw lines: "M0 0 10 10" moves to the origin and then draws to (10, 10).
        cmd = rel ? 'l' : 'L';
        any = true;
        last = 'M';
        lcx = cx;
        lcy = cy;
        continue;
      }
      case 'Z': {
        g.closePath();
        // The pen returns to the subpath start, so a relative command after Z counts from there.
        cx = sx;
        cy = sy;
        last = 'Z';
        lcx = cx;
        lcy = cy;
        // Z takes no numbers; a following number without a command is an error.
        cmd = 0;
        if (!r.atEnd()) {
          char n;
          if (!r.peekCommand(n)) return err("expected a command after 'Z'");
          cmd = 'M';  // placeholder so the loop reads the next command
        }
        continue;
      }
      case 'L': {
        double x, y;
        if (!num(x, "x") || !num(y, "y")) return false;
        if (rel) x += cx, y += cy;
        g.lineTo(x, y);
        cx = x;
        cy = y;
        break;
      }
      case 'H': {
        double x;
        if (!num(x, "x")) return false;
        if (rel) x += cx;
        g.lineTo(x, cy);
        cx = x;
        break;
      }
      case 'V': {
        double y;
        if (!num(y, "y")) return false;
        if (rel) y += cy;
        g.lineTo(cx, y);
        cy = y;
        break;
      }
      case 'Q':
      case 'T': {
        double qx, qy, x, y;
        if (up == 'Q') {
          if (!num(qx, "control x") || !num(qy, "control y")) return false;
          if (rel) qx += cx, qy += cy;
        } else if (last == 'Q' || last == 'T') {
          // Mirrors the last control point through the pen: with the pen at (20, 0) and control
          // (10, 10) the new one is (30, -10).
          qx = 2 * cx - lcx;
          qy = 2 * cy - lcy;
        } else {
          // With no quadratic curve before it, T uses the pen itself as control point, which draws
          // a straight segment.
          qx = cx;
          qy = cy;
        }
        if (!num(x, "x") || !num(y, "y")) return false;
        if (rel) x += cx, y += cy;
        g.curveTo(qx, qy, x, y);
        // T stores its mirrored point too, so a chain of T commands keeps reflecting. The continue
        // below skips the shared tail, which would overwrite it.
        lcx = qx;
        lcy = qy;
        cx = x;
        cy = y;
        last = up;
        continue;
      }
      case 'C':
      case 'S': {
        double c1x, c1y, c2x, c2y, x, y;
        if (up == 'C') {
          if (!num(c1x, "control x") || !num(c1y, "control y")) return false;
          if (rel) c1x += cx, c1y += cy;
        } else if (last == 'C' || last == 'S') {
          // Only a preceding C or S counts here; the control point of a Q is not reflected.
          c1x = 2 * cx - lcx;
          c1y = 2 * cy - lcy;
        } else {
          c1x = cx;
          c1y = cy;
        }
        if (!num(c2x, "control x") || !num(c2y, "control y") || !num(x, "x") || !num(y, "y")) return false;
        // All three points are relative to the pen before this curve, not to one another.
        if (rel) c2x += cx, c2y += cy, x += cx, y += cy;
        g.cubicCurveTo(c1x, c1y, c2x, c2y, x, y);
        lcx = c2x;
        lcy = c2y;
        cx = x;
        cy = y;
        last = up;
        continue;
      }
      case 'A': {
        double rx, ry, rot, x, y;
        bool large, sweep;
        if (!num(rx, "radius x") || !num(ry, "radius y") || !num(rot, "rotation")) return false;
        if (!r.flag(large)) return err("expected large-arc flag (0 or 1) for 'A'");
        if (!r.flag(sweep)) return err("expected sweep flag (0 or 1) for 'A'");
        if (!num(x, "x") || !num(y, "y")) return false;
        if (rel) x += cx, y += cy;
        arcToCurves(g, cx, cy, rx, ry, rot, large, sweep, x, y);
        cx = x;
        cy = y;
        break;
      }
      default:
        return err(std::string("unknown command '") + cmd + "'");
    }
    // Reached by L, H, V and A. Putting the control point on the pen drops any earlier curve's
    // handle.
    last = up;
    lcx = cx;
    lcy = cy;
  }
  // Empty text, or text of separators only, never enters the loop and counts as an error.
  if (!any) {
    if (error) *error = "empty path data";
    return false;
  }
  return true;
}

}  // namespace rt

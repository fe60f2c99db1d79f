// Bitmaps made from a small recipe when the library loads: gradients,
// smooth value noise, stripes and polka dots. Every recipe is
// deterministic, so the same file always gives the same pixels.
#include <algorithm>
#include <cmath>
#include <set>

#include "assets/loader_internal.h"

namespace rt::assets {

namespace {

// Checks a recipe node and paints its bitmap pixel by pixel. makeRecipeBitmap validates type and
// size, allocates the pixels, then runs the one branch that matches the type. Each branch reads
// its fields through RecipeReader before painting, and the first failure fills the caller's field,
// error and line and ends the call with false. Colours travel as packed integers that lerpColor
// blends, and the noise branch draws on smoothNoise, which in turn blends lattice values.
struct RecipeReader {
  const JNode& node;
  const Palette& palette;
  std::string* field;
  std::string* error;
  int* line;

  // Returns false so that callers can report and leave in one statement. A missing field has no
  // node of its own, so its error takes the line of the whole recipe.
  bool fail(const std::string& f, const JNode* at, const std::string& msg) {
    *field = f;
    *error = msg;
    *line = at ? at->line : node.line;
    return false;
  }
  // An absent key is no error and yields def. Both limits are inclusive.
  bool number(const char* key, double& out, double def, double lo, double hi) {
    const JNode* n = node.find(key);
    if (!n) {
      out = def;
      return true;
    }
    if (!n->isNumber()) return fail(key, n, std::string("must be a number, not ") + n->typeName());
    if (n->number < lo || n->number > hi)
      return fail(key, n, "must be from " + numberToString(lo) + " to " + numberToString(hi));
    out = n->number;
    return true;
  }
  // Takes a null node too, so the result of find can be passed straight in. The colour has no
  // alpha: callers must set the top byte themselves.
  bool color(const JNode* n, const std::string& f, uint32_t& rgb) {
    if (!n || !n->isString() || !parseAssetColor(n->str, palette, rgb))
      return fail(f, n, n && n->isString() ? "unknown colour \"" + n->str + "\"" : "must be a colour");
    return true;
  }
  // Appends to out, and names the exact entry in an error, such as colors[2].
  bool colors(const char* key, std::vector<uint32_t>& out, size_t minCount) {
    const JNode* n = node.find(key);
    if (!n || !n->isArray() || n->items.size() < minCount)
      return fail(key, n, "must be a list of at least " + std::to_string(minCount) + " colours");
    for (size_t i = 0; i < n->items.size(); ++i) {
      uint32_t c;
      if (!color(&n->items[i], std::string(key) + "[" + std::to_string(i) + "]", c)) return false;
      out.push_back(c);
    }
    return true;
  }
  // Refuses a misspelt optional field, which would otherwise silently fall back to its default.
  // Every recipe may carry type and size, so those are added here.
  bool keys(std::initializer_list<const char*> allowed) {
    std::set<std::string, std::less<>> ok(allowed.begin(), allowed.end());
    ok.insert("type");
    ok.insert("size");
    for (size_t i = 0; i < node.members.size(); ++i)
      if (!ok.count(node.members[i].first))
        return fail(node.members[i].first, &node.members[i].second, "unknown field");
    return true;
  }
};

// Blends the four bytes separately, alpha included, so no channel carries into the next. It needs
// t from 0 to 1. Halfway from 00 to FF is 127.5, which rounds to 128.
uint32_t lerpColor(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int sh = 24; sh >= 0; sh -= 8) {
    double ca = (a >> sh) & 0xFF, cb = (b >> sh) & 0xFF;
    out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << sh;
  }
  return out;
}

// Integer hash for value noise lattice points.
double lattice(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps by definition, which keeps the hash the same on every run; signed
  // overflow would be undefined.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits become a value from 0 to 1, both ends included.
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Blends the four lattice values around the point, first along x and then along y. The curve s has
// zero slope at 0 and 1, so neighbouring cells join without a visible crease; s(0.25) is 0.0625 *
// 2.5, about 0.156.
double smoothNoise(double x, double y, uint32_t seed) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  double fx = x - x0, fy = y - y0;
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  double a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
  double c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
  double top = a + (b - a) * s(fx), bottom = c + (d - c) * s(fx);
  return top + (bottom - top) * s(fy);
}

}  // namespace

bool makeRecipeBitmap(const JNode& recipe, const Palette& palette, BitmapSymbol& out, std::string* field,
                      std::string* error, int* line) {
  RecipeReader r{recipe, palette, field, error, line};
  if (!recipe.isObject()) return r.fail("", &recipe, "must be an object");
  const JNode* type = recipe.find("type");
  if (!type || !type->isString()) return r.fail("type", type, "must name the recipe: gradient, noise, stripes or dots");
  const JNode* size = recipe.find("size");
  if (!size || !size->isArray() || size->items.size() != 2 || !size->items[0].isNumber() || !size->items[1].isNumber())
    return r.fail("size", size, "must be [width, height]");
  double w = size->items[0].number, h = size->items[1].number;
  // The limits are tested on the doubles, before the casts, because converting a double that does
  // not fit an int is undefined.
  if (w < 1 || h < 1 || w > kMaxBitmapSide || h > kMaxBitmapSide || w != std::floor(w) || h != std::floor(h))
    return r.fail("size", size, "must be whole numbers from 1 to " + std::to_string(kMaxBitmapSide));
  int W = static_cast<int>(w), H = static_cast<int>(h);
  if (long(W) * H > kMaxBitmapPixels) return r.fail("size", size, "is too large");
  // From here on out is changed, so after a later failure it holds the new size and unfinished
  // pixels.
  out.width = W;
  out.height = H;
  out.pixels.assign(size_t(W) * size_t(H), 0);
  // Pixels are stored row by row. There is no bounds check, so x and y must lie inside W and H.
  auto put = [&](int x, int y, uint32_t argb) { out.pixels[size_t(y) * size_t(W) + size_t(x)] = argb; };

  if (type->str == "gradient") {
    if (!r.keys({"stops", "angle", "radial"})) return false;
    const JNode* stops = recipe.find("stops");
    if (!stops || !stops->isArray() || stops->items.size() < 2)
      return r.fail("stops", stops, "must list at least two colours");
    struct Stop {
      double pos;
      uint32_t argb;
    };
    std::vector<Stop> list;
    for (size_t i = 0; i < stops->items.size(); ++i) {
      const JNode& s = stops->items[i];
      std::string f = "stops[" + std::to_string(i) + "]";
      uint32_t rgb;
      // Stops without a position are spread evenly by index: three stops land on 0, 0.5 and 1. At
      // least two stops are known to exist, so the divisor is not zero.
      double pos = double(i) / double(stops->items.size() - 1), alpha = 1;
      if (s.isString()) {
        if (!r.color(&s, f, rgb)) return false;
      } else if (s.isArray() && (s.items.size() == 2 || s.items.size() == 3) && s.items[1].isNumber()) {
        if (!r.color(&s.items[0], f + "[0]", rgb)) return false;
        pos = s.items[1].number;
        if (s.items.size() == 3) {
          if (!s.items[2].isNumber()) return r.fail(f + "[2]", &s.items[2], "alpha must be a number");
          alpha = std::clamp(s.items[2].number, 0.0, 1.0);
        }
      } else {
        return r.fail(f, &s, "must be a colour or [colour, position] or [colour, position, alpha]");
      }
      if (pos < 0 || pos > 1) return r.fail(f, &s, "position must be from 0 to 1");
      // Equal positions are allowed and make a hard edge. The pixel loop relies on this order when
      // it searches for the pair around t.
      if (!list.empty() && pos < list.back().pos) return r.fail(f, &s, "positions must not go backwards");
      uint32_t a = static_cast<uint32_t>(std::lround(alpha * 255));
      list.push_back({pos, (a << 24) | rgb});
    }
    double angle = 90;
    if (!r.number("angle", angle, 90, -360, 360)) return false;
    const JNode* radial = recipe.find("radial");
    if (radial && !radial->isBool()) return r.fail("radial", radial, "must be true or false");
    bool isRadial = radial && radial->boolean;
    double dx = std::cos(degToRad(angle)), dy = std::sin(degToRad(angle));
    // Projection range of the four corners onto the gradient direction.
    double lo = std::min({0.0, W * dx, H * dy, W * dx + H * dy});
    double hi = std::max({0.0, W * dx, H * dy, W * dx + H * dy});
    // rmax is half the diagonal, so a radial gradient reaches its end at the corners, not at the
    // sides.
    double cx = W / 2.0, cy = H / 2.0, rmax = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        double px = x + 0.5, py = y + 0.5;
        double t = isRadial ? std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) / rmax
                            : (px * dx + py * dy - lo) / std::max(hi - lo, 1e-9);
        t = std::clamp(t, 0.0, 1.0);
        // The last colour stands for any t beyond the final stop, where the search below finds
        // nothing.
        uint32_t c = list.back().argb;
        if (t <= list.front().pos) {
          c = list.front().argb;
        } else {
          for (size_t i = 1; i < list.size(); ++i)
            if (t <= list[i].pos) {
              double span = list[i].pos - list[i - 1].pos;
              c = lerpColor(list[i - 1].argb, list[i].argb, span > 0 ? (t - list[i - 1].pos) / span : 1);
              break;
            }
        }
        put(x, y, c);
      }
    return true;
  }

  if (type->str == "noise") {
    if (!r.keys({"colors", "scale", "seed", "octaves"})) return false;
    std::vector<uint32_t> cols;
    if (!r.colors("colors", cols, 2)) return false;
    double scale, seed, octaves;
    if (!r.number("scale", scale, 8, 1, 1024) || !r.number("seed", seed, 1, 0, 1e9) ||
        !r.number("octaves", octaves, 3, 1, 6))
      return false;
    // A fraction is dropped, so 2.7 octaves gives 2.
    int oct = static_cast<int>(octaves);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        double v = 0, amp = 1, total = 0, f = 1 / scale;
        // Each octave has half the weight and twice the frequency of the one before, and its own
        // seed. Three octaves weigh 1, 0.5 and 0.25; dividing by their total, 1.75, brings v back
        // to 0 to 1.
        for (int o = 0; o < oct; ++o) {
          v += amp * smoothNoise(x * f, y * f, static_cast<uint32_t>(seed) + uint32_t(o) * 101u);
          total += amp;
          amp *= 0.5;
          f *= 2;
        }
        v /= total;
        double t = v * double(cols.size() - 1);
        // With three colours v = 0.75 gives t = 1.5, halfway between the second and third. At v =
        // 1 the index is held at the last pair and the fraction becomes 1, so cols[i + 1] stays in
        // range.
        size_t i = std::min(static_cast<size_t>(t), cols.size() - 2);
        put(x, y, 0xFF000000u | lerpColor(cols[i], cols[i + 1], t - double(i)));
      }
    return true;
  }

  if (type->str == "stripes") {
    if (!r.keys({"colors", "width", "angle"})) return false;
    std::vector<uint32_t> cols;
    if (!r.colors("colors", cols, 2)) return false;
    double width, angle;
    if (!r.number("width", width, 8, 1, 4096) || !r.number("angle", angle, 45, -360, 360)) return false;
    double dx = std::cos(degToRad(angle)), dy = std::sin(degToRad(angle));
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        // Distance of the pixel centre along the direction that crosses the stripes.
        double d = (x + 0.5) * dx + (y + 0.5) * dy;
        long band = static_cast<long>(std::floor(d / width));
        // The distance can be negative, as at 180 degrees, and % keeps the sign. With three
        // colours band -1 gives -1, plus 3 is 2, so the last colour comes before the first.
        size_t idx = static_cast<size_t>(((band % long(cols.size())) + long(cols.size())) % long(cols.size()));
        put(x, y, 0xFF000000u | cols[idx]);
      }
    return true;
  }

  if (type->str == "dots") {
    if (!r.keys({"background", "color", "radius", "spacing", "staggered"})) return false;
    uint32_t bg, fg;
    if (!r.color(recipe.find("background"), "background", bg) || !r.color(recipe.find("color"), "color", fg))
      return false;
    double radius, spacing;
    // spacing must be read first, as it is the upper limit for radius.
    if (!r.number("spacing", spacing, 16, 2, 4096) || !r.number("radius", radius, 4, 0.5, spacing)) return false;
    const JNode* st = recipe.find("staggered");
    if (st && !st->isBool()) return r.fail("staggered", st, "must be true or false");
    bool staggered = !st || st->boolean;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        double py = y + 0.5;
        long row = static_cast<long>(std::floor(py / spacing));
        // Moving the sample by half a cell shifts the dots of odd rows. With spacing 16, x = 0
        // samples 8.5, next to the cell centre at 8.
        double px = x + 0.5 + ((staggered && (row & 1)) ? spacing / 2 : 0);
        double cx = (std::floor(px / spacing) + 0.5) * spacing, cy = (row + 0.5) * spacing;
        double dist = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
        // For radius 4 the cover is 1 at distance 3.5, 0.5 at 4 and 0 at 4.5.
        double cover = std::clamp(radius + 0.5 - dist, 0.0, 1.0);  // one pixel of soft edge
        put(x, y, 0xFF000000u | lerpColor(bg, fg, cover));
      }
    return true;
  }

  return r.fail("type", type, "unknown recipe \"" + type->str + "\" (gradient, noise, stripes or dots)");
}

}  // namespace rt::assets

// The loader's field readers: errors with their place, unknown and repeated
// keys, numbers, flags, strings, colours and frame references.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "assets/loader.h"

namespace rt::assets {

namespace {

// Typed readers take values out of JSON nodes under one contract: a bad value is reported through
// error() with its place and gives false, while an absent optional field gives true and leaves the
// output as it was. Callers therefore set their defaults first. The checks for unknown and
// repeated keys only report and return nothing. Misspelt keys, labels and colours go through
// closest(), which compares edit distances to add a suggestion to the message.
size_t editDistance(std::string_view a, std::string_view b) {
  // Two rows of the table are enough, since a cell depends only on the row above and the cell to
  // its left. "fil" against "fill" comes to 1, for one insertion.
  std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    cur[0] = i;
    for (size_t j = 1; j <= b.size(); ++j)
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    std::swap(prev, cur);
  }
  // Each pass ends with a swap, so the last finished row is in prev; if a is empty this is still
  // the starting row, which gives b's length.
  return prev[b.size()];
}

template <class Range>
std::string closest(std::string_view wrong, const Range& candidates) {
  std::string best;
  // The comparison below is strict, hence the 1 added to the limit. Up to 11 characters a distance
  // of 2 is accepted, and with 12 characters 12 / 4 allows 3. Among equally close candidates the
  // first wins.
  size_t bestD = std::max<size_t>(2, wrong.size() / 4) + 1;
  for (const auto& c : candidates) {
    size_t d = editDistance(wrong, c);
    if (d < bestD) {
      bestD = d;
      best = c;
    }
  }
  return best.empty() ? "" : " (did you mean \"" + best + "\"?)";
}

}  // namespace

std::string suggestion(std::string_view wrong, const std::vector<std::string>& candidates) {
  return closest(wrong, candidates);
}

std::string suggestion(std::string_view wrong, const std::set<std::string>& candidates) {
  return closest(wrong, candidates);
}

// readDrawItem looks for its geometry in this list. A key added here also needs a place in
// kDrawKeys, or it is reported as unknown, and a branch in drawGeometry, which otherwise returns
// true with nothing drawn.
const std::vector<std::string> kGeometryKeys = {"rect", "roundRect", "circle", "ellipse", "path", "line", "poly"};
const std::vector<std::string> kDrawKeys = {
    "rect",   "roundRect", "circle",      "ellipse", "path", "line",   "poly",  "radius", "fill", "fillAlpha",
    "stroke", "width",     "strokeAlpha", "alpha",   "caps", "joints", "miter", "style",  "about"};
const std::vector<std::string> kTextKeys = {
    "box",  "font",      "size", "color", "bold",       "italic",   "align",    "letterSpacing", "leading", "kerning",
    "wrap", "multiline", "html", "input", "selectable", "maxChars", "restrict", "text",          "style",   "about"};
const std::vector<std::string> kTransformKeys = {"x",     "y",     "scale",   "scaleX", "scaleY", "rotation", "skewX",
                                                 "skewY", "alpha", "visible", "tint",   "color",  "tween"};

// Refuses control characters, spaces, slashes and DEL. Bytes are compared unsigned, so those above
// 0x7F, as in UTF-8 text, are accepted.
bool validSymbolName(const std::string& n) {
  if (n.empty()) return false;
  for (unsigned char c : n)
    if (c <= 0x20 || c == '/' || c == 0x7F) return false;
  return true;
}

bool validInstanceName(const std::string& n) {
  if (n.empty()) return false;
  // The unsigned type matters here: isalnum is undefined for negative values other than EOF, which
  // a plain char could yield.
  for (unsigned char c : n)
    if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
  return true;
}

void Loader::error(const Where& w, int line, std::string msg) {
  if (!w.note.empty()) msg += " " + w.note;
  out_.errors.push_back({w.file, line, w.symbol, w.field, std::move(msg)});
}

// Unknown and repeated fields.
void Loader::checkKeys(const JNode& obj, const Where& w, const std::vector<std::string>& allowed) {
  // The views point at the keys inside obj, which does not change here. An unknown key is not
  // entered, so giving it twice reports it as unknown both times.
  std::set<std::string_view> seen;
  for (size_t i = 0; i < obj.members.size(); ++i) {
    const std::string& k = obj.members[i].first;
    // keyLines can be shorter than members, and then the line of the value is used.
    int line = i < obj.keyLines.size() ? obj.keyLines[i] : obj.members[i].second.line;
    if (std::find(allowed.begin(), allowed.end(), k) == allowed.end())
      error(w.at(k), line, "unknown field" + suggestion(k, allowed));
    else if (!seen.insert(k).second)
      error(w.at(k), line, "field given twice");
  }
}

// Objects whose keys are names (labels, props, presets, ...).
void Loader::checkNoRepeats(const JNode& obj, const Where& w, const char* what) {
  int line = 0;
  // One call reports a single repeated key, even if several are repeated.
  if (const std::string* k = obj.duplicateKey(&line)) error(w.at(*k), line, std::string(what) + " given twice");
}

// Free-form trees (recipes, named values): no key twice at any depth.
void Loader::checkTreeRepeats(const JNode& n, const Where& w) {
  if (n.isObject()) {
    checkNoRepeats(n, w, "key");
    for (auto& [k, v] : n.members) checkTreeRepeats(v, w.at(k));
  } else if (n.isArray()) {
    for (size_t i = 0; i < n.items.size(); ++i) checkTreeRepeats(n.items[i], w.index(i));
  }
}

bool Loader::number(const JNode* n, const Where& w, double& out) {
  if (!n->isNumber()) {
    error(w, n->line, std::string("must be a number, not ") + n->typeName());
    return false;
  }
  out = n->number;
  return true;
}

// Both limits are included. out is written only after the range test, so a refused value leaves
// the caller's default in place.
bool Loader::optNumber(const JNode& obj, const char* key, const Where& w, double& out, double lo, double hi) {
  const JNode* n = obj.find(key);
  if (!n) return true;
  double v;
  if (!number(n, w.at(key), v)) return false;
  if (v < lo || v > hi) {
    error(w.at(key), n->line, "must be from " + numberToString(lo) + " to " + numberToString(hi));
    return false;
  }
  out = v;
  return true;
}

bool Loader::optBool(const JNode& obj, const char* key, const Where& w, bool& out) {
  const JNode* n = obj.find(key);
  if (!n) return true;
  if (!n->isBool()) {
    error(w.at(key), n->line, std::string("must be true or false, not ") + n->typeName());
    return false;
  }
  out = n->boolean;
  return true;
}

bool Loader::optString(const JNode& obj, const char* key, const Where& w, std::string& out) {
  const JNode* n = obj.find(key);
  if (!n) return true;
  if (!n->isString()) {
    error(w.at(key), n->line, std::string("must be a string, not ") + n->typeName());
    return false;
  }
  out = n->str;
  return true;
}

bool Loader::color(const JNode* n, const Where& w, uint32_t& rgb) {
  if (!n->isString()) {
    error(w, n->line, std::string("must be a colour (a palette name or #RRGGBB), not ") + n->typeName());
    return false;
  }
  if (!parseAssetColor(n->str, out_.palette, rgb)) {
    // The palette's names are gathered only on failure, to find a suggestion for the message.
    std::vector<std::string> names;
    for (auto& [k, v] : out_.palette) names.push_back(k);
    error(w, n->line, "bad colour \"" + n->str + "\"" + suggestion(n->str, names));
    return false;
  }
  return true;
}

// A colour or "none" (empty optional).
bool Loader::optPaint(const JNode& obj, const char* key, const Where& w, std::optional<uint32_t>& out) {
  const JNode* n = obj.find(key);
  if (!n) return true;
  // Tested before the colour is parsed, so a palette entry called "none" could not be used as a
  // paint. Unlike an absent field, "none" clears a value the caller had set.
  if (n->isString() && n->str == "none") {
    out.reset();
    return true;
  }
  uint32_t rgb;
  if (!color(n, w.at(key), rgb)) return false;
  out = rgb;
  return true;
}

// After a true result the caller may index the first minCount values without checking. After
// false, out can hold the numbers read before the bad one and is not to be used.
bool Loader::numbers(const JNode* n, const Where& w, size_t minCount, size_t maxCount, std::vector<double>& out,
                     const char* shape) {
  if (!n->isArray() || n->items.size() < minCount || n->items.size() > maxCount) {
    error(w, n->line, std::string("must be ") + shape);
    return false;
  }
  out.clear();
  for (size_t i = 0; i < n->items.size(); ++i) {
    if (!n->items[i].isNumber()) {
      error(w.index(i), n->items[i].line, std::string("must be a number, not ") + n->items[i].typeName());
      return false;
    }
    out.push_back(n->items[i].number);
  }
  return true;
}

// A frame: a number, a label of the clip, or "last".
bool Loader::frameRef(const JNode* n, const Where& w, const ClipSymbol& clip, int& frame) {
  if (n->isNumber()) {
    // The range is tested while the value is still a double, so a huge number never reaches the
    // cast to int. In a clip of 10 frames 1 and 10 pass, while 0, 2.5 and 11 are refused.
    if (n->number != std::floor(n->number) || n->number < 1 || n->number > clip.totalFrames) {
      error(w, n->line,
            "frame " + numberToString(n->number) + " is out of range (1 to " + std::to_string(clip.totalFrames) + ")");
      return false;
    }
    frame = static_cast<int>(n->number);
    return true;
  }
  if (n->isString()) {
    // Compared before the labels, so a label that is itself called "last" cannot be reached by
    // name.
    if (n->str == "last") {
      frame = clip.totalFrames;
      return true;
    }
    for (auto& [name, f] : clip.labels)
      if (name == n->str) {
        frame = f;
        return true;
      }
    std::vector<std::string> names;
    for (auto& l : clip.labels) names.push_back(l.first);
    error(w, n->line, "no label \"" + n->str + "\" in this clip" + suggestion(n->str, names));
    return false;
  }
  error(w, n->line, std::string("must be a frame number or a label, not ") + n->typeName());
  return false;
}

}  // namespace rt::assets

// The asset loader: symbol documents into SymbolDefs, with every check the
// format promises (see assets/README.md). Errors never stop the load; each
// names its file, line, symbol and field.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "assets/loader_internal.h"
#include "rt/assets.h"
#include "rt/bitmap.h"
#include "rt/synth.h"

#include <cairo.h>

namespace rt {

std::string AssetError::toString() const {
  std::string s = file;
  if (line > 0) s += ":" + std::to_string(line);
  s += ": ";
  if (!symbol.empty()) s += symbol + ": ";
  if (!field.empty()) s += field + ": ";
  s += message;
  return s;
}

const SymbolDef* AssetSet::find(std::string_view name) const {
  for (auto& s : symbols)
    if (s.name == name) return &s;
  return nullptr;
}

const AssetFamily* AssetSet::family(std::string_view name) const {
  for (auto& f : families)
    if (f.name == name) return &f;
  return nullptr;
}

std::string AssetSet::errorText() const {
  std::string s;
  for (auto& e : errors) s += e.toString() + "\n";
  return s;
}

namespace assets {
namespace {

struct Where {
  std::string file;
  std::string symbol;
  std::string field;
  std::string note;  // appended to messages: which family member made the symbol

  Where at(std::string_view f) const {
    Where w = *this;
    w.field = field.empty() ? std::string(f) : field + "." + std::string(f);
    return w;
  }
  Where index(size_t i) const {
    Where w = *this;
    w.field += "[" + std::to_string(i) + "]";
    return w;
  }
};

size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    cur[0] = i;
    for (size_t j = 1; j <= b.size(); ++j)
      cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    std::swap(prev, cur);
  }
  return prev[b.size()];
}

template <class Range>
std::string suggestion(std::string_view wrong, const Range& candidates) {
  std::string best;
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

const std::vector<std::string> kGeometryKeys = {"rect", "roundRect", "circle", "ellipse", "path", "line", "poly"};
const std::vector<std::string> kDrawKeys = {
    "rect",   "roundRect", "circle",      "ellipse", "path", "line",   "poly",  "radius", "fill", "fillAlpha",
    "stroke", "width",     "strokeAlpha", "alpha",   "caps", "joints", "miter", "style",  "about"};
const std::vector<std::string> kTextKeys = {
    "box",  "font",      "size", "color", "bold",       "italic",   "align",    "letterSpacing", "leading", "kerning",
    "wrap", "multiline", "html", "input", "selectable", "maxChars", "restrict", "text",          "style",   "about"};
const std::vector<std::string> kTransformKeys = {"x",     "y",     "scale",   "scaleX", "scaleY", "rotation", "skewX",
                                                 "skewY", "alpha", "visible", "tint",   "color",  "tween"};

// Outline weight of the style guide: a stroke without a width gets it.
constexpr double kDefaultStrokeWidth = 2.5;
constexpr int kMaxFrames = 100000;

bool validSymbolName(const std::string& n) {
  if (n.empty()) return false;
  for (unsigned char c : n)
    if (c <= 0x20 || c == '/' || c == 0x7F) return false;
  return true;
}

bool validInstanceName(const std::string& n) {
  if (n.empty()) return false;
  for (unsigned char c : n)
    if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
  return true;
}

class Loader {
 public:
  explicit Loader(const AssetLoadOptions& options) : options_(options) {
    for (auto& s : options.externalSymbols) external_.insert(s);
  }

  void add(const EmbeddedFile& f) {
    std::string path(f.path);
    if (path.starts_with("sheets/")) return;
    if (path == "STYLE.md" || path.ends_with("/STYLE.md")) {
      readPalette(path, f.data, out_.palette, out_.errors);
      return;
    }
    if (path.ends_with(".md")) return;
    if (path.ends_with(".json")) {
      Doc d{path, {}};
      JParseError pe;
      if (!parseJson(f.data, d.root, &pe)) {
        out_.errors.push_back({path, pe.line, "", "", pe.message});
        return;
      }
      docs_.push_back(std::move(d));
      return;
    }
    blobs_[path] = f.data;
  }

  AssetSet finish() {
    for (auto& d : docs_) readDocHeader(d);
    for (auto& d : docs_) readDocSymbols(d);
    for (auto& check : later_) check();
    checkFonts();
    checkCyclesAndOrder();
    return std::move(out_);
  }

 private:
  struct Doc {
    std::string path;
    JNode root;
  };
  struct Preset {
    JNode node;
    std::string file;
    int line = 0;
  };
  struct Origin {
    std::string file;
    int line = 0;
  };

  // ---------------------------------------------------------------- errors

  void error(const Where& w, int line, std::string msg) {
    if (!w.note.empty()) msg += " " + w.note;
    out_.errors.push_back({w.file, line, w.symbol, w.field, std::move(msg)});
  }

  // Unknown and repeated fields.
  void checkKeys(const JNode& obj, const Where& w, const std::vector<std::string>& allowed) {
    std::set<std::string_view> seen;
    for (size_t i = 0; i < obj.members.size(); ++i) {
      const std::string& k = obj.members[i].first;
      int line = i < obj.keyLines.size() ? obj.keyLines[i] : obj.members[i].second.line;
      if (std::find(allowed.begin(), allowed.end(), k) == allowed.end())
        error(w.at(k), line, "unknown field" + suggestion(k, allowed));
      else if (!seen.insert(k).second)
        error(w.at(k), line, "field given twice");
    }
  }

  // Objects whose keys are names (labels, props, presets, ...).
  void checkNoRepeats(const JNode& obj, const Where& w, const char* what) {
    int line = 0;
    if (const std::string* k = obj.duplicateKey(&line)) error(w.at(*k), line, std::string(what) + " given twice");
  }

  // Free-form trees (recipes, named values): no key twice at any depth.
  void checkTreeRepeats(const JNode& n, const Where& w) {
    if (n.isObject()) {
      checkNoRepeats(n, w, "key");
      for (auto& [k, v] : n.members) checkTreeRepeats(v, w.at(k));
    } else if (n.isArray()) {
      for (size_t i = 0; i < n.items.size(); ++i) checkTreeRepeats(n.items[i], w.index(i));
    }
  }

  // ---------------------------------------------------------------- readers

  bool number(const JNode* n, const Where& w, double& out) {
    if (!n->isNumber()) {
      error(w, n->line, std::string("must be a number, not ") + n->typeName());
      return false;
    }
    out = n->number;
    return true;
  }

  bool optNumber(const JNode& obj, const char* key, const Where& w, double& out, double lo = -1e12, double hi = 1e12) {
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

  bool optBool(const JNode& obj, const char* key, const Where& w, bool& out) {
    const JNode* n = obj.find(key);
    if (!n) return true;
    if (!n->isBool()) {
      error(w.at(key), n->line, std::string("must be true or false, not ") + n->typeName());
      return false;
    }
    out = n->boolean;
    return true;
  }

  bool optString(const JNode& obj, const char* key, const Where& w, std::string& out) {
    const JNode* n = obj.find(key);
    if (!n) return true;
    if (!n->isString()) {
      error(w.at(key), n->line, std::string("must be a string, not ") + n->typeName());
      return false;
    }
    out = n->str;
    return true;
  }

  bool color(const JNode* n, const Where& w, uint32_t& rgb) {
    if (!n->isString()) {
      error(w, n->line, std::string("must be a colour (a palette name or #RRGGBB), not ") + n->typeName());
      return false;
    }
    if (!parseAssetColor(n->str, out_.palette, rgb)) {
      std::vector<std::string> names;
      for (auto& [k, v] : out_.palette) names.push_back(k);
      error(w, n->line, "bad colour \"" + n->str + "\"" + suggestion(n->str, names));
      return false;
    }
    return true;
  }

  // A colour or "none" (empty optional).
  bool optPaint(const JNode& obj, const char* key, const Where& w, std::optional<uint32_t>& out) {
    const JNode* n = obj.find(key);
    if (!n) return true;
    if (n->isString() && n->str == "none") {
      out.reset();
      return true;
    }
    uint32_t rgb;
    if (!color(n, w.at(key), rgb)) return false;
    out = rgb;
    return true;
  }

  bool numbers(const JNode* n, const Where& w, size_t minCount, size_t maxCount, std::vector<double>& out,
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
  bool frameRef(const JNode* n, const Where& w, const ClipSymbol& clip, int& frame) {
    if (n->isNumber()) {
      if (n->number != std::floor(n->number) || n->number < 1 || n->number > clip.totalFrames) {
        error(
            w, n->line,
            "frame " + numberToString(n->number) + " is out of range (1 to " + std::to_string(clip.totalFrames) + ")");
        return false;
      }
      frame = static_cast<int>(n->number);
      return true;
    }
    if (n->isString()) {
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

  // ---------------------------------------------------------------- presets

  // The item with its presets ("style": name or [names]) merged underneath.
  bool withStyles(const JNode& item, const Where& w, JNode& merged, int depth = 0) {
    merged = JNode::makeObject(item.line);
    const JNode* style = item.find("style");
    if (style) {
      std::vector<const JNode*> names;
      if (style->isString()) {
        names.push_back(style);
      } else if (style->isArray()) {
        for (auto& s : style->items) names.push_back(&s);
      } else {
        error(w.at("style"), style->line, "must be a preset name or a list of them");
        return false;
      }
      for (const JNode* nm : names) {
        if (!nm->isString()) {
          error(w.at("style"), nm->line, "must be a preset name");
          return false;
        }
        auto it = presets_.find(nm->str);
        if (it == presets_.end()) {
          std::vector<std::string> all;
          for (auto& [k, v] : presets_) all.push_back(k);
          error(w.at("style"), nm->line, "no style preset named \"" + nm->str + "\"" + suggestion(nm->str, all));
          return false;
        }
        if (depth > 8) {
          error(w.at("style"), nm->line, "style presets refer to each other in a circle");
          return false;
        }
        JNode resolved;
        if (!withStyles(it->second.node, w, resolved, depth + 1)) return false;
        for (auto& [k, v] : resolved.members) merged.set(k, v);
      }
    }
    // The item's own fields replace the presets' (a field the item repeats
    // is kept twice, for checkKeys to report).
    std::set<std::string> fromPresets;
    for (auto& [k, v] : merged.members) fromPresets.insert(k);
    for (size_t i = 0; i < item.members.size(); ++i) {
      const auto& [k, v] = item.members[i];
      if (k == "style") continue;
      int line = i < item.keyLines.size() ? item.keyLines[i] : v.line;
      if (fromPresets.erase(k)) {
        *merged.findMut(k) = v;
        continue;
      }
      merged.members.emplace_back(k, v);
      merged.keyLines.push_back(line);
    }
    return true;
  }

  // ---------------------------------------------------------------- drawing

  void readDraw(const JNode& list, const Where& w, Graphics& g) {
    if (!list.isArray()) {
      error(w, list.line, "must be a list of shapes");
      return;
    }
    for (size_t i = 0; i < list.items.size(); ++i) {
      Where iw = w.index(i);
      const JNode& raw = list.items[i];
      if (!raw.isObject()) {
        error(iw, raw.line, "must be an object (a rect, roundRect, circle, ellipse, path, line or poly)");
        continue;
      }
      JNode item;
      if (!withStyles(raw, iw, item)) continue;
      checkKeys(item, iw, kDrawKeys);
      std::vector<std::string> geom;
      for (auto& k : kGeometryKeys)
        if (item.find(k)) geom.push_back(k);
      if (geom.size() != 1) {
        error(iw, raw.line,
              geom.empty() ? "needs a geometry: rect, roundRect, circle, ellipse, path, line or poly"
                           : "has more than one geometry (" + geom[0] + " and " + geom[1] + ")");
        continue;
      }
      std::optional<uint32_t> fill, stroke;
      double fillAlpha = 1, strokeAlpha = 1, alpha = 1, width = kDefaultStrokeWidth, miter = 3;
      bool ok = optPaint(item, "fill", iw, fill) && optPaint(item, "stroke", iw, stroke) &&
                optNumber(item, "fillAlpha", iw, fillAlpha, 0, 1) &&
                optNumber(item, "strokeAlpha", iw, strokeAlpha, 0, 1) && optNumber(item, "alpha", iw, alpha, 0, 1) &&
                optNumber(item, "width", iw, width, 0, 1000) && optNumber(item, "miter", iw, miter, 1, 100);
      CapsStyle caps = CapsStyle::Round;
      JointStyle joints = JointStyle::Round;
      std::string capsName = "round", jointName = "round";
      ok = ok && optString(item, "caps", iw, capsName) && optString(item, "joints", iw, jointName);
      if (ok) {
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
      }
      if (!ok) continue;
      if (!fill && !stroke) {
        error(iw, raw.line, "draws nothing: give it a fill or a stroke");
        continue;
      }
      const std::string& gk = geom[0];
      const JNode* gn = item.find(gk);
      Where gw = iw.at(gk);
      std::vector<double> v;
      Graphics piece;
      if (stroke)
        piece.lineStyle(width, *stroke, strokeAlpha * alpha, caps, joints, miter);
      else
        piece.lineStyleNone();
      if (fill) piece.beginFill(*fill, fillAlpha * alpha);
      bool drawn = true;
      if (gk == "rect") {
        drawn = numbers(gn, gw, 4, 4, v, "[x, y, width, height]");
        if (drawn) piece.drawRect(v[0], v[1], v[2], v[3]);
      } else if (gk == "roundRect") {
        drawn = numbers(gn, gw, 4, 4, v, "[x, y, width, height]");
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
        if (drawn) piece.drawRoundRect(v[0], v[1], v[2], v[3], rx * 2, ry * 2);
      } else if (gk == "circle") {
        drawn = numbers(gn, gw, 3, 3, v, "[centre x, centre y, radius]");
        if (drawn) piece.drawCircle(v[0], v[1], v[2]);
      } else if (gk == "ellipse") {
        drawn = numbers(gn, gw, 4, 4, v, "[centre x, centre y, radius x, radius y]");
        if (drawn) piece.drawEllipse(v[0] - v[2], v[1] - v[3], v[2] * 2, v[3] * 2);
      } else if (gk == "line" || gk == "poly") {
        drawn = numbers(gn, gw, 4, 100000, v, "a list of x, y pairs");
        if (drawn && v.size() % 2 != 0) {
          error(gw, gn->line, "must hold x, y pairs (an even count of numbers)");
          drawn = false;
        }
        if (drawn) {
          piece.moveTo(v[0], v[1]);
          for (size_t k = 2; k + 1 < v.size(); k += 2) piece.lineTo(v[k], v[k + 1]);
          if (gk == "poly") piece.closePath();
        }
      } else if (gk == "path") {
        if (!gn->isString()) {
          error(gw, gn->line, "must be SVG path data");
          drawn = false;
        } else {
          std::string perr;
          if (!appendSvgPath(piece, gn->str, &perr)) {
            error(gw, gn->line, "bad path data " + perr);
            drawn = false;
          }
        }
      }
      if (item.find("radius") && gk != "roundRect")
        error(iw.at("radius"), item.find("radius")->line, "only a roundRect has a radius");
      if (fill) piece.endFill();
      piece.lineStyleNone();
      if (drawn) g.append(piece);
    }
  }

  // ---------------------------------------------------------------- text

  void readText(const JNode& raw, const Where& w, TextSymbol& t, const std::vector<std::string>& extraKeys) {
    JNode n;
    if (!withStyles(raw, w, n)) return;
    std::vector<std::string> allowed = kTextKeys;
    allowed.insert(allowed.end(), extraKeys.begin(), extraKeys.end());
    checkKeys(n, w, allowed);
    if (auto it = out_.palette.find("ink"); it != out_.palette.end()) t.color = it->second;
    if (const JNode* b = n.find("box")) {
      std::vector<double> v;
      if (numbers(b, w.at("box"), 4, 4, v, "[x, y, width, height]")) {
        if (v[2] <= 0 || v[3] <= 0) error(w.at("box"), b->line, "width and height must be above 0");
        t.box = Rect(v[0], v[1], v[2], v[3]);
      }
    }
    optString(n, "font", w, t.font);
    if (const JNode* f = n.find("font"); f && f->isString()) fontUses_.push_back({t.font, w.at("font"), f->line});
    optNumber(n, "size", w, t.size, 1, 500);
    if (const JNode* c = n.find("color")) color(c, w.at("color"), t.color);
    optBool(n, "bold", w, t.bold);
    optBool(n, "italic", w, t.italic);
    if (optString(n, "align", w, t.align) && t.align != "left" && t.align != "center" && t.align != "right" &&
        t.align != "justify")
      error(w.at("align"), n.find("align")->line, "must be left, center, right or justify");
    optNumber(n, "letterSpacing", w, t.letterSpacing, -100, 100);
    optNumber(n, "leading", w, t.leading, -100, 500);
    optBool(n, "kerning", w, t.kerning);
    bool wrap = false;
    if (optBool(n, "wrap", w, wrap) && wrap) t.wordWrap = t.multiline = true;
    optBool(n, "multiline", w, t.multiline);
    optBool(n, "html", w, t.html);
    optBool(n, "input", w, t.input);
    optBool(n, "selectable", w, t.selectable);
    double maxChars = 0;
    if (optNumber(n, "maxChars", w, maxChars, 0, 1e6)) t.maxChars = static_cast<int>(maxChars);
    optString(n, "restrict", w, t.restrict);
    optString(n, "text", w, t.text);
  }

  // ---------------------------------------------------------------- symbols

  // Registers a name; a second definition is an error.
  bool claimName(const std::string& name, const Where& w, int line) {
    auto [it, fresh] = origins_.emplace(name, Origin{w.file, line});
    if (!fresh) {
      error(w.at("name"), line,
            "symbol \"" + name + "\" is already defined at " + it->second.file + ":" + std::to_string(it->second.line));
      return false;
    }
    return true;
  }

  void addSymbol(SymbolDef def) {
    index_[def.name] = out_.symbols.size();
    out_.symbols.push_back(std::move(def));
  }

  // A symbol reference: a name (checked once every symbol is known) or an
  // inline definition, which becomes an anonymous symbol.
  std::string symbolRef(const JNode& n, const Where& w, const std::string& anonName) {
    if (n.isString()) {
      requireSymbol(n.str, w, n.line);
      return n.str;
    }
    if (n.isObject()) {
      if (const JNode* nm = n.find("name")) {
        error(w.at("name"), nm->line, "an inline symbol takes its name from where it stands; leave out \"name\"");
      }
      buildSymbol(n, w, anonName);
      return anonName;
    }
    error(w, n.line, std::string("must be a symbol name or an inline symbol, not ") + n.typeName());
    return "";
  }

  void requireSymbol(const std::string& name, const Where& w, int line) {
    later_.push_back([this, name, w, line] {
      if (index_.count(name) || external_.count(name)) {
        auto it = index_.find(name);
        if (it != index_.end()) {
          SymbolKind k = out_.symbols[it->second].kind;
          if (k == SymbolKind::Sound || k == SymbolKind::Font)
            error(w, line, std::string("\"") + name + "\" is a " + symbolKindName(k) + " and cannot be shown");
        }
        return;
      }
      std::vector<std::string> names;
      for (auto& [k, v] : index_)
        if (k.find('/') == std::string::npos) names.push_back(k);
      error(w, line, "no symbol named \"" + name + "\"" + suggestion(name, names));
    });
  }

  // Builds a symbol from its definition. `anonName` names an inline one.
  void buildSymbol(const JNode& n, const Where& w0, const std::string& anonName = "") {
    Where w = w0;
    if (!n.isObject()) {
      error(w, n.line, "a symbol must be an object");
      return;
    }
    SymbolDef def;
    def.sourceFile = w.file;
    if (anonName.empty()) {
      const JNode* nm = n.find("name");
      if (!nm || !nm->isString()) {
        error(w.at("name"), nm ? nm->line : n.line, "every symbol needs a name");
        return;
      }
      def.name = nm->str;
      w.symbol = def.name;
      w.field.clear();
      if (!validSymbolName(def.name)) {
        error(w.at("name"), nm->line, "a symbol name may not be empty or hold blanks or '/'");
        return;
      }
      if (!claimName(def.name, w, nm->line)) return;
    } else {
      def.name = anonName;
      if (!claimName(def.name, w, n.line)) return;
    }
    std::string kind = "clip";
    if (const JNode* k = n.find("kind")) {
      if (!k->isString())
        error(w.at("kind"), k->line, "must be a string");
      else
        kind = k->str;
    }
    if (kind == "clip") {
      def.kind = SymbolKind::Clip;
      def.body = buildClip(n, w, def.name, anonName.empty());
    } else if (kind == "button") {
      def.kind = SymbolKind::Button;
      def.body = buildButton(n, w, def.name);
    } else if (kind == "shape") {
      def.kind = SymbolKind::Shape;
      ShapeSymbol s;
      checkKeys(n, w, withName({"kind", "about", "draw"}, anonName.empty()));
      if (const JNode* d = n.find("draw"))
        readDraw(*d, w.at("draw"), s.graphics);
      else
        error(w.at("draw"), n.line, "a shape needs a draw list");
      def.body = std::move(s);
    } else if (kind == "text") {
      def.kind = SymbolKind::Text;
      TextSymbol t;
      readText(n, w, t, withName({"kind"}, anonName.empty()));
      def.body = std::move(t);
    } else if (kind == "bitmap") {
      def.kind = SymbolKind::Bitmap;
      def.body = buildBitmap(n, w, anonName.empty());
    } else if (kind == "sound") {
      def.kind = SymbolKind::Sound;
      SoundSymbol s;
      checkKeys(n, w, withName({"kind", "about", "recipe"}, anonName.empty()));
      const JNode* r = n.find("recipe");
      if (!r || !r->isObject()) {
        error(w.at("recipe"), r ? r->line : n.line, "a sound needs a recipe object");
      } else {
        checkTreeRepeats(*r, w.at("recipe"));
        s.recipe = r->toValue();
        // "layers[2].env.d: must be ..." names the recipe field at fault.
        if (std::string msg = validateSoundRecipe(s.recipe); !msg.empty()) {
          size_t colon = msg.find(": ");
          if (colon != std::string::npos && msg.find(' ') > colon)
            error(w.at("recipe").at(msg.substr(0, colon)), r->line, msg.substr(colon + 2));
          else
            error(w.at("recipe"), r->line, msg);
        }
      }
      def.body = std::move(s);
    } else if (kind == "font") {
      def.kind = SymbolKind::Font;
      FontSymbol f;
      checkKeys(n, w, withName({"kind", "about", "family", "file", "bold"}, anonName.empty()));
      if (!optString(n, "family", w, f.family) || f.family.empty())
        error(w.at("family"), n.line, "a font needs the family name the game asks for");
      optString(n, "file", w, f.file);
      optBool(n, "bold", w, f.bold);
      fontFamilies_.insert(f.family);
      def.body = std::move(f);
    } else {
      error(w.at("kind"), n.find("kind")->line,
            "unknown kind \"" + kind + "\" (clip, button, shape, text, bitmap, sound or font)");
      return;
    }
    addSymbol(std::move(def));
  }

  static std::vector<std::string> withName(std::vector<std::string> keys, bool named) {
    if (named) keys.push_back("name");
    return keys;
  }

  ButtonSymbol buildButton(const JNode& n, const Where& w, const std::string& name) {
    ButtonSymbol b;
    checkKeys(n, w, withName({"kind", "about", "up", "over", "down", "hit"}, true));
    const JNode* up = n.find("up");
    if (!up) {
      error(w.at("up"), n.line, "a button needs an up state");
      return b;
    }
    b.up = symbolRef(*up, w.at("up"), name + "/up");
    b.over = b.up;
    if (const JNode* s = n.find("over")) b.over = symbolRef(*s, w.at("over"), name + "/over");
    b.down = b.over;
    if (const JNode* s = n.find("down")) b.down = symbolRef(*s, w.at("down"), name + "/down");
    b.hit = b.up;
    if (const JNode* s = n.find("hit")) b.hit = symbolRef(*s, w.at("hit"), name + "/hit");
    return b;
  }

  BitmapSymbol buildBitmap(const JNode& n, const Where& w, bool named) {
    BitmapSymbol b;
    checkKeys(n, w, withName({"kind", "about", "file", "recipe", "smoothing"}, named));
    optBool(n, "smoothing", w, b.smoothing);
    const JNode* file = n.find("file");
    const JNode* recipe = n.find("recipe");
    if ((file != nullptr) == (recipe != nullptr)) {
      error(w, n.line, "a bitmap needs either a file or a recipe");
      return b;
    }
    if (recipe) {
      std::string field, msg;
      int line = recipe->line;
      if (!makeRecipeBitmap(*recipe, out_.palette, b, &field, &msg, &line))
        error(field.empty() ? w.at("recipe") : w.at("recipe").at(field), line, msg);
      return b;
    }
    if (!file->isString()) {
      error(w.at("file"), file->line, "must be a path under assets/");
      return b;
    }
    auto it = blobs_.find(file->str);
    if (it == blobs_.end()) {
      error(w.at("file"), file->line, "no file \"" + file->str + "\" in the assets folder");
      return b;
    }
    std::string msg;
    if (!decodePng(it->second, b, &msg)) error(w.at("file"), file->line, "cannot read \"" + file->str + "\": " + msg);
    return b;
  }

  // ---------------------------------------------------------------- clips

  // Frames a clip needs when it does not say: the last frame any label,
  // action, span or key names.
  static int inferFrames(const JNode& n) {
    double m = 1;
    if (const JNode* labels = n.find("labels"); labels && labels->isObject())
      for (auto& [k, v] : labels->members)
        if (v.isNumber()) m = std::max(m, v.number);
    if (const JNode* acts = n.find("actions"); acts && acts->isObject())
      for (auto& [k, v] : acts->members) {
        char* end = nullptr;
        double f = std::strtod(k.c_str(), &end);
        if (end && *end == 0 && !k.empty()) m = std::max(m, f);
      }
    if (const JNode* ch = n.find("children"); ch && ch->isArray())
      for (auto& c : ch->items) {
        if (const JNode* span = c.find("span")) {
          if (span->isNumber()) m = std::max(m, span->number);
          for (auto& s : span->items)
            if (s.isNumber()) m = std::max(m, s.number);
        }
        if (const JNode* keys = c.find("keys"); keys && keys->isArray())
          for (auto& k : keys->items)
            if (const JNode* f = k.find("frame"); f && f->isNumber()) m = std::max(m, f->number);
      }
    if (!std::isfinite(m) || m > kMaxFrames) m = kMaxFrames;
    return static_cast<int>(m);
  }

  ClipSymbol buildClip(const JNode& n, const Where& w, const std::string& name, bool named) {
    ClipSymbol clip;
    checkKeys(n, w, withName({"kind", "about", "frames", "labels", "class", "draw", "children", "actions"}, named));
    clip.totalFrames = inferFrames(n);
    if (const JNode* f = n.find("frames")) {
      double v;
      if (number(f, w.at("frames"), v)) {
        if (v < 1 || v > kMaxFrames || v != std::floor(v))
          error(w.at("frames"), f->line, "must be a whole number from 1 to " + std::to_string(kMaxFrames));
        else
          clip.totalFrames = static_cast<int>(v);
      }
    }
    optString(n, "class", w, clip.className);
    if (const JNode* d = n.find("draw")) readDraw(*d, w.at("draw"), clip.graphics);

    if (const JNode* labels = n.find("labels")) {
      Where lw = w.at("labels");
      if (!labels->isObject()) {
        error(lw, labels->line, "must map label names to frames, like {\"up\": 1}");
      } else {
        std::map<int, std::string> byFrame;
        std::set<std::string> names;
        for (size_t i = 0; i < labels->members.size(); ++i) {
          const auto& [lname, fn] = labels->members[i];
          int line = labels->keyLines[i];
          if (!names.insert(lname).second) {
            error(lw.at(lname), line, "duplicate label \"" + lname + "\"");
            continue;
          }
          if (lname.empty() || lname == "last") {
            error(lw.at(lname), line, "a label needs a name other than \"last\"");
            continue;
          }
          if (!fn.isNumber() || fn.number != std::floor(fn.number)) {
            error(lw.at(lname), fn.line, "must be a frame number");
            continue;
          }
          if (fn.number < 1 || fn.number > clip.totalFrames) {
            error(lw.at(lname), fn.line,
                  "frame " + numberToString(fn.number) + " is out of range (1 to " + std::to_string(clip.totalFrames) +
                      ")");
            continue;
          }
          int f = static_cast<int>(fn.number);
          auto [it, fresh] = byFrame.emplace(f, lname);
          if (!fresh) {
            error(lw.at(lname), line, "frame " + std::to_string(f) + " already carries label \"" + it->second + "\"");
            continue;
          }
          clip.labels.emplace_back(lname, f);
        }
        std::sort(clip.labels.begin(), clip.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
      }
    }

    if (const JNode* ch = n.find("children")) {
      if (!ch->isArray())
        error(w.at("children"), ch->line, "must be a list of placements");
      else
        readPlacements(*ch, w.at("children"), name, clip);
    }
    if (const JNode* acts = n.find("actions")) readActions(*acts, w.at("actions"), name, clip);
    return clip;
  }

  // Transform fields of a placement or key, over the values in `k`.
  void readTransform(const JNode& n, const Where& w, Keyframe& k) {
    optNumber(n, "x", w, k.x);
    optNumber(n, "y", w, k.y);
    double s = 1;
    if (n.find("scale") && optNumber(n, "scale", w, s)) k.scaleX = k.scaleY = s;
    optNumber(n, "scaleX", w, k.scaleX);
    optNumber(n, "scaleY", w, k.scaleY);
    optNumber(n, "rotation", w, k.rotation);
    optNumber(n, "skewX", w, k.skewX);
    optNumber(n, "skewY", w, k.skewY);
    optNumber(n, "alpha", w, k.alpha, 0, 1);
    optBool(n, "visible", w, k.visible);
    k.tween = false;
    optBool(n, "tween", w, k.tween);
    if (const JNode* t = n.find("tint")) {
      uint32_t rgb;
      if (t->isString() && t->str == "none")
        k.color = ColorTransform();
      else if (color(t, w.at("tint"), rgb))
        k.color = ColorTransform::tint(rgb);
    }
    if (const JNode* c = n.find("color")) {
      Where cw = w.at("color");
      if (!c->isObject()) {
        error(cw, c->line, "must be {\"multiply\": [r, g, b, a], \"offset\": [r, g, b, a]}");
        return;
      }
      checkKeys(*c, cw, {"multiply", "offset"});
      ColorTransform ct;
      std::vector<double> v;
      if (const JNode* m = c->find("multiply");
          m && numbers(m, cw.at("multiply"), 3, 4, v, "[r, g, b] or [r, g, b, a]")) {
        ct.redMultiplier = v[0];
        ct.greenMultiplier = v[1];
        ct.blueMultiplier = v[2];
        if (v.size() == 4) ct.alphaMultiplier = v[3];
      }
      if (const JNode* o = c->find("offset"); o && numbers(o, cw.at("offset"), 3, 4, v, "[r, g, b] or [r, g, b, a]")) {
        ct.redOffset = v[0];
        ct.greenOffset = v[1];
        ct.blueOffset = v[2];
        if (v.size() == 4) ct.alphaOffset = v[3];
      }
      k.color = ct;
    }
  }

  void readPlacements(const JNode& list, const Where& w, const std::string& clipName, ClipSymbol& clip) {
    std::vector<std::string> placementKeys = kTransformKeys;
    for (const char* k : {"name", "symbol", "draw", "text", "span", "keys", "mask", "isMask", "props", "about"})
      placementKeys.push_back(k);
    std::vector<std::string> keyKeys = kTransformKeys;
    keyKeys.push_back("frame");
    std::vector<std::pair<const JNode*, Where>> maskRefs;  // per placement

    for (size_t i = 0; i < list.items.size(); ++i) {
      const JNode& pn = list.items[i];
      Where pw = w.index(i);
      maskRefs.emplace_back(nullptr, pw);
      if (!pn.isObject()) {
        error(pw, pn.line, "a placement must be an object");
        clip.placements.emplace_back();
        clip.placements.back().lastFrame = clip.totalFrames;
        continue;
      }
      checkKeys(pn, pw, placementKeys);
      Placement p;
      if (const JNode* nm = pn.find("name")) {
        if (!nm->isString() || !validInstanceName(nm->str))
          error(pw.at("name"), nm->line, "an instance name holds letters, digits, '_' and '-' only");
        else
          p.instanceName = nm->str;
      }
      std::string anon = clipName + "/" + (p.instanceName.empty() ? "#" + std::to_string(i + 1) : p.instanceName);
      int contentCount = (pn.find("symbol") ? 1 : 0) + (pn.find("draw") ? 1 : 0) + (pn.find("text") ? 1 : 0);
      if (contentCount != 1) {
        error(pw, pn.line,
              contentCount == 0 ? "a placement needs a symbol, a draw list or a text"
                                : "a placement takes only one of symbol, draw and text");
      } else if (const JNode* s = pn.find("symbol")) {
        p.symbol = symbolRef(*s, pw.at("symbol"), anon);
      } else if (const JNode* d = pn.find("draw")) {
        if (claimName(anon, pw, d->line)) {
          SymbolDef def;
          def.name = anon;
          def.kind = SymbolKind::Shape;
          def.sourceFile = pw.file;
          ShapeSymbol sh;
          readDraw(*d, pw.at("draw"), sh.graphics);
          def.body = std::move(sh);
          addSymbol(std::move(def));
        }
        p.symbol = anon;
      } else if (const JNode* t = pn.find("text")) {
        if (!t->isObject()) {
          error(pw.at("text"), t->line, "must be an object of text field settings");
        } else if (claimName(anon, pw, t->line)) {
          SymbolDef def;
          def.name = anon;
          def.kind = SymbolKind::Text;
          def.sourceFile = pw.file;
          TextSymbol ts;
          readText(*t, pw.at("text"), ts, {});
          def.body = std::move(ts);
          addSymbol(std::move(def));
        }
        p.symbol = anon;
      }

      // Span.
      p.firstFrame = 1;
      p.lastFrame = clip.totalFrames;
      if (const JNode* span = pn.find("span")) {
        Where sw = pw.at("span");
        if (span->isArray() && span->items.size() == 2) {
          int a = 1, b = clip.totalFrames;
          if (frameRef(&span->items[0], sw.index(0), clip, a) && frameRef(&span->items[1], sw.index(1), clip, b)) {
            if (b < a)
              error(sw, span->line, "ends before it starts");
            else
              p.firstFrame = a, p.lastFrame = b;
          }
        } else if (span->isNumber() || span->isString()) {
          int a;
          if (frameRef(span, sw, clip, a)) p.firstFrame = p.lastFrame = a;
        } else {
          error(sw, span->line, "must be a frame or [first, last]");
        }
      }

      Keyframe k0;
      k0.frame = p.firstFrame;
      readTransform(pn, pw, k0);
      p.keys.push_back(k0);
      if (const JNode* keys = pn.find("keys")) {
        Where kw = pw.at("keys");
        if (!keys->isArray()) {
          error(kw, keys->line, "must be a list of keyframes");
        } else {
          for (size_t j = 0; j < keys->items.size(); ++j) {
            const JNode& kn = keys->items[j];
            Where kjw = kw.index(j);
            if (!kn.isObject()) {
              error(kjw, kn.line, "a keyframe must be an object");
              continue;
            }
            checkKeys(kn, kjw, keyKeys);
            const JNode* fnode = kn.find("frame");
            int f = 0;
            if (!fnode) {
              error(kjw.at("frame"), kn.line, "a keyframe needs a frame");
              continue;
            }
            if (!frameRef(fnode, kjw.at("frame"), clip, f)) continue;
            if (f < p.firstFrame || f > p.lastFrame) {
              error(kjw.at("frame"), fnode->line,
                    "frame " + std::to_string(f) + " lies outside the placement's span (" +
                        std::to_string(p.firstFrame) + " to " + std::to_string(p.lastFrame) + ")");
              continue;
            }
            if (f <= p.keys.back().frame) {
              error(kjw.at("frame"), fnode->line,
                    "keyframes must come in frame order after the first frame (" + std::to_string(p.keys.back().frame) +
                        ")");
              continue;
            }
            Keyframe k = p.keys.back();
            k.frame = f;
            readTransform(kn, kjw, k);
            p.keys.push_back(k);
          }
        }
      }
      if (p.keys.back().tween)
        error(pw, pn.line, "the last keyframe tweens towards nothing: add a key after it or drop its \"tween\"");

      optBool(pn, "isMask", pw, p.isMask);
      if (const JNode* m = pn.find("mask")) {
        if (!m->isString())
          error(pw.at("mask"), m->line, "must name another child of this clip");
        else
          maskRefs.back().first = m;
      }
      if (const JNode* props = pn.find("props")) {
        if (!props->isObject()) {
          error(pw.at("props"), props->line, "must be an object of named values");
        } else {
          checkTreeRepeats(*props, pw.at("props"));
          p.props = props->toValue().getObject();
        }
      }
      clip.placements.push_back(std::move(p));
    }

    // Two children of one name on one frame.
    for (size_t i = 0; i < clip.placements.size(); ++i)
      for (size_t j = 0; j < i; ++j) {
        const Placement& a = clip.placements[j];
        const Placement& b = clip.placements[i];
        if (a.instanceName.empty() || a.instanceName != b.instanceName) continue;
        int lo = std::max(a.firstFrame, b.firstFrame), hi = std::min(a.lastFrame, b.lastFrame);
        if (lo <= hi) {
          error(w.index(i).at("name"), list.items[i].line,
                "two children named \"" + b.instanceName + "\" on frame " + std::to_string(lo) + " (children[" +
                    std::to_string(j) + "] and children[" + std::to_string(i) + "])");
          break;
        }
      }

    // Masks name a sibling whose span covers theirs.
    for (size_t i = 0; i < maskRefs.size() && i < clip.placements.size(); ++i) {
      const JNode* m = maskRefs[i].first;
      if (!m) continue;
      Placement& p = clip.placements[i];
      Placement* mask = nullptr;
      for (auto& q : clip.placements)
        if (&q != &p && q.instanceName == m->str && q.firstFrame <= p.firstFrame && q.lastFrame >= p.lastFrame)
          mask = &q;
      if (!mask) {
        error(maskRefs[i].second.at("mask"), m->line,
              "no child named \"" + m->str + "\" covers this child's frames to mask it");
        continue;
      }
      if (m->str == p.instanceName) continue;
      p.mask = m->str;
      mask->isMask = true;
    }
  }

  // A child path ("a" or "a.b.c") that an action reaches on a frame.
  struct ChildCheck {
    std::string clip;
    int frame;
    std::string path;
    std::string label;   // a label the child must carry, if any
    int childFrame = 0;  // a frame the child must have, if any
    Where where;
    int line;
  };

  void requireChild(ChildCheck c) {
    later_.push_back([this, c] { checkChild(c); });
  }

  const ClipSymbol* clipOf(const std::string& name) {
    auto it = index_.find(name);
    if (it == index_.end() || out_.symbols[it->second].kind != SymbolKind::Clip) return nullptr;
    return &out_.symbols[it->second].clip();
  }

  void checkChild(const ChildCheck& c) {
    const ClipSymbol* clip = clipOf(c.clip);
    if (!clip) return;
    std::string_view rest = c.path;
    bool first = true;
    while (clip && !rest.empty()) {
      size_t dot = rest.find('.');
      std::string seg(rest.substr(0, dot));
      rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
      const Placement* found = nullptr;
      for (auto& p : clip->placements)
        if (p.instanceName == seg && (!first || (p.firstFrame <= c.frame && p.lastFrame >= c.frame))) found = &p;
      if (!found) {
        std::vector<std::string> names;
        for (auto& p : clip->placements)
          if (!p.instanceName.empty()) names.push_back(p.instanceName);
        error(c.where, c.line,
              "no child \"" + seg + "\"" + (first ? " on frame " + std::to_string(c.frame) : " in its parent") +
                  suggestion(seg, names));
        return;
      }
      first = false;
      // Past a child that is not a clip (or is unknown) nothing more can be checked.
      clip = clipOf(found->symbol);
    }
    if (!clip) return;
    if (!c.label.empty()) {
      bool has = false;
      for (auto& l : clip->labels) has |= l.first == c.label;
      if (!has) error(c.where, c.line, "child \"" + c.path + "\" has no label \"" + c.label + "\"");
    }
    if (c.childFrame > clip->totalFrames)
      error(c.where, c.line, "child \"" + c.path + "\" has only " + std::to_string(clip->totalFrames) + " frames");
  }

  void readActions(const JNode& acts, const Where& w, const std::string& clipName, ClipSymbol& clip) {
    if (!acts.isObject()) {
      error(w, acts.line, "must map frames to lists of actions, like {\"1\": [\"stop\"]}");
      return;
    }
    for (size_t i = 0; i < acts.members.size(); ++i) {
      const auto& [key, list] = acts.members[i];
      int keyLine = acts.keyLines[i];
      Where fw = w.at(key);
      int frame = 0;
      JNode keyNode;
      char* end = nullptr;
      double num = std::strtod(key.c_str(), &end);
      if (!key.empty() && end && *end == 0)
        keyNode = JNode::makeNumber(num, keyLine);
      else
        keyNode = JNode::makeString(key, keyLine);
      if (!frameRef(&keyNode, fw, clip, frame)) continue;
      if (clip.actions.count(frame)) {
        error(fw, keyLine, "frame " + std::to_string(frame) + " is given actions twice");
        continue;
      }
      std::vector<FrameAction> out;
      if (list.isArray()) {
        for (size_t j = 0; j < list.items.size(); ++j)
          readAction(list.items[j], fw.index(j), clipName, clip, frame, out);
      } else {
        readAction(list, fw, clipName, clip, frame, out);
      }
      clip.actions[frame] = std::move(out);
    }
  }

  void readAction(const JNode& a, const Where& w, const std::string& clipName, const ClipSymbol& clip, int frame,
                  std::vector<FrameAction>& out) {
    FrameAction fa;
    if (a.isString()) {
      if (a.str == "stop")
        fa.kind = FrameAction::Stop;
      else if (a.str == "play")
        fa.kind = FrameAction::Play;
      else {
        error(w, a.line,
              "unknown action \"" + a.str + "\"" + suggestion(a.str, std::vector<std::string>{"stop", "play"}));
        return;
      }
      out.push_back(fa);
      return;
    }
    if (!a.isObject() || a.members.empty()) {
      error(w, a.line, "an action is \"stop\", \"play\" or an object such as {\"gotoAndPlay\": \"walk\"}");
      return;
    }
    static const std::vector<std::string> verbs = {"stop",      "play",      "gotoAndPlay", "gotoAndStop", "set",
                                                   "playChild", "stopChild", "pose",        "randomFrame", "script"};
    const std::string& verb = a.members[0].first;
    const JNode& arg = a.members[0].second;
    if (std::find(verbs.begin(), verbs.end(), verb) == verbs.end()) {
      error(w.at(verb), a.keyLines[0], "unknown action" + suggestion(verb, verbs));
      return;
    }
    Where vw = w.at(verb);
    auto target = [&](const JNode& t, const Where& tw, FrameAction& f) {
      if (t.isString()) {
        int dummy;
        if (!frameRef(&t, tw, clip, dummy)) return false;
        if (t.str == "last")
          f.frame = clip.totalFrames;
        else
          f.label = t.str;
        return true;
      }
      return frameRef(&t, tw, clip, f.frame);
    };
    auto childPath = [&](const JNode* c, const Where& cw, std::string& path) {
      if (!c || !c->isString() || c->str.empty()) {
        error(cw, c ? c->line : a.line, "must name a child (or a dotted path of children)");
        return false;
      }
      path = c->str;
      return true;
    };
    if (verb == "stop" || verb == "play") {
      checkKeys(a, w, {verb});
      fa.kind = verb == "stop" ? FrameAction::Stop : FrameAction::Play;
      out.push_back(fa);
    } else if (verb == "gotoAndPlay" || verb == "gotoAndStop") {
      checkKeys(a, w, {verb});
      fa.kind = verb == "gotoAndPlay" ? FrameAction::GotoAndPlay : FrameAction::GotoAndStop;
      if (target(arg, vw, fa)) out.push_back(fa);
    } else if (verb == "set") {
      checkKeys(a, w, {"set", "child"});
      std::string child;
      if (const JNode* c = a.find("child")) {
        if (!childPath(c, w.at("child"), child)) return;
        requireChild({clipName, frame, child, "", 0, w.at("child"), c->line});
      }
      if (!arg.isObject() || arg.members.empty()) {
        error(vw, arg.line, "must be an object of names and values");
        return;
      }
      checkNoRepeats(arg, vw, "value");
      for (auto& [k, v] : arg.members) {
        if (!(v.isNumber() || v.isString() || v.isBool() || v.isNull())) {
          error(vw.at(k), v.line, "a named value is a number, a string, true/false or null");
          continue;
        }
        FrameAction s;
        s.kind = FrameAction::SetValue;
        s.child = child;
        s.name = k;
        s.value = v.toValue();
        out.push_back(s);
      }
    } else if (verb == "playChild" || verb == "stopChild") {
      bool play = verb == "playChild";
      const char* where = play ? "from" : "at";
      checkKeys(a, w, {verb, where});
      fa.kind = play ? FrameAction::PlayChild : FrameAction::StopChild;
      if (!childPath(&arg, vw, fa.child)) return;
      const JNode* t = a.find(where);
      if (!t) {
        if (!play) {
          error(w.at(where), a.line, "stopChild needs the label or frame to stop at (\"at\")");
          return;
        }
        fa.frame = 1;
      } else if (t->isString()) {
        fa.label = t->str;
      } else if (t->isNumber() && t->number >= 1 && t->number == std::floor(t->number) && t->number <= kMaxFrames) {
        fa.frame = static_cast<int>(t->number);
      } else {
        error(w.at(where), t->line, "must be a label or a frame number of the child");
        return;
      }
      requireChild({clipName, frame, fa.child, fa.label, fa.frame, vw, arg.line});
      out.push_back(fa);
    } else if (verb == "pose") {
      checkKeys(a, w, {"pose"});
      if (!arg.isObject() || arg.members.empty()) {
        error(vw, arg.line, "must map slots to frames, like {\"mouth\": 1, \"eyes\": 2}");
        return;
      }
      checkNoRepeats(arg, vw, "slot");
      fa.kind = FrameAction::Pose;
      for (size_t k = 0; k < arg.members.size(); ++k) {
        const auto& [slot, fn] = arg.members[k];
        if (!fn.isNumber() || fn.number < 1 || fn.number != std::floor(fn.number) || fn.number > kMaxFrames) {
          error(vw.at(slot), fn.line, "must be a frame number of the slot's part");
          continue;
        }
        fa.pose.push_back({slot, static_cast<int>(fn.number)});
        requireChild({clipName, frame, slot, "", 0, vw.at(slot), arg.keyLines[k]});
      }
      out.push_back(fa);
    } else if (verb == "randomFrame") {
      checkKeys(a, w, {"randomFrame", "play"});
      fa.kind = FrameAction::GotoRandomFrame;
      std::vector<double> v;
      if (!numbers(&arg, vw, 2, 2, v, "[base, count]: frame = base + ceil(random * count)")) return;
      if (v[1] < 1 || v[0] < 0 || v[0] + v[1] > clip.totalFrames || v[0] != std::floor(v[0]) ||
          v[1] != std::floor(v[1])) {
        error(vw, arg.line,
              "frames " + numberToString(v[0] + 1) + " to " + numberToString(v[0] + v[1]) + " are not all in 1 to " +
                  std::to_string(clip.totalFrames));
        return;
      }
      fa.base = static_cast<int>(v[0]);
      fa.count = static_cast<int>(v[1]);
      optBool(a, "play", w, fa.play);
      out.push_back(fa);
    } else if (verb == "script") {
      checkKeys(a, w, {"script"});
      if (!arg.isString() || arg.str.empty()) {
        error(vw, arg.line, "must name a registered frame script");
        return;
      }
      fa.kind = FrameAction::Script;
      fa.name = arg.str;
      out.push_back(fa);
    }
  }

  // ---------------------------------------------------------------- documents

  void readDocHeader(Doc& d) {
    Where w{d.path, "", "", ""};
    if (!d.root.isObject()) {
      error(w, d.root.line, "a symbol file holds one object with \"symbols\" and/or \"families\"");
      return;
    }
    checkKeys(d.root, w, {"about", "styles", "symbols", "families"});
    if (const JNode* st = d.root.find("styles")) {
      if (!st->isObject()) {
        error(w.at("styles"), st->line, "must map preset names to settings");
        return;
      }
      for (size_t i = 0; i < st->members.size(); ++i) {
        const auto& [name, preset] = st->members[i];
        int line = st->keyLines[i];
        if (!preset.isObject()) {
          error(w.at("styles").at(name), preset.line, "a style preset is an object of settings");
          continue;
        }
        auto [it, fresh] = presets_.emplace(name, Preset{preset, d.path, line});
        if (!fresh)
          error(w.at("styles").at(name), line,
                "style preset \"" + name + "\" is already defined at " + it->second.file + ":" +
                    std::to_string(it->second.line));
      }
    }
  }

  void readDocSymbols(Doc& d) {
    Where w{d.path, "", "", ""};
    if (!d.root.isObject()) return;
    if (const JNode* syms = d.root.find("symbols")) {
      if (!syms->isArray()) {
        error(w.at("symbols"), syms->line, "must be a list of symbols");
      } else {
        for (size_t i = 0; i < syms->items.size(); ++i) buildSymbol(syms->items[i], w.at("symbols").index(i));
      }
    }
    if (const JNode* fams = d.root.find("families")) {
      if (!fams->isArray()) {
        error(w.at("families"), fams->line, "must be a list of families");
      } else {
        for (size_t i = 0; i < fams->items.size(); ++i) expandFamily(fams->items[i], w.at("families").index(i));
      }
    }
  }

  // ---------------------------------------------------------------- families

  static void mergePatch(JNode& base, const JNode& patch) {
    if (!base.isObject() || !patch.isObject()) {
      base = patch;
      return;
    }
    for (auto& [k, v] : patch.members) {
      if (v.isNull()) {
        base.erase(k);
      } else if (JNode* existing = base.findMut(k); existing && existing->isObject() && v.isObject()) {
        mergePatch(*existing, v);
      } else {
        base.set(k, v);
      }
    }
  }

  bool paramValue(const JNode& v, const Where& w, ExprValue& out) {
    if (v.isNumber())
      out = ExprValue{true, v.number, {}};
    else if (v.isString())
      out = ExprValue{false, 0, v.str};
    else if (v.isBool())
      out = ExprValue{true, v.boolean ? 1.0 : 0.0, {}, true};
    else {
      error(w, v.line, std::string("a parameter is a number, a string or true/false, not ") + v.typeName());
      return false;
    }
    return true;
  }

  void expandFamily(const JNode& f, const Where& w0) {
    Where w = w0;
    if (!f.isObject()) {
      error(w, f.line, "a family must be an object");
      return;
    }
    checkKeys(f, w, {"name", "about", "params", "key", "members", "table", "symbols"});
    AssetFamily fam;
    fam.file = w.file;
    const JNode* nm = f.find("name");
    if (!nm || !nm->isString() || nm->str.empty()) {
      error(w.at("name"), nm ? nm->line : f.line, "every family needs a name");
      return;
    }
    fam.name = nm->str;
    w.symbol = fam.name;
    w.field.clear();
    for (auto& other : out_.families)
      if (other.name == fam.name) {
        error(w.at("name"), nm->line, "family \"" + fam.name + "\" is already defined in " + other.file);
        return;
      }

    // Parameters, in declared order, with defaults (null: required).
    std::vector<std::string> paramNames;
    ParamMap defaults;
    std::set<std::string> required;
    if (const JNode* params = f.find("params")) {
      if (!params->isObject()) {
        error(w.at("params"), params->line, "must map parameter names to their defaults (null when required)");
        return;
      }
      checkNoRepeats(*params, w.at("params"), "parameter");
      for (auto& [pname, def] : params->members) {
        paramNames.push_back(pname);
        if (def.isNull()) {
          required.insert(pname);
        } else {
          ExprValue v;
          if (paramValue(def, w.at("params").at(pname), v)) defaults[pname] = v;
        }
      }
    }
    if (paramNames.empty()) {
      error(w.at("params"), f.line, "a family needs at least one parameter");
      return;
    }
    std::string key = paramNames[0];
    if (optString(f, "key", w, key) && std::find(paramNames.begin(), paramNames.end(), key) == paramNames.end()) {
      error(w.at("key"), f.find("key")->line, "\"" + key + "\" is not one of the parameters");
      return;
    }

    // Members: a list of objects, or a table of columns and rows.
    std::vector<JNode> members;
    std::vector<Where> memberWhere;
    const JNode* ml = f.find("members");
    const JNode* table = f.find("table");
    if ((ml != nullptr) == (table != nullptr)) {
      error(w, f.line, "a family needs either \"members\" or a \"table\"");
      return;
    }
    if (ml) {
      if (!ml->isArray()) {
        error(w.at("members"), ml->line, "must be a list of members");
        return;
      }
      for (size_t i = 0; i < ml->items.size(); ++i) {
        members.push_back(ml->items[i]);
        memberWhere.push_back(w.at("members").index(i));
      }
    } else {
      Where tw = w.at("table");
      if (!table->isObject()) {
        error(tw, table->line, "must be {\"columns\": [...], \"rows\": [[...], ...]}");
        return;
      }
      checkKeys(*table, tw, {"columns", "rows"});
      const JNode* cols = table->find("columns");
      const JNode* rows = table->find("rows");
      if (!cols || !cols->isArray() || !rows || !rows->isArray()) {
        error(tw, table->line, "needs \"columns\" (parameter names) and \"rows\" (lists of values)");
        return;
      }
      for (size_t r = 0; r < rows->items.size(); ++r) {
        const JNode& row = rows->items[r];
        Where rw = tw.at("rows").index(r);
        if (!row.isArray() || row.items.size() != cols->items.size()) {
          error(rw, row.line, "must hold one value per column (" + std::to_string(cols->items.size()) + ")");
          continue;
        }
        JNode m = JNode::makeObject(row.line);
        for (size_t c = 0; c < cols->items.size(); ++c) {
          if (!cols->items[c].isString()) {
            error(tw.at("columns").index(c), cols->items[c].line, "must be a parameter name");
            return;
          }
          m.members.emplace_back(cols->items[c].str, row.items[c]);
          m.keyLines.push_back(row.items[c].line);
        }
        members.push_back(std::move(m));
        memberWhere.push_back(rw);
      }
    }

    const JNode* templates = f.find("symbols");
    if (!templates || !templates->isArray() || templates->items.empty()) {
      error(w.at("symbols"), templates ? templates->line : f.line, "a family needs a list of template symbols");
      return;
    }
    std::vector<std::string> rawNames;
    for (auto& t : templates->items) {
      const JNode* tn = t.isObject() ? t.find("name") : nullptr;
      rawNames.push_back(tn && tn->isString() ? tn->str : "");
    }

    std::set<std::string> ids;
    for (size_t mi = 0; mi < members.size(); ++mi) {
      const JNode& m = members[mi];
      const Where& mw = memberWhere[mi];
      if (!m.isObject()) {
        error(mw, m.line, "a member must be an object of parameter values");
        continue;
      }
      ParamMap params = defaults;
      const JNode* overrides = nullptr;
      const JNode* without = nullptr;
      bool ok = true;
      checkNoRepeats(m, mw, "parameter");
      for (size_t k = 0; k < m.members.size(); ++k) {
        const auto& [pk, pv] = m.members[k];
        if (pk == "override") {
          overrides = &pv;
        } else if (pk == "without") {
          without = &pv;
        } else if (std::find(paramNames.begin(), paramNames.end(), pk) == paramNames.end()) {
          error(mw.at(pk), k < m.keyLines.size() ? m.keyLines[k] : pv.line,
                "not a parameter of this family" + suggestion(pk, paramNames));
          ok = false;
        } else {
          ExprValue v;
          if (paramValue(pv, mw.at(pk), v))
            params[pk] = v;
          else
            ok = false;
        }
      }
      for (auto& r : required)
        if (!params.count(r)) {
          error(mw, m.line, "member gives no value for the required parameter \"" + r + "\"");
          ok = false;
        }
      if (!ok) continue;
      const ExprValue& idv = params[key];
      std::string id = idv.isNumber ? numberToString(idv.number) : idv.text;
      if (!ids.insert(id).second) {
        error(mw.at(key), m.line, "two members with the id \"" + id + "\"");
        continue;
      }
      fam.members.push_back(id);
      fam.symbols.emplace_back();
      Where symW = w;
      symW.note = "(family " + fam.name + ", member " + id + ")";

      // The templates this member leaves out, and the patches it applies.
      std::set<std::string> skip;
      if (without) {
        if (!without->isArray()) {
          error(mw.at("without"), without->line, "must list template names");
        } else {
          for (auto& s : without->items) {
            if (!s.isString() || std::find(rawNames.begin(), rawNames.end(), s.str) == rawNames.end()) {
              error(mw.at("without"), s.line,
                    "\"" + (s.isString() ? s.str : std::string("?")) + "\" is not a template of this family" +
                        (s.isString() ? suggestion(s.str, rawNames) : ""));
              continue;
            }
            skip.insert(s.str);
          }
        }
      }
      if (overrides) {
        if (!overrides->isObject()) {
          error(mw.at("override"), overrides->line, "must map template names to patches");
          overrides = nullptr;
        } else {
          checkNoRepeats(*overrides, mw.at("override"), "template");
          for (size_t k = 0; k < overrides->members.size(); ++k) {
            const std::string& tname = overrides->members[k].first;
            if (std::find(rawNames.begin(), rawNames.end(), tname) == rawNames.end())
              error(mw.at("override").at(tname), overrides->keyLines[k],
                    "not a template of this family" + suggestion(tname, rawNames));
            else if (!overrides->members[k].second.isObject())
              error(mw.at("override").at(tname), overrides->members[k].second.line, "a patch is an object");
          }
        }
      }

      for (size_t ti = 0; ti < templates->items.size(); ++ti) {
        const JNode& t = templates->items[ti];
        if (skip.count(rawNames[ti])) continue;
        JNode expanded;
        std::string err;
        int line = t.line;
        if (!substituteTree(t, params, out_.palette, expanded, &err, &line)) {
          error(symW.at("symbols").index(ti), line, err);
          continue;
        }
        if (overrides)
          if (const JNode* patch = overrides->find(rawNames[ti]); patch && patch->isObject()) {
            JNode p;
            if (!substituteTree(*patch, params, out_.palette, p, &err, &line)) {
              error(mw.at("override").at(rawNames[ti]), line, err);
              continue;
            }
            mergePatch(expanded, p);
          }
        const JNode* en = expanded.find("name");
        if (en && en->isString()) fam.symbols.back().push_back(en->str);
        buildSymbol(expanded, symW.at("symbols").index(ti));
      }
    }
    out_.families.push_back(std::move(fam));
  }

  // ---------------------------------------------------------------- graph

  // The symbols a symbol places, with the field that names each.
  static std::vector<std::pair<std::string, std::string>> refsOf(const SymbolDef& d) {
    std::vector<std::pair<std::string, std::string>> r;
    if (auto* c = std::get_if<ClipSymbol>(&d.body))
      for (size_t i = 0; i < c->placements.size(); ++i)
        if (!c->placements[i].symbol.empty())
          r.emplace_back(c->placements[i].symbol, "children[" + std::to_string(i) + "].symbol");
    if (auto* b = std::get_if<ButtonSymbol>(&d.body)) {
      const std::pair<const std::string*, const char*> states[] = {
          {&b->up, "up"}, {&b->over, "over"}, {&b->down, "down"}, {&b->hit, "hit"}};
      for (auto& [s, f] : states)
        if (!s->empty()) r.emplace_back(*s, f);
    }
    return r;
  }

  // A symbol that contains itself would build forever. Also orders the
  // symbols so that every symbol comes after the ones it places.
  void checkCyclesAndOrder() {
    const size_t n = out_.symbols.size();
    std::vector<int> state(n, 0);  // 0 new, 1 on the stack, 2 done
    std::vector<size_t> order;
    order.reserve(n);
    std::vector<std::string> stack;
    std::function<void(size_t)> visit = [&](size_t i) {
      state[i] = 1;
      stack.push_back(out_.symbols[i].name);
      for (auto& [r, field] : refsOf(out_.symbols[i])) {
        auto it = index_.find(r);
        if (it == index_.end()) continue;
        if (state[it->second] == 1) {
          std::string loop;
          auto from = std::find(stack.begin(), stack.end(), r);
          for (auto s = from; s != stack.end(); ++s) loop += *s + " -> ";
          loop += r;
          const SymbolDef& d = out_.symbols[i];
          auto o = origins_.find(d.name);
          error(Where{d.sourceFile, d.name, field, ""}, o != origins_.end() ? o->second.line : 0,
                "symbol is placed inside itself (" + loop + ")");
          continue;
        }
        if (state[it->second] == 0) visit(it->second);
      }
      stack.pop_back();
      state[i] = 2;
      order.push_back(i);
    };
    for (size_t i = 0; i < n; ++i)
      if (state[i] == 0) visit(i);
    std::vector<SymbolDef> sorted;
    sorted.reserve(n);
    for (size_t i : order) sorted.push_back(std::move(out_.symbols[i]));
    out_.symbols = std::move(sorted);
  }

  // ---------------------------------------------------------------- pictures

  static bool decodePng(std::string_view bytes, BitmapSymbol& out, std::string* error);

  // Text fields name a font family that a font symbol provides.
  struct FontUse {
    std::string family;
    Where where;
    int line;
  };

  void checkFonts() {
    if (fontFamilies_.empty()) return;  // a partial set without fonts
    for (auto& u : fontUses_)
      if (!fontFamilies_.count(u.family))
        error(u.where, u.line,
              "no font symbol provides the family \"" + u.family + "\"" +
                  suggestion(u.family, std::vector<std::string>(fontFamilies_.begin(), fontFamilies_.end())));
  }

  const AssetLoadOptions& options_;
  std::set<std::string, std::less<>> external_;
  std::vector<Doc> docs_;
  std::map<std::string, std::string_view, std::less<>> blobs_;
  std::map<std::string, Preset, std::less<>> presets_;
  std::unordered_map<std::string, size_t> index_;
  std::map<std::string, Origin, std::less<>> origins_;
  std::vector<std::function<void()>> later_;
  std::set<std::string> fontFamilies_;
  std::vector<FontUse> fontUses_;
  AssetSet out_;
};

bool Loader::decodePng(std::string_view bytes, BitmapSymbol& out, std::string* error) {
  try {
    auto data = BitmapData::decodePNG(bytes);
    if (data->width() > kMaxBitmapSide || data->height() > kMaxBitmapSide) {
      *error = "the picture is larger than " + std::to_string(kMaxBitmapSide) + " pixels on a side";
      return false;
    }
    out.width = data->width();
    out.height = data->height();
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    // The decoded surface holds premultiplied ARGB words; undo that row by row.
    cairo_surface_t* surface = data->surface();
    cairo_surface_flush(surface);
    const unsigned char* base = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < out.height; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(base + size_t(y) * size_t(stride));
      uint32_t* dst = &out.pixels[size_t(y) * size_t(out.width)];
      for (int x = 0; x < out.width; ++x) {
        uint32_t p = row[x], a = p >> 24;
        if (a == 255 || a == 0) {
          dst[x] = a ? p : 0;
          continue;
        }
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        dst[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
      }
    }
    return true;
  } catch (const std::exception& e) {
    *error = e.what();
    return false;
  }
}

}  // namespace
}  // namespace assets

AssetSet loadAssets(const std::vector<EmbeddedFile>& files, const AssetLoadOptions& options) {
  assets::Loader loader(options);
  // The palette first: every colour of every document depends on it.
  for (auto& f : files)
    if (f.path == "STYLE.md") loader.add(f);
  for (auto& f : files)
    if (f.path != "STYLE.md") loader.add(f);
  for (auto& f : options.extraFiles) loader.add(f);
  return loader.finish();
}

AssetSet loadAssetFolder(const std::string& folder, const AssetLoadOptions& options) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths, contents;
  std::error_code ec;
  fs::path root(folder);
  AssetSet failed;
  if (!fs::is_directory(root, ec)) {
    failed.errors.push_back({folder, 0, "", "", "not a folder"});
    return failed;
  }
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string rel = fs::relative(it->path(), root, ec).generic_string();
    if (rel.empty() || rel[0] == '.' || rel.find("/.") != std::string::npos) continue;
    std::ifstream in(it->path(), std::ios::binary);
    if (!in) {
      failed.errors.push_back({rel, 0, "", "", "cannot be read"});
      continue;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    paths.push_back(rel);
    contents.push_back(ss.str());
  }
  if (ec) failed.errors.push_back({folder, 0, "", "", "cannot be listed: " + ec.message()});
  std::vector<EmbeddedFile> files;
  std::vector<size_t> order(paths.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return paths[a] < paths[b]; });
  for (size_t i : order) files.push_back({paths[i], contents[i]});
  AssetSet set = loadAssets(files, options);
  set.errors.insert(set.errors.begin(), failed.errors.begin(), failed.errors.end());
  return set;
}

}  // namespace rt

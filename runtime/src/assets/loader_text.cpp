// Text field settings.
#include <algorithm>
#include <cmath>

#include "assets/loader.h"

namespace rt::assets {

// Fills a text symbol from its settings after merging in style presets, so the checks below see
// preset values and own values alike. It serves both text symbols and inline texts of placements;
// extraKeys admits the fields that only the former have. If the presets cannot be resolved, the
// symbol keeps its defaults.
void Loader::readText(const JNode& raw, const Where& w, TextSymbol& t, const std::vector<std::string>& extraKeys) {
  JNode n;
  if (!withStyles(raw, w, n)) return;
  std::vector<std::string> allowed = kTextKeys;
  allowed.insert(allowed.end(), extraKeys.begin(), extraKeys.end());
  checkKeys(n, w, allowed);
  // The palette's "ink" is the default colour, so it is set before "color" is read.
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
  // Read after "wrap", which turns multiline on, so an explicit "multiline": false still wins.
  optBool(n, "multiline", w, t.multiline);
  optBool(n, "html", w, t.html);
  optBool(n, "input", w, t.input);
  optBool(n, "selectable", w, t.selectable);
  double maxChars = 0;
  // The fraction is cut off, 12.7 becoming 12; the limit of 1e6 keeps the value within an int.
  if (optNumber(n, "maxChars", w, maxChars, 0, 1e6)) t.maxChars = static_cast<int>(maxChars);
  optString(n, "restrict", w, t.restrict);
  optString(n, "text", w, t.text);
}

}  // namespace rt::assets

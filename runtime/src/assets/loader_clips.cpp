// Clip symbols: frames, labels and the transform of a placement or key.
#include <algorithm>
#include <cmath>

#include "assets/loader.h"

namespace rt::assets {

// Frames a clip needs when it does not say: the last frame any label,
// action, span or key names.
int Loader::inferFrames(const JNode& n) {
  // Starts at 1 so that an empty clip still has a frame. A label on 12 and a key on frame 20 give
  // 20. Entries of the wrong type are passed over without an error, since this is only an
  // estimate.
  double m = 1;
  if (const JNode* labels = n.find("labels"); labels && labels->isObject())
    for (auto& [k, v] : labels->members)
      if (v.isNumber()) m = std::max(m, v.number);
  if (const JNode* acts = n.find("actions"); acts && acts->isObject())
    for (auto& [k, v] : acts->members) {
      char* end = nullptr;
      double f = std::strtod(k.c_str(), &end);
      // Keys that are label names or "last" do not parse in full and so add nothing.
      if (end && *end == 0 && !k.empty()) m = std::max(m, f);
    }
  if (const JNode* ch = n.find("children"); ch && ch->isArray())
    for (auto& c : ch->items) {
      if (const JNode* span = c.find("span")) {
        if (span->isNumber()) m = std::max(m, span->number);
        // Covers a span written as a list, so [3, 12] counts as 12. A span that is a plain number
        // has no items, and the loop does nothing.
        for (auto& s : span->items)
          if (s.isNumber()) m = std::max(m, s.number);
      }
      if (const JNode* keys = c.find("keys"); keys && keys->isArray())
        for (auto& k : keys->items)
          if (const JNode* f = k.find("frame"); f && f->isNumber()) m = std::max(m, f->number);
    }
  // Capped before the cast, because an infinite or huge double does not fit an int.
  if (!std::isfinite(m) || m > kMaxFrames) m = kMaxFrames;
  return static_cast<int>(m);
}

ClipSymbol Loader::buildClip(const JNode& n, const Where& w, const std::string& name, bool named) {
  ClipSymbol clip;
  checkKeys(n, w, withName({"kind", "about", "frames", "labels", "class", "draw", "children", "actions"}, named));
  // The inferred count comes first and is replaced only by a valid "frames" value. After a bad
  // one, the labels, children and actions below still have a sensible range to be checked against.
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
      // Two rules need two lookups: byFrame allows one label per frame, and names allows each
      // label once.
      std::map<int, std::string> byFrame;
      std::set<std::string> names;
      for (size_t i = 0; i < labels->members.size(); ++i) {
        const auto& [lname, fn] = labels->members[i];
        int line = labels->keyLines[i];
        // The name is recorded before its frame is checked, so a repeat is reported as a duplicate
        // even when the first use was refused.
        if (!names.insert(lname).second) {
          error(lw.at(lname), line, "duplicate label \"" + lname + "\"");
          continue;
        }
        // "last" is reserved because frame references use it for the clip's final frame.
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
        // emplace leaves an existing entry alone, so the first label keeps the frame and its name
        // can be quoted in the error.
        auto [it, fresh] = byFrame.emplace(f, lname);
        if (!fresh) {
          error(lw.at(lname), line, "frame " + std::to_string(f) + " already carries label \"" + it->second + "\"");
          continue;
        }
        clip.labels.emplace_back(lname, f);
      }
      // Puts the labels in frame order whatever their written order: {"down": 5, "up": 1} becomes
      // up, down. No two share a frame, so there are no ties.
      std::sort(clip.labels.begin(), clip.labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
    }
  }

  if (const JNode* ch = n.find("children")) {
    if (!ch->isArray())
      error(w.at("children"), ch->line, "must be a list of placements");
    else
      readPlacements(*ch, w.at("children"), name, clip);
  }
  // Comes after the labels and the frame count, because action keys and jump targets are resolved
  // against both.
  if (const JNode* acts = n.find("actions")) readActions(*acts, w.at("actions"), name, clip);
  return clip;
}

// Transform fields of a placement or key, over the values in `k`.
void Loader::readTransform(const JNode& n, const Where& w, Keyframe& k) {
  optNumber(n, "x", w, k.x);
  optNumber(n, "y", w, k.y);
  double s = 1;
  // "scale" sets both axes first, and the fields below can then override one: scale 2 with scaleY
  // 3 gives 2 across and 3 down.
  if (n.find("scale") && optNumber(n, "scale", w, s)) k.scaleX = k.scaleY = s;
  optNumber(n, "scaleX", w, k.scaleX);
  optNumber(n, "scaleY", w, k.scaleY);
  optNumber(n, "rotation", w, k.rotation);
  optNumber(n, "skewX", w, k.skewX);
  optNumber(n, "skewY", w, k.skewY);
  optNumber(n, "alpha", w, k.alpha, 0, 1);
  optBool(n, "visible", w, k.visible);
  // Cleared on each call rather than taken over from k, so a tween must be written on every key
  // that wants one.
  k.tween = false;
  optBool(n, "tween", w, k.tween);
  if (const JNode* t = n.find("tint")) {
    uint32_t rgb;
    // Resets the whole colour transform, which removes a tint carried over in k.
    if (t->isString() && t->str == "none")
      k.color = ColorTransform();
    else if (color(t, w.at("tint"), rgb))
      k.color = ColorTransform::tint(rgb);
  }
  // Read after "tint", so a valid "color" object replaces the tint when both are written. If it is
  // not an object, the tint stays.
  if (const JNode* c = n.find("color")) {
    Where cw = w.at("color");
    if (!c->isObject()) {
      error(cw, c->line, "must be {\"multiply\": [r, g, b, a], \"offset\": [r, g, b, a]}");
      return;
    }
    checkKeys(*c, cw, {"multiply", "offset"});
    // Starts from a fresh transform, not from k.color, so an "offset" written alone drops
    // multipliers carried over in k. With three numbers instead of four, the alpha part keeps its
    // default.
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

}  // namespace rt::assets

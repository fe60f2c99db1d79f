// A clip's children: content, span, keyframes, masks and named values.
#include <algorithm>
#include <cmath>

#include "assets/loader.h"

namespace rt::assets {

// Turns a clip's list of children into placements, one for each list item, then checks the
// finished list as a whole. For an object item the span is read before the keyframes, because the
// first keyframe stands on the span's first frame and later ones must lie inside it. Mask names
// are only collected on the way and resolved at the end, since a mask may come later in the list
// than the child it masks. The clip's frame count must be set before the call and its placements
// still empty, as list items, mask references and placements are matched by index.
void Loader::readPlacements(const JNode& list, const Where& w, const std::string& clipName, ClipSymbol& clip) {
  std::vector<std::string> placementKeys = kTransformKeys;
  for (const char* k : {"name", "symbol", "draw", "text", "span", "keys", "mask", "isMask", "props", "about"})
    placementKeys.push_back(k);
  std::vector<std::pair<const JNode*, Where>> maskRefs;  // per placement

  for (size_t i = 0; i < list.items.size(); ++i) {
    const JNode& pn = list.items[i];
    Where pw = w.index(i);
    maskRefs.emplace_back(nullptr, pw);
    if (!pn.isObject()) {
      error(pw, pn.line, "a placement must be an object");
      // An empty placement takes the bad item's place, so that the indexes of the later children
      // still match the list and maskRefs.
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
    // The name for inline content: in clip "hero" a child named "arm" gives "hero/arm", and an
    // unnamed third child gives "hero/#3". A child whose name was refused counts as unnamed here.
    std::string anon = clipName + "/" + (p.instanceName.empty() ? "#" + std::to_string(i + 1) : p.instanceName);
    readPlacementContent(pn, pw, anon, p);
    readSpan(pn, pw, clip, p);
    readKeys(pn, pw, clip, p);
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
        // Repeats are looked for in the node tree, because a field given twice no longer shows
        // once the members are turned into an object keyed by name.
        checkTreeRepeats(*props, pw.at("props"));
        p.props = props->toValue().getObject();
      }
    }
    clip.placements.push_back(std::move(p));
  }

  checkSameNames(list, w, clip);
  resolveMasks(maskRefs, clip);
}

// Sets the placement's symbol from exactly one kind of content. A draw list or a text object
// becomes a symbol of its own under `anon`, so a placement refers to its content by name in each
// case. With none or several of the three fields, an error is reported and the symbol stays unset.
void Loader::readPlacementContent(const JNode& pn, const Where& pw, const std::string& anon, Placement& p) {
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
}

// Starts from the clip's whole length and narrows it only when the span reads without error. In a
// clip of 40 frames, no span gives 1 to 40, the single frame 7 gives 7 to 7, and [20, 5] is
// reported and leaves 1 to 40.
void Loader::readSpan(const JNode& pn, const Where& pw, const ClipSymbol& clip, Placement& p) {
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
}

// Builds the keyframes in strictly rising frame order. The first comes from the placement's own
// transform fields and is added even without "keys", so the list is never empty afterwards;
// readPlacements relies on that when it looks at the last key.
void Loader::readKeys(const JNode& pn, const Where& pw, const ClipSymbol& clip, Placement& p) {
  std::vector<std::string> keyKeys = kTransformKeys;
  keyKeys.push_back("frame");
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
                "frame " + std::to_string(f) + " lies outside the placement's span (" + std::to_string(p.firstFrame) +
                    " to " + std::to_string(p.lastFrame) + ")");
          continue;
        }
        // The placement's own key already holds the first frame. With a span from 5 to 20, a key
        // on 5 is refused, and after a key on 10 the next must be on 11 or later.
        if (f <= p.keys.back().frame) {
          error(
              kjw.at("frame"), fnode->line,
              "keyframes must come in frame order after the first frame (" + std::to_string(p.keys.back().frame) + ")");
          continue;
        }
        // Copying the previous key lets a keyframe give only what changes: whatever readTransform
        // does not set keeps its earlier value.
        Keyframe k = p.keys.back();
        k.frame = f;
        readTransform(kn, kjw, k);
        p.keys.push_back(k);
      }
    }
  }
}

// Two children may share a name as long as their spans do not meet. Spans 1 to 10 and 8 to 20 give
// lo 8 and hi 10, reported on frame 8; 1 to 7 and 8 to 20 give lo 8 and hi 7, which is allowed.
// One report per later child is enough, hence the break.
void Loader::checkSameNames(const JNode& list, const Where& w, const ClipSymbol& clip) {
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
}

// Links a masked child to its mask by name. The mask must be another child that is present on all
// of the masked child's frames: for a child on 5 to 10, a mask on 1 to 10 will do and one on 6 to
// 20 will not.
void Loader::resolveMasks(const std::vector<std::pair<const JNode*, Where>>& maskRefs, ClipSymbol& clip) {
  for (size_t i = 0; i < maskRefs.size() && i < clip.placements.size(); ++i) {
    const JNode* m = maskRefs[i].first;
    if (!m) continue;
    Placement& p = clip.placements[i];
    Placement* mask = nullptr;
    for (auto& q : clip.placements)
      if (&q != &p && q.instanceName == m->str && q.firstFrame <= p.firstFrame && q.lastFrame >= p.lastFrame) mask = &q;
    if (!mask) {
      error(maskRefs[i].second.at("mask"), m->line,
            "no child named \"" + m->str + "\" covers this child's frames to mask it");
      continue;
    }
    // A covering sibling with the child's own name shares frames with it, so checkSameNames has
    // already reported the pair.
    if (m->str == p.instanceName) continue;
    p.mask = m->str;
    mask->isMask = true;
  }
}

}  // namespace rt::assets

// The controls a player can see and press on a stage, found by walking the
// display tree: buttons, button-mode sprites and anything named "..._btn",
// shown (visible and not transparent up the tree) and taking the pointer.
// A panel parked wholly outside the window (waiting to slide in) counts as
// not shown.
#pragma once

#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/stage.h"

namespace slush::test {

struct ShownControl {
  std::string path;  // names from the stage down, joined by "."
  rt::Rect bounds;   // on the stage
};

inline bool isControl(const rt::DisplayObject& o) {
  if (dynamic_cast<const rt::SimpleButton*>(&o)) return true;
  if (auto* s = dynamic_cast<const rt::Sprite*>(&o); s && s->buttonMode()) return true;
  const std::string& n = o.name();
  return n.size() > 4 && n.compare(n.size() - 4, 4, "_btn") == 0;
}

namespace detail {
inline void collectControls(const rt::DisplayObject& o, const rt::Stage& stage, const std::string& path,
                            std::vector<ShownControl>& out) {
  if (!o.visible() || o.alpha() <= 0) return;
  const std::string here = path.empty() ? o.name() : path + "." + o.name();
  if (isControl(o) && o.mouseEnabled()) {
    const rt::Rect r = o.bounds(&stage);
    if (r.width > 0 && r.height > 0) out.push_back({here, r});
    return;
  }
  auto* c = dynamic_cast<const rt::Container*>(&o);
  if (!c || !c->mouseChildren()) return;
  const rt::Rect r = o.bounds(&stage);
  const double width = stage.stageWidth(), height = stage.stageHeight();
  if (r.width > 0 && r.height > 0 && (r.x >= width || r.y >= height || r.x + r.width <= 0 || r.y + r.height <= 0))
    return;
  for (const auto& child : c->children()) collectControls(*child, stage, here, out);
}
}  // namespace detail

inline std::vector<ShownControl> shownControls(const rt::Stage& stage) {
  std::vector<ShownControl> out;
  detail::collectControls(stage, stage, "", out);
  return out;
}

inline std::string describe(const ShownControl& c) {
  const rt::Rect& r = c.bounds;
  return c.path + " at " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
         std::to_string(int(r.width)) + "x" + std::to_string(int(r.height));
}

// The shown controls not wholly inside the area (within a pixel).
inline std::vector<std::string> controlsOutside(const rt::Stage& stage, const rt::Rect& area) {
  std::vector<std::string> out;
  for (const ShownControl& c : shownControls(stage)) {
    const rt::Rect& r = c.bounds;
    if (r.x < area.x - 1 || r.y < area.y - 1 || r.x + r.width > area.x + area.width + 1 ||
        r.y + r.height > area.y + area.height + 1)
      out.push_back(describe(c));
  }
  return out;
}

inline bool overlaps(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace slush::test

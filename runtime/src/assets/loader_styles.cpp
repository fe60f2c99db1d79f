// Style presets: the "styles" a document defines and the "style" an item
// names, merged underneath the item's own fields.
#include <algorithm>
#include <cmath>

#include "assets/loader.h"

namespace rt::assets {

// The item with its presets ("style": name or [names]) merged underneath.
bool Loader::withStyles(const JNode& item, const Where& w, JNode& merged, int depth) {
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

}  // namespace rt::assets

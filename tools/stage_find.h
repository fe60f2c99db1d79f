// Finding what is on a headless stage by instance name, for the tools that
// play the game through the pointer (the player robot, the desktop sheets).
#pragma once

#include <memory>
#include <string>

#include "rt/display.h"

namespace slush::tools {

// The first shown object of that instance name below `root`, depth first
// (a hidden one is passed over: the player cannot press it).
inline std::shared_ptr<rt::DisplayObject> deepFind(const rt::DisplayObject& root, const std::string& name) {
  auto* c = dynamic_cast<const rt::Container*>(&root);
  if (!c) return nullptr;
  for (const auto& child : c->children()) {
    if (child->name() == name && child->visible()) return child;
    if (auto found = deepFind(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace slush::tools

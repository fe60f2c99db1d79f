// Objects placed against the visible area's left and right edges (the game
// module's OFFSCREEN_LEFT and OFFSCREEN_RIGHT), kept against them when the
// window changes size.
//
// A screen pins an object where it has just put it, with the edges it read:
// the object's x is then leftWeight * left + rightWeight * right + a fixed
// rest, and apply() moves it to the new edges. Only the living objects are
// kept; a destroyed screen's objects drop out by themselves.
#pragma once

#include <memory>
#include <vector>

#include "rt/display_object.h"

namespace slush {

class EdgeAnchors {
 public:
  // The game's one registry (the game module applies it on every resize).
  static EdgeAnchors& instance();

  void pin(const std::shared_ptr<rt::DisplayObject>& object, double leftWeight, double rightWeight, double left,
           double right);
  // x = left + rest.
  void pinLeft(const std::shared_ptr<rt::DisplayObject>& object, double left) { pin(object, 1, 0, left, 0); }
  // x = right - rest.
  void pinRight(const std::shared_ptr<rt::DisplayObject>& object, double right) { pin(object, 0, 1, 0, right); }
  // x = right - left + rest: an object inside a holder that is pinned left.
  void pinSpan(const std::shared_ptr<rt::DisplayObject>& object, double left, double right) {
    pin(object, -1, 1, left, right);
  }
  // x = rest - left: a design-placed object inside a holder that is pinned left.
  void pinAgainstLeft(const std::shared_ptr<rt::DisplayObject>& object, double left) { pin(object, -1, 0, left, 0); }

  // Moves every living pinned object to the new edges.
  void apply(double left, double right);
  // The living pinned objects.
  size_t size();
  void clear() { pins_.clear(); }

 private:
  struct Pin {
    std::weak_ptr<rt::DisplayObject> object;
    double leftWeight, rightWeight, rest;
  };
  void prune();
  std::vector<Pin> pins_;
};

}  // namespace slush

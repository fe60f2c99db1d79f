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

  // Keeps a wide object whole in the visible area: its content spans x from
  // contentLeft to contentRight (in its parent, as placed now). While the
  // content lies inside the edges it stays exactly as placed; otherwise it is
  // centred between them and, where too wide, scaled down about centreY so
  // that it lies `margin` inside both edges. It is fitted to left and right
  // at once.
  void fitBetween(const std::shared_ptr<rt::DisplayObject>& object, double contentLeft, double contentRight,
                  double centreY, double margin, double left, double right);

  // Moves every living pinned object to the new edges.
  void apply(double left, double right);
  // The living pinned and fitted objects.
  size_t size();
  void clear() {
    pins_.clear();
    fits_.clear();
  }

 private:
  struct Pin {
    std::weak_ptr<rt::DisplayObject> object;
    double leftWeight, rightWeight, rest;
  };
  struct Fit {
    std::weak_ptr<rt::DisplayObject> object;
    double x, y, scaleX, scaleY;  // as placed
    double contentLeft, contentRight, centreY, margin;
  };
  static void applyFit(const Fit& fit, rt::DisplayObject& object, double left, double right);
  void prune();
  std::vector<Pin> pins_;
  std::vector<Fit> fits_;
};

}  // namespace slush

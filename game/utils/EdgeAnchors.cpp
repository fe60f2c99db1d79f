/*
 * Records how objects were placed against the visible area's edges and works their positions out
 * again when the edges change. A pin keeps the part of x that does not depend on the edges, a fit
 * the whole original placement, so repeated resizes do not add up. Both lists hold weak pointers,
 * so a record keeps no object alive.
 */
#include "utils/EdgeAnchors.h"

#include <algorithm>

namespace slush {

EdgeAnchors& EdgeAnchors::instance() {
  static EdgeAnchors anchors;
  return anchors;
}

void EdgeAnchors::pin(const std::shared_ptr<rt::DisplayObject>& object, double leftWeight, double rightWeight,
                      double left, double right) {
  if (!object) return;
  prune();
  // At x 700 with weight 1 on a right edge of 800, rest is -100, and a new edge of 900 gives 800.
  // The edges passed must be those x was computed from.
  const double rest = object->x() - leftWeight * left - rightWeight * right;
  // Pinned again (a screen built anew on the same clip): the newest holds.
  for (Pin& p : pins_)
    if (p.object.lock() == object) {
      p = Pin{object, leftWeight, rightWeight, rest};
      return;
    }
  pins_.push_back(Pin{object, leftWeight, rightWeight, rest});
}

void EdgeAnchors::fitBetween(const std::shared_ptr<rt::DisplayObject>& object, double contentLeft, double contentRight,
                             double centreY, double margin, double left, double right) {
  if (!object || !(contentRight > contentLeft)) return;
  prune();
  // Position and scale are read as they are now, so the object must stand at its unfitted
  // placement when this is called.
  const Fit fit{object,       object->x(), object->y(), object->scaleX(), object->scaleY(), contentLeft,
                contentRight, centreY,     margin};
  auto same = std::find_if(fits_.begin(), fits_.end(), [&](const Fit& f) { return f.object.lock() == object; });
  if (same != fits_.end())
    *same = fit;
  else
    fits_.push_back(fit);
  applyFit(fit, *object, left, right);
}

void EdgeAnchors::applyFit(const Fit& fit, rt::DisplayObject& object, double left, double right) {
  const double width = fit.contentRight - fit.contentLeft;
  const double room = right - left - 2 * fit.margin;
  // Inside the edges already: exactly as placed.
  if ((fit.contentLeft >= left && fit.contentRight <= right) || !(room > 0)) {
    object.setX(fit.x), object.setY(fit.y);
    object.setScaleX(fit.scaleX), object.setScaleY(fit.scaleY);
    return;
  }
  // Content from 0 to 1000 between edges 100 and 900 with margin 20 has room 760, so s is 0.76 and
  // its left end lands at 500 - 500 * 0.76 = 120. Narrower content keeps s at 1 and is just moved.
  const double s = std::min(1.0, room / width);
  const double middle = (fit.contentLeft + fit.contentRight) / 2;
  const double target = (left + right) / 2;
  object.setX(target + (fit.x - middle) * s);
  object.setY(fit.centreY + (fit.y - fit.centreY) * s);
  object.setScaleX(fit.scaleX * s), object.setScaleY(fit.scaleY * s);
}

void EdgeAnchors::apply(double left, double right) {
  prune();
  // Fits run after pins, so an object in both lists ends with the x of its fit.
  for (const Pin& p : pins_)
    if (auto object = p.object.lock()) object->setX(p.leftWeight * left + p.rightWeight * right + p.rest);
  for (const Fit& f : fits_)
    if (auto object = f.object.lock()) applyFit(f, *object, left, right);
}

size_t EdgeAnchors::size() {
  prune();
  return pins_.size() + fits_.size();
}

void EdgeAnchors::prune() {
  pins_.erase(std::remove_if(pins_.begin(), pins_.end(), [](const Pin& p) { return p.object.expired(); }), pins_.end());
  fits_.erase(std::remove_if(fits_.begin(), fits_.end(), [](const Fit& f) { return f.object.expired(); }), fits_.end());
}

}  // namespace slush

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
  const double rest = object->x() - leftWeight * left - rightWeight * right;
  // Pinned again (a screen built anew on the same clip): the newest holds.
  for (Pin& p : pins_)
    if (p.object.lock() == object) {
      p = Pin{object, leftWeight, rightWeight, rest};
      return;
    }
  pins_.push_back(Pin{object, leftWeight, rightWeight, rest});
}

void EdgeAnchors::apply(double left, double right) {
  prune();
  for (const Pin& p : pins_)
    if (auto object = p.object.lock()) object->setX(p.leftWeight * left + p.rightWeight * right + p.rest);
}

size_t EdgeAnchors::size() {
  prune();
  return pins_.size();
}

void EdgeAnchors::prune() {
  pins_.erase(std::remove_if(pins_.begin(), pins_.end(), [](const Pin& p) { return p.object.expired(); }), pins_.end());
}

}  // namespace slush

/*
 * Holds what mix-ins and syrups share: the accelerating fall and two ways to end it. Both remove
 * the frame step before touching the clip.
 */
#include "models/PouredIngredient.h"

namespace slush {

PouredIngredient::PouredIngredient(Cup& intoCup, std::string id, std::shared_ptr<rt::Container> holder,
                                   double layerLine, double startX, double startY)
    : cup(intoCup),
      type(std::move(id)),
      container(std::move(holder)),
      layerY(layerLine),
      fallingX(startX),
      fallingY(startY) {}

PouredIngredient::~PouredIngredient() {
  step_.remove();
}

void PouredIngredient::fallStep(rt::DisplayObject& piece) {
  if (fallSpeed < fallMaxSpeed) fallSpeed += fallAcceleration;
  piece.setY(piece.y() + fallSpeed);
}

// Leaves the falling flag as it was; only destroy clears it.
void PouredIngredient::removeClip() {
  step_.remove();
  if (clip)
    if (auto parent = clip->parentShared()) parent->removeChild(*clip);
  clip.reset();
}

// The clip stays in the cup, merely stopped.
void PouredIngredient::destroy() {
  step_.remove();
  falling = false;
  if (clip) clip->stop();
}

}  // namespace slush

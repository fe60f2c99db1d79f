/*
 * Drops a clip of falling pieces into the cup while a second clip, the layer, rises to meet them.
 * Setup fixes the layer's final height from cup size and meter; each frame then moves the pieces
 * and places the layer by how far they have sunk. At the end the pieces go, the layer stays and
 * the station is told.
 */
#include "models/Ingredient.h"

#include "models/Cup.h"
#include "models/CupDocks.h"
#include "rt/library.h"

namespace slush {

Ingredient::Ingredient(Cup& intoCup, const std::string& id, std::shared_ptr<rt::Container> holder, double layerLine,
                       double startX, double startY, double meterValue)
    : PouredIngredient(intoCup, id, std::move(holder), layerLine, startX, startY), meterPercent(meterValue) {
  setupClip();
}

void Ingredient::setupClip() {
  clip = rt::Library::global()->createClip("layer_" + type);
  fallingClip = rt::Library::global()->createClip("fallingbits_" + type);
  clip->setPosition(0, layerY + ingredientHeight);
  clip->setVisible(false);
  if (container) container->addChildAt(clip, 0);

  // From -8 at the meter's left end to +8 at its right end.
  const double offset = (meterPercent - 0.5) * meterOffRange;
  double target = 0;
  if (cup.size == "small")
    target = smallTarget;
  else if (cup.size == "medium")
    target = mediumTarget;
  else if (cup.size == "large")
    target = largeTarget;
  // A medium cup at meter 0.75 gets 32 + 0.25 * 16 = 36; a size not listed above gets the offset
  // alone.
  ingredientTarget = target + offset;

  fallingClip->setPosition(fallingX, fallingY);
  if (container) container->addChildAt(fallingClip, 0);
  step_ = fallingClip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animateClip(); });
}

void Ingredient::animateClip() {
  if (!falling || !fallingClip) return;
  fallStep(*fallingClip);
  const double y = fallingClip->y();
  if (y > layerY && clip) {
    const double fraction = (y - layerY) / fallingHeight;
    clip->setVisible(true);
    clip->setY(layerY + ingredientHeight - fraction * ingredientTarget);
  }
  if (y - fallingHeight > layerY) {
    // The last fall step can carry the fraction past 1, so the exact final height is set here.
    if (clip) clip->setY(layerY + ingredientHeight - ingredientTarget);
    destroy();
    if (BuildDock* build = cup.buildStationOfThisCup()) build->raiseToppingMachine();
  }
}

// Gives the final height from the start, even while the layer is still rising.
double Ingredient::getHeight() const {
  return clip ? ingredientTarget : 0;
}

void Ingredient::destroy() {
  step_.remove();
  falling = false;
  if (fallingClip)
    if (auto parent = fallingClip->parentShared()) parent->removeChild(*fallingClip);
  fallingClip.reset();
}

}  // namespace slush

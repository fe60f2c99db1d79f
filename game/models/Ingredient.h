// A mix-in poured at the build station: its pieces fall from the machine
// into the cup, and as they pass through the 100 units below the surface
// they land on, the mix-in's layer rises out of it. The layer's final
// height, set by the meter value of the press, is what the next piece
// stacks on. When the pieces have settled the build station raises the
// mix-in machine (which drops the syrup machine).
//
// Its clips live in the cup's build-parts holder; it runs on its own
// per-frame step and ends with its cup.
#pragma once

#include <memory>
#include <string>

#include "models/PouredIngredient.h"

namespace slush {

class Ingredient : public PouredIngredient {
 public:
  Ingredient(Cup& intoCup, const std::string& id, std::shared_ptr<rt::Container> holder, double layerLine,
             double startX, double startY, double meterValue);

  void setupClip();
  void animateClip();

  double getHeight() const override;
  void destroy() override;

  std::shared_ptr<rt::MovieClip> fallingClip;
  double meterPercent;
  // How far below the layer line the layer clip starts, and the distance
  // over which it rises.
  double ingredientHeight = 60;
  double fallingHeight = 100;
  // Full spread of the layer height over the meter, and the height at the
  // meter's centre by cup size.
  double meterOffRange = 16;
  double smallTarget = 16, mediumTarget = 32, largeTarget = 48;
  double ingredientTarget = 0;
};

}  // namespace slush

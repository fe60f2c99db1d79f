// A syrup poured at the build station: a squirt falls from its spout onto
// the top of the cup's contents and splashes there. Shortly before the
// splash ends the build station finishes the cup (it leaves for the mix
// station) and raises the syrup machine. The squirt's height for stacking
// is 1; the meter value only counts for the grading, which the cup keeps.
//
// Its clip lives in the cup's build-parts holder; it runs on its own
// per-frame step and ends with its cup.
#pragma once

#include <memory>
#include <string>

#include "models/PouredIngredient.h"

namespace slush {

class MixSyrup : public PouredIngredient {
 public:
  MixSyrup(Cup& intoCup, const std::string& id, std::shared_ptr<rt::Container> holder, double layerLine, double startX,
           double startY, double meterValue);

  void setupClip();
  void animateClip();

  double getHeight() const override;

  double ingredientHeight = 1;
};

}  // namespace slush

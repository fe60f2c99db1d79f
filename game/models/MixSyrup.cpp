/*
 * Runs a syrup squirt in two phases on one clip, first falling to the surface and then playing its
 * landing, near whose end the station is told to go on.
 */
#include "models/MixSyrup.h"

#include "models/Cup.h"
#include "models/CupDocks.h"
#include "rt/library.h"
#include "rt/random.h"

namespace slush {

MixSyrup::MixSyrup(Cup& intoCup, const std::string& id, std::shared_ptr<rt::Container> holder, double layerLine,
                   double startX, double startY, double /*meterValue*/)
    : PouredIngredient(intoCup, id, std::move(holder), layerLine, startX, startY) {
  setupClip();
}

void MixSyrup::setupClip() {
  clip = rt::Library::global()->createClip("squirt_" + type);
  clip->setPosition(fallingX, fallingY);
  // Mirrors about half of the squirts for variety.
  if (rt::randomUniform() > 0.5) clip->setScaleX(-1);
  if (container) container->addChild(clip);
  step_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animateClip(); });
}

void MixSyrup::animateClip() {
  if (!clip) return;
  if (falling) {
    fallStep(*clip);
    if (clip->y() > layerY) {
      // A fall step can pass the surface, so the squirt is put back on it before landing.
      clip->setY(layerY);
      falling = false;
      clip->gotoAndPlay("land");
    }
    return;
  }
  if (clip->currentFrame() >= clip->totalFrames() - 8) {
    // Removed before the station is called, so the cup is finished once and not again in each of
    // the remaining frames.
    step_.remove();
    if (BuildDock* build = cup.buildStationOfThisCup()) {
      build->finishCup();
      build->raiseSauceMachine();
    }
  }
}

double MixSyrup::getHeight() const {
  return clip ? ingredientHeight : 0;
}

}  // namespace slush

// A mix-in or a syrup poured into a cup at the build station: what the cup
// keeps of each in its list of ingredients (pouring order), and what both
// share while they fall from the machine onto the top of the cup's contents
// (the layer line) in the cup's build-parts holder.
#pragma once

#include <memory>
#include <string>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class Cup;

class PouredIngredient {
 public:
  PouredIngredient(Cup& intoCup, std::string id, std::shared_ptr<rt::Container> holder, double layerLine, double startX,
                   double startY);
  virtual ~PouredIngredient();
  PouredIngredient(const PouredIngredient&) = delete;
  PouredIngredient& operator=(const PouredIngredient&) = delete;

  // The height this piece adds for the next one to stack on; 0 once its
  // clip is gone.
  virtual double getHeight() const = 0;
  // Takes the piece's clip out of the cup (the blend swallowed it).
  virtual void removeClip();
  // Ends the piece's own per-frame step: it makes no more moves and no more
  // calls. Safe to repeat.
  virtual void destroy();
  bool isFalling() const { return falling; }

  Cup& cup;
  // The ingredient id ("strawberries", "vanillasyrup", ...).
  std::string type;
  std::shared_ptr<rt::Container> container;
  // The piece's clip in the cup: the layer of a mix-in, the squirt of a syrup.
  std::shared_ptr<rt::MovieClip> clip;
  // The line it lands on (y of the top of what is in the cup), and where it
  // starts falling from, in the holder's coordinates.
  double layerY;
  double fallingX, fallingY;
  bool falling = true;
  double fallMinSpeed = 14;
  double fallMaxSpeed = 30;
  double fallAcceleration = 1;
  double fallSpeed = 14;

 protected:
  // One step of the fall: faster until the top speed, then down by the speed.
  void fallStep(rt::DisplayObject& piece);
  rt::ListenerHandle step_;
};

}  // namespace slush

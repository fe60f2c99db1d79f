// One whole piece (a cherry, a banana slice, a cookie sandwich, ...) taken
// from its bin at the topping station. In hand it follows the pointer and
// leans away from the cup's centre line; let go over the cup it falls in,
// is kept inside the cup's walls and lands on the settled toppings or the
// ice cream, where it stays for good; let go anywhere else it flies back to
// its bin and is destroyed there. About half the pieces are mirrored (a
// cookie sandwich shows its other face instead).
//
// Coordinates: in hand and returning, the station's frame (the pointer on
// the game stage layer is directly its position); once dropped, the cup's
// own (origin at the centre of the base, the rim at y = -cupHeight).
//
// While in hand or returning the station holds the piece; once dropped the
// cup does (Cup::placeablesClips), and destroys it with itself.
#pragma once

#include <memory>
#include <string>

#include "models/CupRegistry.h"
#include "rt/display.h"
#include "rt/events.h"

namespace rt {
class Bitmap;
}

namespace slush {

class Cup;
class ToppingScreen;

class PlaceableTopping {
 public:
  // Made in hand in `container` at its bin's home point (bin + (34, 14)).
  PlaceableTopping(ToppingScreen& station, const std::shared_ptr<Cup>& cup, std::string type,
                   std::shared_ptr<rt::Container> container, double binX, double binY);
  ~PlaceableTopping();
  PlaceableTopping(const PlaceableTopping&) = delete;
  PlaceableTopping& operator=(const PlaceableTopping&) = delete;

  // Let go over the cup: falls from (x, y) of `container` (the cup's
  // placeables holder), in the cup's coordinates.
  void dropTopping(std::shared_ptr<rt::Container> container, const std::shared_ptr<Cup>& cup, double x, double y);
  // Let go elsewhere: flies back to its bin.
  void returnTopping();
  // The lean in degrees the piece turns towards while in hand.
  double getTargetRotation() const;
  // The per-frame handler: falling, returning or in hand.
  void animateClip();
  // Drops the picture and the clip; safe to call twice.
  void destroy();

  bool hasLanded() const { return isFalling && !frameHandler_.active(); }
  bool isDestroyed() const { return !clip; }

  std::string type;
  CupRef cup;
  std::shared_ptr<rt::Sprite> clip;
  std::shared_ptr<rt::Bitmap> bitmap;
  std::shared_ptr<rt::Container> container;
  bool isDragging = true;
  bool isFalling = false;
  bool isReturning = false;
  bool flipped = false;
  double fallSpeed = 14;
  double fallMaxSpeed = 30;
  double fallAcceleration = 1;
  double returnSpeed = 2;
  double targetX = 0, targetY = 0;
  double binPaddingX = 34, binPaddingY = 14;
  double padToBottom = 10;

 private:
  void setupClip();
  void fall();
  void flyHome();
  void followPointer();

  ToppingScreen* station_;
  rt::ListenerHandle frameHandler_;
};

}  // namespace slush

/*
 * Carries one piece from the pointer to its resting place in a cup or back to its bin. A single
 * frame listener, set up with the clip, picks falling, returning or following from three flags;
 * dropTopping and returnTopping only switch those flags and the position or target the next frames
 * work from. The listener handle is also the sign of rest: once fall removes it, hasLanded turns
 * true while the clip stays on show.
 */
#include "models/PlaceableTopping.h"

#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "models/Cup.h"
#include "models/CupTopper.h"
#include "rt/bitmap.h"
#include "screens/ToppingHost.h"
#include "screens/ToppingScreen.h"

namespace slush {

namespace {

// The lean of a piece in hand: full from this far off the cup's centre line.
constexpr double kLeanReach = 60;
constexpr double kLeanMax = 35;
constexpr double kLeanStep = 10;
// Half-width of a falling piece while it is still above the rim.
constexpr double kRimHalfWidth = 16;
// A returning piece counts as home this close to its home point.
constexpr double kHomeReach = 5;

}  // namespace

// The station is kept as a bare pointer, so it must outlive the piece. The target is set before
// setupClip, which places the clip there.
PlaceableTopping::PlaceableTopping(ToppingScreen& station, const std::shared_ptr<Cup>& onCup, std::string id,
                                   std::shared_ptr<rt::Container> holder, double binX, double binY)
    : type(std::move(id)), cup(onCup), container(std::move(holder)), station_(&station) {
  targetX = binX + binPaddingX;
  targetY = binY + binPaddingY;
  setupClip();
}

PlaceableTopping::~PlaceableTopping() {
  frameHandler_.remove();
}

void PlaceableTopping::setupClip() {
  ToppingHost& host = station_->host;
  flipped = host.random() < 0.5;
  const bool oreo = type == "oreos";
  // Only a flipped oreo has a second picture; other types reuse their own and are mirrored below.
  const std::string name = flipped && oreo ? "oreos_flipped" : type;

  clip = std::make_shared<rt::Sprite>();
  clip->setName("placeable_" + type);
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  bitmap = std::make_shared<rt::Bitmap>(host.placeableBitmap(name), rt::PixelSnapping::Auto, true);
  const rt::Point offset = host.placeableOffset(name);
  bitmap->setScale(1 / GameData::PLACEABLE_UPSCALE);
  bitmap->setPosition(offset.x, offset.y);
  // A negative scale mirrors about the bitmap's own origin, so the offset changes sign too. A
  // picture 40 wide at x = -15 covers -15 to 25; mirrored it sits at x = 15 and covers -25 to 15.
  if (flipped && !oreo) {
    bitmap->setScaleX(-bitmap->scaleX());
    bitmap->setX(-bitmap->x());
  }
  clip->addChild(bitmap);
  clip->setPosition(targetX, targetY);
  if (container) container->addChild(clip);
  isDragging = true;
  // The handler captures this, so the listener has to be removed before the piece goes away.
  frameHandler_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animateClip(); });
}

void PlaceableTopping::destroy() {
  frameHandler_.remove();
  if (bitmap) {
    // The cache keeps the picture; the piece only lets go of it.
    bitmap->setBitmapData(nullptr);
    if (clip) clip->removeChild(*bitmap);
    bitmap.reset();
  }
  cup.reset();
  if (clip) {
    if (auto parent = clip->parentShared()) parent->removeChild(*clip);
    clip.reset();
  }
  container.reset();
}

// --- the station's calls -----------------------------------------------------------------

void PlaceableTopping::dropTopping(std::shared_ptr<rt::Container> into, const std::shared_ptr<Cup>& onCup, double x,
                                   double y) {
  if (!clip) return;
  isDragging = false;
  isReturning = false;
  isFalling = true;
  cup = onCup;
  container = std::move(into);
  if (container && clip->parent() != container.get()) container->addChild(clip);
  // Set after the change of holder, since x and y are in the new holder's coordinates.
  clip->setPosition(x, y);
}

void PlaceableTopping::returnTopping() {
  if (!clip) return;
  // Aims at where the bin is now; with no bin found, the earlier target stays.
  if (auto bin = station_->binOf(type)) {
    targetX = bin->x() + binPaddingX;
    targetY = bin->y() + binPaddingY;
  }
  isDragging = false;
  isReturning = true;
}

double PlaceableTopping::getTargetRotation() const {
  std::shared_ptr<Cup> current = station_->currentCup();
  if (!current || !current->clip || !clip) return 0;
  // Positive when the piece is left of the cup. At 30 units left, t is 0.5 and the lean -17.5
  // degrees; from 60 units on it stays at 35 either way.
  const double d = current->clip->x() - clip->x();
  const double t = std::min(1.0, std::abs(d) / kLeanReach);
  return d > 0 ? -kLeanMax * t : kLeanMax * t;
}

// --- per frame ---------------------------------------------------------------------------

void PlaceableTopping::animateClip() {
  if (!clip) return;
  if (isFalling)
    fall();
  else if (isReturning)
    flyHome();
  else if (isDragging)
    followPointer();
}

void PlaceableTopping::followPointer() {
  const rt::Point p = station_->host.pointer();
  clip->setPosition(p.x, p.y);
  const double target = getTargetRotation();
  const double r = clip->rotation();
  // Turns at most 10 degrees a frame, and min and max stop it from overshooting: from 0 to -17.5
  // it goes to -10, then -17.5.
  if (r < target)
    clip->setRotation(std::min(target, r + kLeanStep));
  else if (r > target)
    clip->setRotation(std::max(target, r - kLeanStep));
}

void PlaceableTopping::fall() {
  std::shared_ptr<Cup> onCup = cup.lock();
  if (!onCup || onCup->isDestroyed() || !onCup->clip) {
    // Nothing left to land on: the piece's work ends with its cup.
    frameHandler_.remove();
    return;
  }
  // The speed grows before the move, so the first frame falls 15 and the sixteenth reaches 30.
  if (fallSpeed < fallMaxSpeed) fallSpeed += fallAcceleration;
  double x = clip->x();
  const double y = clip->y() + fallSpeed;
  // The point just under the piece, in the station's frame, where the cup
  // stands now.
  const double testX = x + onCup->clip->x();
  const double testY = y + padToBottom + onCup->clip->y();

  const double height = onCup->cupHeight > 0 ? onCup->cupHeight : Cup::CUP_HEIGHT_SMALL;
  clip->setY(y);
  const double w = y <= -height ? kRimHalfWidth : clip->boundsInParent().width / 2;
  // Half the cup's inner width at this height; y is negative above the base, so it widens upwards.
  // With a base of 80 and a mouth of 120, halfway up gives 40 + 20 * 0.5 = 50.
  const double wall = Cup::BASE_WIDTH / 2 - (Cup::MOUTH_WIDTH - Cup::BASE_WIDTH) / 2 * y / height;
  if (x + w > wall)
    x = wall - w;
  else if (x - w < -wall)
    x = -wall + w;
  clip->setX(x);

  // Lands on a settled topping or once its origin sinks below the top edge. It rests where this
  // frame's step put it, with no move back to the point of contact.
  if (onCup->topper && (onCup->topper->checkForInsideToppings(testX, testY) || y > -onCup->getTopEdge())) {
    station_->host.playSound("droptopping.wav");
    frameHandler_.remove();
  }
}

void PlaceableTopping::flyHome() {
  // Each frame covers 1 / returnSpeed of what is left, so a larger value is slower. From 80 away
  // the distances are 80, 40, 20, 10 and 5, and the fifth frame counts as home.
  const double dx = targetX - clip->x();
  const double dy = targetY - clip->y();
  clip->setPosition(clip->x() + dx / returnSpeed, clip->y() + dy / returnSpeed);
  // Kept last because the station may destroy this piece during the call.
  if (std::abs(dx) <= kHomeReach && std::abs(dy) <= kHomeReach) station_->restorePlaceableInBin(type, *this);
}

}  // namespace slush

/*
 * Runs one topping container as a small state machine: presses and calls from the station set
 * flags and a target point, and the per-frame handler carries them out by following the pointer,
 * easing and turning. The handler is hooked when a move starts and unhooks itself once the bottle
 * is home and upright. The clip changes holders on the way, from backContainer to topContainer
 * when chosen and back only after it has arrived. The pour simulation reads the clip's position
 * and answers through the icon, whose label in turn decides the squeeze frame and which way up a
 * shaker hangs.
 */
#include "models/ToppingSauceBottle.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "api/utils/Tracer.h"
#include "data/FoodData.h"
#include "models/Cup.h"
#include "rt/library.h"
#include "rt/text.h"
#include "screens/ToppingHost.h"
#include "screens/ToppingScreen.h"

namespace slush {

namespace {

// Rising again after a release keeps the bottle over the cup's mouth: at
// most this far from its centre line.
constexpr double kReleaseReach = Cup::MOUTH_RADIUS * 0.9;  // 54
// The hover point stands this far above the rim.
constexpr double kHoverAboveRim = 90;
// A pouring shaker is held this far above the pointer (before its shake).
constexpr double kShakerLift = 30;

}  // namespace

// Each id is also the tail of a clip symbol, so renaming one here needs matching art in the
// library. The table holds x only; y is 85 for bottles and 340 for shakers, which is why the two
// rows can use similar x values.
const std::array<ToppingSauceBottle::Spot, 14> ToppingSauceBottle::bottleSpots{{
    {"strawberrytop", 36},
    {"chocotop", 85},
    {"buttertop", 129},
    {"chococream", 360},
    {"whippedcream", 407},
    {"blueberrytop", 453},
    {"derps", 32},
    {"nuts", 86},
    {"mints", 142},
    {"chips", 348},
    {"sprinkles", 405},
    {"charms", 464},
    {"coconut", 526},
    {"pomegranate", 587},
}};

ToppingSauceBottle::ToppingSauceBottle(ToppingScreen& station, std::string id, std::shared_ptr<rt::Container> home,
                                       std::shared_ptr<rt::Container> raised)
    : backContainer(std::move(home)), topContainer(std::move(raised)), type(std::move(id)), station_(station) {
  // Must come before setupBottle, which reads isShaker for the symbol's prefix and spotY for the
  // starting position.
  if (FoodData::isShaker(type)) {
    isShaker = true;
    spotY = shakerSpotY;
  }
  setupBottle();
}

ToppingSauceBottle::~ToppingSauceBottle() {
  pressHandler_.remove();
  frameHandler_.remove();
}

void ToppingSauceBottle::setupBottle() {
  auto spot = std::find_if(bottleSpots.begin(), bottleSpots.end(), [&](const Spot& s) { return s.type == type; });
  if (spot == bottleSpots.end()) Tracer::error("No shelf spot for the topping ", type, "; it stands at the left.");
  spotX = spot == bottleSpots.end() ? 0 : spot->x;

  clip = rt::Library::global()->createClip((isShaker ? "shaker_" : "bottle_") + type);
  clip->setName(type);
  clip->gotoAndStop("static");
  clip->setPosition(spotX, spotY);
  if (backContainer) backContainer->addChild(clip);
  // The listener captures this, so both the destructor and destroy drop the handle before the
  // object can go away.
  pressHandler_ = clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { selectBottle(); });

  icon_ = clip->childAs<rt::MovieClip>("icon");
  icon_->gotoAndStop("start");
  icon_->setMouseEnabled(false);
  clip->setMouseEnabled(true);
  clip->setMouseChildren(false);
  clip->setButtonMode(true);
  clip->setUseHandCursor(true);
  clip->setTabEnabled(false);

  // A topping the player lacks is hidden, not skipped, so clip, icon_ and timer_ exist for it like
  // for the others.
  if (!station_.host.hasTopping(type)) clip->setVisible(false);

  timer_ = clip->childAs<rt::TextField>("timer_txt");
  timer_->setMouseEnabled(false);
  timer_->setSelectable(false);
  setTimerText("");
  timer_->setVisible(false);
  grabIcon_ = clip->childAs<rt::MovieClip>("grabicon");
  grabIcon_->gotoAndStop(1);
  grabIcon_->setMouseEnabled(false);
  grabIcon_->setVisible(false);
}

// After this clip is null, and that is the mark the other methods test before they touch the
// display.
void ToppingSauceBottle::destroy() {
  pressHandler_.remove();
  frameHandler_.remove();
  if (!clip) return;
  try {
    if (auto parent = clip->parentShared()) parent->removeChild(*clip);
  } catch (const std::exception&) {
    Tracer::error("Error removing saucebottle clip.");
  }
  clip.reset();
  icon_.reset();
  timer_.reset();
  grabIcon_.reset();
}

// Callers may ask for the handler at any time: an active handle is kept, so animateBottle never
// runs twice in one frame through a second listener.
void ToppingSauceBottle::hookHandler() {
  if (!clip || frameHandler_.active()) return;
  frameHandler_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animateBottle(); });
}

// --- presses and moves ------------------------------------------------------------

void ToppingSauceBottle::selectBottle() {
  // The first branch chooses a resting bottle, the second grabs a hovering one. Presses during the
  // rise, the way home or a drag match neither and do nothing, because isMoving or isDragging is
  // set.
  if (!clip) return;
  std::shared_ptr<Cup> cup = station_.currentCup();
  if (!isReady && !isRising && !isMoving && !isDragging) {
    if (!cup || cup->isDoneTopping) return;
    // The station deals with the previous topping before this one is recorded as the new choice;
    // swapping the calls would let it see this type as already chosen.
    station_.handlePreviousTopping(type);
    station_.setNewTopping(type);
    station_.setSelectingBottle(true);
    startRising();
    // No coordinates are converted when the holder changes, so the easing relies on both holders
    // sharing one coordinate space.
    if (topContainer) topContainer->addChild(clip);
    if (type == FoodData::TOPPING_WHIPPEDCREAM)
      station_.finishTrainingStep(16);
    else if (type == FoodData::TOPPING_CHOCOLATE_SAUCE)
      station_.finishTrainingStep(18);
    else if (type == FoodData::TOPPING_SPRINKLES)
      station_.finishTrainingStep(20);
    hookHandler();
    station_.host.playSound("grabtopping.wav");
  } else if (isReady && !isDragging) {
    // isReady stays true during the drag; startRising or putAwayBottle clears it when the hold
    // ends.
    isDragging = true;
    startPouring();
    station_.requestStartPouring();
    station_.host.playSound("grabtopping.wav");
  }
}

// With the cup's base at y 400 and a height of 120, the hover point is 400 - 120 - 90 = 190.
// Without a cup the station's cup position and the small height stand in.
double ToppingSauceBottle::hoverY() const {
  std::shared_ptr<Cup> cup = station_.currentCup();
  if (!cup || !cup->clip) return station_.cupY() - Cup::CUP_HEIGHT_SMALL - kHoverAboveRim;
  return cup->clip->y() - cup->cupHeight - kHoverAboveRim;
}

// Sets isRising and isMoving together, and tweenBottle clears both on arrival. An argument of -1
// or less means no override, while 0 is a valid coordinate.
void ToppingSauceBottle::startRising(double x, double y) {
  isDragging = false;
  isPouring = false;
  isRising = true;
  isMoving = true;
  isReady = false;
  returningToSpot = false;
  std::shared_ptr<Cup> cup = station_.currentCup();
  targetX = cup && cup->clip ? cup->clip->x() : station_.cupX();
  targetY = hoverY();
  if (x > -1) targetX = x;
  if (y > -1) targetY = y;
  hookHandler();
}

// With the cup centred at 300, a bottle let go at 380 rises at 354, and one let go at 320 rises
// straight up at 320.
void ToppingSauceBottle::releasedWhilePouring() {
  std::shared_ptr<Cup> cup = station_.currentCup();
  if (!cup || !clip) return;
  const double centre = cup->clip ? cup->clip->x() : station_.cupX();
  double x = clip->x();
  if (x < centre - kReleaseReach)
    x = centre - kReleaseReach;
  else if (x > centre + kReleaseReach)
    x = centre + kReleaseReach;
  startRising(x, hoverY());
}

// Clearing isRising matters twice: tweenBottle then uses the faster home speed, and rotateBottle
// lets the bottle turn upright on the way.
void ToppingSauceBottle::putAwayBottle() {
  isPouring = false;
  isDragging = false;
  isMoving = true;
  targetX = spotX;
  targetY = spotY;
  returningToSpot = true;
  isRising = false;
  isReady = false;
  hookHandler();
  showClipFrame("static");
}

// --- what the pour simulation drives ------------------------------------------------

double ToppingSauceBottle::pourPointX() const {
  return clip ? clip->x() : 0;
}

double ToppingSauceBottle::pourPointY() const {
  return clip ? clip->y() : 0;
}

void ToppingSauceBottle::startPouring() {
  isPouring = true;
}

// isDragging is left alone, so a bottle still in the hand goes on following the pointer after its
// stream ends.
void ToppingSauceBottle::stopPouring() {
  isPouring = false;
  showClipFrame("static");
  if (icon_) icon_->gotoAndStop("start");
  setTimerText("");
}

// Leaving early on an unchanged label keeps repeated calls from touching the frames. The label
// "none" means the topping is flowing: the bottle shows its squeeze frame and, in training, its
// count.
void ToppingSauceBottle::setIcon(const std::string& label) {
  if (!icon_ || icon_->currentLabel() == label) return;
  icon_->gotoAndStop(label);
  if (label == "none") {
    showClipFrame("squeeze");
    if (station_.host.training()) timer_->setVisible(true);
  } else {
    showClipFrame("static");
    timer_->setVisible(false);
  }
}

void ToppingSauceBottle::showClipFrame(const char* label) {
  if (clip && clip->currentLabel() != label) clip->gotoAndStop(label);
}

std::string ToppingSauceBottle::iconLabel() const {
  return icon_ ? icon_->currentLabel() : "";
}

std::string ToppingSauceBottle::timerText() const {
  return timer_ ? timer_->text() : "";
}

bool ToppingSauceBottle::timerVisible() const {
  return timer_ && timer_->visible();
}

void ToppingSauceBottle::setTimerText(const std::string& text) {
  if (timer_ && timer_->text() != text) timer_->setText(text);
}

// --- the per-frame handler ------------------------------------------------------------

void ToppingSauceBottle::animateBottle() {
  if (!clip) return;
  if (isReady && !isDragging && !isMoving && !isRising) {
    grabIcon_->setVisible(true);
    // Play is called only on a stopped hint, so its animation runs on instead of being started
    // anew each frame.
    if (!grabIcon_->isPlaying()) grabIcon_->play();
  } else if (grabIcon_->visible() || grabIcon_->currentFrame() != 1) {
    grabIcon_->gotoAndStop(1);
    grabIcon_->setVisible(false);
  }

  if (isDragging) {
    dragBottle();
    rotateBottle();
    updateTimerClock();
  } else if (isRising || isMoving) {
    tweenBottle();
    rotateBottle();
  } else if (isRotating) {
    rotateBottle();
  } else if (!isReady) {
    // A hovering bottle keeps the handler for its grab hint; only one that is home and has
    // finished turning lets go of it.
    frameHandler_.remove();
  }
  // The count reads upright whichever way the bottle hangs.
  if (timer_->visible()) timer_->setRotation(-clip->rotation());
}

void ToppingSauceBottle::dragBottle() {
  rt::Point p = station_.host.pointer();
  if (isPouring) {
    // The limits put the cup's centre line in the middle of the allowed range and stop the bottle
    // from sinking below the cup's base.
    p.x = std::clamp(p.x, 0.0, 2 * station_.cupX());
    p.y = std::clamp(p.y, 0.0, station_.cupY());
    if (isShaker) {
      // The offset swings 0, 2, ... 10 and back, five frames each way, so a shaker moves between
      // 30 and 20 units above the clamped pointer.
      shakingOffset += shakingOffsetSpeed * shakingDirection;
      if (shakingOffset >= shakingOffsetMax) {
        shakingOffset = shakingOffsetMax;
        shakingDirection = -1;
      } else if (shakingOffset <= 0) {
        shakingOffset = 0;
        shakingDirection = 1;
      }
      p.y = p.y + shakingOffset - kShakerLift;
    }
  }
  clip->setPosition(p.x, p.y);
}

void ToppingSauceBottle::tweenBottle() {
  if (station_.host.isGamePaused()) return;
  const double dx = targetX - clip->x();
  const double dy = targetY - clip->y();
  const double speed = isRising ? riseTweenSpeed : tweenSpeed;
  // Each frame covers 1/speed of the gap. Going home from 100 away leaves 25, 6.25, 1.56, 0.39;
  // rising leaves 50, 25, 12.5 and so on.
  clip->setPosition(clip->x() + dx / speed, clip->y() + dy / speed);
  // The gaps were measured before this frame's step, so the snap to the exact target comes once a
  // frame begins within one unit on both axes.
  if (std::abs(dx) > 1 || std::abs(dy) > 1) return;
  clip->setPosition(targetX, targetY);
  isMoving = false;
  setTimerText("");
  if (returningToSpot) {
    returningToSpot = false;
    if (backContainer && clip->parent() != backContainer.get()) {
      // Back among the others in creation order: a later one lies above.
      int index = 0;
      // Counts the earlier bottles now on the shelf: if A and C are home and B returns, the index
      // is 1 and B lands between them. Raised bottles are not counted, as they are not children of
      // the shelf.
      for (const auto& other : station_.bottles) {
        if (other.get() == this) break;
        if (other->clip && other->clip->parent() == backContainer.get()) ++index;
      }
      backContainer->addChildAt(clip, std::min(index, backContainer->numChildren()));
    }
  } else if (isRising) {
    isRising = false;
    isReady = true;
  }
}

void ToppingSauceBottle::rotateBottle() {
  // A shaker whose icon reads "up" counts as blocked and turns back even while it is held.
  const bool upsideDown = isShaker ? isPouring && iconLabel() != "up" : isDragging || isRising || isReady;
  const double rotation = clip->rotation();
  if (upsideDown) {
    if (rotation < 180) {
      const double d = 180 - rotation;
      if (d <= 1) {
        clip->setRotation(180);
        isRotating = false;
      } else {
        // Three quarters of the remaining angle go each frame: 0, 135, 168.75, 177.2, 179.3, then
        // exactly 180. isRotating keeps the frame handler alive until then.
        clip->setRotation(rotation + d / tweenSpeed);
        isRotating = true;
      }
    } else {
      isRotating = false;
    }
  } else if (rotation > 0) {
    const double d = rotation;
    if (d <= 1) {
      clip->setRotation(0);
      isRotating = false;
    } else {
      clip->setRotation(rotation - d / tweenSpeed);
      isRotating = true;
    }
  } else {
    isRotating = false;
  }
}

void ToppingSauceBottle::updateTimerClock() {
  if (!station_.host.training()) {
    setTimerText("");
    return;
  }
  const double capacity = station_.toppingCapacity();
  // Rounding up keeps at least 1 on show until the amount is gone: half of the capacity gives 2.5
  // and shows 3. A capacity of zero skips the division, and an overspent amount shows 0.
  const double fifths = capacity > 0 ? std::ceil(station_.toppingRemaining() / capacity * 5) : 0;
  setTimerText(std::to_string(static_cast<int>(std::max(0.0, fifths))));
}

}  // namespace slush

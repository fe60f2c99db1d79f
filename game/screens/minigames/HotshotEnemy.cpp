/*
 * Moves one gallery target through waiting, acting and, when struck, falling. updateEnemy is the
 * per-frame entry: it calls initEnemy once the gallery's timer reaches the start time, then
 * advances durationTimer and places the clip by its action. checkHittingEnemy switches the target
 * to updateHit, which takes over the motion from the recorded time and height. Both paths end in
 * removeSelf.
 */
#include "screens/minigames/HotshotEnemy.h"

#include <cmath>

#include "api/utils/QuadraticEase.h"
#include "rt/library.h"
#include "rt/random.h"
#include "screens/minigames/MiniGameHotshot.h"

namespace slush {

double HotshotEnemy::popupDepth(const std::string& type) {
  if (type == TYPE_GUAC) return popupdepth_guacamonster;
  if (type == TYPE_PINTO) return popupdepth_pinto;
  if (type == TYPE_FLYER) return popupdepth_chilifeather;
  return popupdepth_habandito;
}

HotshotEnemy::HotshotEnemy(double startTime_, double duration_, MiniGameHotshot* owner, std::string type_,
                           std::string action_, bool bg_, double x1, double y1, double x2, double y2, double rotation,
                           double jumpHeight_, double jumpPeriod_)
    : minigame(owner),
      type(std::move(type_)),
      action(std::move(action_)),
      bg(bg_),
      startTime(startTime_),
      duration(duration_),
      useRotation(rotation),
      jumpHeight(jumpHeight_),
      jumpPeriod(jumpPeriod_) {
  // The screen's y grows downward, so adding the depth starts the popup lower: a habandito ending
  // at y 300 starts at 420. Other actions take -1, -1 as a real end point.
  if (action == ACTION_POPUP && x2 == -1 && y2 == -1) {
    endX = x1;
    endY = y1;
    startX = x1;
    startY = y1 + popupDepth(type);
  } else {
    startX = x1;
    startY = y1;
    endX = x2;
    endY = y2;
  }
}

HotshotEnemy::~HotshotEnemy() {
  destroy();
}

// Timers, hit state and clip are not copied, so one record can serve many games.
std::unique_ptr<HotshotEnemy> HotshotEnemy::clone(MiniGameHotshot* owner) const {
  // Both points are passed as they stand, so the popup default never applies again.
  auto copy = std::make_unique<HotshotEnemy>(startTime, duration, owner, type, action, bg, startX, startY, endX, endY,
                                             useRotation, jumpHeight, jumpPeriod);
  copy->startX = startX;
  copy->startY = startY;
  copy->endX = endX;
  copy->endY = endY;
  return copy;
}

double HotshotEnemy::quadEaseIn(double t, double b, double c, double d) {
  return QuadraticEase::easeIn(t, b, c, d);
}
double HotshotEnemy::quadEaseOut(double t, double b, double c, double d) {
  return QuadraticEase::easeOut(t, b, c, d);
}
double HotshotEnemy::tween(double t, double b, double c, double d) {
  return c * t / d + b;
}

double HotshotEnemy::normaliseRotation(double degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

void HotshotEnemy::initEnemy() {
  if (!minigame || !minigame->clip) return;
  clip = rt::Library::global()->createClip("minigame_hotshot_" + type);
  clip->setPosition(startX, startY);
  clip->setRotation(useRotation);
  clip->setMouseChildren(false);
  if (auto splat = clip->child("splat")) splat->setVisible(false);
  bool mirrored = false;
  // A popup faces either way at random; the other actions are mirrored when they travel to the
  // right.
  if (action == ACTION_POPUP)
    mirrored = rt::randomUniform() < 0.5;
  else
    mirrored = startX < endX;
  if (mirrored) clip->setScaleX(-clip->scaleX());
  isActive = true;
  minigame->layer(bg)->addChild(clip);
}

void HotshotEnemy::moveAlongLine(double t) {
  clip->setX(tween(t, startX, endX - startX, duration));
  clip->setY(tween(t, startY, endY - startY, duration));
}

void HotshotEnemy::updateEnemy() {
  if (!minigame) return;
  if (!isActive && !didHit) {
    if (minigame->gameTimer >= startTime) initEnemy();
    return;
  }
  // isActive stays true after destroy, so a target whose clip is gone stops here instead of being
  // shown again.
  if (!clip) return;
  if (didHit) {
    updateHit();
    return;
  }
  durationTimer += 1;
  const double T = durationTimer, D = duration;
  if (action == ACTION_POPUP) {
    // A popup outlives its duration by the 15 frames of sinking: with duration 60 it is removed
    // when T reaches 76.
    if (T <= popupDuration) {
      clip->setX(MiniGameHotshot::easeOut(T, startX, endX - startX, popupDuration));
      clip->setY(MiniGameHotshot::easeOut(T, startY, endY - startY, popupDuration));
    } else if (T <= D + popupDuration) {
      clip->setX(MiniGameHotshot::easeIn(T - D, endX, startX - endX, popupDuration));
      clip->setY(MiniGameHotshot::easeIn(T - D, endY, startY - endY, popupDuration));
    } else {
      removeSelf();
    }
    return;
  }
  // The line position is set afresh each frame, so the offsets below do not add up. startTime
  // shifts the phase of the sine waves.
  moveAlongLine(T);
  if (action == ACTION_WALK) {
    clip->setY(clip->y() + walkBounceRange * std::sin(clip->x() / 20 + startTime));
  } else if (action == ACTION_FLY) {
    clip->setY(clip->y() + flyBounceRange * std::sin(clip->x() / 100 + startTime));
    clip->setRotation(5 * std::sin(T / 8 + startTime));
  } else if (action == ACTION_JUMP) {
    jumpTimer += 1;
    if (jumpTimer > jumpPeriod) jumpTimer = 0;
    // The first half of the period rises, the second falls. With period 20 and height 50, the clip
    // is 50 above the line at jumpTimer 10 and back on it at 20.
    const double half = jumpPeriod / 2;
    if (jumpTimer <= half)
      clip->setY(clip->y() - quadEaseOut(jumpTimer, 0, jumpHeight, half));
    else
      clip->setY(clip->y() - quadEaseIn(jumpTimer - half, jumpHeight, -jumpHeight, half));
  }
  if (T >= D) removeSelf();
}

void HotshotEnemy::updateHit() {
  const double r = normaliseRotation(clip->rotation());
  if (r > 0)
    clip->setRotation(std::max(0.0, r - 0.2));
  else if (r < 0)
    clip->setRotation(std::min(0.0, r + 0.2));
  durationTimer += 1;
  const double k = durationTimer - hitAtTime;
  // Struck at y 300, the clip is at 260 when k is 5, back at 300 at 10, at 500 at 20, and at 700
  // at 30, when it is removed. x no longer changes.
  if (k < 5)
    clip->setY(quadEaseOut(k, hitAtY, -40, 5));
  else if (k <= 10)
    clip->setY(quadEaseIn(k - 5, hitAtY - 40, 40, 5));
  else
    clip->setY(tween(k - 10, hitAtY, fallToY - hitAtY, 20));
  if (k >= hitLife) removeSelf();
}

// A target takes one hit only. The saved time and height are the base for updateHit, and the
// original duration no longer limits its life.
bool HotshotEnemy::checkHittingEnemy(double x, double y) {
  if (!isActive || didHit || !clip) return false;
  if (!clip->hitTestPoint(x, y, true)) return false;
  didHit = true;
  hitAtTime = durationTimer;
  hitAtY = clip->y();
  if (auto splat = clip->child("splat")) splat->setVisible(true);
  return true;
}

void HotshotEnemy::removeSelf() {
  if (minigame)
    minigame->removeEnemy(this);
  else
    destroy();
}

void HotshotEnemy::destroy() {
  if (!clip) return;
  if (auto* parent = clip->parent()) parent->removeChild(*clip);
  clip.reset();
}

}  // namespace slush

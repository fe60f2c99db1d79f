// One target of the squirt-gun gallery (MiniGameHotshot). A target is first
// a record of the gallery's spawn table (no owner, no clip); for a game the
// gallery clones each record of the level. A live target waits until the
// gallery's play counter reaches its start time, then shows its library clip
// in the back or the front target layer and moves by its action: it pops up
// from cover and sinks back, walks, flies with a wobble, or hops along. A hit
// shows the sauce on it, makes it hop and fall off the bottom of the screen.
// When its life ends it takes itself out of the gallery.
#pragma once

#include <memory>
#include <string>

#include "rt/display.h"

namespace slush {

class MiniGameHotshot;

class HotshotEnemy {
 public:
  static constexpr const char* ACTION_POPUP = "popup";
  static constexpr const char* ACTION_WALK = "walk";
  static constexpr const char* ACTION_FLY = "fly";
  static constexpr const char* ACTION_JUMP = "jump";
  static constexpr const char* TYPE_PEPPER = "habandito";
  static constexpr const char* TYPE_GUAC = "guacamonster";
  static constexpr const char* TYPE_PINTO = "pinto";
  static constexpr const char* TYPE_FLYER = "chilifeather";

  // How far below its end point a popup starts, by type.
  static double popupDepth(const std::string& type);
  static constexpr double popupdepth_habandito = 120, popupdepth_guacamonster = 200, popupdepth_pinto = 130,
                          popupdepth_chilifeather = 120;
  static constexpr int popupDuration = 15;
  static constexpr double walkBounceRange = 6, flyBounceRange = 8;
  // A hit target hops for 10 frames, then falls to this y in 20 more.
  static constexpr double fallToY = 700;
  static constexpr int hitLife = 30;

  // A popup with no second point (x2 and y2 both -1) rises to (x1, y1) from
  // its type's depth below it.
  HotshotEnemy(double startTime, double duration, MiniGameHotshot* owner, std::string type, std::string action, bool bg,
               double x1, double y1, double x2 = -1, double y2 = -1, double rotation = 0, double jumpHeight = 0,
               double jumpPeriod = 0);
  ~HotshotEnemy();
  HotshotEnemy(const HotshotEnemy&) = delete;
  HotshotEnemy& operator=(const HotshotEnemy&) = delete;

  // A fresh target with this one's given fields and another owner.
  std::unique_ptr<HotshotEnemy> clone(MiniGameHotshot* owner) const;
  void initEnemy();
  void updateEnemy();
  // A press at a stage point: true when this target takes the hit.
  bool checkHittingEnemy(double x, double y);
  // Takes the clip out of its layer; safe to call twice.
  void destroy();

  static double quadEaseIn(double t, double b, double c, double d);
  static double quadEaseOut(double t, double b, double c, double d);
  static double tween(double t, double b, double c, double d);
  // Keeps a rotation within -180 to 180 degrees, as a clip holds it.
  static double normaliseRotation(double degrees);

  MiniGameHotshot* minigame = nullptr;
  std::shared_ptr<rt::MovieClip> clip;
  std::string type, action;
  bool bg = false;
  double startTime = 0, duration = 0;
  double startX = 0, startY = 0, endX = 0, endY = 0;
  double useRotation = 0;
  double jumpHeight = 0, jumpPeriod = 0, jumpTimer = 0;
  double durationTimer = 0;
  bool isActive = false, didHit = false;
  double hitAtTime = 0, hitAtY = 0;

 private:
  // Asks the gallery to take this target out; the target must not be used
  // after it returns.
  void removeSelf();
  void moveAlongLine(double t);
  void updateHit();
};

}  // namespace slush

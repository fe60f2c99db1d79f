// One bottle or shaker of the topping station: four sauces, two creams and
// eight shaken toppings. It rests at its home spot on the shelf or in the
// shaker row; a press chooses it and it rises to hover over the cup; a
// second press grabs it, and while it is held it follows the pointer and its
// clip's position is where the pour simulation lets the topping fall.
// Letting go sends it up to hover again; when the choice ends (its amount
// spent, another bottle or a bin chosen, the cup finished, thrown away or
// served) it eases back home. Sauce and cream bottles hang upside down from
// the moment they are chosen until they are put away; a shaker turns over
// only while it is held for pouring and turns back while its stream is
// blocked. Rising and going home stand still while the game is paused;
// following the pointer and turning go on.
//
// States: resting -> (choosing press) rising -> ready -> (press) held ->
// (release) rising ...; any of rising, ready or held -> (put away) going
// home -> resting.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "models/CupTopperHost.h"
#include "rt/display.h"
#include "rt/events.h"

namespace rt {
class TextField;
}

namespace slush {

class ToppingScreen;

class ToppingSauceBottle : public PourBottle {
 public:
  struct Spot {
    std::string_view type;
    double x;
  };
  // The fourteen ids and their home x, in the order of the shelf's table.
  static const std::array<Spot, 14> bottleSpots;

  ToppingSauceBottle(ToppingScreen& station, std::string id, std::shared_ptr<rt::Container> homeHolder,
                     std::shared_ptr<rt::Container> raisedHolder);
  ~ToppingSauceBottle() override;
  ToppingSauceBottle(const ToppingSauceBottle&) = delete;
  ToppingSauceBottle& operator=(const ToppingSauceBottle&) = delete;

  // The press handler on the clip: choose, grab, or nothing.
  void selectBottle();
  // Starts easing up to the hover point over the current cup; an x or y
  // above -1 replaces that coordinate of the target.
  void startRising(double x = -1, double y = -1);
  // The station's release while the bottle was held and pouring: back up
  // over the cup's mouth (within 54 of its centre line).
  void releasedWhilePouring();
  // The choice ended: back to the home spot.
  void putAwayBottle();

  // --- the pour simulation's side (PourBottle)
  double pourPointX() const override;
  double pourPointY() const override;
  void startPouring() override;
  void stopPouring() override;
  void setIcon(const std::string& label) override;

  // Unhooks both handlers and takes the clip out of its holder; safe twice.
  void destroy();

  // The per-frame handler: grab hint, then following, easing, turning.
  void animateBottle();

  // --- fields
  std::shared_ptr<rt::Container> backContainer;
  std::shared_ptr<rt::Container> topContainer;
  std::shared_ptr<rt::MovieClip> clip;
  std::string type = "none";
  bool isRising = false;
  bool isReady = false;
  bool isDragging = false;
  bool isMoving = false;
  double tweenSpeed = 1.33333;
  double riseTweenSpeed = 2;
  bool returningToSpot = false;
  double spotX = 0, spotY = 85;
  double shakerSpotY = 340;
  double targetX = 0, targetY = 0;
  bool isRotating = false;
  bool isShaker = false;
  bool isPouring = false;
  double shakingOffset = 0;
  double shakingOffsetMax = 10;
  double shakingOffsetSpeed = 2;
  double shakingDirection = 1;

  // The icon's current label ("start", "none" or "up").
  std::string iconLabel() const;
  // The count shown during training ("" when none).
  std::string timerText() const;
  bool timerVisible() const;
  bool handlerHooked() const { return frameHandler_.active(); }

 private:
  void setupBottle();
  void dragBottle();
  void tweenBottle();
  void rotateBottle();
  void updateTimerClock();
  void hookHandler();
  // The hover point over the current cup: its x, and its height plus 90
  // above its base.
  double hoverY() const;
  void setTimerText(const std::string& text);
  void showClipFrame(const char* label);

  ToppingScreen& station_;
  std::shared_ptr<rt::MovieClip> icon_;
  std::shared_ptr<rt::TextField> timer_;
  std::shared_ptr<rt::MovieClip> grabIcon_;
  rt::ListenerHandle pressHandler_;
  rt::ListenerHandle frameHandler_;
};

}  // namespace slush

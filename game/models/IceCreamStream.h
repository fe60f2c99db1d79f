// The ice cream pour of the build station's fill press: a stream that grows
// down from the machine to the cup's bottom, then flows with a growing flow
// until the cup's ice cream (with what is still in the stream) reaches the
// pour's end height; then its tail falls and the height is set to the end
// height exactly. The meter value of the press sets the end height within
// 20 of the cup's target fill.
//
// The stream hangs in the cup's build-parts holder (origin at the centre of
// the cup's bottom, y down) and runs on its own per-frame step, also while
// the station is hidden or the game paused. Its cup owns it.
#pragma once

#include <memory>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class Cup;

class IceCreamStream {
 public:
  IceCreamStream(Cup& intoCup, std::shared_ptr<rt::Container> holder, double meterValue);
  ~IceCreamStream();
  IceCreamStream(const IceCreamStream&) = delete;
  IceCreamStream& operator=(const IceCreamStream&) = delete;

  void setupStream();
  // The pour stops flowing: the timeline stops and the tail falls.
  void startDropping();
  // The ice cream still held by the stream.
  double getTotalStreamFill() const;
  // One frame of the pour.
  void animateStream();
  // Unregisters the step and takes the clip out of the holder; safe to repeat.
  void destroy();

  Cup& cup;
  std::shared_ptr<rt::Container> container;
  std::shared_ptr<rt::MovieClip> clip;
  double meterPercent;
  double speed = 7;
  double clipheight = 206;
  double capheight = 9;
  int startFillFrame = 24;
  double fillMinimum = 0.5;
  double fillMaximum = 2;
  double fillAmount = 0.5;
  double fillAcceleration = 0.05;
  bool canAccelerateFill = false;
  double fillDropAmount = 0.2;
  bool isDropping = false;
  double targetTotalFill = 0;

 private:
  rt::ListenerHandle step_;
};

}  // namespace slush

// Measures start-up in the real program: `slushmont --exit-at-title` runs as
// usual until the first frame with the title has been drawn and shown (the
// renderer hook calls frameDrawn), then, at the start of the next tick,
// prints one line and quits:
//   startup: title drawn after W ms, S ms of them waiting; work K ms;
//   processor time P ms; peak RSS R MB
// W is the wall clock from the start of main, S the part spent idle between
// ticks (the splash's 100 ms timer and its half second of frames, and the
// rest of each frame's period), K = W - S the work on the way to the title,
// P the processor time of all the program's threads (music made in the
// background while the splash shows counts there, not in K). bench/
// startup_bench runs it this way.
#pragma once

#include <functional>
#include <memory>

#include "rt/events.h"

namespace rt {
class Application;
class DisplayObject;
}  // namespace rt

namespace slush {

class StartupProbe {
 public:
  // Milliseconds of a steady clock: the program takes it first thing.
  static double clockMs();
  // Watches `entry` (the Preloader) from the application's enter-frame;
  // `startedMs` is clockMs() when the program started.
  // `waitedMs` tells the milliseconds the platform has spent waiting so far.
  StartupProbe(rt::Application& app, std::shared_ptr<rt::DisplayObject> entry, double startedMs,
               std::function<double()> waitedMs);
  StartupProbe(const StartupProbe&) = delete;
  StartupProbe& operator=(const StartupProbe&) = delete;
  ~StartupProbe() { destroy(); }
  void destroy();
  // Called right after each frame is drawn: notes the first with the title.
  void frameDrawn();

 private:
  bool titleUp() const;
  void check();

  rt::Application& app_;
  std::weak_ptr<rt::DisplayObject> entry_;
  rt::ListenerHandle listener_;
  bool titleDrawn_ = false;
  double startWallMs_ = 0;
  std::function<double()> waitedMs_;
};

}  // namespace slush

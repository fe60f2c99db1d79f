// Measures start-up in the real program: `slushmont --exit-at-title` runs as
// usual until the title has been drawn once, then prints one line with the
// time it took (wall clock, and the processor time of the work alone, which
// leaves out the splash's waits) and the peak resident memory, and quits.
// bench/startup_bench runs it this way.
#pragma once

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
  StartupProbe(rt::Application& app, std::shared_ptr<rt::DisplayObject> entry, double startedMs);
  StartupProbe(const StartupProbe&) = delete;
  StartupProbe& operator=(const StartupProbe&) = delete;
  ~StartupProbe() { destroy(); }
  void destroy();

 private:
  void check();

  rt::Application& app_;
  std::weak_ptr<rt::DisplayObject> entry_;
  rt::ListenerHandle listener_;
  int framesSinceTitle_ = -1;
  double startWallMs_ = 0;
};

}  // namespace slush

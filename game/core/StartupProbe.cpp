/*
 * Watches a running start-up from two sides: the draw hook latches the first frame that shows the
 * title, and the next enter-frame prints the timings and quits. Splitting it this way lets that
 * frame reach the display before the clock is read.
 */
#include "core/StartupProbe.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "core/GameModule.h"
#include "core/Main.h"
#include "core/Preloader.h"
#include "rt/app.h"
#include "rt/display.h"

namespace slush {

namespace {

// User plus system time; 1 s and 250000 us count as 1250 ms.
double cpuMs(const rusage& u) {
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

}  // namespace

double StartupProbe::clockMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

StartupProbe::StartupProbe(rt::Application& app, std::shared_ptr<rt::DisplayObject> entry, double startedMs,
                           std::function<double()> waitedMs)
    : app_(app), entry_(entry), startWallMs_(startedMs), waitedMs_(std::move(waitedMs)) {
  listener_ = app.stage().listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { check(); });
}

void StartupProbe::destroy() {
  listener_.remove();
}

// Walks from the entry clip to the game's splashScreen, giving false while any link is still
// absent; the weak pointer keeps the probe from holding the entry alive.
bool StartupProbe::titleUp() const {
  auto entry = std::dynamic_pointer_cast<Preloader>(entry_.lock());
  auto* main = entry ? dynamic_cast<Main*>(entry->main.get()) : nullptr;
  GameModule* game = main ? main->gameModule.get() : nullptr;
  return game && game->splashScreen;
}

void StartupProbe::frameDrawn() {
  if (!titleDrawn_) titleDrawn_ = titleUp();
}

void StartupProbe::check() {
  // The frame with the title was drawn and shown at the end of the last tick.
  if (!titleDrawn_) return;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double wall = clockMs() - startWallMs_;
  const double waited = waitedMs_ ? waitedMs_() : 0;
  std::printf(
      "startup: title drawn after %.0f ms, %.0f ms of them waiting; work %.0f ms; processor time %.0f ms; peak RSS "
      "%.1f MB\n",
      wall, waited, wall - waited, cpuMs(usage), double(usage.ru_maxrss) / 1024.0);
  std::fflush(stdout);
  // The listener goes before quitting, so a further tick cannot print the line again.
  destroy();
  app_.quit();
}

}  // namespace slush

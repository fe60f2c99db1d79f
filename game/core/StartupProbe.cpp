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

double cpuMs(const rusage& u) {
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

}  // namespace

double StartupProbe::clockMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

StartupProbe::StartupProbe(rt::Application& app, std::shared_ptr<rt::DisplayObject> entry, double startedMs)
    : app_(app), entry_(entry), startWallMs_(startedMs) {
  listener_ = app.stage().listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { check(); });
}

void StartupProbe::destroy() {
  listener_.remove();
}

void StartupProbe::check() {
  if (framesSinceTitle_ < 0) {
    auto entry = std::dynamic_pointer_cast<Preloader>(entry_.lock());
    auto* main = entry ? dynamic_cast<Main*>(entry->main.get()) : nullptr;
    GameModule* game = main ? main->gameModule.get() : nullptr;
    if (game && game->splashScreen) framesSinceTitle_ = 0;
    return;
  }
  // The tick that found the title drew it; this one comes after that frame.
  if (++framesSinceTitle_ < 1) return;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("startup: title drawn after %.0f ms; work %.0f ms of processor time; peak RSS %.1f MB\n",
              clockMs() - startWallMs_, cpuMs(usage), double(usage.ru_maxrss) / 1024.0);
  std::fflush(stdout);
  destroy();
  app_.quit();
}

}  // namespace slush

/*
 * Paces ticks against the platform's clock and takes each one through input, timers, queued work,
 * timelines, enter-frame events, drawing and audio, in that fixed order. While an Application
 * lives, its platform's clock is installed as the current clock, so timers and the loop share one
 * time base. A std::exception from an input handler or the renderer is logged and the tick goes
 * on.
 */
#include "rt/app.h"

#include <cmath>

#include "rt/clock.h"
#include "rt/input.h"
#include "rt/library.h"
#include "rt/log.h"
#include "rt/main_queue.h"
#include "rt/timer.h"

namespace rt {

namespace {
Application* gCurrent = nullptr;
}

Application* Application::current() {
  return gCurrent;
}

Application::Application(std::unique_ptr<Platform> platform) : platform_(std::move(platform)) {
  if (!platform_) throw DisplayError("Application: no platform");
  // Non-owning: the platform outlives our use of its clock.
  previousClock_ = setCurrentClock(std::shared_ptr<Clock>(std::shared_ptr<Clock>(), &platform_->clock()));
  stage_ = std::make_shared<Stage>(platform_->screenWidth(), platform_->screenHeight());
  lastTickAt_ = platform_->clock().nowMs();
  gCurrent = this;
}

// The frame driver holds strong references to display objects, so it lets go before the stage
// does. The previous clock goes back before platform_ and its clock are destroyed.
Application::~Application() {
  if (gCurrent == this) gCurrent = nullptr;
  FrameDriver::instance().reset();
  stage_.reset();
  setCurrentClock(previousClock_);
}

void Application::handle(const PlatformEvent& e) {
  InputRouter& in = stage_->input();
  using K = PlatformEvent::Kind;
  switch (e.kind) {
    case K::PointerDown:
      in.pointerDown(e.x, e.y);
      break;
    case K::PointerUp:
      in.pointerUp(e.x, e.y);
      break;
    case K::PointerMove:
      in.pointerMove(e.x, e.y);
      break;
    case K::PointerLeave:
      in.pointerLeave();
      break;
    case K::KeyDown:
      in.keyDown(e.keyCode, e.charCode, e.shift);
      break;
    case K::KeyUp:
      in.keyUp(e.keyCode, e.charCode, e.shift);
      break;
    case K::Text:
      in.textInput(e.charCode);
      break;
    case K::Resize:
      stage_->setSize(e.width, e.height);
      break;
    case K::Activate:
      active_ = true;
      stage_->dispatch(EventType::ACTIVATE, false);
      break;
    case K::Deactivate:
      active_ = false;
      stage_->dispatch(EventType::DEACTIVATE, false);
      break;
    case K::Quit:
      quit_ = true;
      break;
  }
}

void Application::deliverPending() {
  std::vector<PlatformEvent> events;
  platform_->pollEvents(events);
  // Each event has its own try, so a throwing handler costs only that event and the later ones
  // still arrive.
  for (const auto& e : events) {
    try {
      handle(e);
    } catch (const std::exception& ex) {
      logError(std::string("input handler: ") + ex.what());
    }
  }
  try {
    Timer::deliverDue(platform_->clock().nowMs());
  } catch (const std::exception& ex) {
    logError(std::string("timer handler: ") + ex.what());
  }
  MainQueue::instance().drain();
}

void Application::tick() {
  FrameDriver& fd = FrameDriver::instance();
  fd.beginTick();
  ++frames_;
  deliverPending();
  fd.advanceTimelines();
  fd.dispatchEnterFrame();
  stage_->input().updateDrag();
  if (renderer_) {
    try {
      renderer_(*stage_);
    } catch (const std::exception& ex) {
      logError(std::string("renderer: ") + ex.what());
    }
  }
  platform_->present(*stage_);
  platform_->audioTick();
}

void Application::run() {
  Clock& c = platform_->clock();
  lastTickAt_ = c.nowMs();
  tick();
  // Quit only sets a flag, so the tick that receives it still runs to its end.
  while (!quit_) {
    // At 25 fps the period is 40 ms. With lastTickAt_ at 1000, a tick at 1050 records 1040, so the
    // 10 ms delay does not add up; one at 1100 is 60 ms late and records 1100.
    double period = 1000.0 / stage_->frameRate();
    double next = lastTickAt_ + period;
    double now = c.nowMs();
    if (now < next) {
      platform_->waitUntil(next);
      continue;
    }
    // Far behind (a stall, a rate change): start afresh from now instead of
    // running a burst of ticks.
    lastTickAt_ = now - next > period ? now : next;
    tick();
  }
}

void Application::requestGC() {
  FrameDriver::instance().prune();
  Library::global()->trim();
  if (gcHook_) gcHook_();
}

}  // namespace rt

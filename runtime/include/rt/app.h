// Application: owns the stage, the platform and the tick.
//
// One tick, in this order:
//  1. deliver what arrived between frames: platform events (pointer, keys,
//     resize, activate/deactivate), the timers that are due, and the work
//     posted to MainQueue (network and store results);
//  2. advance every live clip one frame (FrameDriver::advanceTimelines);
//  3. "enterFrame" to a snapshot of the listeners taken at the start of the
//     pass: a listener removed, or whose object was destroyed, before it is
//     reached is skipped; one added during the pass first runs next tick;
//  4. drags follow the pointer;
//  5. draw: the renderer hook (installed by the rasteriser; none in headless
//     runs unless a test installs one), then Platform::present, then the
//     platform's audio hook.
// The frame rate (Stage::frameRate) can change at any time and the next tick
// is scheduled from it at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "rt/display.h"
#include "rt/platform.h"

namespace rt {

// The per-tick machinery shared by every clip and enter-frame listener,
// whether or not an Application exists (tests may drive it directly).
class FrameDriver {
 public:
  static FrameDriver& instance();

  // Ticks started so far.
  uint64_t tickCount() const { return tick_; }
  // Starts a tick: counts it and takes the snapshot of live clips that step 2
  // advances (clips made from here on first advance next tick).
  void beginTick();
  // Step 2: every clip of the snapshot that still exists and plays advances
  // one frame. An exception from a clip's frame actions is logged and the
  // others go on.
  void advanceTimelines();
  // Step 3.
  void dispatchEnterFrame();

  // Live clips (weak) and objects listening for enter-frame (held from the
  // first pass after they started listening until they stop).
  void registerClip(const std::shared_ptr<MovieClip>& clip);
  void registerEnterFrame(DisplayObject* obj);
  void forget(DisplayObject* obj);
  // Takes a registered object that has become shared-owned into the held list.
  void promote(DisplayObject* obj);
  size_t liveClipCount();
  size_t enterFrameObjectCount() const { return enterFrame_.size() + pending_.size(); }
  // Drops expired clips and objects that no longer listen.
  void prune();
  // Forgets everything (between tests).
  void reset();

 private:
  uint64_t tick_ = 0;
  std::vector<std::weak_ptr<MovieClip>> clips_;
  size_t snapshotSize_ = 0;
  bool advancing_ = false;  // the timeline pass is walking clips_
  std::vector<std::shared_ptr<DisplayObject>> enterFrame_;
  std::vector<DisplayObject*> pending_;  // registered, not yet taken into enterFrame_
};

class Application {
 public:
  explicit Application(std::unique_ptr<Platform> platform);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The running application, or nullptr.
  static Application* current();

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
  Platform& platform() { return *platform_; }

  double frameRate() const { return stage_->frameRate(); }
  void setFrameRate(double fps) { stage_->setFrameRate(fps); }

  using Renderer = std::function<void(Stage&)>;
  void setRenderer(Renderer r) { renderer_ = std::move(r); }
  bool hasRenderer() const { return static_cast<bool>(renderer_); }

  // One whole tick (see above).
  void tick();
  // Step 1 alone: delivers whatever is pending now (events, due timers,
  // posted work). tick() calls it; the headless harness calls it to deliver
  // input between frames.
  void deliverPending();
  // Runs ticks at the frame rate until quit() or a Quit event.
  void run();
  void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  // Ticks run so far by this application.
  uint64_t frameCount() const { return frames_; }

  // A garbage-collection request: prunes the runtime's registries, trims the
  // library's caches and calls the hook, if any.
  void requestGC();
  void setGCHook(std::function<void()> fn) { gcHook_ = std::move(fn); }

 private:
  void handle(const PlatformEvent& e);
  std::unique_ptr<Platform> platform_;
  std::shared_ptr<Stage> stage_;
  Renderer renderer_;
  std::function<void()> gcHook_;
  std::shared_ptr<Clock> previousClock_;
  std::vector<PlatformEvent> pending_;
  uint64_t frames_ = 0;
  double lastTickAt_ = 0;
  bool quit_ = false;
  bool active_ = true;
};

}  // namespace rt

// Headless running for tests and tools: a platform with a virtual clock,
// scripted input and no window, and a harness around an Application on it.
//
//   rt::Harness h;                      // 640x480 stage, strict library, seeded random
//   auto clip = h.library().createClip("customerMC");
//   h.stage().addChild(clip);
//   h.step(3);                          // three ticks; the clock moves one frame each
//   h.press(100, 200);                  // delivered at once, between frames
//   h.pressCentreOf("gameStage.play_btn");
//   EXPECT_TRUE(h.misses().empty());
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/app.h"
#include "rt/clock.h"
#include "rt/library.h"
#include "rt/platform.h"

namespace rt {

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform(int width = 640, int height = 480);
  void pollEvents(std::vector<PlatformEvent>& out) override;
  Clock& clock() override { return *clock_; }
  const std::shared_ptr<ManualClock>& manualClock() const { return clock_; }
  // Moves the virtual clock; it never sleeps.
  void waitUntil(double ms) override { clock_->set(ms); }
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  void present(Stage&) override { ++presented_; }
  void setTextInputActive(bool active) override { textInputActive_ = active; }

  void push(const PlatformEvent& e) { queue_.push_back(e); }
  void setScreenSize(int w, int h) { width_ = w, height_ = h; }
  int presentedFrames() const { return presented_; }
  bool textInputActive() const { return textInputActive_; }

 private:
  std::shared_ptr<ManualClock> clock_;
  std::deque<PlatformEvent> queue_;
  int width_, height_;
  int presented_ = 0;
  bool textInputActive_ = false;
};

class Harness {
 public:
  struct Options {
    int width = 640, height = 480;
    bool strict = true;     // strict library mode
    uint64_t seed = 12345;  // random seed
  };
  Harness();
  explicit Harness(Options o);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Application& app() { return *app_; }
  Stage& stage() { return app_->stage(); }
  HeadlessPlatform& platform() { return *platform_; }
  // A fresh library installed as Library::global() for the harness's life.
  Library& library() { return *library_; }
  const std::shared_ptr<Library>& libraryPtr() const { return library_; }

  // Runs n ticks; before each the clock moves on one frame period.
  void step(int n = 1);
  // Moves the clock without ticking (timers fire on the next tick).
  void advanceClock(double ms);
  double now() const;

  // Pointer and keys, delivered at once (between frames).
  void press(double x, double y);
  void release(double x, double y);
  void move(double x, double y);
  void tap(double x, double y) { press(x, y), release(x, y); }
  void pointerLeave();
  // Presses the centre of an object's global bounds; the path is taken from
  // the stage ("layer.panel.ok_btn"). Throws ChildNotFound.
  void pressCentreOf(std::string_view path);
  void pressCentreOf(const DisplayObject& obj);
  Point centreOf(const DisplayObject& obj) const;
  void keyDown(uint32_t keyCode, uint32_t charCode = 0);
  void keyUp(uint32_t keyCode, uint32_t charCode = 0);
  // Types UTF-8 text: per character a key down, a text input and a key up.
  void typeText(std::string_view utf8);
  void resize(int w, int h);
  void activate();
  void deactivate();

  // Strict-mode misses recorded so far.
  std::vector<std::string> misses() const;
  void clearMisses();

 private:
  void deliver(const PlatformEvent& e);
  HeadlessPlatform* platform_;
  std::unique_ptr<Application> app_;
  std::shared_ptr<Library> library_;
  std::shared_ptr<Library> previousLibrary_;
  bool previousStrict_;
};

}  // namespace rt

// The desktop platform: one resizable SDL2 window showing the stage.
//
// - The stage is drawn by the rasteriser (rt/render.h) at the window's real
//   pixel size (HiDPI displays included), straight into the window's own
//   surface where SDL gives one (else through a streaming texture), and only
//   the repainted rectangles are shown.
// - Size: the drawable size in device pixels. A Resize event is queued on
//   every change of it; a minimised window's 0 x 0 is never reported.
// - The mouse is the primary touch point (touches arrive as the mouse too):
//   the left button presses and releases, motion moves, leaving the window
//   sends PointerLeave. Positions are in device pixels.
// - Losing the keyboard focus or being minimised sends Deactivate; getting
//   the focus back (or being restored with it) sends Activate. Each is sent
//   once per change.
// - Closing the window sends Quit.
// Audio belongs to the sound module; it may install a per-tick hook here.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/clock.h"
#include "rt/platform.h"
#include "rt/render.h"

struct SDL_Window;
union SDL_Event;

namespace rt {

class Application;
class WindowFrame;

struct PlatformError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SdlWindowOptions {
  // Empty: the application identity's window title (rt/identity.h).
  std::string title;
  // The window's size in screen points (HiDPI screens have more pixels).
  // Zero: the first-window size for the display (firstWindowSize).
  int width = 0;
  int height = 0;
  bool hidden = false;
};

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The first window for a display: the largest 4:3 size inside the usable
// area (the display less its panels and docks), at most 1024 x 768, or
// 1280 x 960 on displays wider than 1600; never larger than the usable area.
// An unknown area (zero or less) gets 1024 x 768.
WindowSize firstWindowSize(int usableWidth, int usableHeight, int displayWidth);

// Reads a "WIDTHxHEIGHT" size (e.g. "800x480"); nullopt unless both are
// whole numbers from 1 to 16384 and nothing else follows.
std::optional<WindowSize> parseWindowSize(const std::string& text);

class SdlPlatform : public Platform {
 public:
  // Opens the window; throws PlatformError when SDL cannot.
  explicit SdlPlatform(SdlWindowOptions options = {});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  void pollEvents(std::vector<PlatformEvent>& out) override;
  Clock& clock() override { return clock_; }
  void waitUntil(double ms) override;
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  // Draws the stage (unless this tick's renderer hook already did) and shows it.
  void present(Stage& stage) override;
  void audioTick() override;
  void setTextInputActive(bool active) override;

  // Makes this platform's rasteriser the application's renderer hook.
  void attach(Application& app);
  // Draws the stage into the frame that present() shows next.
  void render(Stage& stage);
  void setAudioTick(std::function<void()> fn) { audioTick_ = std::move(fn); }
  // Milliseconds spent in waitUntil so far: the time the program had
  // nothing to do between ticks.
  double waitedMs() const { return waitedMs_; }
  Renderer& renderer() { return renderer_; }
  // The last frame drawn, for screenshots (nullptr before the first).
  cairo_surface_t* frame() const;
  SDL_Window* window() const { return window_; }

  // The PlatformEvents one SDL event turns into (exposed for tests).
  void translate(const SDL_Event& e, std::vector<PlatformEvent>& out);

 private:
  void refreshSize(std::vector<PlatformEvent>* out);
  void setActive(bool active, std::vector<PlatformEvent>& out);
  double toPixelsX(double x) const;
  double toPixelsY(double y) const;

  SystemClock clock_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowFrame> frame_;
  Renderer renderer_;
  std::function<void()> audioTick_;
  std::vector<PlatformEvent> waiting_;  // arrived while waiting for the next tick
  int width_ = 0, height_ = 0;          // device pixels, last reported
  double waitedMs_ = 0;
  bool active_ = true;
  bool minimized_ = false;
  bool needsPresent_ = true;  // the window must be shown again even if nothing changed
  bool hasFocus_ = true;
  bool drawnThisTick_ = false;
};

}  // namespace rt

// The platform interface: what the application needs of a window system.
// SdlPlatform (window, input, audio) and HeadlessPlatform (rt/headless.h)
// implement it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class Clock;
class Stage;

struct PlatformEvent {
  enum class Kind {
    PointerDown,
    PointerUp,
    PointerMove,   // x, y in stage pixels
    PointerLeave,  // the pointer left the window
    KeyDown,
    KeyUp,   // keyCode (rt::Key), charCode, shift
    Text,    // charCode: one typed code point
    Resize,  // width, height in device pixels
    Activate,
    Deactivate,  // the app came to the front / went to the background
    Quit,
  };
  Kind kind = Kind::PointerMove;
  double x = 0, y = 0;
  uint32_t keyCode = 0, charCode = 0;
  bool shift = false;
  int width = 0, height = 0;

  static PlatformEvent pointer(Kind k, double px, double py) {
    PlatformEvent e;
    e.kind = k, e.x = px, e.y = py;
    return e;
  }
  static PlatformEvent key(Kind k, uint32_t code, uint32_t ch = 0, bool shift = false) {
    PlatformEvent e;
    e.kind = k, e.keyCode = code, e.charCode = ch, e.shift = shift;
    return e;
  }
  static PlatformEvent text(uint32_t codePoint) {
    PlatformEvent e;
    e.kind = Kind::Text, e.charCode = codePoint;
    return e;
  }
  static PlatformEvent resize(int w, int h) {
    PlatformEvent e;
    e.kind = Kind::Resize, e.width = w, e.height = h;
    return e;
  }
  static PlatformEvent simple(Kind k) {
    PlatformEvent e;
    e.kind = k;
    return e;
  }
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Appends every event that arrived since the last call.
  virtual void pollEvents(std::vector<PlatformEvent>& out) = 0;
  // The clock ticks are scheduled by.
  virtual Clock& clock() = 0;
  // Sleeps until the clock reaches `ms` (msSinceStart), or less when input
  // arrives.
  virtual void waitUntil(double ms) = 0;
  // Display size in device pixels.
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  // Shows the frame the renderer drew (after the application's renderer hook).
  virtual void present(Stage& stage) {}
  // Once per tick, after drawing: the audio mixer's hook.
  virtual void audioTick() {}
  // A text field took or lost keyboard focus (show the on-screen keyboard).
  virtual void setTextInputActive(bool active) {}
};

}  // namespace rt

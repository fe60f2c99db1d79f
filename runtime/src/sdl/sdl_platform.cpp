/*
 * Runs the player's window through SDL. SDL events pass through translate, which turns them into
 * PlatformEvents and updates the focus, size and repaint state; pollEvents hands them out, and
 * those that arrive during waitUntil are queued for it. Drawing goes from render, which paints the
 * stage into the surface WindowFrame offers, to present, which shows the repainted areas. The two
 * share drawnThisTick_, so a stage already drawn in a tick is not drawn again. The window must
 * exist before its WindowFrame and outlive it.
 */
#include "rt/sdl_platform.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "rt/app.h"
#include "rt/identity.h"
#include "rt/input.h"
#include "rt/log.h"
#include "rt/stage.h"
#include "sdl/window_frame.h"

namespace rt {

namespace {

// Maps an SDL key to the runtime's key code, or to 0 when there is none, on which translate drops
// the event. Left and right modifiers share one code, as do Return and the keypad's Enter.
// Letters, digits and F1 to F12 are runs in both sets, so an offset is enough: SDLK_c becomes
// Key::A + 2.
uint32_t keyCodeOf(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return Key::A + uint32_t(sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return Key::DIGIT_0 + uint32_t(sym - SDLK_0);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return Key::F1 + uint32_t(sym - SDLK_F1);
  switch (sym) {
    case SDLK_BACKSPACE:
      return Key::BACKSPACE;
    case SDLK_TAB:
      return Key::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Key::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return Key::ALT;
    case SDLK_ESCAPE:
      return Key::ESCAPE;
    case SDLK_SPACE:
      return Key::SPACE;
    case SDLK_PAGEUP:
      return Key::PAGE_UP;
    case SDLK_PAGEDOWN:
      return Key::PAGE_DOWN;
    case SDLK_END:
      return Key::END;
    case SDLK_HOME:
      return Key::HOME;
    case SDLK_LEFT:
      return Key::LEFT;
    case SDLK_UP:
      return Key::UP;
    case SDLK_RIGHT:
      return Key::RIGHT;
    case SDLK_DOWN:
      return Key::DOWN;
    case SDLK_INSERT:
      return Key::INSERT;
    case SDLK_DELETE:
      return Key::DELETE_KEY;
    case SDLK_AC_BACK:
      return Key::BACK;
    default:
      break;
  }
  // Punctuation keeps its ASCII value, so ';' gives 59. SDL numbers keys that have no character
  // far above 127, and they end as 0 here.
  return (sym > 0 && sym < 128) ? uint32_t(sym) : 0;
}

// The character a key stands for without text input (control keys only;
// typed text arrives as Text events).
uint32_t charCodeOf(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_DELETE:
      return 127;
    default:
      break;
  }
  return (sym >= 32 && sym < 127) ? uint32_t(sym) : 0;
}

// Decodes UTF-8 into code points, skipping malformed bytes.
void decodeUtf8(const char* s, std::vector<uint32_t>& out) {
  auto* p = reinterpret_cast<const unsigned char*>(s);
  while (*p) {
    uint32_t c = *p;
    // The top bits of the lead byte tell how many bytes follow: 0xC3 >> 5 is 6, so one. A stray
    // continuation byte matches no pattern and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
      ++p;
      continue;
    }
    // Keeps only the lead byte's payload: five bits with one byte to follow, four with two, three
    // with three. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 233.
    c &= extra == 0 ? 0x7F : (0x3F >> extra);
    bool ok = true;
    for (int i = 1; i <= extra; ++i) {
      // The terminating zero fails this test too, so a sequence cut short at the end of the string
      // is never read past it.
      if ((p[i] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (p[i] & 0x3F);
    }
    if (!ok) {
      // Only the lead byte is skipped; the bytes after it are tried again, since one of them may
      // start a good character.
      ++p;
      continue;
    }
    p += extra + 1;
    if (c >= 32 && c != 127) out.push_back(c);
  }
}

}  // namespace

// Picks the first size of a 4:3 window. With 1366 x 728 usable on a display 1366 wide, the cap is
// 1024 and unit is min(256, 341, 242) = 242, giving 968 x 726. If the usable area is unknown (zero
// or less), 1024 x 768 is used.
WindowSize firstWindowSize(int usableWidth, int usableHeight, int displayWidth) {
  if (usableWidth <= 0 || usableHeight <= 0) return {1024, 768};
  const int capW = displayWidth > 1600 ? 1280 : 1024;
  // The largest multiple of 4 x 3 inside both the cap and the usable area.
  const int unit = std::min({capW / 4, usableWidth / 4, usableHeight / 3});
  // Reached when the area is under 4 wide or under 3 high: the ratio is given up, but neither side
  // falls below 1.
  if (unit <= 0) return {std::max(1, usableWidth), std::max(1, usableHeight)};
  return {unit * 4, unit * 3};
}

// Reads sizes such as "800x600", each side from 1 to 16384. The text is split at the first x, so
// signs, spaces or a second x land in a number and make the whole text invalid.
std::optional<WindowSize> parseWindowSize(const std::string& text) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  auto number = [](const std::string& part) -> std::optional<int> {
    // Five digits at most keep v within 99999, so the sum below cannot overflow an int.
    if (part.empty() || part.size() > 5) return std::nullopt;
    int v = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    if (v < 1 || v > 16384) return std::nullopt;
    return v;
  };
  auto w = number(text.substr(0, x));
  auto h = number(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return WindowSize{*w, *h};
}

// A constructor that throws gets no destructor call, so each failure below undoes by hand the
// steps that had succeeded. If either side of the size is missing, both are chosen from the first
// display.
SdlPlatform::SdlPlatform(SdlWindowOptions options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw PlatformError(std::string("Cannot start the video system: ") + SDL_GetError());
  if (options.width <= 0 || options.height <= 0) {
    SDL_Rect usable{0, 0, 0, 0}, whole{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    if (SDL_GetDisplayBounds(0, &whole) != 0) whole = usable;
    const WindowSize size = firstWindowSize(usable.w, usable.h, whole.w);
    options.width = size.width;
    options.height = size.height;
  }
  Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow((options.title.empty() ? appIdentity().windowTitle : options.title).c_str(),
                             SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, options.width),
                             std::max(1, options.height), flags);
  if (!window_) {
    // The message is copied before SDL is shut down, as later SDL calls may change it.
    std::string err = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw PlatformError("Cannot open the window: " + err);
  }
  try {
    frame_ = std::make_unique<WindowFrame>(window_);
  } catch (const PlatformError&) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw;
  }
  logInfo("window: " + std::to_string(options.width) + "x" + std::to_string(options.height) +
          ", frames shown through the " + frame_->way());
  // A desktop keyboard always types; only screens with an on-screen
  // keyboard switch text input with the focus.
  SDL_StartTextInput();
  // Records the starting size without a Resize event; toPixelsX and toPixelsY scale by it.
  refreshSize(nullptr);
}

// The frame goes first because its renderer and texture belong to the window.
SdlPlatform::~SdlPlatform() {
  frame_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Takes over the frame's pixel size and, if out is given, reports it as a Resize event.
void SdlPlatform::refreshSize(std::vector<PlatformEvent>* out) {
  int w = 0, h = 0;
  // A minimised window reports nothing (or 0 x 0): keep the last real size.
  if (!frame_->pixelSize(w, h) || (w == width_ && h == height_)) return;
  width_ = w;
  height_ = h;
  if (out) out->push_back(PlatformEvent::resize(w, h));
}

// Only a real change is reported, so several window events in a row that mean the same give one
// Activate or Deactivate.
void SdlPlatform::setActive(bool active, std::vector<PlatformEvent>& out) {
  if (active == active_) return;
  active_ = active;
  out.push_back(PlatformEvent::simple(active ? PlatformEvent::Kind::Activate : PlatformEvent::Kind::Deactivate));
}

// SDL gives the pointer in window units, while the stage is drawn in pixels. In a window 800 units
// wide with 1600 pixels, x = 100 becomes 200.
double SdlPlatform::toPixelsX(double x) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  return ww > 0 ? x * double(width_) / ww : x;
}

double SdlPlatform::toPixelsY(double y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  return wh > 0 ? y * double(height_) / wh : y;
}

// Appends what one SDL event means to out. The members it changes take effect at once, even when
// waitUntil calls it and the events themselves are delivered later.
void SdlPlatform::translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
  using K = PlatformEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
      out.push_back(PlatformEvent::simple(K::Quit));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        out.push_back(PlatformEvent::pointer(e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp,
                                             toPixelsX(e.button.x), toPixelsY(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      out.push_back(PlatformEvent::pointer(K::PointerMove, toPixelsX(e.motion.x), toPixelsY(e.motion.y)));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      uint32_t code = keyCodeOf(e.key.keysym.sym);
      if (code == 0) break;
      bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
      out.push_back(
          PlatformEvent::key(e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp, code, charCodeOf(e.key.keysym.sym), shift));
      break;
    }
    case SDL_TEXTINPUT: {
      std::vector<uint32_t> cps;
      decodeUtf8(e.text.text, cps);
      for (uint32_t c : cps) out.push_back(PlatformEvent::text(c));
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          // The frame learns of the resize before refreshSize asks it for the new size.
          frame_->windowResized();
          [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
          // The window's content may be lost, so the next present shows the whole frame even if
          // nothing was repainted.
          needsPresent_ = true;
          refreshSize(&out);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimized_ = true;
          setActive(false, out);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          minimized_ = false;
          refreshSize(&out);
          // The player counts as active only with the focus and not minimised. The two can change
          // in either order, so each case checks the other's flag.
          if (hasFocus_) setActive(true, out);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          hasFocus_ = true;
          if (!minimized_) setActive(true, out);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          hasFocus_ = false;
          setActive(false, out);
          break;
        case SDL_WINDOWEVENT_LEAVE:
          out.push_back(PlatformEvent::simple(K::PointerLeave));
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

// Events kept by waitUntil left SDL's queue earlier, so they go out first to keep the order of
// arrival.
void SdlPlatform::pollEvents(std::vector<PlatformEvent>& out) {
  out.insert(out.end(), waiting_.begin(), waiting_.end());
  waiting_.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) translate(e, out);
}

void SdlPlatform::waitUntil(double ms) {
  // Sleeps in SDL's event wait; what arrives meanwhile is kept for the next
  // pollEvents (events are delivered between frames, at the start of a tick).
  const double began = clock_.nowMs();
  for (;;) {
    double now = clock_.nowMs();
    if (now >= ms) break;
    // Rounded up so that the last fraction is slept too: 2.3 ms left waits 3 ms. An event ends the
    // wait early, and the loop then works out the rest anew.
    int wait = static_cast<int>(std::ceil(ms - now));
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, std::max(1, wait))) translate(e, waiting_);
  }
  waitedMs_ += clock_.nowMs() - began;
}

void SdlPlatform::render(Stage& stage) {
  bool fresh = false;
  cairo_surface_t* target = frame_->target(fresh);
  if (!target) return;
  // A fresh surface holds none of the earlier picture, so repainting only the changes would leave
  // gaps.
  if (fresh) renderer_.invalidate();
  renderer_.renderStage(stage, target);
  drawnThisTick_ = true;
}

// The callback keeps a pointer to this platform, which must therefore live as long as the
// application may draw.
void SdlPlatform::attach(Application& app) {
  app.setRenderer([this](Stage& stage) { render(stage); });
}

cairo_surface_t* SdlPlatform::frame() const {
  return frame_->frame();
}

void SdlPlatform::present(Stage& stage) {
  // Draws now if the application's renderer callback has not done so in this tick. If there is
  // still no surface to draw on, nothing is shown and needsPresent_ stays set for a later try.
  if (!drawnThisTick_) render(stage);
  if (!drawnThisTick_) return;
  drawnThisTick_ = false;
  // Only what the renderer repainted goes to the window; a frame where
  // nothing changed shows nothing new unless the window needs it.
  frame_->show(renderer_.repainted(), needsPresent_);
  needsPresent_ = false;
}

void SdlPlatform::audioTick() {
  if (audioTick_) audioTick_();
}

void SdlPlatform::setTextInputActive(bool active) {
  // Without an on-screen keyboard, the text input started in the constructor stays on whatever the
  // focus does.
  if (!SDL_HasScreenKeyboardSupport()) return;
  if (active)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace rt

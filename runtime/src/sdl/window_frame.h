// Where the SDL window's frames are drawn and how they reach the screen.
//
// The cheapest way SDL offers is taken first: the window's own surface (X11
// shared memory, the off-screen driver's buffer, a Windows bitmap), drawn
// into directly when its pixels are laid out as the rasteriser's, and shown
// rectangle by rectangle. No graphics context is made, so no GL driver is
// loaded and no texture copy of the frame is held. Where the window has no
// surface of its own (Wayland, and wherever the SDL_FRAMEBUFFER_ACCELERATION
// setting asks for textures), the frame is uploaded into a streaming texture
// of an SDL renderer instead.
#pragma once

#include <string>
#include <vector>

#include "rt/geom.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class WindowFrame {
 public:
  // Picks the way for the window; throws PlatformError when there is none.
  explicit WindowFrame(SDL_Window* window);
  ~WindowFrame();
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;

  // "window surface" or "renderer texture".
  std::string way() const;
  // The size frames are drawn at, in device pixels; false while the window
  // reports none (minimised).
  bool pixelSize(int& w, int& h);
  // The surface to draw the next frame into, at the current pixel size.
  // `fresh` is set when it does not hold the last frame shown (first use,
  // a new size, a new window surface): the whole frame must be drawn.
  // nullptr when the window has nowhere to draw just now.
  cairo_surface_t* target(bool& fresh);
  // The last frame drawn (nullptr before the first).
  cairo_surface_t* frame() const { return frame_; }
  // Puts these device-pixel rectangles of the frame on screen, or all of it.
  void show(const std::vector<Rect>& areas, bool whole);
  // The window was resized: its surface is made again before the next frame.
  void windowResized() { stale_ = true; }

 private:
  void dropFrame();
  bool wrapWindowSurface(SDL_Surface* s);
  void showSurface(const std::vector<Rect>& areas, bool whole);
  void showTexture(const std::vector<Rect>& areas, bool whole);

  SDL_Window* window_;
  // The window surface way.
  SDL_Surface* surface_ = nullptr;    // owned by SDL; valid until the window resizes
  SDL_Surface* frameView_ = nullptr;  // frame_ seen by SDL, when it is not the window's own pixels
  bool direct_ = false;               // frame_ draws into the window's own pixels
  // The renderer way.
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;

  cairo_surface_t* frame_ = nullptr;
  bool stale_ = true;
};

}  // namespace rt

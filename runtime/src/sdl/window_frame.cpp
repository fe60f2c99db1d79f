/*
 * Gives the renderer a Cairo surface to draw on and brings its pixels to an SDL window. It works
 * either through the window's own surface or, if that cannot be used, through an SDL renderer with
 * a streaming texture; the constructor chooses, and a null renderer_ marks the first way from then
 * on. For each frame, target is called before drawing and says whether the surface is new, and
 * show then passes on the changed areas or the whole.
 */
#include "sdl/window_frame.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>

#include "rt/log.h"
#include "rt/sdl_platform.h"

namespace rt {

namespace {

// Turns areas into pixel rectangles inside w x h and drops empty ones. The edges are clamped, not
// the width, so an area at x = -10 that is 30 wide becomes 0 to 20.
std::vector<SDL_Rect> toSdlRects(const std::vector<Rect>& areas, int w, int h) {
  std::vector<SDL_Rect> out;
  out.reserve(areas.size());
  for (const Rect& a : areas) {
    const int x0 = std::clamp(int(a.x), 0, w), y0 = std::clamp(int(a.y), 0, h);
    const int x1 = std::clamp(int(a.x + a.width), 0, w), y1 = std::clamp(int(a.y + a.height), 0, h);
    if (x1 > x0 && y1 > y0) out.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
  }
  return out;
}

}  // namespace

WindowFrame::WindowFrame(SDL_Window* window) : window_(window) {
  // The window's own surface when it has one, not a texture standing in for
  // it (SDL's default on some systems loads a GL driver for that). A value
  // in the environment still wins; SDL reads it when the first window
  // surface of the process is made.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  // If this fails, wrapWindowSurface has left no frame behind, and the renderer way starts clean.
  if (SDL_Surface* s = SDL_GetWindowSurface(window_); s && wrapWindowSurface(s)) return;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw PlatformError(std::string("Cannot draw into the window: ") + SDL_GetError());
}

WindowFrame::~WindowFrame() {
  dropFrame();
  // The texture goes before its renderer, as SDL_DestroyRenderer frees the textures that are left
  // and would make this a second free.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

std::string WindowFrame::way() const {
  return renderer_ ? "renderer texture" : "window surface";
}

// frameView_ borrows the Cairo surface's pixels, so it is freed first. The window's surface
// belongs to SDL and is not freed here.
void WindowFrame::dropFrame() {
  if (frameView_) SDL_FreeSurface(frameView_);
  frameView_ = nullptr;
  if (frame_) cairo_surface_destroy(frame_);
  frame_ = nullptr;
  direct_ = false;
}

// Returns false when there is no usable size; the caller then keeps its old one.
bool WindowFrame::pixelSize(int& w, int& h) {
  w = h = 0;
  if (renderer_) {
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  } else if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
    // The surface is the window's drawable at its own size.
    w = s->w;
    h = s->h;
  }
  return w > 0 && h > 0;
}

// Makes frame_ fit the window surface s. With a matching pixel layout Cairo draws straight into
// the window's memory (direct_); otherwise it draws into its own image, which showSurface copies
// over. On failure no frame is left.
bool WindowFrame::wrapWindowSurface(SDL_Surface* s) {
  dropFrame();
  if (s->w <= 0 || s->h <= 0) return false;
  surface_ = s;
  stale_ = false;
  // Cairo's RGB24 is SDL's RGB888 (0x00RRGGBB in a native 32-bit word).
  if (s->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(s) && s->pitch % 4 == 0) {
    frame_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(s->pixels), CAIRO_FORMAT_RGB24, s->w, s->h,
                                                 s->pitch);
    direct_ = cairo_surface_status(frame_) == CAIRO_STATUS_SUCCESS;
    if (direct_) return true;
    cairo_surface_destroy(frame_);
  }
  // Another layout: drawn aside and converted into the window's pixels.
  frame_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s->w, s->h);
  // A view of Cairo's own pixels, not a copy, so whatever is drawn in frame_ can be blitted from
  // here.
  frameView_ = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(frame_), s->w, s->h, 32,
                                                  cairo_image_surface_get_stride(frame_), SDL_PIXELFORMAT_RGB888);
  if (!frameView_) {
    logError(std::string("Cannot show frames in the window's surface: ") + SDL_GetError());
    dropFrame();
    return false;
  }
  // The blit must replace the window's pixels, not mix with them.
  SDL_SetSurfaceBlendMode(frameView_, SDL_BLENDMODE_NONE);
  return true;
}

// Returns the surface for the next frame, or null if there is none. When fresh comes back true,
// its content is new and the caller must repaint everything.
cairo_surface_t* WindowFrame::target(bool& fresh) {
  fresh = false;
  if (!renderer_) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) return nullptr;
    // SDL may replace the window's surface after a resize, and a direct frame_ would then point at
    // the old one's pixels; hence it is compared before every frame.
    if (stale_ || s != surface_ || !frame_ || cairo_image_surface_get_width(frame_) != s->w ||
        cairo_image_surface_get_height(frame_) != s->h) {
      if (!wrapWindowSurface(s)) return nullptr;
      fresh = true;
    }
    return frame_;
  }
  int w = 0, h = 0;
  // With no size to go by, the last frame is kept, which may be null.
  if (!pixelSize(w, h)) return frame_;
  if (!frame_ || cairo_image_surface_get_width(frame_) != w || cairo_image_surface_get_height(frame_) != h) {
    dropFrame();
    frame_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    fresh = true;
  }
  return frame_;
}

void WindowFrame::show(const std::vector<Rect>& areas, bool whole) {
  if (!frame_) return;
  // Cairo must finish any pending drawing before SDL reads the pixels.
  cairo_surface_flush(frame_);
  if (renderer_)
    showTexture(areas, whole);
  else
    showSurface(areas, whole);
}

void WindowFrame::showSurface(const std::vector<Rect>& areas, bool whole) {
  if (stale_ || surface_ != SDL_GetWindowSurface(window_)) return;  // a resize came between drawing and showing
  const std::vector<SDL_Rect> rects = whole ? std::vector<SDL_Rect>{SDL_Rect{0, 0, surface_->w, surface_->h}}
                                            : toSdlRects(areas, surface_->w, surface_->h);
  if (rects.empty()) return;
  // A direct frame is already in the window's surface and only needs the update below.
  if (!direct_)
    for (SDL_Rect r : rects) {
      // SDL_BlitSurface writes the clipped area back into its target rectangle, so it gets a copy
      // of its own.
      SDL_Rect to = r;
      SDL_BlitSurface(frameView_, &r, surface_, &to);
    }
  if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size())) != 0)
    logWarn(std::string("Cannot show the frame: ") + SDL_GetError());
}

// The texture keeps the last frame between calls, so it is enough to upload the areas that
// changed.
void WindowFrame::showTexture(const std::vector<Rect>& areas, bool whole) {
  const int w = cairo_image_surface_get_width(frame_), h = cairo_image_surface_get_height(frame_);
  if (!texture_ || textureW_ != w || textureH_ != h) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) {
      logError(std::string("Cannot make the window's frame texture: ") + SDL_GetError());
      return;
    }
    textureW_ = w;
    textureH_ = h;
    // A new texture has no defined content, so it must be filled completely.
    whole = true;
  }
  const unsigned char* pixels = cairo_image_surface_get_data(frame_);
  const int stride = cairo_image_surface_get_stride(frame_);
  if (whole) {
    SDL_UpdateTexture(texture_, nullptr, pixels, stride);
  } else {
    const std::vector<SDL_Rect> rects = toSdlRects(areas, w, h);
    if (rects.empty()) return;
    // The source pointer is moved to the area's first pixel: with a stride of 3200, x = 10 and y =
    // 2 start at byte 2 * 3200 + 10 * 4 = 6440.
    for (const SDL_Rect& r : rects)
      SDL_UpdateTexture(texture_, &r, pixels + size_t(r.y) * size_t(stride) + size_t(r.x) * 4, stride);
  }
  // SDL does not promise to keep the back buffer after a present, so the full texture is drawn
  // each time, however small the change.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace rt

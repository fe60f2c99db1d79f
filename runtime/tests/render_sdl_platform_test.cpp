// The SDL platform, on SDL's window-less "dummy" video driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <cstring>

#include "rt/display.h"
#include "rt/input.h"
#include "rt/sdl_platform.h"

using namespace rt;
using K = PlatformEvent::Kind;

namespace {

// Gives each test a fresh hidden 320 x 200 window. drain() goes through SDL's real event queue,
// while send() hands one event straight to translate(), so a test can check the translation
// without anything else in the queue.
class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This must come before the platform is built, because SDL reads the variable when its video
    // part starts. The final 1 overwrites a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindowOptions o;
    o.width = 320;
    o.height = 200;
    o.hidden = true;
    platform = std::make_unique<SdlPlatform>(o);
    // Creating a window can queue events of its own; they are thrown away so that tests counting
    // events start from nothing.
    drain();
  }
  std::vector<PlatformEvent> drain() {
    std::vector<PlatformEvent> out;
    platform->pollEvents(out);
    return out;
  }
  std::vector<PlatformEvent> send(SDL_Event e) {
    std::vector<PlatformEvent> out;
    platform->translate(e, out);
    return out;
  }
  static SDL_Event windowEvent(Uint8 what) {
    SDL_Event e;
    // SDL_Event is a union, so the whole of it is cleared; fields not set below would otherwise
    // hold stack garbage.
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  std::unique_ptr<SdlPlatform> platform;
};

}  // namespace

TEST_F(SdlPlatformTest, ReportsEverySizeChangeOnceInDevicePixels) {
  EXPECT_EQ(platform->screenWidth(), 320);
  EXPECT_EQ(platform->screenHeight(), 200);
  // Narrower than 4:3, wider than 2:1, and back.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{300, 400}, {900, 300}, {320, 200}}) {
    // SDL can queue more than one window event for a single change of size, yet exactly one Resize
    // must come out. The last size equals the starting one, so a change has to be judged against
    // the previous size, not the first.
    SDL_SetWindowSize(platform->window(), w, h);
    auto events = drain();
    int resizes = 0;
    for (auto& e : events)
      if (e.kind == K::Resize) {
        ++resizes;
        EXPECT_EQ(e.width, w);
        EXPECT_EQ(e.height, h);
      }
    EXPECT_EQ(resizes, 1) << w << "x" << h;
    EXPECT_EQ(platform->screenWidth(), w);
  }
  // Another size event with no change reports nothing.
  EXPECT_TRUE(send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)).empty());
}

TEST_F(SdlPlatformTest, FocusAndMinimisingDeactivateOnceAndComeBack) {
  // Comparing whole lists of kinds also catches an extra event, not just a missing one.
  auto kinds = [](const std::vector<PlatformEvent>& v) {
    std::vector<K> k;
    for (auto& e : v) k.push_back(e.kind);
    return k;
  };
  EXPECT_EQ(kinds(send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST))), std::vector<K>{K::Deactivate});
  EXPECT_TRUE(send(windowEvent(SDL_WINDOWEVENT_MINIMIZED)).empty());     // already in the background
  EXPECT_TRUE(send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)).empty());  // still minimised
  // Being active takes both focus and a window that is not minimised. Focus came back one step
  // earlier, so restoring is what completes the pair.
  EXPECT_EQ(kinds(send(windowEvent(SDL_WINDOWEVENT_RESTORED))), std::vector<K>{K::Activate});
  // Minimising alone is enough to deactivate, even though no loss of focus was sent this time.
  EXPECT_EQ(kinds(send(windowEvent(SDL_WINDOWEVENT_MINIMIZED))), std::vector<K>{K::Deactivate});
  EXPECT_EQ(kinds(send(windowEvent(SDL_WINDOWEVENT_RESTORED))), std::vector<K>{K::Activate});
  EXPECT_EQ(kinds(send(windowEvent(SDL_WINDOWEVENT_LEAVE))), std::vector<K>{K::PointerLeave});
}

TEST_F(SdlPlatformTest, MouseIsThePrimaryTouchPointAndKeysType) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  auto down = send(e);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].kind, K::PointerDown);
  EXPECT_DOUBLE_EQ(down[0].x, 10);
  EXPECT_DOUBLE_EQ(down[0].y, 20);
  // The type is still a button press; only the button differs, and the right one must produce no
  // touch point.
  e.button.button = SDL_BUTTON_RIGHT;
  EXPECT_TRUE(send(e).empty());
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  // at(0) throws on an empty list, so a missing event fails the test instead of reading past the
  // end.
  EXPECT_EQ(send(e).at(0).kind, K::PointerUp);
  // The motion fields share memory with the button fields used above, so the old bytes are cleared
  // first.
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 5;
  e.motion.y = 6;
  auto move = send(e);
  ASSERT_EQ(move.size(), 1u);
  EXPECT_EQ(move[0].kind, K::PointerMove);

  std::memset(&e, 0, sizeof e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_a;
  e.key.keysym.mod = KMOD_LSHIFT;
  auto key = send(e);
  ASSERT_EQ(key.size(), 1u);
  EXPECT_EQ(key[0].keyCode, Key::A);
  EXPECT_TRUE(key[0].shift);
  e.key.keysym.sym = SDLK_BACKSPACE;
  e.key.keysym.mod = 0;
  EXPECT_EQ(send(e).at(0).keyCode, Key::BACKSPACE);

  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTINPUT;
  // C3 A9 decodes to 3 * 64 + 0x29 = 0xE9, and E2 82 AC to 0x2000 + 0x80 + 0x2C = 0x20AC. FF
  // cannot start a UTF-8 sequence and is dropped, so seven bytes give three characters.
  std::strcpy(e.text.text, "a\xC3\xA9\xE2\x82\xAC\xFF");  // a, e-acute, euro sign, a stray byte
  auto text = send(e);
  ASSERT_EQ(text.size(), 3u);
  EXPECT_EQ(text[0].charCode, uint32_t('a'));
  EXPECT_EQ(text[1].charCode, 0xE9u);
  EXPECT_EQ(text[2].charCode, 0x20ACu);

  std::memset(&e, 0, sizeof e);
  e.type = SDL_QUIT;
  EXPECT_EQ(send(e).at(0).kind, K::Quit);
}

TEST_F(SdlPlatformTest, PresentDrawsTheStageAtWindowSize) {
  Stage stage(320, 200);
  auto box = std::make_shared<Shape>();
  box->graphics().beginFill(0x12AB34);
  box->graphics().drawRect(100, 50, 20, 20);
  stage.addChild(box);
  platform->renderer().setBackground(0x000080);
  platform->present(stage);
  cairo_surface_t* f = platform->frame();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(cairo_image_surface_get_width(f), 320);
  auto px = [&](int x, int y) {
    // The stride counts bytes, so the row is found before the cast and x then counts 4-byte
    // pixels. The mask drops the top byte, leaving just the colour.
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(f) + y * cairo_image_surface_get_stride(f))[x] &
           0xFFFFFF;
  };
  EXPECT_EQ(px(110, 60), 0x12AB34u);
  EXPECT_EQ(px(10, 10), 0x000080u);
  // What the window shows: its own surface holds the frame, and a frame
  // that repaints only what moved brings it up to date there too.
  auto shown = [&](int x, int y) {
    // The surface is fetched anew on each call because SDL invalidates the old one when the window
    // changes size.
    SDL_Surface* s = SDL_GetWindowSurface(platform->window());
    uint32_t v = 0;
    std::memcpy(&v, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
    return v & 0xFFFFFF;
  };
  EXPECT_EQ(shown(110, 60), 0x12AB34u);
  // The box moves from x 100..120 to 200..220, so its old place has to be painted over with the
  // background as well.
  box->setX(100);
  platform->present(stage);
  EXPECT_EQ(shown(110, 60), 0x000080u);
  EXPECT_EQ(shown(210, 60), 0x12AB34u);
  EXPECT_EQ(shown(10, 10), 0x000080u);
  // A bigger window draws a bigger frame.
  SDL_SetWindowSize(platform->window(), 400, 300);
  drain();
  platform->present(stage);
  EXPECT_EQ(cairo_image_surface_get_width(platform->frame()), 400);
  EXPECT_EQ(cairo_image_surface_get_height(platform->frame()), 300);
  // The window's new surface is painted whole, not just where things moved.
  EXPECT_EQ(shown(210, 60), 0x12AB34u);
  // The stage is not stretched to the window: at 400 / 320 = 1.25 the box would start at x 250 and
  // miss 210. This point lies beyond the 320 x 200 stage and still gets the background.
  EXPECT_EQ(shown(390, 290), 0x000080u);
}

TEST_F(SdlPlatformTest, WaitingKeepsWhatArrivesForTheNextTick) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 7;
  e.motion.y = 9;
  // The event is queued before the wait begins, so waiting must neither end early because of it
  // nor lose it.
  SDL_PushEvent(&e);
  double start = platform->clock().nowMs();
  platform->waitUntil(start + 20);
  EXPECT_GE(platform->clock().nowMs(), start + 20);
  auto events = drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, K::PointerMove);
  EXPECT_DOUBLE_EQ(events[0].x, 7);
  EXPECT_TRUE(drain().empty());
}

TEST(SdlWindowSize, TheFirstWindowIsTheLargestFourByThreeThatFitsTheUsableArea) {
  struct Row {
    int usableW, usableH, displayW;
    WindowSize expected;
  };
  // Height limits 800 x 452: 452 / 3 rounds down to 150, giving 600 x 450. Large screens are
  // capped, at 1024 x 768 for a width of 1600 and 1280 x 960 from 1920. An empty area falls back
  // to 1024 x 768, and 3 x 2 is too small for the ratio.
  const Row rows[] = {
      {800, 480, 800, {640, 480}},     {800, 452, 800, {600, 450}},     {1366, 768, 1366, {1024, 768}},
      {1366, 728, 1366, {968, 726}},   {1920, 1080, 1920, {1280, 960}}, {1920, 1040, 1920, {1280, 960}},
      {3840, 2160, 3840, {1280, 960}}, {1600, 1200, 1600, {1024, 768}}, {1024, 768, 1024, {1024, 768}},
      {600, 1000, 600, {600, 450}},    {0, 0, 0, {1024, 768}},          {3, 2, 3, {3, 2}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.usableW) + "x" + std::to_string(r.usableH));
    const WindowSize s = firstWindowSize(r.usableW, r.usableH, r.displayW);
    EXPECT_EQ(s, r.expected);
    // The row with no usable area gets the fallback size, which is bound to exceed zero.
    if (r.usableW > 0) {
      EXPECT_LE(s.width, r.usableW);
      EXPECT_LE(s.height, r.usableH);
    }
  }
}

TEST(SdlWindowSize, SizesAreReadAsWidthByHeightAndAnythingElseIsRefused) {
  EXPECT_EQ(parseWindowSize("800x480"), (WindowSize{800, 480}));
  EXPECT_EQ(parseWindowSize("3440X1440"), (WindowSize{3440, 1440}));
  // The whole text must match: a valid start such as 800x480 followed by x2 is refused, and so are
  // zero, negative and oversized numbers.
  for (const char* bad : {"", "800", "x480", "800x", "0x480", "800x-1", "80 0x480", "800x480x2", "99999x1", "axb"})
    EXPECT_EQ(parseWindowSize(bad), std::nullopt) << bad;
}

TEST_F(SdlPlatformTest, AWindowWithoutASizeOpensAtTheFirstWindowSizeOfItsDisplay) {
  // Assigning a new platform would build it before destroying the old one; the reset makes sure
  // the two never exist together.
  platform.reset();
  SdlWindowOptions o;
  o.hidden = true;
  platform = std::make_unique<SdlPlatform>(o);
  SDL_Rect usable{}, whole{};
  SDL_GetDisplayUsableBounds(0, &usable);
  SDL_GetDisplayBounds(0, &whole);
  // The dummy display's size is up to SDL, so the expected size is computed from what SDL reports.
  const WindowSize expected = firstWindowSize(usable.w, usable.h, whole.w);
  int w = 0, h = 0;
  SDL_GetWindowSize(platform->window(), &w, &h);
  EXPECT_EQ((WindowSize{w, h}), expected);
}

// Moving art from the cache, the painting threads and the cache's budget:
// a frame painted on many threads, or with pictures dropped and made again,
// has exactly the pixels of one painted on one thread with room to spare;
// turned art is turned from its picture, not painted afresh every frame.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/render.h"
#include "rt/text.h"

using namespace rt;

namespace {

std::shared_ptr<Shape> piece(double rx, double ry, uint32_t rgb) {
  auto s = std::make_shared<Shape>();
  s->graphics().lineStyle(2, 0x202020, 1, CapsStyle::Round, JointStyle::Round);
  s->graphics().beginFill(rgb);
  s->graphics().drawEllipse(-rx, -ry, 2 * rx, 2 * ry);
  s->graphics().drawRect(-rx / 2, -ry / 3, rx, ry / 2);
  s->graphics().endFill();
  return s;
}

// A scene across many tiles with everything the painter knows: still and
// moving, upright and turned vector art, faded art, turned and tinted
// bitmaps, text, and a mask; animate(frame) moves it on.
struct Scene {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(700, 530);
  std::vector<std::shared_ptr<Shape>> pieces;
  std::shared_ptr<Sprite> turnedBitmap, masked;
  std::shared_ptr<TextField> label;

  Scene() {
    auto back = std::make_shared<Shape>();
    back->graphics().beginFill(0xF0E0C0);
    back->graphics().drawRect(0, 0, 700, 530);
    back->graphics().beginFill(0x88AACC);
    back->graphics().drawCircle(350, 260, 200);
    stage->addChild(back);
    for (int i = 0; i < 60; ++i) {
      auto p = piece(8 + i % 7 * 3, 5 + i % 5 * 2, 0xCC3355 + uint32_t(i) * 0x030201);
      p->setPosition(20 + (i * 97) % 660, 20 + (i * 53) % 490);
      if (i % 6 == 5) p->setAlpha(0.6);
      stage->addChild(p);
      pieces.push_back(p);
    }
    auto pixels = BitmapData::create(40, 30, true, 0);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) pixels->setPixel32(x, y, 0xFF000000u | uint32_t(x * 0x060000 + y * 0x0008));
    turnedBitmap = std::make_shared<Sprite>();
    auto bitmap = std::make_shared<Bitmap>(pixels, PixelSnapping::Auto, true);
    bitmap->setPosition(-20, -15);
    turnedBitmap->addChild(bitmap);
    turnedBitmap->setPosition(250, 255);  // across four tiles' corner
    stage->addChild(turnedBitmap);
    auto tinted = std::make_shared<Bitmap>(pixels, PixelSnapping::Auto, true);
    tinted->setPosition(600, 400);
    tinted->setColorTransform(ColorTransform(0.5, 1, 1, 1, 40, 0, 0, 0));
    stage->addChild(tinted);
    label = std::make_shared<TextField>();
    label->setDefaultTextFormat(TextFormat("Liberation Sans", 18, 0x203040, true));
    label->setBoxSize(200, 30);
    label->setText("Order 1");
    label->setPosition(230, 240);
    stage->addChild(label);
    masked = std::make_shared<Sprite>();
    masked->addChild(piece(60, 40, 0x33AA55));
    masked->setPosition(500, 130);
    auto window = std::make_shared<Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawCircle(500, 130, 45);
    stage->addChild(window);
    masked->setMask(window);
    stage->addChild(masked);
  }

  void animate(int frame) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      auto& p = pieces[i];
      if (i % 3 == 0) p->setRotation(frame * 11.0 + double(i) * 7);
      if (i % 4 == 1) p->setX(p->x() + 1.3);
    }
    turnedBitmap->setRotation(frame * 9.0);
    masked->setRotation(frame * 5.0);
    if (frame % 4 == 0) label->setText("Order " + std::to_string(frame));
  }
};

struct Screen {
  Renderer renderer;
  cairo_surface_t* surface;
  explicit Screen(const Stage& stage) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, stage.stageWidth(), stage.stageHeight());
  }
  ~Screen() { cairo_surface_destroy(surface); }
  void draw(const Stage& stage) { renderer.renderStage(stage, surface); }
  std::vector<uint32_t> pixels() const {
    cairo_surface_flush(surface);
    auto* p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    int n = cairo_image_surface_get_stride(surface) / 4 * cairo_image_surface_get_height(surface);
    std::vector<uint32_t> out(p, p + n);
    for (auto& v : out) v &= 0xFFFFFF;
    return out;
  }
};

// Draws the animated scene with each of the screens, frame after frame, and
// calls `check` with every frame's pixels.
void playSideBySide(std::vector<Screen*> screens, Scene& scene, int frames,
                    const std::function<void(int, const std::vector<std::vector<uint32_t>>&)>& check) {
  for (int f = 0; f < frames; ++f) {
    scene.animate(f);
    std::vector<std::vector<uint32_t>> shots;
    for (Screen* s : screens) {
      s->draw(*scene.stage);
      shots.push_back(s->pixels());
    }
    check(f, shots);
  }
}

int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(RenderTiles, ManyThreadsPaintTheSamePixelsAsOne) {
  Scene scene;
  for (bool incremental : {false, true}) {
    SCOPED_TRACE(incremental ? "repainting what changed" : "repainting everything");
    Screen one(*scene.stage), many(*scene.stage);
    one.renderer.setThreads(1);
    many.renderer.setThreads(8);
    one.renderer.setIncremental(incremental);
    many.renderer.setIncremental(incremental);
    EXPECT_EQ(many.renderer.threads(), 8);
    playSideBySide({&one, &many}, scene, 24,
                   [](int f, const auto& shots) { EXPECT_EQ(differing(shots[0], shots[1]), 0) << "frame " << f; });
  }
  Renderer r;
  r.setThreads(0);
  EXPECT_GE(r.threads(), 1);
  EXPECT_LE(r.threads(), 8);
  r.setThreads(64);
  EXPECT_EQ(r.threads(), 8);
}

// The budget holds for everything kept, the frame's own pictures too: a
// frame whose pictures do not fit keeps what fits and makes the rest for
// itself only, with the pixels a roomy cache shows.
TEST(RenderTiles, PicturesDroppedForTheBudgetAreMadeAgainWithTheSamePixels) {
  Scene scene;
  Screen roomy(*scene.stage), tight(*scene.stage);
  const size_t budget = 64 * 1024;
  tight.renderer.cache().setBudget(budget);
  EXPECT_EQ(roomy.renderer.cache().budget(), RasterCache::kDefaultBudget);
  size_t roomiest = 0;
  playSideBySide({&roomy, &tight}, scene, 30, [&](int f, const auto& shots) {
    EXPECT_EQ(differing(shots[0], shots[1]), 0) << "frame " << f;
    EXPECT_LE(tight.renderer.cache().stats().bytes, budget) << "frame " << f;
    roomiest = std::max(roomiest, roomy.renderer.cache().stats().bytes);
  });
  ASSERT_GT(roomiest, 2 * budget);  // the scene's pictures do not fit
  auto st = tight.renderer.cache().stats();
  EXPECT_GT(st.evicted, 0u);
  EXPECT_GT(st.transient, 0u);
  EXPECT_EQ(roomy.renderer.cache().stats().transient, 0u);
  EXPECT_GT(st.rasterised, roomy.renderer.cache().stats().rasterised);

  // A budget lowered between frames holds from the end of the next frame.
  roomy.renderer.cache().setBudget(budget);
  scene.animate(30);
  roomy.draw(*scene.stage);
  tight.draw(*scene.stage);
  EXPECT_LE(roomy.renderer.cache().stats().bytes, budget);
  EXPECT_EQ(differing(roomy.pixels(), tight.pixels()), 0);
  roomy.renderer.cache().setBudget(RasterCache::kDefaultBudget);
  // Nothing drawn for a while: the pictures go, within the budget or not.
  scene.stage->removeChildren();
  for (int i = 0; i < 700; ++i) roomy.draw(*scene.stage);
  EXPECT_EQ(roomy.renderer.cache().stats().entries, 0u);
  EXPECT_EQ(roomy.renderer.cache().stats().bytes, 0u);
}

// Turned art is made once per scale and turned from its picture; it looks
// as painted in place but for the filter's softening of its edges.
TEST(RenderTiles, TurningArtIsTurnedFromItsPicture) {
  auto stage = std::make_shared<Stage>(200, 200);
  auto back = std::make_shared<Shape>();
  back->graphics().beginFill(0xFFFFFF);
  back->graphics().drawRect(0, 0, 200, 200);
  stage->addChild(back);
  auto p = piece(50, 30, 0xCC4422);
  p->setPosition(100.3, 99.6);
  stage->addChild(p);
  Screen screen(*stage);
  for (int f = 0; f < 3; ++f) {
    p->setRotation(10 + f);
    screen.draw(*stage);
  }
  auto before = screen.renderer.cache().stats();
  for (int f = 0; f < 36; ++f) {
    p->setRotation(f * 10.0 + 3);
    p->setX(100 + f * 0.37);
    screen.draw(*stage);
  }
  auto after = screen.renderer.cache().stats();
  EXPECT_EQ(after.rasterised, before.rasterised);
  EXPECT_EQ(after.direct, before.direct);
  EXPECT_GE(after.turned - before.turned, 36u);

  // Against the vectors painted in place (a bitmap draw never uses the cache).
  auto exact = BitmapData::create(200, 200, false, 0);
  exact->draw(*stage, Matrix());
  auto shown = screen.pixels();
  int stride = cairo_image_surface_get_stride(screen.surface) / 4, far = 0, worst = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      uint32_t u = shown[size_t(y) * stride + x], v = exact->getPixel32(x, y) & 0xFFFFFF;
      int level = 0;
      for (int s : {0, 8, 16}) level = std::max(level, std::abs(int((u >> s) & 0xFF) - int((v >> s) & 0xFF)));
      worst = std::max(worst, level);
      far += level > 64;
    }
  EXPECT_LT(worst, 160);  // edges soften, nothing moves or goes missing
  EXPECT_LT(far, 40);

  // A scale that changes every frame is never reused: painted as vectors,
  // not blown up from a smaller picture.
  before = screen.renderer.cache().stats();
  for (int f = 1; f <= 10; ++f) {
    p->setScale(1 + f * 0.25);
    screen.draw(*stage);
  }
  after = screen.renderer.cache().stats();
  EXPECT_EQ(after.rasterised, before.rasterised);
  EXPECT_EQ(after.direct - before.direct, 10u);
}

}  // namespace

// Paths wholly outside a painting's clip (a tile's, a picture's) are passed
// over; what reaches into it from outside (miters, square caps, thick
// strokes, curves bulging past their end points) is still painted.
TEST(RenderTiles, WhatReachesIntoATileFromOutsideIsStillPainted) {
  auto stage = std::make_shared<Stage>(520, 300);
  auto shape = std::make_shared<Shape>();
  Graphics& g = shape->graphics();
  // Just left of the first tile edge (x 256), reaching over it.
  g.lineStyle(14, 0x203040, 1, CapsStyle::Square, JointStyle::Miter, 10);
  g.moveTo(200, 40), g.lineTo(250, 60), g.lineTo(200, 80);
  g.lineStyle(24, 0x804020, 1, CapsStyle::Round);
  g.moveTo(240, 120), g.lineTo(248, 130);
  g.lineStyle(3, 0x208040);
  g.moveTo(240, 160), g.curveTo(300, 200, 250, 240);
  g.lineStyleNone();
  g.beginFill(0xC04080);
  g.drawCircle(254, 270, 20);
  g.endFill();
  // Far off the screen: painted nowhere.
  g.beginFill(0x000000);
  g.drawRect(-5000, -5000, 100, 100);
  g.endFill();
  shape->setPosition(0.4, 0.3);
  stage->addChild(shape);
  // Painted whole, and cut to the right of x 256 as a tile there is.
  auto whole = BitmapData::create(520, 300, false, 0xFFFFFFFF);
  whole->draw(*stage);
  auto cut = BitmapData::create(520, 300, false, 0xFFFFFFFF);
  cut->draw(*stage, {}, {}, Rect(256, 0, 264, 300));
  int worst = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 256; x < 520; ++x) {
      uint32_t p = whole->getPixel32(x, y), q = cut->getPixel32(x, y);
      for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
    }
  // Cairo's own rounding at a clip's edge reaches some levels; a path left
  // out would leave whole pixels bare.
  EXPECT_LT(worst, 48);
}

// The screen's repaint of what changed: every kind of change shows exactly
// as a full repaint shows it, and a frame without change paints nothing.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "render/damage.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/render.h"
#include "rt/text.h"

using namespace rt;

namespace {

std::shared_ptr<Shape> blob(double x, double y, double r, uint32_t rgb) {
  auto s = std::make_shared<Shape>();
  s->graphics().lineStyle(3, 0x202020, 1, CapsStyle::Square, JointStyle::Miter, 4);
  s->graphics().beginFill(rgb);
  s->graphics().drawCircle(0, 0, r);
  s->graphics().drawRect(-r, -r / 2, r, r);
  s->graphics().endFill();
  s->setPosition(x, y);
  return s;
}

struct Change {
  const char* what;
  std::function<void()> apply;
};

// One stage drawn frame after frame by a renderer that repaints what
// changed and by one that repaints everything, side by side.
struct SideBySide {
  explicit SideBySide(int w, int h) : stage(std::make_shared<Stage>(w, h)) {
    full.setIncremental(false);
    a = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    b = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  }
  ~SideBySide() {
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
  }
  // Draws a frame with both; the number of pixels that differ by more than
  // a level. Turned art is filtered from its picture, and the filter steps
  // along each row from where the repainted area starts it, so a few of its
  // pixels may come out a level apart: those are counted in `oneLevel`.
  int frame() {
    dirty.renderStage(*stage, a);
    full.renderStage(*stage, b);
    auto* p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a));
    auto* q = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b));
    int n = cairo_image_surface_get_stride(a) / 4 * cairo_image_surface_get_height(a), differ = 0;
    for (int i = 0; i < n; ++i) {
      int level = 0;
      for (int shift : {0, 8, 16})
        level = std::max(level, std::abs(int((p[i] >> shift) & 0xFF) - int((q[i] >> shift) & 0xFF)));
      differ += level > 1;
      oneLevel += level == 1;
    }
    return differ;
  }
  // Each change repaints something, as a full repaint shows it; then,
  // settled (art painted directly on first sight is painted from the cache
  // once), nothing is left to do.
  template <size_t N>
  void apply(const Change (&changes)[N]) {
    for (const auto& c : changes) {
      SCOPED_TRACE(c.what);
      c.apply();
      EXPECT_EQ(frame(), 0);
      EXPECT_GT(repaintedArea(), 0);
      EXPECT_EQ(frame(), 0);
      EXPECT_EQ(frame(), 0);
      EXPECT_TRUE(dirty.repainted().empty());
    }
  }
  long oneLevel = 0;
  double repaintedArea() const {
    double s = 0;
    for (const Rect& r : dirty.repainted()) s += r.width * r.height;
    return s;
  }
  std::shared_ptr<Stage> stage;
  Renderer dirty, full;
  cairo_surface_t *a, *b;
};

}  // namespace

TEST(RenderDamage, EveryKindOfChangeLooksAsAFullRepaint) {
  SideBySide s(320, 240);
  auto layer = std::make_shared<Sprite>();
  layer->setPosition(10.3, 4.6);
  s.stage->addChild(layer);
  auto one = blob(60, 60, 25, 0xCC5500);
  auto two = blob(120, 80, 30, 0x2266AA);
  auto three = blob(200, 150, 20, 0x33AA44);
  layer->addChild(one);
  layer->addChild(two);
  layer->addChild(three);
  auto pixels = BitmapData::create(24, 16, true, 0xFF884422);
  auto bitmap = std::make_shared<Bitmap>(pixels);
  bitmap->setPosition(250, 30);
  layer->addChild(bitmap);
  auto label = std::make_shared<TextField>();
  label->setText("Ready");
  label->setPosition(20, 180);
  layer->addChild(label);
  auto window = blob(0, 0, 40, 0xFFFFFF);
  window->setPosition(130, 90);
  layer->addChild(window);

  const Change changes[] = {
      {"move", [&] { one->setX(one->x() + 7.25); }},
      {"turn and scale", [&] { two->setRotation(33), two->setScale(1.3); }},
      {"colour", [&] { three->setColorTransform(ColorTransform(0.5, 1, 1, 1, 40, 0, 0, 0)); }},
      {"fade", [&] { two->setAlpha(0.4); }},
      {"hide", [&] { three->setVisible(false); }},
      {"show", [&] { three->setVisible(true); }},
      {"redraw", [&] { one->graphics().drawRect(-5, -40, 10, 20); }},
      {"restack", [&] { layer->setChildIndex(*one, layer->numChildren() - 1); }},
      {"remove", [&] { layer->removeChild(*two); }},
      {"add", [&] { layer->addChildAt(two, 0); }},
      {"pixels", [&] { pixels->fillRect(Rect(2, 2, 8, 8), 0xFF00FF00); }},
      {"text", [&] { label->setText("Steady now"); }},
      {"mask on", [&] { layer->setMask(window); }},
      {"mask moves", [&] { window->setX(150); }},
      {"mask off", [&] { layer->setMask(nullptr); }},
      {"parent moves", [&] { layer->setX(-3.5); }},
      {"gone offscreen", [&] { one->setPosition(900, 900); }},
  };
  EXPECT_EQ(s.frame(), 0);
  EXPECT_EQ(s.frame(), 0);
  s.apply(changes);
  std::printf("[ repaint  ] %ld pixels a level apart over %zu changes\n", s.oneLevel, std::size(changes));
  EXPECT_LT(s.oneLevel, 400);
}

TEST(RenderDamage, OnlyTheChangedAreaIsRepainted) {
  SideBySide s(400, 300);
  auto still = blob(300, 200, 50, 0x2266AA);
  auto mover = blob(40, 40, 10, 0xCC5500);
  s.stage->addChild(still);
  s.stage->addChild(mover);
  s.frame();
  s.frame();
  s.frame();
  EXPECT_TRUE(s.dirty.repainted().empty());
  for (int i = 0; i < 10; ++i) {
    mover->setX(mover->x() + 3);
    EXPECT_EQ(s.frame(), 0);
    // The old and new places of a small piece, in whole rows of a tile
    // (256 pixels), far from the whole screen.
    EXPECT_LE(s.repaintedArea(), 256 * 40);
    for (const Rect& r : s.dirty.repainted()) EXPECT_LT(r.y, 60);
  }
  // A new background colour repaints everything.
  s.dirty.setBackground(0x102030);
  s.full.setBackground(0x102030);
  s.frame();
  ASSERT_EQ(s.dirty.repainted().size(), 1u);
  EXPECT_EQ(s.repaintedArea(), 400.0 * 300);
}

TEST(RenderDamage, DebugOutlinesArePaintedOverOnTheNextFrame) {
  SideBySide s(200, 150);
  auto mover = blob(40, 40, 10, 0xCC5500);
  s.stage->addChild(mover);
  s.frame();
  s.frame();
  s.frame();
  s.dirty.setDebugRedraw(true);
  mover->setX(80);
  EXPECT_GT(s.frame(), 0);  // the outline shows
  // The next frame paints it over.
  EXPECT_EQ(s.frame(), 0);
  EXPECT_EQ(s.frame(), 0);
  EXPECT_TRUE(s.dirty.repainted().empty());
  // Turned, the art is painted once more from the cache (outlined again).
  mover->setRotation(20);
  EXPECT_GT(s.frame(), 0);
  EXPECT_GT(s.frame(), 0);
  EXPECT_EQ(s.frame(), 0);
  EXPECT_EQ(s.frame(), 0);
  EXPECT_TRUE(s.dirty.repainted().empty());
}

TEST(RenderDamage, RectanglesMergeIntoAFewThatCoverThemAll) {
  struct Case {
    std::vector<PixelRect> in;
    size_t max;
    size_t expect;
  };
  const Case cases[] = {
      {{}, 8, 0},
      {{{0, 0, 0, 10}}, 8, 0},                                           // empty ones drop
      {{{0, 0, 10, 10}, {5, 5, 20, 20}}, 8, 1},                          // overlapping join
      {{{0, 0, 10, 10}, {500, 500, 510, 510}}, 8, 2},                    // far apart stay apart
      {{{0, 0, 10, 10}, {500, 500, 510, 510}, {900, 0, 910, 9}}, 2, 2},  // capped
  };
  for (const auto& c : cases) {
    auto out = mergeRects(c.in, c.max);
    EXPECT_EQ(out.size(), c.expect);
    for (const auto& r : c.in) {
      if (r.empty()) continue;
      bool covered = false;
      for (const auto& o : out) covered |= o.x0 <= r.x0 && o.y0 <= r.y0 && o.x1 >= r.x1 && o.y1 >= r.y1;
      EXPECT_TRUE(covered);
    }
  }
  // Many scattered pieces still come out as a few.
  std::vector<PixelRect> many;
  for (int i = 0; i < 1000; ++i) {
    int x = (i * 7919) % 1900, y = (i * 104729) % 1060;
    many.push_back({x, y, x + 12, y + 12});
  }
  EXPECT_LE(mergeRects(many, 8).size(), 8u);
}

// Lettering built of many offset copies, drawn as one picture: it looks as
// its parts do, comes from the cache as one picture, and every change of a
// part (or of the whole) repaints as a full repaint shows it.
TEST(RenderDamage, ASubtreeCachedAsOnePictureLooksAsItsPartsAndFollowsTheirChanges) {
  auto build = [](Stage& stage, bool onePicture) {
    auto word = std::make_shared<Sprite>();
    word->setPosition(20.3, 30.6);
    word->setCacheAsBitmap(onePicture);
    for (int i = 0; i < 12; ++i) {
      auto copy = std::make_shared<TextField>();
      copy->setText("Lettering");
      copy->setPosition(2 * std::cos(i * 0.52), 2 * std::sin(i * 0.52));
      copy->setColorTransform(ColorTransform(1, 1, 1, 1, i * 20, 0, 0, 0));
      word->addChild(copy);
    }
    auto band = blob(40, 10, 12, 0xCC5500);
    word->addChild(band);
    auto cut = std::make_shared<Shape>();
    cut->graphics().beginFill(0);
    cut->graphics().drawRect(0, 0, 60, 8);
    word->addChild(cut);
    band->setMask(cut);
    stage.addChild(word);
    return word;
  };
  SideBySide s(240, 120);
  auto word = build(*s.stage, true);
  auto loose = std::make_shared<Stage>(240, 120);
  build(*loose, false);
  Renderer looseRenderer;
  looseRenderer.setIncremental(false);

  // First seen, it is painted part by part; on the next frame its picture
  // replaces them, repainted as a full repaint shows it.
  EXPECT_EQ(s.frame(), 0);
  EXPECT_EQ(s.frame(), 0);
  EXPECT_EQ(s.frame(), 0);
  EXPECT_TRUE(s.dirty.repainted().empty());
  // One picture where there were fourteen.
  auto hits = s.full.cache().stats().hits;
  s.frame();
  EXPECT_EQ(s.full.cache().stats().hits - hits, 1u);
  // Much as its parts look: only the rounding of where each part lands in
  // the picture differs.
  auto one = renderStageToBitmap(*s.stage, 0);
  auto parts = renderStageToBitmap(*loose, 0);
  int far = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 240; ++x) {
      uint32_t p = one->getPixel32(x, y), q = parts->getPixel32(x, y);
      for (int shift : {0, 8, 16}) far += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 48;
    }
  EXPECT_LT(far, 40);

  auto& first = *word->children()[0];
  const Change changes[] = {
      {"a part moves", [&] { first.setX(first.x() + 5.5); }},
      {"a part's text", [&] { std::dynamic_pointer_cast<TextField>(word->children()[3])->setText("Letters"); }},
      {"a part hides", [&] { word->children()[5]->setVisible(false); }},
      {"the mask moves", [&] { word->children()[13]->setX(20); }},
      {"the whole moves", [&] { word->setX(41.7); }},
      {"the whole fades", [&] { word->setAlpha(0.5); }},
      {"no longer one picture", [&] { word->setCacheAsBitmap(false); }},
  };
  s.apply(changes);
}

/*
 * Builds small scenes in code, renders them and checks single pixels, pixel counts, bounds and hit
 * tests. Art reaches pixels by several routes here: BitmapData::draw into a bitmap,
 * renderStageToBitmap for a whole stage, a long-lived Renderer that keeps pictures between frames,
 * and a RasterCache driven by hand. Colours read with getPixel32 are 0xAARRGGBB. Sample points sit
 * well inside or outside an edge where an exact colour is expected, and small tolerances cover the
 * rounding of blended ones. Tests share the helper functions but no objects, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/input.h"
#include "rt/library.h"
#include "rt/render.h"

using namespace rt;

namespace {

// The alpha belongs to the fill, not to the object, so a later setAlpha() multiplies with it.
std::shared_ptr<Shape> square(double x, double y, double size, uint32_t rgb, double alpha = 1) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(rgb, alpha);
  s->graphics().drawRect(x, y, size, size);
  s->graphics().endFill();
  return s;
}

std::shared_ptr<Shape> circle(double x, double y, double r, uint32_t rgb) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(rgb);
  s->graphics().drawCircle(x, y, r);
  s->graphics().endFill();
  return s;
}

int countPixels(const BitmapData& b, const std::function<bool(uint32_t)>& pred) {
  int n = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) n += pred(b.getPixel32(x, y));
  return n;
}

// The sizes are compared first, since the loop runs over the first bitmap's area and would
// otherwise read outside a smaller second one.
bool samePixels(const BitmapData& a, const BitmapData& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
  return true;
}

}  // namespace

TEST(RenderDraw, OpaqueArtIsExactlyOpaqueInsideAndIgnoresScreenQuality) {
  auto stage = std::make_shared<Stage>(200, 200);
  auto holder = std::make_shared<Sprite>();
  stage->addChild(holder);
  holder->addChild(square(-20, -20, 40, 0x2266AA));
  std::shared_ptr<BitmapData> first;
  for (const char* q : {"low", "medium", "high", "LOW"}) {
    // The upper-case "LOW" in the list checks that quality names are accepted whatever their case.
    ASSERT_TRUE(stage->setQuality(q));
    auto bmp = BitmapData::create(100, 100, true, 0);
    // Turned and moved by fractions, so the edges are anti-aliased.
    bmp->draw(*holder,
              Matrix::rotation(degToRad(17)).then(Matrix::scaling(1.3, 1.3)).then(Matrix::translation(50.3, 49.6)));
    // The square's half side is 20 * 1.3 = 26, while the farthest corner of this block is about
    // 21.7 from the centre (50.3, 49.6). The block is therefore wholly inside at any angle, and no
    // anti-aliased pixel can fall in it.
    for (int y = 35; y < 65; ++y)
      for (int x = 35; x < 65; ++x) ASSERT_EQ(bmp->getPixel32(x, y), 0xFF2266AAu) << x << "," << y << " at " << q;
    // Proves that the edges really were anti-aliased; without partly covered pixels the comparison
    // between qualities would show nothing.
    EXPECT_GT(countPixels(*bmp, [](uint32_t p) { return (p >> 24) > 0 && (p >> 24) < 255; }), 0);
    if (!first)
      first = bmp;
    else
      EXPECT_TRUE(samePixels(*first, *bmp)) << "quality " << q << " changed a bitmap draw";
  }
}

TEST(RenderDraw, SourceTransformIgnoredChildrenTransformsAndBlendingApply) {
  auto src = std::make_shared<Sprite>();
  src->setPosition(500, 500);  // ignored
  src->setScale(7);            // ignored
  src->setAlpha(0.1);          // ignored
  src->setVisible(false);      // ignored
  auto child = square(0, 0, 10, 0xFF0000);
  child->setPosition(20, 0);  // applies
  child->setScaleX(2);        // applies
  src->addChild(child);
  auto half = square(0, 20, 10, 0x0000FF, 0.5);
  src->addChild(half);

  auto bmp = BitmapData::create(60, 40, true, 0xFF00FF00);
  bmp->draw(*src);
  // The child is 10 wide, doubled and placed at 20, so it covers x 20..40: 25 and 39 are red, 15
  // and 41 keep the green.
  EXPECT_EQ(bmp->getPixel32(25, 5), 0xFFFF0000u);
  EXPECT_EQ(bmp->getPixel32(39, 5), 0xFFFF0000u);
  EXPECT_EQ(bmp->getPixel32(41, 5), 0xFF00FF00u);
  EXPECT_EQ(bmp->getPixel32(15, 5), 0xFF00FF00u);
  // Blended over the green that was there.
  uint32_t p = bmp->getPixel32(5, 25);
  EXPECT_EQ(p >> 24, 0xFFu);
  // Half of full blue is 127.5 and the green beneath keeps the other half, so either side may
  // round up or down by one.
  EXPECT_NEAR(int(p & 0xFF), 128, 1);
  EXPECT_NEAR(int((p >> 8) & 0xFF), 127, 1);

  // Onto an opaque bitmap the result stays opaque.
  auto opaque = BitmapData::create(60, 40, false, 0xFFFFFFFF);
  opaque->draw(*src);
  EXPECT_EQ(opaque->getPixel32(5, 25) >> 24, 0xFFu);
  EXPECT_NEAR(int((opaque->getPixel32(5, 25) >> 16) & 0xFF), 128, 1);

  // The caller's matrix and clip rectangle.
  auto clipped = BitmapData::create(60, 40, true, 0);
  // The clip is in the target's coordinates, after the matrix. The shift brings the child to x
  // 0..20 and the clip cuts it at 10, so 5 is red while 15 stays empty.
  clipped->draw(*src, Matrix::translation(-20, 0), {}, Rect(0, 0, 10, 40));
  EXPECT_EQ(clipped->getPixel32(5, 5), 0xFFFF0000u);
  EXPECT_EQ(clipped->getPixel32(15, 5), 0u);
}

TEST(RenderDraw, ColourTransformsConcatenateAndRgbTimesZeroIsBlack) {
  auto figure = std::make_shared<Sprite>();
  auto skin = circle(20, 20, 15, 0xF1C9A5);
  // 0x80 of 0xFF is about one half, so red falls from 241 to about 120, while the full 0xFF for
  // green leaves 0xC9 as it was.
  skin->setColorTransform(ColorTransform::tint(0x80FF80));
  figure->addChild(skin);
  auto faint = square(30, 30, 8, 0xFFFFFF, 0.6);
  faint->setAlpha(0.5);
  figure->addChild(faint);
  auto pic = BitmapData::create(4, 4, true, 0xFF3399FF);
  auto bm = std::make_shared<Bitmap>(pic);
  bm->setPosition(2, 30);
  figure->addChild(bm);

  // The tint reaches the drawing: red and blue halved.
  auto normal = BitmapData::create(50, 50, true, 0);
  normal->draw(*figure);
  uint32_t c = normal->getPixel32(20, 20);
  EXPECT_NEAR(int((c >> 16) & 0xFF), 0xF1 / 2, 1);
  EXPECT_EQ((c >> 8) & 0xFF, 0xC9u);
  // The fill's alpha and the object's multiply: 255 * 0.6 * 0.5 = 76.5. The point is about 19.8
  // from the circle's centre, outside its radius of 15, so only the faint square contributes.
  EXPECT_NEAR(int(normal->getPixel32(34, 34) >> 24), int(255 * 0.6 * 0.5), 1);

  // The silhouette pass: every pixel that is not fully transparent is black,
  // anti-aliased edges, the faint square and the bitmap included.
  auto silhouette = BitmapData::create(50, 50, true, 0);
  // Multiplying the colours by zero and alpha by one must act after the children's own tints and
  // alphas, so coverage is kept and colour is lost.
  silhouette->draw(*figure, {}, ColorTransform(0, 0, 0, 1, 0, 0, 0, 0));
  int visible = countPixels(*silhouette, [](uint32_t p) { return (p >> 24) != 0; });
  int black = countPixels(*silhouette, [](uint32_t p) { return (p >> 24) != 0 && (p & 0xFFFFFF) == 0; });
  // Guards the comparison below, which would also hold if nothing had been drawn. The circle alone
  // covers about 3.14 * 15 * 15 = 707 pixels.
  EXPECT_GT(visible, 700);
  EXPECT_EQ(visible, black);
  EXPECT_EQ(silhouette->getPixel32(3, 31), 0xFF000000u);
}

namespace {

// A backdrop whose wall is masked to a window: the content is a 40 x 40
// red square, the mask a 10 x 10 square at (15, 15), a sibling of it.
struct MaskedScene {
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> wall = std::make_shared<Sprite>();
  std::shared_ptr<Shape> mask = square(0, 0, 10, 0x00FF00);
  MaskedScene() {
    wall->addChild(square(0, 0, 40, 0xFF0000));
    root->addChild(wall);
    // The mask is drawn at 0..10 and moved by its own position to 15..25, so the tests also cover
    // a mask with a transform.
    mask->setPosition(15, 15);
    root->addChild(mask);
    wall->setMask(mask);
  }
};

// Expects a bitmap that was fully transparent before the draw, since any leftover pixel would
// upset the counts.
void expectMasked(const BitmapData& b, const char* what) {
  EXPECT_EQ(b.getPixel32(20, 20), 0xFFFF0000u) << what;
  EXPECT_EQ(b.getPixel32(5, 5), 0u) << what;
  EXPECT_EQ(b.getPixel32(30, 30), 0u) << what;
  // The mask itself is never drawn: no green anywhere.
  EXPECT_EQ(countPixels(b, [](uint32_t p) { return ((p >> 8) & 0xFF) > 0; }), 0) << what;
  // The mask's edges lie on whole pixels, so exactly 10 * 10 pixels show and there is no soft
  // fringe to count.
  EXPECT_EQ(countPixels(b, [](uint32_t p) { return p != 0; }), 100) << what;
}

}  // namespace

TEST(RenderMask, AppliesInsideBitmapDrawsEvenWhenHidden) {
  MaskedScene s;
  auto b = BitmapData::create(40, 40, true, 0);
  b->draw(*s.root);
  expectMasked(*b, "visible mask");

  s.mask->setVisible(false);
  s.mask->setAlpha(0);  // alpha is ignored too
  auto hidden = BitmapData::create(40, 40, true, 0);
  hidden->draw(*s.root);
  expectMasked(*hidden, "hidden mask");

  // The mask moves with its own transform, not the masked object's.
  s.wall->setX(5);
  // The wall now covers x 5..45 and the mask 0..10, so red shows at 5..10: 6 is in, 4 is outside
  // the wall and 12 outside the mask. A mask dragged along with the wall would cover 5..15 and
  // leave 12 red.
  s.mask->setX(0);
  auto moved = BitmapData::create(40, 40, true, 0);
  moved->draw(*s.root);
  EXPECT_EQ(moved->getPixel32(6, 20), 0xFFFF0000u);
  EXPECT_EQ(moved->getPixel32(4, 20), 0u);
  EXPECT_EQ(moved->getPixel32(12, 20), 0u);

  // Drawn scaled, the mask scales with everything else.
  auto big = BitmapData::create(80, 80, true, 0);
  // Doubling turns the visible strip into x 10..20 and y 30..50, so 12 is red and 21 is already
  // outside.
  big->draw(*s.root, Matrix::scaling(2, 2));
  EXPECT_EQ(big->getPixel32(12, 40), 0xFFFF0000u);
  EXPECT_EQ(big->getPixel32(21, 40), 0u);
}

TEST(RenderMask, HiddenMaskMasksOnScreenAndMaskedContentDoesNotHit) {
  MaskedScene s;
  auto stage = std::make_shared<Stage>(40, 40);
  stage->addChild(s.root);
  s.mask->setVisible(false);
  auto frame = renderStageToBitmap(*stage, 0x000000);
  EXPECT_EQ(frame->getPixel32(20, 20), 0xFFFF0000u);
  EXPECT_EQ(frame->getPixel32(5, 5), 0xFF000000u);
  EXPECT_EQ(countPixels(*frame, [](uint32_t p) { return ((p >> 8) & 0xFF) > 0; }), 0);

  EXPECT_TRUE(s.wall->hitTestPoint(20, 20, true));
  // The point lies on the wall's red square but outside the mask, so a hidden mask limits hits
  // just as it limits drawing.
  EXPECT_FALSE(s.wall->hitTestPoint(5, 5, true));
}

TEST(RenderHit, RingMissesInItsHoleAndBitmapsHitTheirRectangle) {
  auto stage = std::make_shared<Stage>(200, 200);
  auto ring = std::make_shared<Sprite>();
  ring->graphics().beginFill(0x3366CC);
  ring->graphics().drawCircle(0, 0, 50);
  // A second circle inside the same fill cuts a hole instead of adding to it. What remains is the
  // band between 30 and 50 from the centre, where the test point at distance 40 lies.
  ring->graphics().drawCircle(0, 0, 30);
  ring->graphics().endFill();
  ring->setPosition(100, 100);
  stage->addChild(ring);
  EXPECT_TRUE(ring->hitTestPoint(140, 100, true));
  EXPECT_FALSE(ring->hitTestPoint(100, 100, true));
  EXPECT_TRUE(ring->hitTestPoint(100, 100, false));  // inside the bounding box
  EXPECT_EQ(stage->input().targetAt({140, 100}).get(), ring.get());
  // A press in the hole falls through to the stage, because nothing else lies beneath it.
  EXPECT_EQ(stage->input().targetAt({100, 100}).get(), stage.get());

  // The ring drawn has the same hole.
  auto frame = renderStageToBitmap(*stage, 0xFFFFFF);
  EXPECT_EQ(frame->getPixel32(100, 100), 0xFFFFFFFFu);
  EXPECT_EQ(frame->getPixel32(140, 100), 0xFF3366CCu);

  // A bitmap (even transparent pixels of it) hits on its whole rectangle;
  // the press goes to its parent.
  auto holder = std::make_shared<Sprite>();
  auto bmp = std::make_shared<Bitmap>(BitmapData::create(20, 10, true, 0));
  holder->addChild(bmp);
  holder->setPosition(10, 150);
  stage->addChild(holder);
  EXPECT_TRUE(bmp->hitTestPoint(15, 155, true));
  EXPECT_FALSE(bmp->hitTestPoint(31, 155, true));
  // The bitmap is hit but is not interactive, so the target is the nearest parent that is.
  EXPECT_EQ(stage->input().targetAt({15, 155}).get(), holder.get());
  EXPECT_FALSE(bmp->isInteractive());
  EXPECT_EQ(bmp->bounds(stage.get()), Rect(10, 150, 20, 10));
}

TEST(RenderBitmap, NearestOrBilinearAndSnapping) {
  // A 2 x 1 picture, black and white, shown 4 times wider.
  auto pic = BitmapData::create(2, 1, true, 0xFF000000);
  pic->setPixel32(1, 0, 0xFFFFFFFF);
  for (bool smooth : {false, true}) {
    auto bm = std::make_shared<Bitmap>(pic, PixelSnapping::Never, smooth);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(bm);
    bm->setScaleX(4);
    auto out = BitmapData::create(8, 1, true, 0);
    // The last argument permits smoothing but does not force it: with true, the bitmap's own flag
    // still decides, which is why the unsmoothed round must give no grey.
    out->draw(*holder, {}, {}, std::nullopt, true);
    int grey = countPixels(*out, [](uint32_t p) {
      // The picture is black and white, so one channel is enough to recognise a blended pixel.
      uint32_t v = p & 0xFF;
      return v != 0 && v != 255;
    });
    EXPECT_EQ(out->getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(out->getPixel32(7, 0), 0xFFFFFFFFu);
    if (smooth)
      EXPECT_GT(grey, 0);
    else
      EXPECT_EQ(grey, 0);
    // Opaque pixels stay opaque to the rectangle's edge, filtered or not.
    EXPECT_EQ(countPixels(*out, [](uint32_t p) { return (p >> 24) != 255; }), 0);
  }
  // draw() turns smoothing off for every bitmap inside when asked.
  auto bm = std::make_shared<Bitmap>(pic, PixelSnapping::Never, true);
  bm->setScaleX(4);
  auto holder = std::make_shared<Sprite>();
  holder->addChild(bm);
  auto out = BitmapData::create(8, 1, true, 0);
  out->draw(*holder, {}, {}, std::nullopt, false);
  EXPECT_EQ(countPixels(*out,
                        [](uint32_t p) {
                          uint32_t v = p & 0xFF;
                          return v != 0 && v != 255;
                        }),
            0);

  // Automatic snapping puts an unscaled picture on whole pixels.
  auto snap = std::make_shared<Bitmap>(pic, PixelSnapping::Auto, true);
  // 2.4 snaps to 2, so the two pixels land exactly on 2 and 3 and leave 4 empty. Unsnapped, the
  // smoothing filter would have mixed them across the gap.
  snap->setX(2.4);
  auto h2 = std::make_shared<Sprite>();
  h2->addChild(snap);
  auto o2 = BitmapData::create(6, 1, true, 0);
  o2->draw(*h2);
  EXPECT_EQ(o2->getPixel32(2, 0), 0xFF000000u);
  EXPECT_EQ(o2->getPixel32(3, 0), 0xFFFFFFFFu);
  EXPECT_EQ(o2->getPixel32(4, 0), 0u);

  // A disposed picture shows nothing and has no bounds.
  pic->dispose();
  EXPECT_TRUE(snap->bounds(snap.get()).isEmpty());
  auto o3 = BitmapData::create(6, 1, true, 0);
  EXPECT_NO_THROW(o3->draw(*h2));
  EXPECT_EQ(o3->getPixel32(2, 0), 0u);
}

TEST(RenderBitmap, DrawBitmapDataIntoBitmapIncludingItself) {
  auto a = BitmapData::create(4, 4, true, 0);
  a->fillRect({0, 0, 2, 2}, 0xFFFF0000);
  auto b = BitmapData::create(8, 8, true, 0);
  b->draw(*a, Matrix::scaling(2, 2));
  EXPECT_EQ(b->getPixel32(3, 3), 0xFFFF0000u);
  EXPECT_EQ(b->getPixel32(4, 4), 0u);
  // The source is also the target, so its pixels must be read as they were before the draw. The
  // red block at 0..4 lands at 4..8, where red is multiplied by 0 and green raised by 255; the
  // original block lies outside the copy and stays red.
  b->draw(*b, Matrix::translation(4, 4), ColorTransform(0, 1, 1, 1, 0, 255, 0, 0));
  EXPECT_EQ(b->getPixel32(1, 1), 0xFFFF0000u);
  EXPECT_EQ(b->getPixel32(5, 5), 0xFF00FF00u);
}

TEST(RenderScreen, ButtonStatesAlphaAndQualityOnScreen) {
  auto stage = std::make_shared<Stage>(60, 30);
  // Every state has its own colour, so one pixel tells which of them is on screen: red at rest,
  // then green and blue as the pointer state changes below.
  auto button = std::make_shared<SimpleButton>(square(0, 0, 20, 0xFF0000), square(0, 0, 20, 0x00FF00),
                                               square(0, 0, 20, 0x0000FF), square(0, 0, 20, 0));
  stage->addChild(button);
  auto faded = circle(45, 15, 12.5, 0xFFFFFF);
  faded->setAlpha(0.5);
  stage->addChild(faded);
  auto frame = renderStageToBitmap(*stage);
  EXPECT_EQ(frame->getPixel32(10, 10), 0xFFFF0000u);
  EXPECT_NEAR(int(frame->getPixel32(45, 15) & 0xFF), 128, 1);
  button->setPointerState(true, false);
  EXPECT_EQ(renderStageToBitmap(*stage)->getPixel32(10, 10), 0xFF00FF00u);
  button->setPointerState(true, true);
  EXPECT_EQ(renderStageToBitmap(*stage)->getPixel32(10, 10), 0xFF0000FFu);

  // "low" turns the screen's anti-aliasing off, and nothing else.
  auto partial = [](const BitmapData& b) {
    return countPixels(b, [](uint32_t p) {
      uint32_t v = (p >> 8) & 0xFF;
      // Green is 0 on the background and on the button, which is blue by now, and about 128 inside
      // the half-transparent circle. Any other value must be an anti-aliased edge.
      return v != 0 && v != 128 && v != 127;
    });
  };
  stage->setQuality("high");
  EXPECT_GT(partial(*renderStageToBitmap(*stage)), 0);
  stage->setQuality("low");
  EXPECT_EQ(partial(*renderStageToBitmap(*stage)), 0);
}

TEST(RenderScreen, CachedFramesMatchFreshOnesAndFollowChanges) {
  auto stage = std::make_shared<Stage>(120, 90);
  auto layer = std::make_shared<Sprite>();
  layer->setScale(1.5);
  stage->addChild(layer);
  auto a = circle(20, 20, 14.3, 0xCC5500);
  auto b = std::make_shared<Shape>();
  b->graphics().lineStyle(3, 0x224488);
  b->graphics().moveTo(0, 0);
  b->graphics().curveTo(30, 40, 60, 0);
  b->setPosition(10, 5);
  layer->addChild(a);
  layer->addChild(b);

  cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 120, 90);
  // This surface lives through all the frames, because a frame that repaints only what changed
  // relies on the pixels left by the one before.
  cairo_surface_t* cached = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 120, 90);
  auto maxDiff = [&]() {
    // A new renderer starts with an empty cache, so the reference is painted without any kept
    // pictures. The result is the largest difference found in a single colour channel.
    Renderer once;
    once.renderStage(*stage, fresh);
    int worst = 0;
    auto* p = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(fresh));
    auto* q = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(cached));
    int n = cairo_image_surface_get_stride(fresh) / 4 * 90;
    for (int i = 0; i < n; ++i)
      for (int s : {0, 8, 16}) worst = std::max(worst, std::abs(int((p[i] >> s) & 0xFF) - int((q[i] >> s) & 0xFF)));
    return worst;
  };
  Renderer screen;
  // The second frame repaints the art from the cache; the third has nothing to do.
  for (int i = 0; i < 3; ++i) screen.renderStage(*stage, cached);
  // Makes sure pictures really were made; otherwise the comparison would only set direct painting
  // against direct painting.
  EXPECT_GT(screen.cache().stats().rasterised, 0u);
  EXPECT_TRUE(screen.repainted().empty());
  EXPECT_LE(maxDiff(), 2);

  // Redrawing a shape's list, moving and turning things: the next frame shows it.
  a->graphics().clear();
  a->graphics().beginFill(0x00AA00);
  a->graphics().drawRect(0, 0, 30, 30);
  b->setRotation(30);
  layer->setX(7);
  // Turned art is turned from its picture through a bilinear filter, which
  // softens its edges by up to half a pixel; nothing moves or goes missing.
  screen.renderStage(*stage, cached);
  EXPECT_LE(maxDiff(), 48);
  screen.renderStage(*stage, cached);
  EXPECT_LE(maxDiff(), 48);
  // Once the art is upright again no filter softens it, and the strict tolerance has to hold as
  // before.
  b->setRotation(0);
  screen.renderStage(*stage, cached);
  screen.renderStage(*stage, cached);
  EXPECT_LE(maxDiff(), 2);
  cairo_surface_destroy(fresh);
  cairo_surface_destroy(cached);
}

TEST(RenderPictures, ObjectAndStageToPng) {
  auto s = std::make_shared<Sprite>();
  s->addChild(square(-10, -5, 20, 0x8844CC));
  // The object spans -10..10 by -5..15, so at scale 2 the picture is 40 x 40. The bitmap starts at
  // the corner of the bounds, not at the object's origin, or part of the square would be cut off.
  auto pic = renderObjectToBitmap(*s, 2);
  EXPECT_EQ(pic->width(), 40);
  EXPECT_EQ(pic->height(), 40);
  EXPECT_EQ(pic->getPixel32(20, 20), 0xFF8844CCu);
  std::string path = ::testing::TempDir() + "render_pictures_test.png";
  writePNG(*pic, path);
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  auto back = BitmapData::decodePNG(bytes.str());
  // The picture goes through a real file and the decoder and must come back with the same size and
  // pixels.
  EXPECT_TRUE(samePixels(*pic, *back));
  std::remove(path.c_str());
  EXPECT_THROW(writePNG(*pic, "/nonexistent-folder/x.png"), BitmapError);

  // An object with nothing in it still gives a bitmap one pixel wide rather than one of no size.
  EXPECT_EQ(renderObjectToBitmap(*std::make_shared<Sprite>())->width(), 1);
}

TEST(RenderScreen, CacheReusesContentUntilItsIdOrTransformChanges) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 50, 50);
  cairo_t* cr = cairo_create(target);
  RasterCache cache;
  int draws = 0;
  // Counts each real painting, whether the cache asks for it or the caller does. It ignores the
  // context's matrix, so when the caller runs it the square lands at 0..10, and red anywhere else
  // comes from the cache's picture.
  auto draw = [&](const PaintContext& sub) {
    ++draws;
    cairo_rectangle(sub.cr, 0, 0, 10, 10);
    cairo_set_source_rgb(sub.cr, 1, 0, 0);
    cairo_fill(sub.cr);
  };
  PaintContext ctx;
  ctx.cr = cr;
  ctx.matrix = Matrix::translation(5, 5);
  uint64_t id = RasterCache::newContentId();
  auto frame = [&](const PaintContext& c, uint64_t content) {
    // The cache tells a first sight from a repeat by frames, so each paint sits between its own
    // beginFrame() and endFrame().
    cache.beginFrame();
    bool cached = cache.paint(c, content, Rect(0, 0, 10, 10), draw);
    if (!cached) draw(c);  // the caller paints what the cache declined
    cache.endFrame();
    return cached;
  };
  EXPECT_FALSE(frame(ctx, id));  // first sight: painted directly
  EXPECT_TRUE(frame(ctx, id));   // second: rasterised once
  // One painting by the caller in the first frame and one by the cache in the second; later frames
  // reuse that picture.
  EXPECT_EQ(draws, 2);
  ctx.matrix = Matrix::translation(20, 30);  // moving costs nothing
  EXPECT_TRUE(frame(ctx, id));
  EXPECT_EQ(draws, 2);
  // Cairo requires a flush before a surface's memory is read directly.
  cairo_surface_flush(target);
  auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target));
  int stride = cairo_image_surface_get_stride(target) / 4;
  // The moved square covers x 20..30 and y 30..40, so (25, 35) shows that the kept picture was
  // placed by the new matrix.
  EXPECT_EQ(px[35 * stride + 25], 0xFFFF0000u);
  ctx.matrix = Matrix::scaling(2, 2);  // a new scale is new content
  EXPECT_FALSE(frame(ctx, id));
  EXPECT_FALSE(frame(ctx, RasterCache::newContentId()));
  // A new scale and a new id each count as a first sight, so both were declined and painted by the
  // caller: 2 + 2 = 4.
  EXPECT_EQ(draws, 4);
  cairo_destroy(cr);
  cairo_surface_destroy(target);
}

TEST(RenderPictures, LibraryBitmapsArePixelExactAndFresh) {
  auto lib = std::make_shared<Library>();
  // Has to run before create(), which is then expected to return a Bitmap for symbols of this
  // kind.
  installBitmapSymbols(*lib);
  SymbolDef def;
  def.name = "colorswatches";
  def.kind = SymbolKind::Bitmap;
  def.sourceFile = "test.json";
  BitmapSymbol sym;
  sym.width = 2;
  sym.height = 1;
  sym.pixels = {0xFFB63FFF, 0x80102030};
  def.body = sym;
  lib->addSymbol(def);
  SymbolDef shape;
  shape.name = "dot";
  shape.kind = SymbolKind::Shape;
  shape.body = ShapeSymbol{};
  lib->addSymbol(shape);

  auto placed = std::dynamic_pointer_cast<Bitmap>(lib->create("colorswatches"));
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->bitmapData()->getPixel32(0, 0), 0xFFB63FFFu);
  EXPECT_EQ(placed->bitmapData()->getPixel32(1, 0) >> 24, 0x80u);
  auto a = createLibraryBitmapData(*lib, "colorswatches");
  auto b = createLibraryBitmapData(*lib, "colorswatches");
  a->dispose();  // each caller owns its own pixels
  EXPECT_EQ(b->getPixel(0, 0), 0xB63FFFu);
  // An unknown name and a known symbol of the wrong kind are told apart by the error: "dot" exists
  // but is a shape.
  EXPECT_THROW(createLibraryBitmapData(*lib, "nothing"), UnknownSymbol);
  EXPECT_THROW(createLibraryBitmapData(*lib, "dot"), DisplayError);
}

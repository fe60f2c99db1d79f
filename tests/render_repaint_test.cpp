// Scripted runs of real screens (the title, the slot screen, the story
// intro, day one's order and build stations) drawn every frame twice:
// by the screen renderer that repaints only what changed and by one that
// repaints everything. Every frame must match within a level: pictures and
// bitmaps are composited from each pixel's own position, and what cairo
// paints (vectors, blown-up bitmaps, masks) is painted from its own edge or
// its tile's place in the grid, never from where a repainted rectangle cuts
// it, so a pixel does not depend on what else was repainted.
// The title and slots are also drawn with a tight raster-cache budget,
// which must change nothing on the screen.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/Main.h"
#include "rt/bitmap.h"
#include "rt/render.h"
#include "screens/BuildScreen.h"
#include "screens/IntroScreen.h"
#include "screens/OrderScreen.h"
#include "screens/SplashScreen.h"
#include "support/ShellFixture.h"
#include "support/ShotPath.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

// Both renderers on every frame the harness draws.
struct Comparison {
  rt::Renderer dirty, full;
  cairo_surface_t* a = nullptr;
  cairo_surface_t* b = nullptr;
  int frames = 0, differingFrames = 0, worstLevel = 0;
  long differingPixels = 0, beyondOneLevel = 0;
  long comparedPixels = 0;
  double repaintedShare = 0;  // summed over frames
  int quietFrames = 0;        // frames that repainted nothing
  size_t mostKeptByFull = 0;  // the second renderer's raster cache at its fullest after a frame

  Comparison() {
    dirty.setBackground(0x4F2C20);
    full.setBackground(0x4F2C20);
    full.setIncremental(false);
  }
  ~Comparison() {
    if (a) cairo_surface_destroy(a);
    if (b) cairo_surface_destroy(b);
  }
  void frame(rt::Stage& stage) {
    int w = stage.stageWidth(), h = stage.stageHeight();
    if (!a) {
      a = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
      b = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    }
    dirty.renderStage(stage, a);
    full.renderStage(stage, b);
    mostKeptByFull = std::max(mostKeptByFull, full.cache().stats().bytes);
    ++frames;
    double area = 0;
    for (const rt::Rect& r : dirty.repainted()) area += r.width * r.height;
    repaintedShare += area / (double(w) * h);
    quietFrames += dirty.repainted().empty();
    auto* p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a));
    auto* q = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b));
    int stride = cairo_image_surface_get_stride(a) / 4, differ = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t u = p[y * stride + x], v = q[y * stride + x];
        if ((u & 0xFFFFFF) == (v & 0xFFFFFF)) continue;
        ++differ;
        int level = 0;
        for (int s : {0, 8, 16}) level = std::max(level, std::abs(int((u >> s) & 0xFF) - int((v >> s) & 0xFF)));
        worstLevel = std::max(worstLevel, level);
        beyondOneLevel += level > 1;
      }
    differingPixels += differ;
    comparedPixels += long(w) * h;
    differingFrames += differ > 0;
  }
  // Writes what both renderers show, for looking at.
  void shot(const std::string& what) const {
    if (!a || !std::getenv("SLUSH_SHOTS_DIR")) return;
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    cairo_surface_write_to_png(a, shotPath("repaint_" + what, w, h).c_str());
    cairo_surface_write_to_png(b, shotPath("full_" + what, w, h).c_str());
  }
};

class RepaintRun : public ShellTest, public ::testing::WithParamInterface<ShellOptions> {
 protected:
  RepaintRun() : ShellTest(GetParam()) {
    h.app().setRenderer([this](rt::Stage& st) { compare.frame(st); });
  }
  Comparison compare;
  bool open(const char* label) const { return module()->apiHelper->api->hasScreen(label); }
};

TEST_P(RepaintRun, RealScreensLookTheSameRepaintingOnlyWhatChanged) {
  addWorkerArt(h.library());
  startEntry();
  ASSERT_TRUE(stepUntil([&] { return module() != nullptr; }, 60));
  GameModule& g = *module();
  h.step(60);  // the title, its clouds moving
  compare.shot("title");
  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return open("SlotSelect"); }, 60));
  h.step(30);
  compare.shot("slots");
  press("slot1MC", "new_btn");
  h.step(20);
  press("dizer_panel", "select_btn");
  ASSERT_TRUE(stepUntil([&] { return g.introScreen != nullptr; }, 60));
  h.step(240);  // the story's first pages
  compare.shot("intro");
  ASSERT_TRUE(stepUntil([&] { return !g.introScreen; }, 1200));
  ASSERT_TRUE(stepUntil([&] { return g.startDayScreen == nullptr; }, 200));
  h.step(60);  // the lobby: customers coming in
  compare.shot("order");
  while (g.trainingStep < 4) g.finishTrainingStep(g.trainingStep);
  press("build_btn");
  ASSERT_TRUE(stepUntil([&] { return g.buildScreen->isActive; }, 30));
  h.step(120);  // the machine's needle sweeping
  compare.shot("build");

  std::printf(
      "[ repaint  ] %dx%d: %d frames, %d repainted nothing, %.1f%% of the screen repainted on average; "
      "%d frames differ, %ld pixels (%ld by more than one level), worst by %d levels\n",
      h.stage().stageWidth(), h.stage().stageHeight(), compare.frames, compare.quietFrames,
      100 * compare.repaintedShare / std::max(1, compare.frames), compare.differingFrames, compare.differingPixels,
      compare.beyondOneLevel, compare.worstLevel);
  EXPECT_GT(compare.frames, 500);
  // Nothing left behind or missed, nothing painted from another starting
  // point: at most a level apart, in a few pixels.
  EXPECT_LE(compare.worstLevel, 1) << compare.beyondOneLevel << " pixels differ by more than one level";
  EXPECT_LT(compare.differingPixels * 100000, compare.comparedPixels);
  // Far less than the whole screen on average.
  EXPECT_LT(compare.repaintedShare / compare.frames, 0.5);
}

// The title and the slot screen drawn with the raster cache's default budget
// and with one far below what their pictures take: the same pixels in every
// frame, and the tight cache never keeps more than its budget, the frame's
// own pictures included (what does not fit is made for that frame only).
class TightCacheRun : public ShellTest {
 protected:
  static constexpr size_t kBudget = size_t(2) << 20;
  TightCacheRun() : ShellTest(ShellOptions{1280, 960}) {
    compare.full.setIncremental(true);
    compare.full.cache().setBudget(kBudget);
    h.app().setRenderer([this](rt::Stage& st) { compare.frame(st); });
  }
  Comparison compare;
};

TEST_F(TightCacheRun, TheTitleAndSlotsLookTheSameWithinATightBudget) {
  startEntry();
  ASSERT_TRUE(stepUntil([&] { return module() != nullptr; }, 60));
  h.step(40);  // the title, its clouds moving
  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return module()->apiHelper->api->hasScreen("SlotSelect"); }, 60));
  h.step(20);
  EXPECT_GT(compare.frames, 60);
  EXPECT_EQ(compare.differingPixels, 0) << compare.differingFrames << " frames differ";
  EXPECT_LE(compare.mostKeptByFull, kBudget);
  EXPECT_GT(compare.dirty.cache().stats().bytes, 2 * kBudget);  // the default keeps far more
  EXPECT_GT(compare.full.cache().stats().transient, 0u);
}

// The title at rest: after its first frames nothing but the drifting cloud
// band repaints, and its lettering of many copies is one picture. The
// repainted areas are outlined in a picture for looking at.
TEST_P(RepaintRun, TheTitleAtRestRepaintsOnlyItsDriftingClouds) {
  startEntry();
  ASSERT_TRUE(stepUntil([&] { return module() != nullptr && module()->splashScreen != nullptr; }, 60));
  h.step(30);
  const SplashScreen& title = *module()->splashScreen;
  ASSERT_TRUE(title.clip->childAs<rt::DisplayObject>("logo")->cacheAsBitmap());
  const rt::DisplayObject& clouds = *title.clip->childAs<rt::DisplayObject>("clouds");
  rt::Renderer outlined;
  outlined.setDebugRedraw(true);
  const int w = h.stage().stageWidth(), ht = h.stage().stageHeight();
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, ht);
  for (int i = 0; i < 3; ++i) outlined.renderStage(h.stage(), picture);
  for (int i = 0; i < 60; ++i) {
    h.step();
    outlined.renderStage(h.stage(), picture);
    ASSERT_FALSE(compare.dirty.repainted().empty());
    rt::Rect band = clouds.bounds(&h.stage());
    for (const rt::Rect& r : compare.dirty.repainted()) {
      EXPECT_GE(r.y, std::floor(band.y) - 8);
      EXPECT_LE(r.bottom(), std::ceil(band.bottom()) + 8);
    }
  }
  if (std::getenv("SLUSH_SHOTS_DIR"))
    cairo_surface_write_to_png(picture, shotPath("title_at_rest_outlined", w, ht).c_str());
  cairo_surface_destroy(picture);
  EXPECT_EQ(compare.beyondOneLevel, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RepaintRun, ::testing::Values(ShellOptions{1280, 960}, ShellOptions{2160, 1080}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace slush::test

// The game in a desktop window of any size: every shown control within the
// window, edge-anchored controls following the window's edges when it is
// resized, and a press on a dead HUD never coming back later.
#include "support/ShellFixture.h"

#include <cstdlib>
#include <filesystem>

#include "rt/bitmap.h"
#include "rt/render.h"

#include "api/DovetackAPI.h"
#include "core/Main.h"
#include "data/UserData.h"
#include "screens/GameHUD.h"
#include "utils/APIHelper.h"
#include "utils/EdgeAnchors.h"

namespace slush::test {
namespace {

struct WindowSize {
  int width, height;
};

std::string sizeName(const WindowSize& s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

bool isControl(const rt::DisplayObject& o) {
  if (dynamic_cast<const rt::SimpleButton*>(&o)) return true;
  if (auto* s = dynamic_cast<const rt::Sprite*>(&o); s && s->buttonMode()) return true;
  const std::string& n = o.name();
  return n.size() > 4 && n.compare(n.size() - 4, 4, "_btn") == 0;
}

// Every control the player can see and press, with its bounds on the stage.
void shownControls(const rt::DisplayObject& o, const rt::Stage& stage, std::vector<std::string>& outside, double width,
                   double height, const std::string& path) {
  if (!o.visible() || o.alpha() <= 0) return;
  const std::string here = path.empty() ? o.name() : path + "." + o.name();
  if (isControl(o) && o.mouseEnabled()) {
    const rt::Rect r = o.bounds(&stage);
    if (r.width > 0 && r.height > 0 &&
        (r.x < -1 || r.y < -1 || r.x + r.width > width + 1 || r.y + r.height > height + 1))
      outside.push_back(here + " at " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
                        std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)));
    return;
  }
  auto* c = dynamic_cast<const rt::Container*>(&o);
  if (!c || !c->mouseChildren()) return;
  // A panel parked wholly outside the window (waiting to slide in) is not shown.
  const rt::Rect r = o.bounds(&stage);
  if (r.width > 0 && r.height > 0 && (r.x >= width || r.y >= height || r.x + r.width <= 0 || r.y + r.height <= 0))
    return;
  for (const auto& child : c->children()) shownControls(*child, stage, outside, width, height, here);
}

class DesktopTest : public ShellTest {
 protected:
  explicit DesktopTest(ShellOptions o = {}) : ShellTest(o) {}
  GameModule& bootToTitle() {
    EdgeAnchors::instance().clear();
    startEntry();
    EXPECT_TRUE(stepUntil([&] { return module() != nullptr; }, 60));
    h.step(30);
    return *module();
  }
  // Day one of a new career, its shift started.
  GameModule& shift() {
    GameModule& g = newCareer();
    startShift();
    h.step(3);
    return g;
  }
  std::vector<std::string> outside() {
    std::vector<std::string> out;
    shownControls(h.stage(), h.stage(), out, h.stage().stageWidth(), h.stage().stageHeight(), "");
    return out;
  }
  // A picture for $SLUSH_SHOTS_DIR, when it names a folder.
  void shot(const std::string& what) {
    const char* dir = std::getenv("SLUSH_SHOTS_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    std::string name = "desktop_" + what + "_" + std::to_string(int(h.stage().stageWidth())) + "x" +
                       std::to_string(int(h.stage().stageHeight())) + ".png";
    for (char& c : name)
      if (c == ' ') c = '_';
    rt::writePNG(*rt::renderStageToBitmap(h.stage()), (std::filesystem::path(dir) / name).string());
  }
  void expectAllReachable(const std::string& what) {
    shot(what);
    EXPECT_EQ(outside(), std::vector<std::string>{})
        << what << " at " << h.stage().stageWidth() << "x" << h.stage().stageHeight();
  }
};

class DesktopSizeTest : public DesktopTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  DesktopSizeTest() : DesktopTest(ShellOptions{GetParam().width, GetParam().height}) {}
};

TEST_P(DesktopSizeTest, EveryShownControlOfTheTitleTheHudAndTheMenuLiesInsideTheWindow) {
  addWorkerArt(h.library());
  GameModule& title = bootToTitle();
  ASSERT_TRUE(title.splashScreen);
  expectAllReachable("the title");
  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return !title.splashScreen; }, 60));
  h.step(20);
  expectAllReachable("the slot screen");
  press("slot1MC", "new_btn");
  h.step(40);  // the slot cards have gone and the character cards stand
  shot("the character choice");
  press("dizer_panel", "select_btn");
  ASSERT_TRUE(stepUntil([&] { return title.introScreen != nullptr; }, 60));
  h.step(40);
  expectAllReachable("the intro");

  h.stage().removeChildren();
  entry.reset();
  GameModule& g = shift();
  expectAllReachable("the HUD");
  g.showMenuScreen();
  h.step(20);
  expectAllReachable("the menu");
}

INSTANTIATE_TEST_SUITE_P(Windows, DesktopSizeTest,
                         ::testing::Values(WindowSize{800, 480}, WindowSize{1280, 1024}, WindowSize{600, 1000},
                                           WindowSize{2160, 1080}, WindowSize{3440, 1440}),
                         [](const auto& p) { return sizeName(p.param); });

class DesktopResizeTest : public DesktopTest {
 protected:
  DesktopResizeTest() : DesktopTest(ShellOptions{2160, 1080}) {}
};

TEST_F(DesktopResizeTest, ShrinkingTheWindowMovesTheHudsEdgeControlsToTheNewEdges) {
  addWorkerArt(h.library());
  EdgeAnchors::instance().clear();
  GameModule& g = shift();
  auto menu = deepFind(*g.hud->clip, "menu_btn");
  auto mute = deepFind(*g.hud->clip, "mute_btn");
  ASSERT_TRUE(menu && mute);
  EXPECT_EQ(menu->x(), g.OFFSCREEN_LEFT + 9);
  EXPECT_EQ(mute->x(), g.OFFSCREEN_RIGHT - 35);
  h.resize(1024, 768);
  h.step();
  EXPECT_EQ(g.OFFSCREEN_LEFT, 0);
  EXPECT_EQ(g.OFFSCREEN_RIGHT, 640);
  EXPECT_EQ(menu->x(), 9);
  EXPECT_EQ(mute->x(), 605);
  expectAllReachable("the HUD after shrinking");
  g.showMenuScreen();
  h.step(20);
  h.resize(2160, 1080);
  h.resize(1024, 768);
  expectAllReachable("the menu after shrinking");
}

TEST(EdgeAnchorsTest, PinnedObjectsFollowTheirEdgesAndDestroyedOnesDropOut) {
  EdgeAnchors anchors;
  auto left = std::make_shared<rt::Sprite>(), right = std::make_shared<rt::Sprite>();
  auto span = std::make_shared<rt::Sprite>(), inner = std::make_shared<rt::Sprite>();
  left->setX(-137 + 9);
  right->setX(777 - 35);
  span->setX(777 + 137 - 145);
  inner->setX(300 + 137);
  anchors.pinLeft(left, -137);
  anchors.pinRight(right, 777);
  anchors.pinSpan(span, -137, 777);
  anchors.pinAgainstLeft(inner, -137);
  anchors.apply(0, 640);
  EXPECT_EQ(left->x(), 9);
  EXPECT_EQ(right->x(), 605);
  EXPECT_EQ(span->x(), 640 - 145);
  EXPECT_EQ(inner->x(), 300);
  anchors.pinLeft(left, 0);  // pinned again: one pin, the newest
  EXPECT_EQ(anchors.size(), 4u);
  span.reset();
  EXPECT_EQ(anchors.size(), 3u);
  anchors.apply(20, 620);
  EXPECT_EQ(left->x(), 29);
}

// A screen shown over a shift's HUD covers it: with the HUD hidden the
// window shows exactly the same picture, headers and panels' edges included.
class HudCoverTest : public DesktopTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  HudCoverTest() : DesktopTest(ShellOptions{GetParam().width, GetParam().height}) {}
  // Pixels that change when the HUD is hidden, and where the first one is.
  std::pair<int, std::string> showingThrough(GameHUD& hud, const std::string& what) {
    shot(what + " over the HUD");
    auto with = rt::renderStageToBitmap(h.stage());
    hud.clip->setVisible(false);
    auto without = rt::renderStageToBitmap(h.stage());
    hud.clip->setVisible(true);
    int count = 0;
    std::string first;
    for (int y = 0; y < with->height(); ++y)
      for (int x = 0; x < with->width(); ++x)
        if (with->getPixel(x, y) != without->getPixel(x, y) && count++ == 0)
          first = std::to_string(x) + "," + std::to_string(y);
    return {count, first};
  }
};

TEST_P(HudCoverTest, TheMenuAndTheStartOfDayScreensCoverTheHud) {
  addWorkerArt(h.library());
  GameModule& g = startGame();
  g.userData->createNewSlot(1, "Sam", "dizer");
  g.removeSplashScreen();
  g.setupGame();  // day one: the start-of-day screen over the HUD
  h.step(40);
  ASSERT_TRUE(g.hud && g.startDayScreen);
  auto [dayOne, at1] = showingThrough(*g.hud, "the start of day one");
  EXPECT_EQ(dayOne, 0) << "the HUD shows through the start of day one at " << at1;
  g.removeStartDayScreen();
  g.startGame();
  h.step(3);
  g.showMenuScreen();
  h.step(30);
  auto [menu, at2] = showingThrough(*g.hud, "the menu");
  EXPECT_EQ(menu, 0) << "the HUD shows through the menu at " << at2;
  g.removeMenuScreen();
  h.step(30);

  g.userData->currentDay = 2;
  g.userData->playedALevel = true;
  g.setupGame();  // a later day: the between-days panel over the HUD
  h.step(40);
  ASSERT_TRUE(g.apiHelper->api->hasScreen("StartDayPanel"));
  auto [panel, at3] = showingThrough(*g.hud, "the between-days panel");
  EXPECT_EQ(panel, 0) << "the HUD shows through the between-days panel at " << at3;
}

INSTANTIATE_TEST_SUITE_P(Windows, HudCoverTest,
                         ::testing::Values(WindowSize{1280, 960}, WindowSize{2160, 1080}, WindowSize{3440, 1440}),
                         [](const auto& p) { return sizeName(p.param); });

using DeadHudTest = DesktopTest;

TEST_F(DeadHudTest, AMenuPressOnADeadHudIsNeverReplayedWhenTheShiftBegins) {
  addWorkerArt(h.library());
  GameModule& g = startGame();
  g.userData->createNewSlot(1, "Sam", "dizer");
  g.removeSplashScreen();
  g.setupGame();  // the HUD is up under the start-of-day screen, the shift not yet on
  ASSERT_TRUE(g.hud);
  g.hud->clickMenu();
  EXPECT_FALSE(g.hud->waitingToOpenMenu);
  g.hud->waitingToOpenMenu = true;  // even a press that got through is forgotten
  g.removeStartDayScreen();
  g.startGame();
  h.step(10);
  EXPECT_FALSE(g.apiHelper->api->hasScreen("MainMenu"));
  EXPECT_FALSE(g.isPaused);
}

TEST_F(DeadHudTest, AMenuPressDiesWhenTheDayClosesBeforeTheMenuOpened) {
  addWorkerArt(h.library());
  GameModule& g = shift();
  GameHUD& hud = *g.hud;
  hud.clickMenu();
  ASSERT_TRUE(hud.waitingToOpenMenu);
  hud.startTransition(GameHUD::STATION_ENDING, true);
  hud.updateHUD();
  EXPECT_FALSE(hud.waitingToOpenMenu);
  hud.clickMenu();  // pressed under the closing: nothing, now or later
  EXPECT_FALSE(hud.waitingToOpenMenu);
  for (int i = 0; i < 5; ++i) hud.updateHUD();
  EXPECT_FALSE(g.apiHelper->api->hasScreen("MainMenu"));
}

}  // namespace
}  // namespace slush::test

// The game in a desktop window of any size: every shown control within the
// window, edge-anchored controls following the window's edges when it is
// resized, and a press on a dead HUD never coming back later.
#include "support/ShellFixture.h"
#include "support/ShownControls.h"

#include <cstdlib>
#include <filesystem>

#include "rt/bitmap.h"
#include "rt/render.h"

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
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
  // The title, then PLAY: the slot cards have come in.
  GameModule& toSlotScreen() {
    addWorkerArt(h.library());
    GameModule& title = bootToTitle();
    EXPECT_TRUE(title.splashScreen);
    expectAllReachable("the title");
    press("play_btn");
    EXPECT_TRUE(stepUntil([&] { return !title.splashScreen; }, 60));
    h.step(20);
    return title;
  }
  // Day one of a new career, its shift started.
  GameModule& shift() {
    GameModule& g = newCareer();
    startShift();
    h.step(3);
    return g;
  }
  // The whole window, in stage pixels.
  rt::Rect window() {
    return rt::Rect{0, 0, static_cast<double>(h.stage().stageWidth()), static_cast<double>(h.stage().stageHeight())};
  }
  std::vector<std::string> outside() { return controlsOutside(h.stage(), window()); }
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
  GameModule& title = toSlotScreen();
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

TEST(EdgeAnchorsTest, AFittedObjectKeepsItsPlaceWhileItFitsAndShrinksToStayWholeInANarrowerArea) {
  EdgeAnchors anchors;
  auto page = std::make_shared<rt::Sprite>();
  page->setPosition(0, 10);
  anchors.fitBetween(page, 4, 636, 210, 4, 0, 640);  // content 4..636 inside 0..640
  EXPECT_EQ(page->x(), 0);
  EXPECT_EQ(page->y(), 10);
  EXPECT_EQ(page->scaleX(), 1);
  anchors.apply(20, 620);  // 5:4: 592 units of room for 632
  const double s = 592.0 / 632;
  EXPECT_DOUBLE_EQ(page->scaleX(), s);
  EXPECT_DOUBLE_EQ(page->scaleY(), s);
  EXPECT_DOUBLE_EQ(page->x() + 4 * s, 24);  // the content's left end, 4 inside the edge
  EXPECT_DOUBLE_EQ(page->x() + 636 * s, 616);
  EXPECT_DOUBLE_EQ(page->y(), 210 + (10 - 210) * s);
  anchors.apply(-100, 740);  // wide again: exactly as placed
  EXPECT_EQ(page->x(), 0);
  EXPECT_EQ(page->y(), 10);
  EXPECT_EQ(page->scaleX(), 1);
  EXPECT_EQ(anchors.size(), 1u);
  page.reset();
  EXPECT_EQ(anchors.size(), 0u);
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

namespace slush::test {
namespace {

// At 5:4 the design's band from 20 to 620 fills the window from edge to edge:
// whatever reaches past it is cut.
class NarrowWindowTest : public DesktopTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  NarrowWindowTest() : DesktopTest(ShellOptions{GetParam().width, GetParam().height}) {}
  // The stage rectangle of an object, or an empty one with a failure.
  rt::Rect boundsOf(const std::shared_ptr<rt::DisplayObject>& o, const std::string& what) {
    EXPECT_TRUE(o) << "no " << what;
    return o ? o->bounds(&h.stage()) : rt::Rect{};
  }
  void expectInsideWindow(const rt::Rect& r, const std::string& what) {
    const rt::Rect w = window();
    EXPECT_TRUE(r.x >= w.x - 1 && r.y >= w.y - 1 && r.x + r.width <= w.width + 1 && r.y + r.height <= w.height + 1)
        << what << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height << " in " << sizeName(GetParam());
  }
  // The INFO page's worker editor (the parent of its tabs).
  rt::Container* infoEditor() {
    auto stats = deepFind(h.stage(), "stats_btn");
    return stats && stats->parent() ? stats->parent()->parent() : nullptr;
  }
  // Day one's training bubble covers no control and not the OPEN board.
  void expectTrainingCoversNothing(GameModule& g, const std::string& when) {
    ASSERT_TRUE(g.hud && g.hud->trainingClip);
    const rt::Rect bubble = g.hud->trainingClip->bounds(&h.stage());
    ASSERT_GT(bubble.width, 0) << "no training bubble " << when;
    for (const ShownControl& c : shownControls(h.stage()))
      EXPECT_FALSE(overlaps(bubble, c.bounds)) << "the training bubble covers " << describe(c) << " " << when;
    EXPECT_FALSE(overlaps(bubble, boundsOf(deepFind(h.stage(), "opensign"), "OPEN board")))
        << "the training bubble covers the OPEN board " << when;
  }
};

TEST_P(NarrowWindowTest, TheWholeInfoPageAndTheHudsControlsStayInSightAndTheTrainingCoversNone) {
  addWorkerArt(h.library());
  EdgeAnchors::instance().clear();
  GameModule& g = shift();
  h.step(40);  // the OPEN board has come down
  ASSERT_TRUE(g.training);
  ASSERT_EQ(g.trainingStep, 1);
  EXPECT_EQ(controlsOutside(h.stage(), window()), std::vector<std::string>{});
  expectTrainingCoversNothing(g, "on day one");
  shot("day one's training");

  g.showMenuScreen();
  h.step(20);
  shot("the INFO page");
  EXPECT_EQ(controlsOutside(h.stage(), window()), std::vector<std::string>{});
  // Not only the tabs: the worker's window, the mirror and every box of the
  // stats card are whole.
  rt::Container* found = infoEditor();
  ASSERT_TRUE(found);
  rt::Container& editor = *found;
  for (const char* part : {"bgmask", "mirrormask", "tabs", "name_txt", "stats.tipstotal_txt", "stats.pointstotal_txt",
                           "stats.wage_txt", "stats.payday_txt", "stats.day0", "stats.day6"})
    expectInsideWindow(boundsOf(editor.findChild(part), part), std::string("the INFO page's ") + part);
  // The other sections' controls too.
  for (const char* section : {"clickCustomers", "clickMedals", "clickHelp", "clickCredits"}) {
    g.apiHelper->api->getScreen("MainMenu")->clip->dispatch(section, true);
    h.step(10);
    shot(std::string("the menu after ") + section);
    EXPECT_EQ(controlsOutside(h.stage(), window()), std::vector<std::string>{}) << section;
  }
  // A ready-made worker has two tabs; no empty third one stands beside them.
  auto tabs = editor.childAs<rt::Container>("tabs");
  EXPECT_FALSE(tabs->child("customize_btn")->visible());
  EXPECT_FALSE(tabs->child("customize_tab")->visible());
}

// The window shrunk to 4:3 while day one's shift and then the INFO page are
// open: the page comes back to its full size and the bubble still covers none.
TEST_P(NarrowWindowTest, AfterShrinkingTheInfoPageAndTheTrainingStillFit) {
  addWorkerArt(h.library());
  EdgeAnchors::instance().clear();
  GameModule& g = shift();
  h.resize(1024, 768);
  h.step();
  expectTrainingCoversNothing(g, "after shrinking to 1024x768");
  g.showMenuScreen();
  h.step(20);
  rt::Container* editor = infoEditor();
  ASSERT_TRUE(editor && editor->parent());
  rt::Container* holder = editor->parent();
  EXPECT_EQ(holder->scaleX(), 1) << "at 4:3 the INFO page is drawn at its own size";
  h.resize(GetParam().width, GetParam().height);
  h.step();
  EXPECT_LT(holder->scaleX(), 1) << "back in " << sizeName(GetParam()) << " it is shrunk again";
  EXPECT_EQ(controlsOutside(h.stage(), window()), std::vector<std::string>{});
  expectInsideWindow(boundsOf(editor->findChild("stats.day6"), "payday"), "the payday cell");
}

INSTANTIATE_TEST_SUITE_P(Windows, NarrowWindowTest, ::testing::Values(WindowSize{1280, 1024}, WindowSize{1000, 1000}),
                         [](const auto& p) { return sizeName(p.param); });

// In a portrait window the design is a band across the middle: the slot cards
// that slide away after NEW GAME leave no card or button below it.
class PortraitSlotsTest : public DesktopTest {
 protected:
  PortraitSlotsTest() : DesktopTest(ShellOptions{600, 1000}) {}
};

TEST_F(PortraitSlotsTest, WhatSlidesAwayIsOutOfSightAndTakesNoPress) {
  GameModule& title = toSlotScreen();
  const rt::Rect design{0, title.appTopOffset, 600, 480 * title.upscaleAmount};
  EXPECT_EQ(controlsOutside(h.stage(), design), std::vector<std::string>{}) << "the slot cards";
  auto slots = std::dynamic_pointer_cast<rt::MovieClip>(deepFind(h.stage(), "slots"));
  ASSERT_TRUE(slots);
  // The character cards wait out of sight before they come in.
  EXPECT_FALSE(deepFind(h.stage(), "character")->visible());

  press("slot1MC", "new_btn");
  h.step(3);
  EXPECT_FALSE(slots->mouseChildren()) << "the slot cards take no press while they slide away";
  h.step(37);
  shot("the character choice");
  EXPECT_FALSE(slots->visible());
  EXPECT_EQ(controlsOutside(h.stage(), design), std::vector<std::string>{}) << "the character cards";
  for (const ShownControl& c : shownControls(h.stage()))
    EXPECT_EQ(c.path.find("new_btn"), std::string::npos) << describe(c) << " is still shown";
}

}  // namespace
}  // namespace slush::test

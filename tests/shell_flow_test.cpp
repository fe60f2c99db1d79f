// Scripted runs of the whole shell in a strict library: start-up through the
// splash and the title, a new slot's story intro and day set-up, the day's
// shift and the way round to the next day and back to the title; and
// pictures of the splash and the title on three screens.
#include "support/ShellFixture.h"
#include "support/ShotPath.h"

#include <cstdlib>
#include <filesystem>

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/assets/SmartButton.h"
#include "core/Main.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "rt/bitmap.h"
#include "rt/render.h"
#include "rt/text.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/IntroScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MiniGameScreen.h"
#include "screens/OrderScreen.h"
#include "screens/SplashScreen.h"
#include "screens/UnlockScreen.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

class FlowTest : public ShellTest {
 protected:
  explicit FlowTest(ShellOptions o = {}) : ShellTest(o) {}
  // The entry clip on the stage, run until the title is up.
  GameModule& bootToTitle() {
    startEntry();
    EXPECT_TRUE(stepUntil([&] { return module() != nullptr; }, 60));
    h.step(5);
    return *module();
  }
  bool open(const char* label) const { return module()->apiHelper->api->hasScreen(label); }
  void menuButton(const char* label, const char* event) {
    module()->apiHelper->api->getScreen(label)->clip->dispatch(event, true);
  }
};

TEST_F(FlowTest, ANewCareerRunsFromStartUpThroughADayAndRoundToTheNext) {
  addWorkerArt(h.library());
  GameModule& g = bootToTitle();
  ASSERT_TRUE(g.splashScreen);

  // Title -> slot choice -> a ready-made worker -> the story.
  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return !g.splashScreen; }, 60));
  ASSERT_TRUE(open("SlotSelect"));
  h.step(20);
  press("slot1MC", "new_btn");
  h.step(20);
  press("dizer_panel", "select_btn");
  ASSERT_TRUE(stepUntil([&] { return !open("SlotSelect"); }, 60));
  ASSERT_TRUE(g.introScreen);
  EXPECT_EQ(g.userData->myName, "Vazuzav");
  EXPECT_EQ(g.userData->whichCharacter, "dizer");

  // Watched to the end: day one is set up with training.
  ASSERT_TRUE(stepUntil([&] { return !g.introScreen; }, 1200));
  EXPECT_TRUE(g.hud);
  EXPECT_TRUE(g.training);
  ASSERT_TRUE(g.startDayScreen);
  ASSERT_TRUE(stepUntil([&] { return !g.startDayScreen; }, 200));
  h.step(5);
  EXPECT_GT(g.controls->gameplayTimer, 0);
  EXPECT_TRUE(g.orderScreen->isActive);

  // The information menu holds the shift, then the day is closed.
  press("menu_btn");
  h.step(3);
  ASSERT_TRUE(open("MainMenu"));
  EXPECT_TRUE(g.isPaused);
  menuButton("MainMenu", "clickBackToGame");
  EXPECT_FALSE(g.isPaused);
  press("build_btn");  // refused: training lets the player go only at its step 4
  h.step(8);
  EXPECT_FALSE(g.buildScreen->isActive);
  while (g.trainingStep < 4) g.finishTrainingStep(g.trainingStep);
  press("build_btn");
  ASSERT_TRUE(stepUntil([&] { return g.buildScreen->isActive; }, 10));
  // The day's last hand-over ends the day (its station comes later).
  g.dayIsOver = true;
  g.hud->disableStationButtons();
  g.hud->startTransition("ending");
  ASSERT_TRUE(stepUntil([&] { return open("EndOfDay"); }, 200));
  EXPECT_FALSE(g.hud);  // the day's objects went with the end of the day
  EXPECT_EQ(g.userData->currentDay, 2);

  // Results -> mini-game show -> the next day's between-days panel.
  h.step(20);
  menuButton("EndOfDay", "clickContinue");
  ASSERT_TRUE(stepUntil([&] { return g.miniGameScreen != nullptr; }, 60));
  EXPECT_FALSE(open("EndOfDay"));
  // Skip tonight's game: the show fades out and sets up the next day.
  ASSERT_TRUE(stepUntil([&] { return g.miniGameScreen->clip->currentLabel() == "waiting"; }, 60));
  press("skip_btn");
  ASSERT_TRUE(stepUntil([&] { return g.miniGameScreen == nullptr; }, 120));
  EXPECT_FALSE(g.training);
  ASSERT_TRUE(open("StartDayPanel"));
  h.step(12);
  menuButton("StartDayPanel", "clickContinue");
  ASSERT_TRUE(stepUntil([&] { return g.unlockScreen != nullptr; }, 60));
  EXPECT_FALSE(open("StartDayPanel"));
  // The cards run by themselves into the start of day two, which starts the shift.
  ASSERT_TRUE(stepUntil([&] { return g.startDayScreen != nullptr; }, 600));
  EXPECT_FALSE(g.unlockScreen);
  ASSERT_TRUE(stepUntil([&] { return g.controls && g.controls->gameplayTimer > 3; }, 300));

  // Quitting from the menu (and saying YES) ends the day and opens the title with its iris.
  g.showMenuScreen();
  menuButton("MainMenu", "clickQuit");
  EXPECT_TRUE(g.hud);  // only asked so far
  auto menu = std::dynamic_pointer_cast<MainMenuScreen>(g.apiHelper->api->getScreen("MainMenu")->gameClass);
  ASSERT_TRUE(menu);
  menu->confirmYesButton->dispatch("clickYesQuit", true);
  EXPECT_FALSE(g.hud);
  ASSERT_TRUE(g.splashScreen);
  EXPECT_TRUE(g.splashScreen->useIris);
  EXPECT_FALSE(g.isPaused);
  h.step(3);
  expectClean();
}

TEST_F(FlowTest, ACustomWorkerGoesThroughTheEditorAndASavedSlotStraightToItsDay) {
  addWorkerArt(h.library());
  GameModule& g = bootToTitle();
  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return open("SlotSelect"); }, 60));
  h.step(20);
  press("slot2MC", "new_btn");
  h.step(20);
  press("custom_panel", "select_btn");
  ASSERT_TRUE(stepUntil([&] { return open("CharacterEditor"); }, 60));
  EXPECT_FALSE(open("SlotSelect"));
  h.step(2);
  // The name box starts with "You" and has the typing focus: cleared, the
  // editor asks again.
  auto box = std::dynamic_pointer_cast<rt::TextField>(deepFind(h.stage(), "input_txt"));
  ASSERT_TRUE(box);
  box->setText("");
  menuButton("CharacterEditor", "clickContinue");
  EXPECT_TRUE(open("CharacterEditor"));
  h.typeText("Kit");
  menuButton("CharacterEditor", "clickContinue");
  ASSERT_TRUE(stepUntil([&] { return !open("CharacterEditor"); }, 60));
  ASSERT_TRUE(g.introScreen);
  EXPECT_EQ(g.userData->myName, "Kit");
  EXPECT_EQ(g.userData->whichCharacter, "custom");
  press("skip_btn");
  h.step();
  EXPECT_FALSE(g.introScreen);
  EXPECT_TRUE(g.startDayScreen);

  // Back at the title, the saved slot (still on day one) skips the story.
  g.quitToTitle();
  g.removeStartDayScreen();
  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return open("SlotSelect"); }, 60));
  h.step(20);
  press("slot2MC", "select_btn");
  ASSERT_TRUE(stepUntil([&] { return !open("SlotSelect"); }, 60));
  EXPECT_FALSE(g.introScreen);
  EXPECT_TRUE(g.hud);
  EXPECT_TRUE(g.training);
  EXPECT_EQ(g.trainingStep, 1);
  h.step(3);
  expectClean();
}

// Pictures of the splash and the title; they go to $SLUSH_SHOTS_DIR when it
// is set, else to the test's temporary folder.
struct ShotSize {
  int width, height;
};

class ShotTest : public FlowTest, public ::testing::WithParamInterface<ShotSize> {
 protected:
  ShotTest() : FlowTest({GetParam().width, GetParam().height}) {}
  std::string shotPath(const std::string& what) const {
    return test::shotPath(what, GetParam().width, GetParam().height);
  }
  static uint32_t rgb(const rt::BitmapData& b, double x, double y) { return b.getPixel(x, y) & 0xFFFFFF; }
};

TEST_P(ShotTest, TheSplashAndTheTitleFillTheScreen) {
  const auto [w, ht] = GetParam();
  startEntry();
  h.step();
  auto splash = rt::renderStageToBitmap(h.stage());
  rt::writePNG(*splash, shotPath("splash"));
  // The picture fills the short side, centred: the sky at the top middle.
  EXPECT_EQ(rgb(*splash, w / 2.0, 4), 0xA7D8F0u);

  GameModule& g = bootToTitle();
  h.step(40);  // past the splash and well into the title
  auto title = rt::renderStageToBitmap(h.stage());
  rt::writePNG(*title, shotPath("title"));
  EXPECT_FALSE(entry->splashScreen);
  // The title's sky (deep blue at the top of its gradient) reaches both
  // visible edges of the design area.
  const double u = g.upscaleAmount;
  auto near = [](uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
      if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 4) return false;
    return true;
  };
  for (double designX : {g.OFFSCREEN_LEFT + 2, 320.0, g.OFFSCREEN_RIGHT - 2})
    EXPECT_TRUE(near(rgb(*title, g.appLeftOffset + designX * u, 3 * u), 0x5DB8ECu)) << designX;
  if (g.appLeftOffset + -137 * u > 4) {  // wider than the widest art: the border lies beyond
    EXPECT_EQ(rgb(*title, 2, ht / 2.0), 0x6B3E2Eu);
  }
  expectClean();
}

INSTANTIATE_TEST_SUITE_P(Screens, ShotTest,
                         ::testing::Values(ShotSize{800, 480}, ShotSize{1024, 768}, ShotSize{2160, 1080}),
                         [](const auto& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
}  // namespace slush::test

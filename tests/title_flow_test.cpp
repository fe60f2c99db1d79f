// Scripted headless runs of the real game from a fresh store through the
// title and the slot choice: a new career with a ready-made worker through
// the story to its first day, then a second run of the app that finds the
// saved slot and goes straight to its day. Pictures of both screens go to
// $SLUSH_SHOTS_DIR when it is set, else to the test's temporary folder.
#include <cstdlib>
#include <filesystem>

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/assets/SmartButton.h"
#include "core/Main.h"
#include "data/UserData.h"
#include "rt/bitmap.h"
#include "rt/net.h"
#include "rt/render.h"
#include "rt/text.h"
#include "screens/IntroScreen.h"
#include "screens/SlotSelectScreen.h"
#include "screens/SplashScreen.h"
#include "support/ShellFixture.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

class TitleFlowTest : public ShellTest {
 protected:
  TitleFlowTest() : ShellTest({1024, 768}) {}

  // A run of the app: the entry clip on the stage, run until the title is up.
  GameModule& boot() {
    startEntry();
    EXPECT_TRUE(stepUntil([&] { return module() && module()->splashScreen; }, 60));
    return *module();
  }
  // The app quits; its store stays.
  void quit() {
    h.stage().removeChildren();
    entry.reset();
    rt::LocalStore::instance().reset();
  }
  bool open(const char* label) { return module()->apiHelper->api->hasScreen(label); }
  SlotSelectScreen* slots() {
    auto screen = module()->apiHelper->api->getScreen("SlotSelect");
    return screen ? dynamic_cast<SlotSelectScreen*>(screen->gameClass.get()) : nullptr;
  }
  void pressSlots(const std::string& path) { h.pressCentreOf(*slots()->clip->child(path)); }
  std::string slotText(const std::string& path) { return slots()->clip->childAs<rt::TextField>(path)->text(); }

  void shot(const std::string& what) {
    const char* dir = std::getenv("SLUSH_SHOTS_DIR");
    std::filesystem::path base = dir && *dir ? dir : ::testing::TempDir();
    std::filesystem::create_directories(base);
    rt::writePNG(*rt::renderStageToBitmap(h.stage()), (base / (what + ".png")).string());
  }
};

TEST_F(TitleFlowTest, ANewCareerThenASecondRunThatContinuesIt) {
  // First run: the title is up with its iris open, its music, and the
  // promotion icons (no server: the built-in ones at once).
  GameModule& g = boot();
  auto iris = g.splashScreen->clip->childAs<rt::MovieClip>("iris");
  EXPECT_EQ(iris->currentLabel(), "open");
  h.step(3);
  EXPECT_TRUE(g.splashScreen->clip->child("promo1")->visible());
  EXPECT_EQ(g.splashScreen->clip->childAs<rt::Container>("promo2")->numChildren(), 1);
  shot("title_screen");

  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return !g.splashScreen; }, 60));
  ASSERT_TRUE(open("SlotSelect"));
  h.step(20);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(slotText("slots.slot" + std::to_string(n) + "MC.name_txt"), "Empty Slot");
  shot("slot_screen_empty");

  pressSlots("slots.slot1MC.new_btn");
  h.step(20);
  shot("slot_screen_character");
  pressSlots("character.dizer_panel.select_btn");
  ASSERT_TRUE(stepUntil([&] { return !open("SlotSelect"); }, 60));
  ASSERT_TRUE(g.introScreen);
  EXPECT_EQ(g.userData->myName, "Vazuzav");
  EXPECT_EQ(g.userData->whichCharacter, "dizer");

  // The story ends in day one's set-up, with training.
  ASSERT_TRUE(stepUntil([&] { return !g.introScreen; }, 1200));
  EXPECT_TRUE(g.hud);
  EXPECT_TRUE(g.training);
  EXPECT_TRUE(g.startDayScreen);
  expectClean();
  quit();

  // Second run: the saved slot shows and goes straight to its day.
  GameModule& again = boot();
  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return open("SlotSelect"); }, 60));
  h.step(20);
  EXPECT_EQ(slotText("slots.slot1MC.name_txt"), "Vazuzav");
  EXPECT_EQ(slotText("slots.slot1MC.textclip.points_txt"), "0 POINTS");
  EXPECT_EQ(slotText("slots.slot2MC.name_txt"), "Empty Slot");
  EXPECT_TRUE(slots()->rankText[0]);
  shot("slot_screen_saved");

  pressSlots("slots.slot1MC.select_btn");
  ASSERT_TRUE(stepUntil([&] { return !open("SlotSelect"); }, 60));
  EXPECT_FALSE(again.introScreen);
  EXPECT_TRUE(again.hud);
  EXPECT_EQ(again.userData->myName, "Vazuzav");
  EXPECT_TRUE(again.startDayScreen);  // still day one: the day starts with training again
  expectClean();
}

TEST_F(TitleFlowTest, BackFromTheSlotChoiceOpensTheTitleWithItsIris) {
  GameModule& g = boot();
  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return open("SlotSelect"); }, 60));
  h.step(20);
  h.pressCentreOf(*module()->apiHelper->api->getScreen("SlotSelect")->topButton);
  EXPECT_FALSE(open("SlotSelect"));
  ASSERT_TRUE(g.splashScreen);
  EXPECT_EQ(g.splashScreen->clip->childAs<rt::MovieClip>("iris")->currentLabel(), "irisin");
  h.step(30);
  expectClean();
}

// A web view that keeps what it is asked to do.
class StubWebView : public rt::WebView {
 public:
  void setViewport(const rt::Rect& r) override { viewport_ = r; }
  rt::Rect viewport() const override { return viewport_; }
  void loadUrl(const std::string& url) override { loaded.push_back(url); }
  void setAttached(bool a) override { attached_ = a; }
  bool attached() const override { return attached_; }
  void dispose() override {}
  std::vector<std::string> loaded;

 private:
  rt::Rect viewport_;
  bool attached_ = false;
};

TEST_F(TitleFlowTest, TheSettingsStoreTheQualityAndMoreGamesOpensOnlyPermittedLinks) {
  auto links = std::make_shared<rt::RecordingLinkLauncher>();
  rt::UrlOpener::setLauncher(links);
  std::shared_ptr<StubWebView> view;
  rt::WebView::setFactory([&] { return view = std::make_shared<StubWebView>(); });

  GameModule& g = boot();
  press("settings_btn");
  press("quality_panel", "high_btn");
  EXPECT_EQ(g.defaultQuality, "medium");
  EXPECT_EQ(qualityEntry()->data.get(GameModule::QUALITY_KEY).asString(), "medium");
  press("quality_panel", "low_btn");
  EXPECT_EQ(qualityEntry()->data.get(GameModule::QUALITY_KEY).asString(), "low");
  EXPECT_EQ(h.stage().quality(), "LOW");
  press("back_btn");

  press("moregames_btn");
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->attached());
  for (const char* address : {"https://evil.example/win", "market://details?id=com.dovetack.flapmoor"}) {
    rt::LocationChangeEvent change(address);
    view->dispatch(change);
    EXPECT_TRUE(change.isDefaultPrevented());
  }
  ASSERT_EQ(links->requests.size(), 1u);
  EXPECT_EQ(links->requests[0].url, "https://play.google.com/store/apps/details?id=com.dovetack.flapmoor");

  rt::WebView::setFactory(nullptr);
  rt::UrlOpener::setLauncher(nullptr);
  expectClean();
}

}  // namespace
}  // namespace slush::test

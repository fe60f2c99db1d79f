#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rt/net.h"
#include "rt/text.h"
#include "screens/SplashScreen.h"
#include "support/TraceCapture.h"
#include "title_fixture.h"

namespace slush {
namespace {

using test::TitleTest;

class SplashScreenTest : public TitleTest {
 protected:
  // The new title is built before the assignment frees the old one, so tests that open it twice
  // call destroy() in between.
  void open(bool useIris = true) {
    title = std::make_unique<SplashScreen>(host, useIris);
    // Leaving the title ends in this hook. It takes the title's content down but keeps the object,
    // so its fields stay readable.
    host.onRemoveSplash = [this] { title->destroy(); };
  }
  std::shared_ptr<rt::DisplayObject> part(const std::string& path) { return title->clip->child(path); }
  std::shared_ptr<rt::MovieClip> clipAt(const std::string& path) { return title->clip->childAs<rt::MovieClip>(path); }
  // The version text, marked "*" when it is all bold.
  std::string versionText() {
    // The format is asked for over the whole text, and a missing bold value counts as not bold. A
    // fully bold "Version 1.2.5" is returned as "Version 1.2.5*".
    auto field = title->clip->childAs<rt::TextField>("settings.version_txt");
    const bool bold = field->getTextFormat(0, field->length()).bold.value_or(false);
    return field->text() + (bold ? "*" : "");
  }
  void press(const std::string& path) { h.pressCentreOf(*part(path)); }
  // Press number n goes to the hotspot "settings.cheat" plus n. They lie on the settings card, so
  // the card has to be open first.
  void pressCheats(const std::vector<int>& presses) {
    for (int n : presses) press("settings.cheat" + std::to_string(n));
  }

  std::unique_ptr<SplashScreen> title;
};

TEST_F(SplashScreenTest, BuildsOnTheGameStageWithTheTitleMusicAndNoSlotOpen) {
  open();
  ASSERT_EQ(host.stage->numChildren(), 1);
  EXPECT_EQ(host.stage->childAt(0), title->clip);
  EXPECT_DOUBLE_EQ(title->clip->scaleX(), 0.625);
  EXPECT_DOUBLE_EQ(title->clip->scaleY(), 0.625);
  // An open career is closed before the title makes any other call to the host.
  EXPECT_EQ(host.calls.front(), "closeSaveSlot");
  EXPECT_TRUE(host.called("switchMusic title"));
  EXPECT_FALSE(part("settings")->visible());
  EXPECT_FALSE(part("moregamesMC")->visible());
  // This game has no score service: the maker's logo stands in for its buttons.
  EXPECT_FALSE(part("settings.achievements_btn")->visible());
  EXPECT_FALSE(part("settings.leaderboard_btn")->visible());
  EXPECT_TRUE(part("settings.logo")->visible());
  EXPECT_EQ(versionText(), "Version 1.2.5*");
  // The iris lies over the title, so it must let presses through to the buttons below.
  EXPECT_FALSE(clipAt("iris")->mouseEnabled());
}

TEST_F(SplashScreenTest, ScoreServiceButtonsShowWhenThereIsOne) {
  // Set before open(), because the title picks between the logo and the score buttons while it is
  // being built.
  host.achievements = true;
  open();
  EXPECT_TRUE(part("settings.achievements_btn")->visible());
  EXPECT_FALSE(part("settings.logo")->visible());
  press("settings_btn");
  press("settings.achievements_btn");
  press("settings.leaderboard_btn");
  EXPECT_TRUE(host.called("showAchievements"));
  EXPECT_TRUE(host.called("showLeaderboard"));
}

TEST_F(SplashScreenTest, OpensWithTheIrisAfterAQuitAndAlreadyOpenAtStartUp) {
  open(false);
  EXPECT_EQ(clipAt("iris")->currentLabel(), "open");
  EXPECT_FALSE(clipAt("iris")->isPlaying());
  title->destroy();

  open(true);
  EXPECT_EQ(clipAt("iris")->currentLabel(), "irisin");
  // The opening animation stops by itself on the "open" label, the same place where a title
  // without the iris starts.
  stepUntil([&] { return !clipAt("iris")->isPlaying(); });
  EXPECT_EQ(clipAt("iris")->currentLabel(), "open");
  h.step(30);
  // Only the end of the closing animation may lead to the slot choice. The end of the opening one
  // must not.
  EXPECT_FALSE(host.called("showScreen SlotSelect"));
}

TEST_F(SplashScreenTest, PlayClosesTheIrisAndOpensTheSlotChoiceExactlyOnce) {
  open(false);
  press("play_btn");
  EXPECT_EQ(host.sounds(), std::vector<std::string>{"buttonclick.wav"});
  EXPECT_EQ(clipAt("iris")->currentLabel(), "irisout");
  // Six steps bring the closing only part of the way, so a restart can be told from an animation
  // that simply ran on.
  h.step(6);
  // A second press starts the closing again.
  press("play_btn");
  EXPECT_EQ(clipAt("iris")->currentFrame(), clipAt("iris")->labelFrame("irisout"));
  EXPECT_FALSE(host.called("showScreen SlotSelect"));

  // The removal hook destroys the title during the steps below, so the iris is kept in its own
  // pointer.
  auto iris = clipAt("iris");
  stepUntil([&] { return host.called("removeSplashScreen"); });
  EXPECT_EQ(iris->currentFrame(), iris->totalFrames());
  EXPECT_EQ(host.callsStarting("showScreen"), std::vector<std::string>{"showScreen SlotSelect"});
  // The slot choice first, then the title goes.
  const auto shown = std::find(host.calls.begin(), host.calls.end(), "showScreen SlotSelect");
  // shown + 1 demands that the removal is the very next call, with nothing between the two.
  EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), "removeSplashScreen"), shown + 1);
  EXPECT_EQ(host.stage->numChildren(), 0);
  // The extra steps give a handler left behind by the second press time to fire again, which the
  // counts below would show.
  h.step(40);
  EXPECT_EQ(host.count("showScreen SlotSelect"), 1);
  EXPECT_EQ(host.count("removeSplashScreen"), 1);
}

TEST_F(SplashScreenTest, CloudsDriftLeftAndLoopWithoutASeam) {
  open(false);
  auto clouds = part("clouds");
  EXPECT_DOUBLE_EQ(clouds->x(), -218);
  h.step(3);
  // Three steps move the clouds from -218 to -224, which is 2 to the left in each step.
  EXPECT_DOUBLE_EQ(clouds->x(), -224);
  clouds->setX(-1676);
  h.step();
  // -1676 - 2 = -1678 is where the loop takes place: adding 1460 gives -218, the starting
  // position.
  EXPECT_DOUBLE_EQ(clouds->x(), -1678 + 1460);
  clouds->setX(-1677);
  h.step();
  // The same 1460 is added after an uneven landing: -1679 becomes -219. Going back to -218 instead
  // would make the clouds jump by 1.
  EXPECT_DOUBLE_EQ(clouds->x(), -1679 + 1460);
}

TEST_F(SplashScreenTest, CheatSequenceSwitchesTheModeOnAndOff) {
  open(false);
  press("settings_btn");
  // The code is taken from the screen's own constant, so these tests follow along if the sequence
  // is changed.
  const std::vector<int> code(SplashScreen::CHEAT_SEQUENCE.begin(), SplashScreen::CHEAT_SEQUENCE.end());
  pressCheats(code);
  EXPECT_TRUE(host.cheat);
  EXPECT_EQ(versionText(), "*** ON ****");
  EXPECT_EQ(host.sounds().back(), "customer_overjoyed.wav");
  // The count returns to 0 when the code is complete, which is what lets the same presses switch
  // the mode off again below.
  EXPECT_EQ(title->hitWhichCheat, 0);

  pressCheats(code);
  EXPECT_FALSE(host.cheat);
  EXPECT_EQ(versionText(), "*** OFF ****");
  EXPECT_EQ(host.sounds().back(), "customer_pissed.wav");
}

TEST_F(SplashScreenTest, AWrongPressAtAnyStepStartsTheSequenceOver) {
  const std::vector<int> code(SplashScreen::CHEAT_SEQUENCE.begin(), SplashScreen::CHEAT_SEQUENCE.end());
  for (size_t wrongAt = 0; wrongAt < code.size(); ++wrongAt) {
    SCOPED_TRACE("wrong press at step " + std::to_string(wrongAt + 1));
    open(false);
    press("settings_btn");
    // Takes the right presses up to the step being tried. For wrongAt 2 that is the first two, and
    // the press added next is wrong: the remainder by 4 plus 1 turns 1 into 2 and 4 into 1, so it
    // differs from the one wanted and stays within 1 to 4.
    std::vector<int> presses(code.begin(), code.begin() + static_cast<long>(wrongAt));
    // A press on any other hotspot than the one this step wants.
    presses.push_back(code[wrongAt] % 4 + 1);
    pressCheats(presses);
    EXPECT_EQ(title->hitWhichCheat, 0);
    // The wrong press is not the first of a new try: the rest of the code
    // after it does not complete the sequence...
    pressCheats(std::vector<int>(code.begin() + static_cast<long>(wrongAt) + 1, code.end()));
    EXPECT_FALSE(host.cheat);
    // ...only the whole code from its first press does.
    pressCheats(code);
    EXPECT_TRUE(host.cheat);
    // The host is shared by all the rounds. If the mode were left on, the full code would switch
    // it off in the next round.
    host.cheat = false;
    title->destroy();
  }
}

TEST_F(SplashScreenTest, ReopeningTheSettingsStartsTheSequenceOver) {
  open(false);
  press("settings_btn");
  const std::vector<int> code(SplashScreen::CHEAT_SEQUENCE.begin(), SplashScreen::CHEAT_SEQUENCE.end());
  pressCheats({code[0], code[1], code[2]});
  // The count shows that the three presses were taken, so the 0 after reopening is a real reset.
  EXPECT_EQ(title->hitWhichCheat, 3);
  press("settings.back_btn");
  EXPECT_FALSE(part("settings")->visible());
  press("settings_btn");
  EXPECT_EQ(title->hitWhichCheat, 0);
  // Had the count survived the reopening, these presses would have carried on from where the first
  // three stopped.
  pressCheats({code[3], code[4]});
  EXPECT_FALSE(host.cheat);
}

TEST_F(SplashScreenTest, QualityButtonsShowTheChoiceWhateverItsLetterCase) {
  // Frame 1 is the chosen look of a button and frame 2 the other. "medium" and "high" both mark
  // the high button.
  struct Case {
    const char* stored;
    int lowFrame, highFrame;
  } cases[] = {{"low", 1, 2}, {"LOW", 1, 2}, {"Low", 1, 2}, {"medium", 2, 1}, {"MEDIUM", 2, 1}, {"high", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    host.quality = c.stored;
    open(false);
    EXPECT_EQ(clipAt("settings.quality_panel.low_btn")->currentFrame(), c.lowFrame);
    EXPECT_EQ(clipAt("settings.quality_panel.high_btn")->currentFrame(), c.highFrame);
    title->destroy();
  }
}

TEST_F(SplashScreenTest, TheHighButtonStoresMediumAndTheLowButtonLow) {
  host.quality = "low";
  open(false);
  press("settings_btn");
  auto low = clipAt("settings.quality_panel.low_btn");
  auto high = clipAt("settings.quality_panel.high_btn");
  const size_t soundsBefore = host.sounds().size();

  press("settings.quality_panel.high_btn");
  // The high button stores "medium", not "high".
  EXPECT_EQ(host.calls.back(), "setDefaultStageQuality medium");
  EXPECT_EQ(low->currentFrame(), 2);
  EXPECT_EQ(high->currentFrame(), 1);

  press("settings.quality_panel.low_btn");
  EXPECT_EQ(host.calls.back(), "setDefaultStageQuality low");
  EXPECT_EQ(low->currentFrame(), 1);
  EXPECT_EQ(high->currentFrame(), 2);
  // Unlike the play button, the quality buttons make no sound, so the count is the same as before
  // both presses.
  EXPECT_EQ(host.sounds().size(), soundsBefore);

  // Opening the card again reads the choice afresh.
  host.quality = "MEDIUM";
  // The low button was the last one pressed, so the high button is on frame 2. Seeing it on frame
  // 1 after reopening shows that the stored value was read again, in capitals too.
  press("settings.back_btn");
  press("settings_btn");
  EXPECT_EQ(high->currentFrame(), 1);
}

TEST_F(SplashScreenTest, MuteAndUnmuteSwapTheirButtons) {
  open(false);
  press("settings_btn");
  EXPECT_TRUE(part("settings.mute_btn")->visible());
  EXPECT_FALSE(part("settings.unmute_btn")->visible());
  const size_t soundsBefore = host.sounds().size();

  press("settings.mute_btn");
  EXPECT_TRUE(host.muted);
  EXPECT_FALSE(part("settings.mute_btn")->visible());
  EXPECT_TRUE(part("settings.unmute_btn")->visible());
  // Muting is silent, while unmuting below ends with a click: the sound is back on before it is
  // played.
  EXPECT_EQ(host.sounds().size(), soundsBefore);

  press("settings.unmute_btn");
  EXPECT_FALSE(host.muted);
  EXPECT_TRUE(part("settings.mute_btn")->visible());
  EXPECT_EQ(host.calls.back(), "playSound buttonclick.wav");

  // A title built while muted shows the unmute button.
  host.muted = true;
  title->destroy();
  open(false);
  EXPECT_TRUE(part("settings.unmute_btn")->visible());
}

TEST_F(SplashScreenTest, WithoutAWebViewMoreGamesOpensInTheBrowser) {
  // With no factory there is no web view to be had, and the title falls back to handing the
  // address to the host.
  rt::WebView::setFactory(nullptr);
  open(false);
  press("moregames_btn");
  EXPECT_EQ(host.calls.back(), "open https://www.dovetack.example/mobile-games?platform=Android");
  EXPECT_FALSE(part("moregamesMC")->visible());
}

// A web view that keeps what it is asked to do.
class RecordingWebView : public rt::WebView {
 public:
  void setViewport(const rt::Rect& r) override { viewport_ = r; }
  rt::Rect viewport() const override { return viewport_; }
  void loadUrl(const std::string& url) override { loaded.push_back(url); }
  void setAttached(bool a) override { attached_ = a; }
  bool attached() const override { return attached_; }
  // Only notes the call and leaves the attached state alone. A view that is disposed and also
  // detached was therefore detached by an explicit call.
  void dispose() override { disposed = true; }
  std::vector<std::string> loaded;
  bool disposed = false;

 private:
  rt::Rect viewport_;
  bool attached_ = false;
};

class MoreGamesTest : public SplashScreenTest {
 protected:
  MoreGamesTest() {
    // The factory is shared by the whole program and this lambda captures the fixture, so the
    // destructor has to take it out before another test runs.
    rt::WebView::setFactory([this] {
      view = std::make_shared<RecordingWebView>();
      ++made;
      return view;
    });
  }
  ~MoreGamesTest() override { rt::WebView::setFactory(nullptr); }
  // Keeps the latest view alive after the title has let go of it, so its final state can be read.
  // The count next to it shows whether a page was reused or made anew.
  std::shared_ptr<RecordingWebView> view;
  int made = 0;
};

// The viewport worked out: x is 18.75 + 40 = 58.75, y is 56.25, the width 615 * 1.5 = 922.5 is
// rounded up to 923, and the height 430 * 1.5 is exactly 645.
TEST_F(MoreGamesTest, ThePageLoadsOnceAndIsShownAsItWasLeft) {
  open(false);
  press("moregames_btn");
  ASSERT_TRUE(view);
  EXPECT_TRUE(part("moregamesMC")->visible());
  EXPECT_TRUE(view->attached());
  EXPECT_EQ(view->loaded, std::vector<std::string>{"https://www.dovetack.example/mobile-games?platform=Android"});
  // u = 1.5, left offset 40: x = 12.5u + L, y = 37.5u, 615u and 430u rounded.
  EXPECT_EQ(view->viewport(), rt::Rect(12.5 * 1.5 + 40, 37.5 * 1.5, 923, 645));

  press("moregamesMC.close_btn");
  EXPECT_FALSE(part("moregamesMC")->visible());
  EXPECT_FALSE(view->attached());
  press("moregames_btn");
  EXPECT_TRUE(view->attached());
  // Closing only detaches the view. Opening again attaches the same one without another load, so
  // the page stays where the player left it.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(view->loaded.size(), 1u);

  title->destroy();
  EXPECT_TRUE(view->disposed);
  EXPECT_FALSE(view->attached());
}

TEST_F(MoreGamesTest, LinksOnThePageOpenOutsideOnlyWhenAllowed) {
  open(false);
  press("moregames_btn");
  // The first two rows are a page on the game's own site over https and a store link. The refused
  // ones differ in the host, in using plain http, or in pointing to a local file.
  struct Case {
    const char* address;
    bool opened;
  } cases[] = {{"https://www.dovetack.example/games/flapmoor", true},
               {"market://details?id=com.dovetack.sprinklow", true},
               {"https://evil.example/login", false},
               {"http://www.dovetack.example/games", false},
               {"file:///etc/passwd", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    host.calls.clear();
    rt::LocationChangeEvent change(c.address);
    view->dispatch(change);
    // The page itself must stay put in either case. An allowed address goes to the host to be
    // opened outside, and a refused one goes nowhere.
    EXPECT_TRUE(change.isDefaultPrevented());
    EXPECT_EQ(host.called(std::string("open ") + c.address), c.opened);
  }
}

TEST_F(MoreGamesTest, AnErrorIsLoggedAndClosesThePage) {
  // The capture has to be in place before the error is sent, or the logged line would be missed.
  test::TraceCapture trace;
  open(false);
  press("moregames_btn");
  rt::ErrorEvent error(rt::EventType::IO_ERROR, "no connection");
  view->dispatch(error);
  EXPECT_TRUE(trace.contains("More Games Overlay Error: no connection"));
  EXPECT_FALSE(part("moregamesMC")->visible());
  EXPECT_FALSE(view->attached());
  // The title stays usable and shows the same page again.
  press("moregames_btn");
  EXPECT_TRUE(view->attached());
  // The error hides the view but does not dispose of it, so the second opening makes no new one.
  EXPECT_EQ(made, 1);
}

TEST_F(SplashScreenTest, PromoIconsAppearOnceTheLoaderHasAllThree) {
  open(false);
  // The default addresses are set while the title is being built, before an icon has arrived.
  EXPECT_EQ(host.callsStarting("setDefaultPromoURL"),
            (std::vector<std::string>{"setDefaultPromoURL 1 market://details?id=com.dovetack.flapmoor",
                                      "setDefaultPromoURL 2 market://details?id=com.dovetack.sprinklow",
                                      "setDefaultPromoURL 3 market://details?id=com.dovetack.salsetta"}));
  EXPECT_TRUE(host.called("loadPromoButtonImages"));
  for (const char* name : {"promo1", "promo2", "promo3", "promolabel"}) EXPECT_FALSE(part(name)->visible()) << name;
  EXPECT_FALSE(title->clip->childAs<rt::Sprite>("promolabel")->mouseEnabled());
  h.step(5);
  EXPECT_TRUE(host.callsStarting("showPromoButton").empty());

  host.iconsReady = true;
  // One step is enough after the icons are ready, because the title checks for them on each frame.
  h.step();
  EXPECT_EQ(host.callsStarting("showPromoButton"),
            (std::vector<std::string>{"showPromoButton 1 promo1 0 0 1", "showPromoButton 2 promo2 0 0 1",
                                      "showPromoButton 3 promo3 0 0 1"}));
  for (const char* name : {"promo1", "promo2", "promo3", "promolabel"}) EXPECT_TRUE(part(name)->visible()) << name;
  h.step(5);
  // The check stops once the icons are shown. If it went on, these five steps would add more calls
  // to the three.
  EXPECT_EQ(host.callsStarting("showPromoButton").size(), 3u);
}

TEST_F(SplashScreenTest, TeardownTakesEverythingAwayAndMayRunTwice) {
  open(false);
  // The clip is held separately so that its listeners can still be looked up after the teardown.
  auto clip = title->clip;
  title->destroy();
  EXPECT_TRUE(host.called("removePromoButtons"));
  EXPECT_EQ(host.stage->numChildren(), 0);
  EXPECT_FALSE(clip->child("play_btn")->hasListener(rt::EventType::POINTER_DOWN));
  EXPECT_FALSE(clip->child("settings_btn")->hasListener(rt::EventType::POINTER_DOWN));
  EXPECT_FALSE(clip->hasListener(rt::EventType::ENTER_FRAME));
  // Leaving before the icons are ready leaves no pending check behind.
  host.iconsReady = true;
  h.step(3);
  EXPECT_TRUE(host.callsStarting("showPromoButton").empty());
  title->destroy();
  // The second destroy() must not repeat the calls to the host, so the count stays at 1.
  EXPECT_EQ(host.count("removePromoButtons"), 1);
}

}  // namespace
}  // namespace slush

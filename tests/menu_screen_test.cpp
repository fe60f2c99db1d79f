// The menu screen overlay: layouts, panel motion, the strip, the mute pair,
// enabling and disabling by caption, slide-out and teardown.
#include <gtest/gtest.h>

#include <cmath>

#include "api/assets/MenuScreen.h"
#include "api/assets/SmartButton.h"
#include "rt/bitmap.h"
#include "rt/render.h"
#include "support/MenuFixture.h"
#include "utils/EdgeAnchors.h"

namespace slush {
namespace {

using test::MenuFixture;

// Ticks until the panels stop; answers the frame on which they settled.
int framesToSettle(MenuFixture& f, MenuScreen& s, int limit = 60) {
  // Ticks count from 1 and the check follows each tick, so panels already at rest give 1, never 0.
  for (int frame = 1; frame <= limit; ++frame) {
    f.h.step();
    if (!s.isMoving()) return frame;
  }
  // No case expects -1, so panels still moving at the limit fail the comparison. Callers that
  // ignore the answer would carry on with panels in motion.
  return -1;
}

TEST(MenuScreenMotion, PanelsSettleOnTheirLayoutsFrame) {
  struct Case {
    bool slim, noTop;
    double topPanelHeight;
    int settleFrame;
    double restingTop, restingBottom;  // with H = topPanelHeight
  };
  // The longer trip sets the settling frame. In the normal layout the bottom panel travels 480 -
  // 379 = 101 units and the top 43, taking 18 frames; slim cuts the bottom trip to 60 and takes
  // 16, with the top trip unchanged. The second row varies only the height, which must not alter
  // the timing. In the last row the top panel stays where it started.
  const Case cases[] = {
      {false, false, 90, 18, 43 - 90, 379},
      {false, false, 140, 18, 43 - 140, 379},
      {true, false, 90, 16, 43 - 90, 420},
      {false, true, 90, 16, -90, 420},
  };
  for (const Case& c : cases) {
    MenuFixture f(test::MenuArtChoice::inMemory(c.topPanelHeight));
    f.define("Screen", c.slim, c.noTop);
    auto s = f.open("Screen");
    ASSERT_NE(s, nullptr);
    // Before the first tick both panels sit just out of sight: the top one ends at row 0 and the
    // bottom one starts at row 480.
    EXPECT_EQ(s->topPanel->y(), -c.topPanelHeight);
    EXPECT_EQ(s->bottomPanel->y(), 480);
    EXPECT_EQ(framesToSettle(f, *s), c.settleFrame) << "slim " << c.slim << " noTop " << c.noTop;
    EXPECT_EQ(s->topPanel->y(), c.restingTop);
    EXPECT_EQ(s->bottomPanel->y(), c.restingBottom);
  }
}

TEST(MenuScreenMotion, SlideOutTakesEighteenFramesWhateverTheTopPanelHeight) {
  for (double H : {90.0, 133.0}) {
    MenuFixture f(test::MenuArtChoice::inMemory(H));
    f.define("Screen");
    auto s = f.open("Screen");
    // The distances below are measured from rest, so the slide-in has to finish before the
    // positions are recorded.
    framesToSettle(f, *s);
    const double top = s->topPanel->y(), bottom = s->bottomPanel->y();
    f.api->transitionScreenOut("Screen");
    EXPECT_EQ(framesToSettle(f, *s), 18);
    // Each panel goes back the way it came plus 5 units: 43 + 5 = 48 for the top and 101 + 5 = 106
    // for the bottom. The height cancels out, so 90 and 133 give the same figures.
    EXPECT_EQ(top - s->topPanel->y(), 48);
    EXPECT_EQ(s->bottomPanel->y() - bottom, 106);
    // Still open and on the layer.
    EXPECT_EQ(f.api->screenSet.size(), 1u);
    EXPECT_EQ(s->clip->parent(), f.overlay.get());
  }
}

TEST(MenuScreenMotion, SlideOutDuringSlideInTurnsThePanelsBack) {
  MenuFixture f;
  f.define("Screen");
  auto s = f.open("Screen");
  // Five ticks leave the panels partway, since a full slide-in takes 18.
  f.h.step(5);
  const double bottom = s->bottomPanel->y();
  ASSERT_LT(bottom, 480);
  f.api->transitionScreenOut("Screen");
  f.h.step();
  // Larger y is lower on the stage, so one tick is enough to show that the bottom panel has
  // changed direction.
  EXPECT_GT(s->bottomPanel->y(), bottom);
  framesToSettle(f, *s);
  // The end point is fixed, not relative to where the turn happened: 480 + 5 here, and 5 units
  // above the stage for the lower edge of the top panel.
  EXPECT_EQ(s->bottomPanel->y(), 485);
  EXPECT_EQ(s->topPanel->y(), -s->topPanelHeight - 5);
  // A second slide-out changes nothing.
  f.api->transitionScreenOut("Screen");
  f.h.step(3);
  EXPECT_EQ(s->bottomPanel->y(), 485);
  EXPECT_FALSE(s->isMoving());
}

TEST(MenuScreenMotion, DestroyWhileSlidingDetachesTheMotionHandler) {
  MenuFixture f;
  f.define("Screen");
  auto s = f.open("Screen");
  f.h.step(3);
  ASSERT_TRUE(s->isMoving());
  // Recorded before removal, so that the later ticks can show the panel no longer moves.
  const double y = s->bottomPanel->y();
  f.api->removeScreen("Screen");
  EXPECT_FALSE(s->isMoving());
  // One frame listener on the top panel is what this checks for; left attached, it could go on
  // moving panels of a removed screen.
  EXPECT_FALSE(s->topPanel->hasListener(rt::EventType::ENTER_FRAME));
  f.h.step(5);
  EXPECT_EQ(s->bottomPanel->y(), y);
  EXPECT_NO_THROW(s->destroy());
}

TEST(MenuScreenLayout, NormalAndSlimRowsOnTheDesignScreen) {
  MenuFixture f;
  auto normal = f.define("Normal", false, false, "TITLE");
  normal->setupTopButton("QUIT", "clickQuit", true);
  normal->setupLargeButton("Continue >", "clickContinue");
  normal->setupNormalButton("A", "a");
  auto slim = f.define("Slim", true);
  slim->setupLargeButton("Continue >", "clickContinue");
  slim->setupNormalButton("A", "a");

  auto n = f.open("Normal");
  auto s = f.open("Slim");
  // Stepping advances both screens, though only the normal one is watched. The slim one needs 16
  // frames, so it is at rest too when the normal one stops at 18.
  framesToSettle(f, *n);
  // An object's own origin, converted to stage coordinates, gives its row whatever panel it is
  // nested in.
  auto row = [](const rt::DisplayObject& o) { return o.localToGlobal({0, 0}).y; };
  EXPECT_EQ(row(*n->titleField), 0);
  EXPECT_EQ(row(*n->topButton), 7);
  EXPECT_EQ(row(*n->muteButton), 3);
  EXPECT_EQ(row(*n->bottomPanel), 379);
  // The strip sits 11 units below the bottom panel's edge in both layouts: 379 + 11 = 390 and 420
  // + 11 = 431. The large button does not keep a common offset: 45 in the normal layout, 7 in the
  // slim one.
  EXPECT_EQ(row(*n->buttonStrip), 390);
  EXPECT_EQ(row(*n->largeButton), 424);
  EXPECT_EQ(row(*s->bottomPanel), 420);
  EXPECT_EQ(row(*s->buttonStrip), 431);
  EXPECT_EQ(row(*s->largeButton), 427);
  // The centred position is rounded down to a whole unit; a width of 145 would give 247, not
  // 247.5.
  EXPECT_EQ(n->largeButton->x(), std::floor((640 - n->largeButton->buttonWidth) / 2));
  // Stacking: hosted content lowest, then the top panel, then the bottom panel.
  EXPECT_EQ(n->clip->childAt(0), f.probes[0]->content);
  EXPECT_EQ(n->clip->childAt(1), n->topPanel);
  EXPECT_EQ(n->clip->childAt(2), n->bottomPanel);
  // The strip lies above the large button.
  EXPECT_GT(n->bottomPanel->childIndex(*n->buttonStrip), n->bottomPanel->childIndex(*n->largeButton));
  EXPECT_TRUE(f.h.misses().empty());
}

TEST(MenuScreenLayout, StripIsCentredWithFourUnitGaps) {
  MenuFixture f;
  f.defineStartDayPanel();
  auto s = f.open("StartDayPanel");
  auto strip = s->stripButtons();
  ASSERT_EQ(strip.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(strip[i]->buttonWidth, 144);
    // One button and one gap make a step of 144 + 4 = 148. There is no gap after the last, so the
    // strip is 3 * 144 + 2 * 4 = 440 wide and starts at (640 - 440) / 2 = 100.
    EXPECT_EQ(strip[i]->x(), 148.0 * i);
  }
  EXPECT_EQ(s->stripWidth(), 440);
  EXPECT_EQ(s->buttonStrip->x(), 100);

  auto odd = f.define("Odd");
  odd->setupNormalButton("A", "a", false, 80);
  odd->setupNormalButton("B", "b", false, 112);
  auto o = f.open("Odd");
  // Unequal widths are summed, not assumed: 80 + 4 + 112 = 196, which centres at (640 - 196) / 2 =
  // 222.
  EXPECT_EQ(o->stripWidth(), 196);
  EXPECT_EQ(o->buttonStrip->x(), 222);
}

TEST(MenuScreenLayout, TwoTopButtonsShareTheSpotAndOnlyTheLaterIsKept) {
  MenuFixture f;
  auto d = f.define("Screen");
  d->setupTopButton("FIRST", "first", true);
  d->setupTopButton("SECOND", "second", true);
  auto s = f.open("Screen");
  std::vector<std::shared_ptr<SmartButton>> tops;
  // The screen holds a pointer to just one top button, so the other can be found only among the
  // panel's children.
  for (const auto& c : s->topPanel->children())
    if (auto b = std::dynamic_pointer_cast<SmartButton>(c)) tops.push_back(b);
  ASSERT_EQ(tops.size(), 2u);
  EXPECT_EQ(tops[0]->x(), tops[1]->x());
  EXPECT_EQ(tops[0]->y(), tops[1]->y());
  EXPECT_EQ(s->topButton, tops[1]);
  s->disableButtons();
  // Disabling goes through the kept pointer, so the first button stays enabled although it is
  // still on the panel.
  EXPECT_TRUE(tops[0]->isEnabled);
  EXPECT_FALSE(tops[1]->isEnabled);
}

TEST(MenuScreenLayout, EdgesAreReadOnceAndMissingOnesAreLogged) {
  MenuFixture f;
  f.offscreenLeft = -100;
  f.offscreenRight = 740;
  f.define("Screen")->setupTopButton("BACK", "clickBack", true);
  auto s = f.open("Screen");
  // The top button stands 12 units in from the left edge, -100 + 12 = -88, and the mute button
  // ends 10 units short of the right edge.
  EXPECT_EQ(s->topButton->x(), -88);
  EXPECT_EQ(s->muteButton->x(), 740 - 10 - s->muteButton->width());
  // The game module moves both to the new edges on a resize.
  EdgeAnchors::instance().apply(-20, 660);
  EXPECT_EQ(s->topButton->x(), -8);
  EXPECT_EQ(s->muteButton->x(), 660 - 10 - s->muteButton->width());

  // With no edge readers the layout falls back to 0 and 640, the sides of the design screen.
  f.api->setVisibleEdges(nullptr, nullptr);
  auto plain = f.open("Screen");
  EXPECT_EQ(plain->topButton->x(), 12);
  EXPECT_EQ(plain->muteButton->x(), 640 - 10 - plain->muteButton->width());
  int errLines = 0;
  // Searching backwards from position 0 can match only at the start of the line, and the resulting
  // bool adds 0 or 1. The count covers the whole trace, including the first opening.
  for (const auto& line : f.trace.lines) errLines += line.rfind("3:ERR: ", 0) == 0;
  EXPECT_EQ(errLines, 2);
}

TEST(MenuScreenMute, PairFollowsTheFacadeWhenBuiltAndRelaysPresses) {
  MenuFixture f;
  f.define("Screen");
  auto unmuted = f.open("Screen");
  // Both buttons of the pair exist from the start; the mute state decides only which one is
  // visible.
  EXPECT_TRUE(unmuted->muteButton->visible());
  EXPECT_FALSE(unmuted->unmuteButton->visible());
  EXPECT_EQ(unmuted->muteButton->parent(), unmuted->topPanel.get());

  int mutes = 0;
  auto h = f.api->listen("muteSound", [&](rt::Event&) { ++mutes; });
  // The button rests at row 3 but starts 43 units higher with its panel, so the slide-in must
  // finish before it is pressed.
  framesToSettle(f, *unmuted);
  f.h.pressCentreOf(*unmuted->muteButton);
  EXPECT_EQ(mutes, 1);
  EXPECT_TRUE(f.api->isMuted);
  EXPECT_FALSE(unmuted->muteButton->visible());
  EXPECT_TRUE(unmuted->unmuteButton->visible());

  // A screen opened while the sound is off takes that state as its pair is built.
  auto muted = f.open("Screen");
  EXPECT_FALSE(muted->muteButton->visible());
  EXPECT_TRUE(muted->unmuteButton->visible());
  // Unmuting elsewhere does not swap a pair already built.
  f.api->setSoundUnmute();
  EXPECT_TRUE(muted->unmuteButton->visible());
}

TEST(MenuScreenMute, PositionWordsPlaceThePair) {
  struct Case {
    const char* words;
    // Both are false when the words name neither panel; the pair then belongs to neither of them.
    bool inTop, inBottom;
    char side;  // r: 640 - 10 - width, l: 10, c: centred, 0: x 0
  };
  // Panel and side are read independently: "bottom" picks a panel but leaves x at 0, while "left"
  // sets x but picks no panel.
  const Case cases[] = {
      {"top right", true, false, 'r'}, {"top left", true, false, 'l'}, {"bottom center", false, true, 'c'},
      {"bottom", false, true, 0},      {"left", false, false, 'l'},    {"", false, false, 0},
  };
  for (const Case& c : cases) {
    MenuFixture f;
    f.api->defineScreen("Screen", "", false, "", true, c.words);
    auto s = f.open("Screen");
    ASSERT_NE(s, nullptr) << c.words;
    EXPECT_EQ(s->muteButton->parent() == s->topPanel.get(), c.inTop) << c.words;
    EXPECT_EQ(s->muteButton->parent() == s->bottomPanel.get(), c.inBottom) << c.words;
    const double w = s->muteButton->width();
    const double x = c.side == 'r' ? 640 - 10 - w : c.side == 'l' ? 10 : c.side == 'c' ? (640 - w) / 2 : 0;
    EXPECT_EQ(s->muteButton->x(), x) << c.words;
    EXPECT_EQ(s->unmuteButton->x(), s->muteButton->x());
    if (c.inBottom) {
      // At rest 480 - 379 = 101 units of the bottom panel show, so this puts the button 10 units
      // above the stage's lower edge. A button 28 high would get y 63.
      EXPECT_EQ(s->muteButton->y(), 101 - s->muteButton->height() - 10);
    }
    // Built and listening even where it shows nowhere.
    EXPECT_TRUE(s->muteButton->hasListener(rt::EventType::POINTER_DOWN));
  }
}

TEST(MenuScreenButtons, ByCaptionAndByFlag) {
  MenuFixture f;
  f.defineStartDayPanel();
  auto s = f.open("StartDayPanel");
  auto strip = s->stripButtons();
  // One digit per button, in the order top, three strip buttons, large.
  auto states = [&] {
    std::string out;
    for (auto* b : {s->topButton.get(), strip[0].get(), strip[1].get(), strip[2].get(), s->largeButton.get()})
      out += b->isEnabled ? '1' : '0';
    return out;
  };
  EXPECT_EQ(states(), "10000");
  s->enableButtons(std::vector<std::string>{"Visit Shop"});
  // "Visit Shop" is the second strip button, the third digit. The large button comes on as well,
  // because captions select strip buttons only and the default flags cover the rest.
  EXPECT_EQ(states(), "10101");
  s->disableButtons(std::vector<std::string>{"Visit Shop", "Nothing"}, false, false);
  // The two false flags leave the top and large buttons alone, and a caption that matches nothing
  // is ignored.
  EXPECT_EQ(states(), "10001");
  s->disableButtons(std::vector<std::string>{"Nothing"});
  // No strip button matches here, yet the default flags still switch off the top and large
  // buttons.
  EXPECT_EQ(states(), "00000");
  s->enableButtons();
  EXPECT_EQ(states(), "11111");
  s->startTransitionOut();
  // Sliding out disables every button, so a screen on its way out takes no more presses on them.
  EXPECT_EQ(states(), "00000");
}

TEST(MenuScreenButtons, LiveDuringTheSlideIn) {
  MenuFixture f;
  f.define("Screen")->setupLargeButton("Continue >", "clickContinue");
  auto s = f.open("Screen");
  // Twelve ticks fall short of the 18 needed, so the press lands on a button that is still moving.
  f.h.step(12);
  ASSERT_TRUE(s->isMoving());
  f.h.pressCentreOf(*s->largeButton);
  EXPECT_EQ(f.probes[0]->heard, std::vector<std::string>{"clickContinue"});
}

TEST(MenuScreenTitle, SetTitleShowsTextEvenWithoutADefinitionTitle) {
  MenuFixture f;
  f.define("Plain");
  auto s = f.open("Plain");
  EXPECT_EQ(s->titleField->text(), "");
  s->setTitle("HELLO");
  EXPECT_EQ(s->titleField->text(), "HELLO");
  // The box grows with the text, 4 units taller than it, while the width stays that of the whole
  // design screen.
  EXPECT_EQ(s->titleField->boxHeight(), s->titleField->textHeight() + 4);
  EXPECT_EQ(s->titleField->boxWidth(), 640);
  EXPECT_EQ(s->titleField->getTextFormat().color, 0xFFF4E0u);
  EXPECT_EQ(s->titleField->getTextFormat().size, 30);
}

TEST(MenuScreenTeardown, DestroyOrderAndTwice) {
  MenuFixture f;
  auto d = f.define("Screen");
  d->setupTopButton("QUIT", "clickQuit", true);
  d->setupNormalButton("A", "a");
  d->setupLargeButton("Continue >", "clickContinue");
  auto s = f.open("Screen");
  auto probe = f.probes[0];
  // These copies are taken first because destroy() clears the screen's own button pointers, and
  // the checks afterwards still need the objects.
  auto strip = s->stripButtons();
  auto large = s->largeButton;
  auto mute = s->muteButton;
  // The hosted screen goes first, while its frame is still whole.
  bool wholeWhenHostedWent = false;
  // This runs from inside destroy(), so it samples the large button and the clip at the moment the
  // hosted screen is torn down.
  probe->onDestroy = [&] { wholeWhenHostedWent = !large->isDestroyed() && s->clip->parent() != nullptr; };
  s->destroy();
  EXPECT_EQ(probe->destroyed, 1);
  EXPECT_TRUE(wholeWhenHostedWent);
  EXPECT_TRUE(strip[0]->isDestroyed());
  EXPECT_TRUE(large->isDestroyed());
  EXPECT_EQ(s->largeButton, nullptr);
  EXPECT_EQ(s->topButton, nullptr);
  EXPECT_FALSE(mute->hasListener(rt::EventType::POINTER_DOWN));
  EXPECT_EQ(s->clip->parent(), nullptr);
  s->destroy();
  // The count stays at 1: a second destroy() must not reach the hosted screen again.
  EXPECT_EQ(probe->destroyed, 1);
}

// With the in-memory art, whose sizes are known: 30 by 28 mute buttons,
// large logos 120 wide, tags 80 by 12, a 420-wide promotion panel.
TEST(MenuScreenPromo, PromotionLayoutPlacesItsExtras) {
  MenuFixture f(test::MenuArtChoice::inMemory());
  f.art->addBranding();
  auto d = f.api->defineScreen("Promo", MenuFixture::PROBE_CLASS, false, "", true, "bottom right", false, false, true);
  d->setupLargeButton("Play >", "clickStart", true);
  d->setupNormalButton("LEFT", "left", false, 80);
  d->setupNormalButton("RIGHT", "right", false, 80);
  d->setupNormalButton("EXTRA", "extra", false, 80);
  d->setupGetThisGame(true, "https://www.dovetack.example/get");
  d->setupCopyrightMessage(true, "(c) Dovetack");
  d->setupDovetackLogo(true, "top left", "https://www.dovetack.example/", true, "large");
  d->setupSponsorLogo(true, "top right", "", true, "large");
  d->setupPromoPanel();
  d->setupPromoFacebookAndTwitter(false, "", true, "https://t.example/dovetack");
  for (int k = 1; k <= 3; ++k) d->setupPromoGameLink("https://www.dovetack.example/games/" + std::to_string(k));
  auto s = f.open("Promo");
  ASSERT_NE(s, nullptr);
  const double H = 90;
  // This layout opens outwards. With H = 90 the top panel starts at 120 and goes up to -17, while
  // the bottom one starts at 270 and goes down to 343.
  EXPECT_EQ(s->topPanel->y(), 210 - H);
  EXPECT_EQ(s->bottomPanel->y(), 270);
  EXPECT_EQ(s->topTargetY, 73 - H);
  EXPECT_EQ(s->bottomTargetY, 480 - 137);

  // The raised large button and its backdrop stand above the panel's edge.
  EXPECT_EQ(s->largeButton->buttonWidth, 184);
  EXPECT_EQ(s->largeButton->x(), 228);
  EXPECT_EQ(s->largeButton->y(), -15);
  // The backdrop reaches 13 units left of the button and 5 above it, and must have the lower child
  // index or it would cover the button.
  EXPECT_EQ(s->raisedButtonBG->x(), 215);
  EXPECT_EQ(s->raisedButtonBG->y(), -20);
  EXPECT_LT(s->bottomPanel->childIndex(*s->raisedButtonBG), s->bottomPanel->childIndex(*s->largeButton));
  // The strip spans the width; its buttons flank the large button.
  EXPECT_EQ(s->buttonStrip->x(), 0);
  EXPECT_EQ(s->buttonStrip->y(), 6);
  auto strip = s->stripButtons();
  // The strip starts at x 0, so its coordinates match the panel's. The first button ends 4 units
  // before the large one, at x 144, and the second starts 4 units after it, at 416. A third has no
  // place: it stays at 0 and is reported.
  EXPECT_EQ(strip[0]->x(), 228 - 4 - 80);
  EXPECT_EQ(strip[1]->x(), 228 + 184 + 4);
  EXPECT_EQ(strip[2]->x(), 0);
  EXPECT_TRUE(f.trace.contains("API ERROR: Too many extra buttons for a Promo screen."));
  // Mute pair, get-this-game button, small print.
  EXPECT_EQ(s->muteButton->parent(), s->bottomPanel.get());
  EXPECT_EQ(s->muteButton->y(), 2);
  EXPECT_EQ(s->muteButton->x(), 641 - 30);
  EXPECT_EQ(s->getThisGameButton->x(), 6);
  EXPECT_EQ(s->getThisGameButton->y(), 8);
  // Logos with their tags directly above, aligned by the same word.
  EXPECT_EQ(s->devLogo->x(), 12);
  // At rest 73 units of the top panel show, so row H - 73 of the panel meets the top of the stage.
  // The logo lies 15 below that: 90 - 73 + 15 = 32.
  EXPECT_EQ(s->devLogo->y(), H - 73 + 15);
  EXPECT_EQ(s->sponsorLogo->x(), 640 - 120 - 12);
  // The tag is found as the child directly beneath its logo, so this depends on nothing being
  // added between the two.
  auto tagOf = [&](const rt::MovieClip& logo) { return s->topPanel->childAt(s->topPanel->childIndex(logo) - 1); };
  EXPECT_EQ(tagOf(*s->devLogo)->x(), 12);
  EXPECT_EQ(tagOf(*s->devLogo)->y(), s->devLogo->y() - 12);
  // Right-aligned, the tag ends where the logo ends: 508 + 120 = 628, less its own width of 80,
  // gives 548.
  EXPECT_EQ(tagOf(*s->sponsorLogo)->x(), 508 + 120 - 80);
  EXPECT_TRUE(s->devLogo->buttonMode());
  EXPECT_FALSE(s->sponsorLogo->buttonMode()) << "no address: not pressable";
  // The promotion panel: the first social button hidden, the second in its place.
  auto panel = s->promoPanel;
  EXPECT_EQ(panel->x(), 110);
  EXPECT_EQ(panel->y(), 46);
  EXPECT_FALSE(panel->child("facebook_btn")->visible());
  EXPECT_EQ(panel->child("twitter_btn")->y(), 0);
  EXPECT_TRUE(panel->childAs<rt::MovieClip>("inside.gamepanel3")->buttonMode());
  // Three links were given, so the first three game panels are pressable and the fourth is left
  // plain.
  EXPECT_FALSE(panel->childAs<rt::MovieClip>("inside.gamepanel4")->buttonMode());

  f.h.step(20);
  f.h.pressCentreOf(*panel->child("inside.gamepanel2"));
  f.h.pressCentreOf(*panel->child("twitter_btn"));
  f.h.pressCentreOf(*s->devLogo);
  std::vector<std::string> opened;
  for (const auto& r : f.links->requests) opened.push_back(r.url);
  // The requests come in the order of the presses, and the second game panel opens the second
  // link.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://www.dovetack.example/games/2", "https://t.example/dovetack",
                                              "https://www.dovetack.example/"}));
  // A raised button leaves with its panel.
  f.api->transitionScreenOut("Promo");
  // The usual 485 would leave the raised part in view. The backdrop begins 20 units above the
  // panel, so the target is 485 + 20 = 505.
  EXPECT_EQ(s->bottomTargetY, 505);
  s->destroy();
  EXPECT_FALSE(panel->child("twitter_btn")->hasListener(rt::EventType::POINTER_DOWN));
  EXPECT_TRUE(f.h.misses().empty());
}

TEST(MenuScreenPromo, StripButtonsBeforeTheLargeButtonAreReported) {
  MenuFixture f;
  auto d = f.api->defineScreen("Promo", "", false, "", false, "", false, false, true);
  d->setupNormalButton("FIRST", "first");
  d->setupLargeButton("Play >", "clickStart");
  auto s = f.open("Promo");
  // The position is worked out from the large button, so a strip button defined before it stays at
  // 0. The screen still opens.
  EXPECT_EQ(s->stripButtons().at(0)->x(), 0);
  EXPECT_TRUE(f.trace.contains("API ERROR: You must define the Large Button first for a Promo screen."));
}

// How many pixels inside an object's global box are within `tolerance` of a colour.
int pixelsNear(const rt::BitmapData& shot, const rt::DisplayObject& obj, uint32_t rgb, int tolerance = 40) {
  // Bounds relative to the stage line up with the pixels of the rendered picture; the object must
  // be on the stage for this.
  rt::Rect box = obj.bounds(obj.stage());
  int count = 0;
  for (int y = static_cast<int>(box.top()); y < static_cast<int>(box.bottom()); ++y)
    for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
      uint32_t p = shot.getPixel(x, y);
      bool near = true;
      // Red, green and blue are compared separately, and all three must be within the tolerance.
      // For 0xFFF4E0 with 8, green may run from 0xEC to 0xFC.
      for (int shift : {16, 8, 0})
        near = near &&
               std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) <= tolerance;
      count += near;
    }
  return count;
}

TEST(MenuScreenRendering, PanelsTitleAndCaptionsAreDrawn) {
  MenuFixture f;
  auto d = f.define("EndOfDay", false, false, "TODAY'S SERVICE");
  d->setupTopButton("QUIT", "clickQuit", true);
  d->setupNormalButton("INFO", "clickInfo");
  // The last argument makes the button start disabled, which the caption colours below rely on.
  d->setupLargeButton("Continue >", "clickContinue", false, true);
  auto s = f.open("EndOfDay");
  // Eighteen ticks bring the normal layout to rest, so the panels are fully in view when drawn.
  f.h.step(18);
  auto shot = rt::renderStageToBitmap(f.h.stage());
  EXPECT_GT(pixelsNear(*shot, *s->titleField, 0xFFF4E0, 8), 50) << "the title";
  EXPECT_GT(pixelsNear(*shot, *s->topButton->labelField, 0x972121, 24), 20) << "the red caption";
  EXPECT_GT(pixelsNear(*shot, *s->stripButtons().at(0)->labelField, 0x6E3B0A, 24), 20) << "a strip caption";
  EXPECT_GT(pixelsNear(*shot, *s->largeButton->labelField, 0x333333, 24), 50) << "the disabled caption";
  // The two caption colours differ by 59 in red, more than twice the tolerance of 24, so no pixel
  // can count as both.
  EXPECT_EQ(pixelsNear(*shot, *s->largeButton->labelField, 0x6E3B0A, 24), 0);
  s->enableButtons();
  f.h.step();
  // The earlier picture is a snapshot, so the change shows only after a tick and a new rendering.
  shot = rt::renderStageToBitmap(f.h.stage());
  EXPECT_GT(pixelsNear(*shot, *s->largeButton->labelField, 0x6E3B0A, 24), 50) << "enabled again";
  EXPECT_TRUE(f.h.misses().empty());
}

}  // namespace
}  // namespace slush

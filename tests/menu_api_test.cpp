// The facade: definitions, opening and removing screens by label, the
// button event's road, the mute and broadcast relays, links and the message
// bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/assets/MessageBar.h"
#include "api/assets/SmartButton.h"
#include "api/utils/ClipUtility.h"
#include "support/MenuFixture.h"

namespace slush {
namespace {

using test::gameArt;
using test::MenuFixture;

TEST(DovetackAPIDefinitions, DefaultsAndLookupByFirstLabel) {
  // Building the fixture also builds the facade, so its start-up line is already in the trace
  // before the test makes a call of its own.
  MenuFixture f;
  EXPECT_TRUE(f.trace.contains("[Dovetack API]: API Initialized."));
  auto d = f.api->defineScreen("Plain", "some.Class");
  EXPECT_EQ(d->titleLabel, "");
  EXPECT_FALSE(d->showTitle);
  EXPECT_TRUE(d->showMute);
  EXPECT_EQ(d->mutePosition, "top right");
  EXPECT_FALSE(d->isSplash || d->isSlim || d->isPromo || d->isNoTop);
  EXPECT_TRUE(d->menuButtons.empty());
  EXPECT_EQ(d->api(), f.api.get());

  // Defining a label again adds a second record and does not overwrite the first. The list grows
  // to 2, yet lookup still returns the first, so a later definition under a used label cannot be
  // reached by that label.
  auto twin = f.api->defineScreen("Plain", "other.Class");
  EXPECT_EQ(f.api->screenDataFiles.size(), 2u);
  EXPECT_EQ(f.api->getScreenData("Plain"), d);
  EXPECT_EQ(f.api->getScreenData("plain"), nullptr) << "labels are case-sensitive";
}

TEST(DovetackAPIDefinitions, PromoSetupNeedsAPanelAndASecondPanelReplacesTheFirst) {
  MenuFixture f;
  auto d = f.api->defineScreen("Promo", "");
  // Both promo calls come before a panel exists. They are expected to be dropped quietly, leaving
  // promoData null, and not to create a record themselves, so a definition has to call
  // setupPromoPanel first.
  d->setupPromoGameLink("https://a.example/");
  d->setupPromoFacebookAndTwitter(true, "https://f.example/");
  EXPECT_EQ(d->promoData, nullptr);
  d->setupPromoPanel(true);
  // A Facebook URL is passed together with a false flag. The check on useFacebook shows that the
  // flag decides, not the presence of a URL.
  d->setupPromoFacebookAndTwitter(false, "https://f.example/", true, "https://t.example/");
  d->setupPromoGameLink("https://a.example/");
  EXPECT_TRUE(d->promoData->isLicense);
  EXPECT_FALSE(d->promoData->useFacebook);
  EXPECT_EQ(d->promoData->twitterURL, "https://t.example/");
  // This starts a fresh record instead of editing the old one: isLicense falls back from true to
  // false, and panelLinks is empty although a game link was set up just before. Links must
  // therefore be added after the last setupPromoPanel call.
  d->setupPromoPanel();
  EXPECT_FALSE(d->promoData->isLicense);
  EXPECT_TRUE(d->promoData->panelLinks.empty());
}

TEST(DovetackAPIDefinitions, ButtonSetupsFillTheirRecords) {
  MenuFixture f;
  auto d = f.api->defineScreen("S", "");
  d->setupLargeButton("Play >", "clickStart", true, false, -1, true);
  d->setupTopButton("BACK", "clickBack", true);
  d->setupNormalButton("A", "a", true, 130);
  d->setupLinkButton("SITE", "https://x.example/", false, 90);
  d->setupCustomButton("C", [](rt::Event&) {});
  const auto& b = d->menuButtons;
  // The checks below index up to b[4], so a short list has to end the test here instead of being
  // read past its end.
  ASSERT_EQ(b.size(), 5u);
  EXPECT_TRUE(b[0].size == "large" && b[0].isRaised && b[0].isFlashing && b[0].clickType == "button");
  // No width is given for the top button, and its record then holds -1, whereas the normal button
  // below stores the 130 it was given.
  EXPECT_TRUE(b[1].isTopButton && b[1].isRed && b[1].size == "small" && b[1].fixedWidth == -1);
  EXPECT_TRUE(b[2].disabledAtStart && b[2].fixedWidth == 130 && !b[2].isTopButton);
  // A link button carries a URL in place of an event label, so code that reacts to event labels
  // has nothing to match here.
  EXPECT_TRUE(b[3].clickType == "link" && b[3].eventLabel.empty() && b[3].linkURL == "https://x.example/");
  EXPECT_TRUE(b[4].clickType == "custom" && b[4].customClickHandler);
}

TEST(DovetackAPIScreens, UnknownLabelsAreLoggedAndOpenNothing) {
  MenuFixture f;
  // This call must come before the first definition, because an empty definition list and an
  // unknown label are logged with different messages.
  f.api->showScreen("Anything");
  EXPECT_TRUE(f.trace.contains("[Dovetack API]: No Menu Screens are set up!"));
  f.define("Known");
  f.api->showScreen("Unknown");
  EXPECT_TRUE(f.trace.contains("[Dovetack API]: Could not find a Menu Screen for Unknown."));
  EXPECT_TRUE(f.api->screenSet.empty());
  EXPECT_EQ(f.overlay->numChildren(), 0);
  // Addressing a label nobody bears changes nothing.
  EXPECT_NO_THROW(f.api->removeScreen("Unknown"));
  EXPECT_NO_THROW(f.api->disableButtons());
  EXPECT_NO_THROW(f.api->transitionScreenOut("ShopScreen"));
}

TEST(DovetackAPIScreens, HostedScreenIsBuiltWithItsArgumentsAndMayRetitleItsScreen) {
  MenuFixture f;
  f.define("EndOfDay", false, false, "TODAY'S SERVICE")->setupLargeButton("Continue >", "clickContinue", false, true);
  bool listedWhileBuilt = false;
  // The hook is set before the screen is opened because the hosted screen is built inside that
  // call. It checks that a hosted screen can already address its own menu screen by label while it
  // is being built, which needs the screen to be listed before the build starts. Listing it
  // afterwards would make the title and button calls miss.
  f.onBuild = [&](test::ProbeScreen& probe) {
    listedWhileBuilt = f.api->hasScreen("EndOfDay");
    f.api->setScreenTitle("DAY " + std::to_string(3) + " COMPLETE!", "EndOfDay");
    f.api->enableButtons("EndOfDay");
  };
  auto s = f.open("EndOfDay", rt::Value::object({{"selectedSlot", 2}}));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(listedWhileBuilt);
  EXPECT_EQ(s->titleField->text(), "DAY 3 COMPLETE!");
  EXPECT_TRUE(s->largeButton->isEnabled);
  auto& probe = *f.probes.at(0);
  EXPECT_EQ(probe.container, s->clip);
  EXPECT_EQ(probe.params.get("selectedSlot").getNumber(), 2);
  EXPECT_EQ(s->clip->parent(), f.overlay.get());
}

TEST(DovetackAPIScreens, DuplicatesOpenIndependentlyAndGoOldestFirst) {
  MenuFixture f;
  f.define("StartDayPanel");
  auto older = f.open("StartDayPanel");
  auto newer = f.open("StartDayPanel");
  ASSERT_EQ(f.api->screenSet.size(), 2u);
  EXPECT_EQ(f.overlay->childAt(1), newer->clip) << "a new screen goes on top";
  EXPECT_EQ(f.api->getScreen("StartDayPanel"), older);
  // Probes are numbered in the order the screens were opened, so the destroyed counts below show
  // that the older hosted screen was torn down and the newer one left alone.
  f.api->removeScreen("StartDayPanel");
  EXPECT_EQ(f.api->screenSet, std::vector<std::shared_ptr<MenuScreen>>{newer});
  EXPECT_EQ(f.overlay->numChildren(), 1);
  EXPECT_EQ(f.probes[0]->destroyed, 1);
  EXPECT_EQ(f.probes[1]->destroyed, 0);
  // Removal by definition or by screen takes the first with that label.
  auto third = f.open("StartDayPanel");
  // The set is now {newer, third}. Passing third still removes newer, since the screen is used
  // only for its label. A caller holding one of several screens with the same label cannot pick
  // out that one this way.
  f.api->removeScreen(*third);
  EXPECT_EQ(f.api->screenSet, std::vector<std::shared_ptr<MenuScreen>>{third});
  f.api->removeScreen(*f.api->getScreenData("StartDayPanel"));
  EXPECT_TRUE(f.api->screenSet.empty());
  EXPECT_EQ(f.overlay->numChildren(), 0);
}

TEST(DovetackAPIScreens, AllAddressesEveryScreenARealLabelOnlyTheFirst) {
  MenuFixture f;
  f.define("MainMenu", false, false, "INFO");
  f.define("Other", false, false, "OTHER");
  auto first = f.open("MainMenu");
  auto second = f.open("MainMenu");
  auto other = f.open("Other");
  // Two open screens share this label and only the older one is retitled. The second keeps the
  // title from its definition, so a retitle affects the open screen and not the record behind it.
  f.api->setScreenTitle("CREDITS", "MainMenu");
  EXPECT_EQ(first->titleField->text(), "CREDITS");
  EXPECT_EQ(second->titleField->text(), "INFO");
  EXPECT_EQ(other->titleField->text(), "OTHER");
  f.api->setScreenTitle("INFO");
  for (auto& s : {first, second, other}) EXPECT_EQ(s->titleField->text(), "INFO");
}

TEST(DovetackAPIScreens, EnableAndDisableByLabelAndCaption) {
  MenuFixture f;
  f.defineStartDayPanel();
  auto s = f.open("StartDayPanel");
  auto strip = s->stripButtons();
  // Three captions are listed but four buttons are checked as enabled, so the list should not be
  // read as the full set of enabled buttons. The third strip button shows that an unlisted one
  // stays disabled.
  f.api->enableButtons("StartDayPanel", std::vector<std::string>{"Continue >", "Visit Shop", "View Parade"});
  EXPECT_TRUE(s->largeButton->isEnabled && s->topButton->isEnabled);
  EXPECT_TRUE(strip[0]->isEnabled && strip[1]->isEnabled);
  EXPECT_FALSE(strip[2]->isEnabled);
  // With a caption list and both trailing flags false, the large, top and first strip buttons must
  // keep their state. The call without arguments further down turns all three off.
  f.api->disableButtons("StartDayPanel", std::vector<std::string>{"Submit Score"}, false, false);
  EXPECT_TRUE(s->largeButton->isEnabled && s->topButton->isEnabled && strip[0]->isEnabled);
  f.api->disableButtons();
  EXPECT_FALSE(s->largeButton->isEnabled || s->topButton->isEnabled || strip[0]->isEnabled);
}

TEST(DovetackAPIScreens, SlideOutKeepsTheScreenUntilItIsRemoved) {
  MenuFixture f;
  auto d = f.define("EndOfDay");
  d->setupTopButton("QUIT", "clickQuit", true);
  d->setupLargeButton("Continue >", "clickContinue");
  auto s = f.open("EndOfDay");
  f.api->transitionScreenOut("EndOfDay");
  // Even after thirty steps the screen is still listed, still on the layer and its hosted screen
  // still alive, though its buttons are already disabled. Sliding out does not clean up, so the
  // caller has to follow it with removeScreen.
  f.h.step(30);
  EXPECT_TRUE(f.api->hasScreen("EndOfDay"));
  EXPECT_EQ(s->clip->parent(), f.overlay.get());
  EXPECT_FALSE(s->largeButton->isEnabled || s->topButton->isEnabled);
  EXPECT_EQ(f.probes[0]->destroyed, 0);
  f.api->removeScreen("EndOfDay");
  EXPECT_FALSE(f.api->hasScreen("EndOfDay"));
}

TEST(DovetackAPIScreens, ButtonEventsBubbleThroughTheirOwnScreenOnly) {
  MenuFixture f;
  f.define("A")->setupLargeButton("Continue >", "clickContinue");
  f.define("B")->setupTopButton("QUIT", "clickQuit", true);
  auto a = f.open("A");
  auto b = f.open("B");
  std::vector<std::string> path;
  auto onButton = a->largeButton->listen("clickContinue", [&](rt::Event&) { path.push_back("button"); });
  auto onLayer = f.overlay->listen("clickContinue", [&](rt::Event&) { path.push_back("layer"); });
  // This handler is attached after the one on the layer but is expected to run before it. The
  // order in path therefore comes from the climb through the display tree, not from the order of
  // registration. The target stays the button all the way up.
  f.probes[0]->onEvent = [&](rt::Event& e) {
    path.push_back("container");
    EXPECT_EQ(e.target, a->largeButton.get());
  };
  f.h.step(18);
  b->clip->setVisible(false);  // B's panels lie over A's
  f.h.pressCentreOf(*a->largeButton);
  b->clip->setVisible(true);
  EXPECT_EQ(path, (std::vector<std::string>{"button", "container", "layer"}));
  EXPECT_TRUE(f.probes[1]->heard.empty()) << "the other screen's hosted screen hears nothing";
  f.h.pressCentreOf(*b->topButton);
  EXPECT_EQ(f.probes[1]->heard, std::vector<std::string>{"clickQuit"});
  EXPECT_EQ(f.probes[0]->heard, std::vector<std::string>{"clickContinue"});
}

TEST(DovetackAPIScreens, RemovingItsOwnScreenFromAButtonHandlerIsSafe) {
  MenuFixture f;
  f.define("Shop")->setupLargeButton("Leave Shop >", "clickContinue");
  // The handler removes the screen while the button's own event is still being dispatched, so the
  // removal has to cope with the sender being in use further up the call stack.
  f.onBuild = [&](test::ProbeScreen& probe) { probe.onEvent = [&](rt::Event&) { f.api->removeScreen("Shop"); }; };
  auto s = f.open("Shop");
  f.h.step(18);
  auto large = s->largeButton;
  // The test gives up its own hold on the screen and keeps only the button, so that the test
  // itself does not keep the screen alive through the removal. The button is kept so that its
  // destroyed state can be read afterwards.
  s.reset();
  f.h.pressCentreOf(*large);
  EXPECT_TRUE(f.api->screenSet.empty());
  EXPECT_EQ(f.overlay->numChildren(), 0);
  EXPECT_TRUE(large->isDestroyed());
  // Stepping on after the removal gives anything still scheduled for the destroyed screen a chance
  // to run and fail the test.
  f.h.step(3);
}

TEST(DovetackAPIScreens, AFailedBuildIsUnlistedAndLeavesNothingOnTheLayer) {
  // Each case breaks the build at a different point. strictMiss says whether the harness should
  // have recorded a missing symbol, which is expected only when the art itself is absent.
  struct Case {
    const char* why;
    const char* missingSymbol;
    const char* classPath;
    bool hostedThrows;
    bool strictMiss;
  };
  const Case cases[] = {
      {"missing art", "startgame_bg", MenuFixture::PROBE_CLASS, false, true},
      {"unregistered class", "", "frostPlay.screens.SplashScreen", false, false},
      {"hosted screen throws", "", MenuFixture::PROBE_CLASS, true, false},
  };
  for (const Case& c : cases) {
    MenuFixture f(test::MenuArtChoice::inMemory(90, {c.missingSymbol}));
    auto d = f.api->defineScreen("Broken", c.classPath, true, "TITLE");
    d->setupTopButton("QUIT", "clickQuit", true);
    d->setupLargeButton("Play >", "clickStart", true);
    if (c.hostedThrows) f.onBuild = [](test::ProbeScreen&) { throw std::runtime_error("no data"); };
    // The call is not wrapped in an exception check, so an error that escaped it would fail the
    // test. The facade has to catch the failure, log it, take the screen off its list and clear
    // whatever was already placed on the layer.
    f.api->showScreen("Broken");
    EXPECT_TRUE(f.api->screenSet.empty()) << c.why;
    EXPECT_FALSE(f.api->hasScreen("Broken")) << c.why;
    EXPECT_EQ(f.overlay->numChildren(), 0) << c.why;
    EXPECT_TRUE(f.trace.contains("Could not build the Menu Screen Broken")) << c.why;
    EXPECT_EQ(!f.h.misses().empty(), c.strictMiss) << c.why;
    // The miss was provoked on purpose, so it is cleared before the remaining checks.
    f.h.clearMisses();
    // Later lookups and removals find nothing broken.
    EXPECT_NO_THROW(f.api->setScreenTitle("X", "Broken"));
    EXPECT_NO_THROW(f.api->removeScreen("Broken"));
    f.h.step(20);
  }
}

TEST(DovetackAPIScreens, TitleScreenDefinitionOpensNothing) {
  MenuFixture f;
  auto d = f.api->defineScreen("SplashScreen", "frostPlay.screens.SplashScreen", false, "", true, "bottom right", false,
                               false, true);
  d->setupLargeButton("Play >", "clickStart", true, false, -1, true);
  d->setupPromoPanel();
  f.api->showScreen("SplashScreen");
  EXPECT_TRUE(f.api->screenSet.empty());
  EXPECT_TRUE(f.trace.contains("no screen class is registered as frostPlay.screens.SplashScreen"));
  // An empty miss list shows that the screen failed on its unregistered class and not on absent
  // art.
  EXPECT_TRUE(f.h.misses().empty());
}

// The sound manager's side of the mute relay.
class StandInSoundManager : public rt::EventDispatcher {
 public:
  // Requests arrive as events on the facade and results leave as events on this object, so neither
  // side calls the other directly. The callbacks capture this and must not outlive the object,
  // which keeps their handles in its own bag.
  explicit StandInSoundManager(DovetackAPI& api) {
    listeners += api.listen("muteSound", [this](rt::Event&) { muteSound(); });
    listeners += api.listen("unmuteSound", [this](rt::Event&) { unmuteSound(); });
  }
  void muteSound() {
    // The flag changes before the event goes out, so a listener that reads isMute during the
    // dispatch sees the new state.
    isMute = true;
    dispatch("soundIsMuted");
  }
  void unmuteSound() {
    isMute = false;
    dispatch("soundIsNotMuted");
  }
  bool isMute = false;
  rt::ListenerBag listeners;
};

TEST(DovetackAPIRelays, MuteRelayRunsBothWaysSynchronously) {
  MenuFixture f;
  auto sound = std::make_shared<StandInSoundManager>(*f.api);
  f.api->initMuteListeners(*sound);
  std::vector<std::string> seen;
  // The spy is registered after the facade's own listeners and records what the facade believes at
  // that moment. It notes "facade muted" only if the facade has already updated its flag, and "?"
  // if it has not.
  auto spy = sound->listen("soundIsMuted", [&](rt::Event&) { seen.push_back(f.api->isMuted ? "facade muted" : "?"); });

  // The whole round trip happens inside this call: the facade sends muteSound, the sound manager
  // sets its flag and answers with soundIsMuted, and the facade then sets isMuted. Making either
  // step asynchronous would break the checks that follow directly.
  f.api->setSoundMute();
  EXPECT_TRUE(sound->isMute);
  EXPECT_TRUE(f.api->isMuted);
  EXPECT_EQ(seen, std::vector<std::string>{"facade muted"}) << "the facade heard it inside setSoundMute";
  f.api->setSoundUnmute();
  EXPECT_FALSE(sound->isMute);
  EXPECT_FALSE(f.api->isMuted);

  // Muted elsewhere (the heads-up display calls the sound manager).
  f.define("Screen");
  auto before = f.open("Screen");
  // The facade is bypassed here and learns of the change only through the answering event. A
  // screen picks its mute or unmute button when it opens, so the one already open still shows the
  // mute button and the next one shows the unmute button.
  sound->muteSound();
  EXPECT_TRUE(f.api->isMuted);
  EXPECT_TRUE(before->muteButton->visible()) << "an open screen keeps its pair";
  auto after = f.open("Screen");
  EXPECT_TRUE(after->unmuteButton->visible());

  // A screen's unmute button goes through the sound manager.
  f.h.step(18);
  before->clip->setVisible(false);
  f.h.pressCentreOf(*after->unmuteButton);
  EXPECT_FALSE(sound->isMute);
  EXPECT_FALSE(f.api->isMuted);
  EXPECT_TRUE(after->muteButton->visible());
}

TEST(DovetackAPIRelays, BroadcastsReachOnlyTheFacadesListeners) {
  MenuFixture f;
  int onFacade = 0, onLayer = 0;
  bool bubbles = false;
  auto a = f.api->listen("workerChange", [&](rt::Event& e) {
    ++onFacade;
    bubbles = e.bubbles;
  });
  // The same event name is listened for on the layer to show that a broadcast stays on the facade.
  // The event is marked as bubbling, yet it does not reach the display tree.
  auto b = f.overlay->listen("workerChange", [&](rt::Event&) { ++onLayer; });
  f.api->broadcastEvent("workerChange");
  EXPECT_EQ(onFacade, 1);
  EXPECT_TRUE(bubbles);
  EXPECT_EQ(onLayer, 0);
  EXPECT_TRUE(f.trace.contains("Broadcast an event: workerChange"));
}

TEST(DovetackAPIMessageBar, PlainAndHtmlText) {
  MenuFixture f;
  f.api->showMessageBar("Can't save: <b>disk full</b>");
  auto field = f.api->getMessageBar()->clip()->childAs<rt::TextField>("message_txt");
  // Without the HTML flag the tags are shown as plain characters, so text that happens to contain
  // angle brackets is not altered.
  EXPECT_EQ(field->text(), "Can't save: <b>disk full</b>");
  EXPECT_FALSE(f.api->getMessageBar()->isFormatted());
  f.api->showMessageBar("Can't save: <i>disk full</i> &amp; more", true);
  // The field is fetched again because a second message brings a new bar with its own clip, so the
  // earlier pointer belongs to the old one.
  field = f.api->getMessageBar()->clip()->childAs<rt::TextField>("message_txt");
  EXPECT_EQ(field->text(), "Can't save: disk full & more");
  EXPECT_TRUE(f.api->getMessageBar()->isFormatted());
  // "Can't save: " takes up indices 0 to 11, so "disk full" with its nine characters fills 12 to
  // 20, and the end index 21 is exclusive. The next check covers the text before it, which must
  // stay upright.
  EXPECT_EQ(field->getTextFormat(12, 21).italic, true) << "the markup is rendered";
  EXPECT_EQ(field->getTextFormat(0, 11).italic, false);
}

TEST(DovetackAPIMessageBar, OneBarAtATopOfEverythingUnscaled) {
  MenuFixture f;
  // The layer is enlarged so that a bar placed inside it would show a horizontal scale of 1.5
  // instead of the 1 expected below.
  f.overlay->setScale(1.5);
  f.define("Screen");
  f.open("Screen");
  f.api->showMessageBar("first");
  auto firstClip = f.api->getMessageBar()->clip();
  f.api->showMessageBar("second");
  auto bar = f.api->getMessageBar();
  EXPECT_EQ(firstClip->parent(), nullptr);
  int banners = 0;
  // Each comparison adds 0 or 1. The first clip is counted as well, so an old bar left behind
  // would bring the total to 2.
  for (const auto& c : f.root->children()) banners += c == bar->clip() || c == firstClip;
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(bar->clip()->childAs<rt::TextField>("message_txt")->text(), "second");
  // Above the open screen and not scaled with it; a later screen lies below.
  EXPECT_EQ(f.root->childAt(f.root->numChildren() - 1), bar->clip());
  EXPECT_EQ(bar->clip()->concatenatedMatrix().a, 1);
  f.open("Screen");
  EXPECT_EQ(f.root->childAt(f.root->numChildren() - 1), bar->clip());

  // Closing by the button must leave the facade in the same state as removing the bar in code. The
  // local pointer keeps the bar object alive, which is why its emptied clip can still be checked,
  // and a further removal with no bar present must do nothing.
  f.h.pressCentreOf(*bar->clip()->child("close_btn"));
  EXPECT_EQ(f.api->getMessageBar(), nullptr);
  EXPECT_EQ(bar->clip(), nullptr);
  EXPECT_EQ(f.root->numChildren(), 1);
  EXPECT_NO_THROW(f.api->removeMessageBar());
  f.api->showMessageBar("again");
  EXPECT_NE(f.api->getMessageBar(), nullptr);
  EXPECT_TRUE(f.h.misses().empty());
}

// Plays a desktop that cannot open links by throwing for each request, which exercises the failure
// that comes after a URL has been accepted.
class RefusingLauncher : public rt::LinkLauncher {
 public:
  void launch(const rt::LinkRequest&) override { throw rt::LinkRefused("no opener on this desktop"); }
};

TEST(DovetackAPILinks, OpenedThroughThePlatformRefusalsShownInTheBar) {
  MenuFixture f;
  f.api->goToLink("https://www.dovetack.example/credits", "Credits");
  ASSERT_EQ(f.links->requests.size(), 1u);
  EXPECT_EQ(f.links->requests[0].target, "_blank");
  EXPECT_EQ(f.api->getMessageBar(), nullptr);

  for (const char* url : {"http://plain.example/", "file:///etc/passwd", "https://a.example/ spaced"}) {
    // The bar is removed before each address, so finding one afterwards proves that this address
    // was refused and not an earlier one. The request count stays at 1, which shows that none of
    // the three reached the launcher.
    f.api->removeMessageBar();
    EXPECT_NO_THROW(f.api->goToLink(url));
    ASSERT_NE(f.api->getMessageBar(), nullptr) << url;
    EXPECT_TRUE(f.api->getMessageBar()->isFormatted());
  }
  EXPECT_EQ(f.links->requests.size(), 1u);

  // The address used next is of the accepted kind, so this time the bar comes from the launcher's
  // exception, whose text must also end up in the trace.
  rt::UrlOpener::setLauncher(std::make_shared<RefusingLauncher>());
  f.api->removeMessageBar();
  f.api->goToLink("https://www.dovetack.example/");
  EXPECT_NE(f.api->getMessageBar(), nullptr);
  EXPECT_TRUE(f.trace.contains("no opener on this desktop"));
}

TEST(DovetackAPILinks, ALinkButtonsRefusalShowsTheBar) {
  MenuFixture f;
  f.define("Screen")->setupLinkButton("SITE", "http://plain.example/");
  auto s = f.open("Screen");
  f.h.step(18);
  // The refusal happens inside the press, so it must be turned into a message there and not thrown
  // back through the event dispatch.
  EXPECT_NO_THROW(f.h.pressCentreOf(*s->stripButtons().at(0)));
  EXPECT_NE(f.api->getMessageBar(), nullptr);
}

TEST(ClipUtility, MakesClipsWithTheirPointerFlags) {
  MenuFixture f;
  auto plain = ClipUtility::getNewClip("playArrow");
  EXPECT_TRUE(plain->mouseEnabled() && plain->mouseChildren());
  EXPECT_FALSE(plain->tabEnabled());
  auto inert = ClipUtility::getNewClip("playArrow", false, false);
  EXPECT_FALSE(inert->mouseEnabled() || inert->mouseChildren());
  // An unknown symbol both throws and is recorded as a miss, so the record is cleared afterwards.
  EXPECT_THROW(ClipUtility::getNewClip("no_such_clip"), rt::UnknownSymbol);
  f.h.clearMisses();
  EXPECT_FALSE(f.api->util.getNewButton("api_mute_btn")->tabEnabled());
}

// Relative luminance of a 0xRRGGBB colour. Each channel is scaled to 0..1 and its sRGB curve
// undone, with a straight line near black and a power curve above it, before the weighted sum. The
// weights add up to 1, so black gives 0 and white gives 1.
double luminance(uint32_t rgb) {
  auto channel = [](uint32_t v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}
double contrast(uint32_t a, uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  // Taking the larger value on top makes the order of the arguments irrelevant. The 0.05 keeps the
  // divisor above zero, so the result runs from 1 for equal colours to 1.05 / 0.05 = 21 for white
  // on black.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// `top` laid over `under` at `alpha`.
uint32_t blend(uint32_t top, uint32_t under, double alpha) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    // For example, a channel of 200 over 100 at 0.55 gives 110 + 45 = 155. With alpha between 0
    // and 1 the result stays within 0..255, so it cannot spill into the neighbouring channel when
    // shifted.
    const double v = alpha * ((top >> shift) & 0xFF) + (1 - alpha) * ((under >> shift) & 0xFF);
    out |= uint32_t(std::lround(v)) << shift;
  }
  return out;
}

TEST(DovetackAPIScreens, TitlesAreThePaletteTitleColourAndReadableOnTheirHeader) {
  MenuFixture f;
  f.define("MainMenu", false, false, "INFO");
  auto screen = f.open("MainMenu");
  const auto& palette = gameArt().palette;
  // The lookups below use at(), which throws on a missing key, so a palette without these names
  // ends the test here with a readable failure.
  ASSERT_TRUE(palette.count("title") && palette.count("chocolate") && palette.count("fudge"));
  EXPECT_EQ(screen->titleField->defaultTextFormat().color.value_or(0), palette.at("title"));
  // The header is chocolate, darkened with fudge in its top band.
  const uint32_t title = palette.at("title");
  // 4.5 is the WCAG AA minimum contrast for normal-sized text. The title has to reach it on both
  // header tones, so a change to any of the three palette colours can fail this test.
  EXPECT_GE(contrast(title, palette.at("chocolate")), 4.5);
  EXPECT_GE(contrast(title, blend(palette.at("fudge"), palette.at("chocolate"), 0.55)), 4.5);
}
}  // namespace
}  // namespace slush

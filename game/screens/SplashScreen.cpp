/*
 * Builds the title picture on the stage and runs its settings card, cheat hotspots, web page
 * overlay and promotion icons. The constructors end in setupScreen, which closes any open save
 * slot, creates the clip and attaches the listeners. Play only starts the iris closing;
 * animateScreen, called each frame, drifts the clouds and ends the screen once the iris reaches
 * its last frame, which opens "SlotSelect". The listeners use this and plain button pointers, so
 * destroy() removes them before it lets go of the clip.
 */
#include "screens/SplashScreen.h"

#include <cctype>
#include <cmath>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "rt/library.h"
#include "rt/net.h"
#include "rt/stage.h"
#include "rt/text.h"
#include "screens/GameTitleHost.h"
#include "screens/TitleHost.h"

namespace slush {

namespace {

// Goes to a frame and stops there, when the object is a clip.
void showFrame(const std::shared_ptr<rt::MovieClip>& clip, int frame) {
  if (clip) clip->gotoAndStop(frame);
}

}  // namespace

SplashScreen::SplashScreen(GameModule* gameModule, bool useIris_)
    : SplashScreen(std::make_unique<GameTitleHost>(*gameModule), useIris_) {}

// gameObj refers to the host that ownedHost_ holds, so ownedHost_ has to be initialised first and
// kept for the screen's whole life.
SplashScreen::SplashScreen(std::unique_ptr<TitleHost> host, bool useIris_)
    : ownedHost_(std::move(host)), gameObj(*ownedHost_), useIris(useIris_) {
  setupScreen();
}

// destroy() still calls the host through cleanupPromo, so a borrowed host must be alive until the
// screen has been torn down.
SplashScreen::SplashScreen(TitleHost& gameObj_, bool useIris_) : gameObj(gameObj_), useIris(useIris_) {
  setupScreen();
}

SplashScreen::~SplashScreen() {
  destroy();
}

// For presses that last as long as the screen: the handles share one bag, which destroy() empties
// in one go.
void SplashScreen::onPress(std::string_view path, std::function<void(rt::Event&)> fn) {
  pressListeners_ += part<rt::DisplayObject>(path)->listen(rt::EventType::POINTER_DOWN, std::move(fn));
}

void SplashScreen::setupScreen() {
  // The title never has a slot open.
  gameObj.closeSaveSlot();

  clip = rt::Library::global()->createClip("tabletSplashScreenMC");
  clip->setScale(screenScale);
  auto iris = part<rt::MovieClip>("iris");
  // Neither start may come to rest on the iris's last frame, because animateScreen takes that
  // frame as the sign to leave.
  if (useIris) {
    iris->gotoAndPlay("irisin");
  } else {
    iris->gotoAndStop("open");
  }
  // The iris takes no presses itself, so it cannot catch those meant for the buttons.
  iris->setMouseEnabled(false);
  iris->setMouseChildren(false);
  // The big title's lettering is dozens of offset copies of the word (its
  // rim, outline and shadow) that never change: one picture, so the clouds
  // drifting behind it repaint one layer there instead of sixty.
  part<rt::DisplayObject>("logo")->setCacheAsBitmap(true);
  gameObj.gameStage()->addChild(clip);

  playListener_ =
      part<rt::DisplayObject>("play_btn")->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickStart(); });
  gameObj.switchMusic("title");

  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animateScreen(); });

  // Settings card.
  onPress("settings_btn", [this](rt::Event&) { clickSettings(); });
  part<rt::DisplayObject>("settings")->setVisible(false);
  onPress("settings.achievements_btn", [this](rt::Event&) { clickAchievements(); });
  onPress("settings.leaderboard_btn", [this](rt::Event&) { clickLeaderboard(); });
  onPress("settings.back_btn", [this](rt::Event&) { clickBack(); });
  setMuteButtons();
  onPress("settings.mute_btn", [this](rt::Event&) { clickMute(); });
  onPress("settings.unmute_btn", [this](rt::Event&) { clickUnmute(); });
  setVersionText(gameObj.gameVersion());
  for (int n = 1; n <= 4; ++n) {
    const std::string path = "settings.cheat" + std::to_string(n);
    auto button = part<rt::DisplayObject>(path);
    // The listener holds a plain pointer, since a shared one would make the button keep itself
    // alive through its own listener. It stays valid because the listeners are removed before the
    // clip is released.
    onPress(path, [this, raw = button.get()](rt::Event&) { clickCheatButton(*raw); });
  }

  // Score service: this game has none, so the maker's logo takes its place.
  const bool scores = gameObj.hasAchievements();
  part<rt::DisplayObject>("settings.achievements_btn")->setVisible(scores);
  part<rt::DisplayObject>("settings.leaderboard_btn")->setVisible(scores);
  part<rt::DisplayObject>("settings.logo")->setVisible(!scores);

  part<rt::DisplayObject>("settings.quality_panel")->setVisible(true);
  showQualityChoice();
  for (const char* name : {"low_btn", "high_btn"}) {
    const std::string path = std::string("settings.quality_panel.") + name;
    auto button = part<rt::DisplayObject>(path);
    onPress(path, [this, raw = button.get()](rt::Event&) { clickQuality(*raw); });
  }

  // More games and the promotion icons.
  onPress("moregames_btn", [this](rt::Event&) { clickMoreGames(); });
  setupPromo();
  part<rt::DisplayObject>("moregamesMC")->setVisible(false);
  onPress("moregamesMC.close_btn", [this](rt::Event&) { clickCloseMoreGames(); });
}

// Exactly one of the two buttons shows. The state is read back from the host, so this has to run
// after each change of it.
void SplashScreen::setMuteButtons() {
  const bool muted = gameObj.isMute();
  part<rt::DisplayObject>("settings.mute_btn")->setVisible(!muted);
  part<rt::DisplayObject>("settings.unmute_btn")->setVisible(muted);
}

void SplashScreen::setVersionText(const std::string& text) {
  // The field takes markup, so the text is escaped first; a "<" in it would otherwise be read as
  // the start of a tag.
  part<rt::TextField>("settings.version_txt")->setHtmlText("<b>" + rt::escapeMarkup(text) + "</b>");
}

// Frame 1 marks the chosen button and frame 2 the other. Case does not matter, and whatever is not
// "low", such as "medium", lights the high button.
void SplashScreen::showQualityChoice() {
  const std::string quality = gameObj.defaultQuality();
  auto low = part<rt::MovieClip>("settings.quality_panel.low_btn");
  auto high = part<rt::MovieClip>("settings.quality_panel.high_btn");
  if (StringUtility::toLowerCase(quality) == "low") {
    showFrame(low, 1);
    showFrame(high, 2);
  } else {
    Tracer::log("(default is " + quality + ")");
    showFrame(low, 2);
    showFrame(high, 1);
  }
}

// --------------------------------------------------------------- per frame

void SplashScreen::animateScreen() {
  if (!clip) return;
  auto clouds = part<rt::DisplayObject>("clouds");
  double x = clouds->x() - cloudSpeed;
  // Adding the width instead of jumping to the start keeps the overshoot, so the drift stays even.
  // With start 0, width 1000 and speed 3, x goes from -999 to -1002 and becomes -2.
  if (x <= cloudStartX - cloudWidth) x += cloudWidth;
  clouds->setX(x);

  auto iris = part<rt::MovieClip>("iris");
  if (iris->currentFrame() == iris->totalFrames()) closeSplashScreen();
}

// The screen stays until "irisout" has played to the end; animateScreen then closes it.
void SplashScreen::clickStart() {
  if (closed_) return;
  gameObj.playSound("buttonclick.wav");
  part<rt::MovieClip>("iris")->gotoAndPlay("irisout");
}

void SplashScreen::closeSplashScreen() {
  if (closed_) return;
  // Set first, so later frames that still find the iris on its last frame do nothing. The next
  // screen is opened before this one is removed, and no member should be used after the removal.
  closed_ = true;
  gameObj.showScreen("SlotSelect");
  gameObj.removeSplashScreen();
}

// --------------------------------------------------------------- settings

void SplashScreen::clickSettings() {
  gameObj.playSound("buttonclick.wav");
  // The hotspots must be pressed in order within one opening of the card; opening it again starts
  // the count anew.
  hitWhichCheat = 0;
  part<rt::DisplayObject>("settings")->setVisible(true);
  showQualityChoice();
}

void SplashScreen::clickBack() {
  gameObj.playSound("buttonclick.wav");
  part<rt::DisplayObject>("settings")->setVisible(false);
}

void SplashScreen::clickMute() {
  gameObj.muteSound();
  setMuteButtons();
}

void SplashScreen::clickUnmute() {
  gameObj.unmuteSound();
  setMuteButtons();
  // Played after the sound is back on, so that the click can be heard; clickMute plays none.
  gameObj.playSound("buttonclick.wav");
}

void SplashScreen::clickAchievements() {
  gameObj.playSound("buttonclick.wav");
  gameObj.showAchievements();
}

void SplashScreen::clickLeaderboard() {
  gameObj.playSound("buttonclick.wav");
  gameObj.showLeaderboard();
}

// The pressed button is told by its address, so anything other than the low button counts as high.
void SplashScreen::clickQuality(const rt::DisplayObject& button) {
  auto low = part<rt::MovieClip>("settings.quality_panel.low_btn");
  auto high = part<rt::MovieClip>("settings.quality_panel.high_btn");
  // The high button chooses medium: there is no higher choice.
  const bool chooseLow = &button == low.get();
  gameObj.setDefaultStageQuality(chooseLow ? "low" : "medium");
  showFrame(low, chooseLow ? 1 : 2);
  showFrame(high, chooseLow ? 2 : 1);
}

void SplashScreen::clickCheatButton(const rt::DisplayObject& button) {
  // The hotspot's number is the digit that ends its name ("cheat3").
  const std::string& name = button.name();
  // In "cheat3" the character at index 5 is '3', and '3' - '0' gives 3. A shorter name, or one
  // without a digit there, gives 0.
  const int pressed = name.size() >= 6 && std::isdigit(static_cast<unsigned char>(name[5])) ? name[5] - '0' : 0;
  const size_t step = static_cast<size_t>(hitWhichCheat);
  // A wrong press clears the count and is not itself taken as a new first press. If the sequence
  // were 1, 2, 3, then pressing 1, 1, 2, 3 would fail, as the second 1 only resets. The size test
  // keeps the index within the sequence.
  if (step >= CHEAT_SEQUENCE.size() || pressed != CHEAT_SEQUENCE[step]) {
    hitWhichCheat = 0;
    return;
  }
  ++hitWhichCheat;
  if (static_cast<size_t>(hitWhichCheat) < CHEAT_SEQUENCE.size()) return;

  hitWhichCheat = 0;
  // The same sequence switches the mode on and off again; the version line shows the result.
  const bool on = !gameObj.isCheatMode();
  gameObj.setCheatMode(on);
  setVersionText(on ? "*** ON ***" : "*** OFF ***");
  gameObj.playSound(on ? "customer_overjoyed.wav" : "customer_pissed.wav");
}

// --------------------------------------------------------------- more games

void SplashScreen::clickMoreGames() {
  gameObj.playSound("buttonclick.wav");
  const std::string address = moreGamesURL + "?platform=" + MORE_GAMES_PLATFORM;
  if (!rt::WebView::isSupported()) {
    gameObj.showAppStoreProduct(address);
    return;
  }
  part<rt::DisplayObject>("moregamesMC")->setVisible(true);
  // The view is made and loaded on the first opening only; later openings just attach it again.
  if (!moreGamesView) {
    moreGamesView = rt::WebView::create();
    if (!moreGamesView) {
      // The platform said it had web views but made none: use the browser.
      part<rt::DisplayObject>("moregamesMC")->setVisible(false);
      gameObj.showAppStoreProduct(address);
      return;
    }
    const double u = gameObj.upscaleAmount();
    const double left = gameObj.appLeftOffset();
    const double s = screenScale;
    // The box is given in the title's own units and scaled by both factors; the left offset is
    // added unscaled. With s = 1, u = 1.5 and left = 100 it is x 130, y 90, 1476 wide and 1032
    // high. Adding 0.5 before floor rounds the size to the nearest whole number.
    moreGamesView->setViewport(
        rt::Rect(20 * s * u + left, 60 * s * u, std::floor(984 * s * u + 0.5), std::floor(688 * s * u + 0.5)));
    webViewListeners_ += moreGamesView->listen(rt::EventType::IO_ERROR, [this](rt::Event& e) {
      auto* error = dynamic_cast<rt::ErrorEvent*>(&e);
      onMoreGamesError(error ? error->text : e.type);
    });
    webViewListeners_ += moreGamesView->listen(rt::EventType::COMPLETE, [this](rt::Event&) { onMoreGamesComplete(); });
    webViewListeners_ +=
        moreGamesView->listen(rt::EventType::LOCATION_CHANGING, [this](rt::Event& e) { onLocationChanging(e); });
    // Loading starts after the listeners are on, so an early error or completion is not missed.
    moreGamesView->loadUrl(address);
  }
  moreGamesView->setAttached(true);
}

void SplashScreen::onLocationChanging(rt::Event& event) {
  // The page never navigates by itself: a tapped link opens outside the game,
  // and only when it passes the same check as every other outgoing link.
  event.preventDefault();
  auto* change = dynamic_cast<rt::LocationChangeEvent*>(&event);
  // An event of another class carries no address, so nothing is opened; its default action has
  // been stopped already.
  if (!change) return;
  if (!gameObj.isAllowedLink(change->location)) {
    Tracer::warn("More Games Overlay: refused to open " + change->location);
    return;
  }
  gameObj.showAppStoreProduct(change->location);
}

void SplashScreen::onMoreGamesComplete() {
  Tracer::info("More Games Overlay Complete");
}

void SplashScreen::onMoreGamesError(const std::string& text) {
  Tracer::error("More Games Overlay Error: " + text);
  clickCloseMoreGames();
}

// Also reached from a load error. The view is only detached, not disposed of, which is left to
// closeWebView.
void SplashScreen::clickCloseMoreGames() {
  gameObj.playSound("buttonclick.wav");
  if (clip) part<rt::DisplayObject>("moregamesMC")->setVisible(false);
  if (moreGamesView) moreGamesView->setAttached(false);
}

// --------------------------------------------------------------- promotion icons

void SplashScreen::setupPromo() {
  // The fallback addresses are set before the images are asked for; the table counts from 0, the
  // icons from 1.
  for (int n = 1; n <= 3; ++n) gameObj.setDefaultPromoURL(n, DEFAULT_PROMO_URLS[n - 1]);
  for (const char* name : {"promo1", "promo2", "promo3", "promolabel"})
    part<rt::DisplayObject>(name)->setVisible(false);
  auto label = part<rt::Sprite>("promolabel");
  label->setMouseEnabled(false);
  label->setMouseChildren(false);
  gameObj.loadPromoButtonImages();
  promoListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { checkForPromos(); });
}

// Polled each frame and returns at once until the icons are all there, so they appear together
// rather than one by one.
void SplashScreen::checkForPromos() {
  if (!gameObj.areAllIconsAvailable()) return;
  try {
    for (int n = 1; n <= 3; ++n) {
      auto holder = part<rt::Container>("promo" + std::to_string(n));
      gameObj.showPromoButton(n, holder, 0, 0, 1);
      holder->setVisible(true);
    }
    part<rt::DisplayObject>("promolabel")->setVisible(true);
    Tracer::log("Promos attached to the Splash Screen");
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error attaching promos: ") + e.what());
  }
  if (!clip) {
    Tracer::log("(Can't remove promo listener)");
    return;
  }
  // Reached after a failure as well, so a failed attempt is logged once and not tried again on
  // each frame.
  promoListener_.remove();
}

// Runs from destroy(), and so also from the destructor, where an escaping exception would end the
// program; the error is logged and teardown goes on.
void SplashScreen::cleanupPromo() {
  promoListener_.remove();
  try {
    gameObj.removePromoButtons();
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error removing promo listener: ") + e.what());
  }
}

// --------------------------------------------------------------- teardown

void SplashScreen::closeWebView() {
  if (!moreGamesView) return;
  // The listeners go first, so nothing the view reports while it is detached and disposed of can
  // call back into the screen.
  webViewListeners_.removeAll();
  moreGamesView->setAttached(false);
  moreGamesView->dispose();
  moreGamesView.reset();
}

void SplashScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // The clip goes last: the press listeners hold plain pointers to its buttons, and the promotion
  // icons were put into holders inside it.
  pressListeners_.removeAll();
  cleanupPromo();
  closeWebView();
  playListener_.remove();
  frameListener_.remove();
  if (clip) {
    if (auto parent = clip->parent()) parent->removeChild(*clip);
    clip.reset();
  }
}

}  // namespace slush

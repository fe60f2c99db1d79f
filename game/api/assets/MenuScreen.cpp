/*
 * Builds one menu screen out of its definition, as a top and a bottom panel that slide over a
 * hosted screen's content, and runs it until it is destroyed. setupScreen picks a layout, which
 * fixes the panels' visible heights, start and target positions; title, buttons, mute pair and
 * branding are then placed from those heights, so these must be set first. A frame listener eases
 * the panels to their targets and takes itself off on arrival; startTransitionOut sets targets
 * beyond the screen's edges and attaches it again. Presses on mute buttons, logos and links go to
 * the facade, and destroy undoes the lot once.
 */
#include "api/assets/MenuScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "api/DovetackAPI.h"
#include "api/assets/SmartButton.h"
#include "api/utils/MenuTextField.h"
#include "api/utils/Tracer.h"
#include "utils/EdgeAnchors.h"

namespace slush {

namespace {

// Matches whole words parted by white space: "top right" contains "top" and "right", but
// "topright" contains neither. An empty text contains no word.
bool hasWord(const std::string& words, std::string_view word) {
  std::istringstream in(words);
  std::string w;
  while (in >> w)
    if (w == word) return true;
  return false;
}

// No list at all stands for every label, whereas a list that is present but empty matches none.
bool listed(const MenuScreen::ButtonTexts& texts, const std::string& label) {
  return !texts || std::find(texts->begin(), texts->end(), label) != texts->end();
}

}  // namespace

// Builds nothing yet. The display parts stay null until setupScreen runs, which is why title,
// button and transition calls check for them.
MenuScreen::MenuScreen(DovetackAPI* api_, std::shared_ptr<MenuScreenData> data_, rt::Value paramsForClass_)
    : api(api_), data(std::move(data_)), paramsForClass(std::move(paramsForClass_)) {}

MenuScreen::~MenuScreen() {
  // The frame listener captures this object, so it must not outlive it, even if destroy was never
  // called.
  motionHandle_.remove();
}

const std::string& MenuScreen::getLabel() const {
  return data->label;
}

rt::TextFormat MenuScreen::getTextFormat() const {
  rt::TextFormat f(DovetackAPI::BUTTON_FONT_FAMILY, 30, 0xFFF4E0, false, false, false, rt::TextAlign::Center);
  f.kerning = true;
  f.letterSpacing = -0.5;
  return f;
}

rt::TextFormat MenuScreen::getCopyrightTextFormat() const {
  rt::TextFormat f(DovetackAPI::COPYRIGHT_FONT_FAMILY, DovetackAPI::COPYRIGHT_FONT_SIZE,
                   DovetackAPI::COPYRIGHT_FONT_COLOR, DovetackAPI::COPYRIGHT_FONT_BOLD, false, false,
                   rt::TextAlign::Center);
  f.kerning = true;
  f.letterSpacing = 0;
  return f;
}

// The fallback is the edge of the design area, 0 on the left or the game's width on the right, so
// a screen can still be laid out when the facade has no edge reader.
double MenuScreen::readEdge(bool left, double fallback) const {
  try {
    return left ? api->offscreenLeft() : api->offscreenRight();
  } catch (const std::exception& e) {
    Tracer::error(std::string("ERR: ") + e.what());
    return fallback;
  }
}

void MenuScreen::setupScreen() {
  const MenuScreenData& d = *data;
  const double gameW = api->gameWidth, gameH = api->gameHeight;
  // Checked before any part is made; createScreen catches the exception and drops the screen.
  if (!api->container) throw std::runtime_error("the menu library has no layer to show screens on");

  clip = std::make_shared<rt::MovieClip>();
  topPanel = api->util.getNewClip(topPanelClassName);
  bottomPanel = api->util.getNewClip(bottomPanelClassName);
  // Full height of the panel, measured before title and buttons are added so that they have no
  // part in it. Only the lowest t units of it show once the panel has settled.
  const double H = topPanelHeight = topPanel->height();

  // The first layout flag that is set wins.
  double t = normalTopHeight, b = normalBottomHeight;
  double topStart = -H, bottomStart = gameH;
  if (d.isSplash || d.isPromo) {
    layout_ = d.isSplash ? Layout::Splash : Layout::Promo;
    t = d.isSplash ? splashTopHeight : promoTopHeight;
    b = d.isSplash ? splashBottomHeight : promoBottomHeight;
    // Splash and promo panels start with a gap of 60 units between them around the middle of the
    // screen. In a game 480 high, the top panel's lower edge starts at 210 and the bottom panel's
    // upper edge at 270.
    topStart = gameH / 2 - 30 - H;
    bottomStart = gameH / 2 + 30;
  } else if (d.isSlim) {
    layout_ = Layout::Slim;
    t = slimTopHeight, b = slimBottomHeight;
  } else if (d.isNoTop) {
    layout_ = Layout::NoTop;
    t = notopTopHeight, b = notopBottomHeight;
  }
  visibleTopHeight = t;
  visibleBottomHeight = b;
  // Negative when the panel is taller than its visible strip: with H 200 and t 60, say, the panel
  // rests at y -140 and its lower edge at 60. Inside the panel the visible part then starts at H -
  // t, here 140, which is why the things placed on it add that amount.
  topTargetY = t - H;
  bottomTargetY = gameH - b;
  topPanel->setY(topStart);
  bottomPanel->setY(bottomStart);

  // Made even when the definition shows no title, so that setTitle can bring one up later.
  titleField = MenuTextField::create(getTextFormat(), d.showTitle ? d.titleLabel : "", gameW);
  titleField->setPosition(0, H - t + titlePaddingTop);
  // The title's box spans the game's width and, on a screen without a top
  // strip, hangs below the panel over the screen's own controls: with no
  // title to show it is hidden, so that it takes none of their presses.
  titleField->setVisible(!titleField->text().empty());
  topPanel->addChild(titleField);

  buttonStrip = std::make_shared<rt::Sprite>();
  buttonStrip->setY(layout_ == Layout::Splash ? splashStripY : layout_ == Layout::Promo ? promoStripY : normalStripY);
  placeButtons();
  bottomPanel->addChild(buttonStrip);
  // Has to follow placeButtons, because the width comes from the buttons already in the strip. The
  // floor keeps the strip on a whole unit: a strip 301 wide in a game 640 wide goes to 169, not
  // 169.5.
  buttonStrip->setX(std::floor((gameW - stripWidth()) / 2));

  if (d.showMute) setupMuteButtons();
  setupBranding();

  if (!d.gameClass.empty()) {
    if (!api->util.hasClass(d.gameClass)) throw std::runtime_error("no screen class is registered as " + d.gameClass);
    // The place in the order matters. Title and buttons already exist, so the hosted constructor
    // can reach them through the facade, and the panels join the clip only afterwards, so they lie
    // above the hosted content.
    gameClass = api->util.getClassInstance(d.gameClass, api->gameModule, clip, paramsForClass);
  }

  clip->addChild(topPanel);
  clip->addChild(bottomPanel);
  attachMotion();
  // Put on the layer last, so a failure in an earlier step leaves nothing on show.
  api->container->addChild(clip);
}

std::shared_ptr<SmartButton> MenuScreen::makeButton(const MenuButtonData& record) {
  auto button = SmartButton::create(record);
  // The callback captures the facade and not the screen, so it needs only the facade to be alive
  // when a refusal is reported.
  DovetackAPI* facade = api;
  button->onLinkRefused = [facade](const std::string& url, const std::string& reason) {
    facade->reportRefusedLink(url, reason);
  };
  return button;
}

void MenuScreen::placeButtons() {
  const MenuScreenData& d = *data;
  const double gameW = api->gameWidth;
  const double H = topPanelHeight, t = visibleTopHeight;
  const bool promo = layout_ == Layout::Promo;
  // Records are handled in definition order, which decides the order in the strip and, on a promo
  // screen, which side of the large button an extra button takes.
  for (size_t i = 0; i < d.menuButtons.size(); ++i) {
    const MenuButtonData& record = d.menuButtons[i];
    auto button = makeButton(record);
    if (record.isTopButton) {
      const double left = readEdge(true, 0);
      button->setPosition(left + logoPaddingX, H - t + topButtonPadTop);
      EdgeAnchors::instance().pinLeft(button, left);
      topPanel->addChild(button);
      topButton = button;
    } else if (record.size == MenuButtonData::SIZE_LARGE) {
      const double x = std::floor((gameW - button->buttonWidth) / 2);
      double y = normalLargeY;
      if (record.isRaised)
        y = splashLargeY;
      else if (layout_ == Layout::Slim || layout_ == Layout::NoTop)
        y = slimLargeY;
      if (record.isRaised) {
        // Added before the button so that it lies behind it. It uses splashLargeY in any layout
        // because a raised button does so too.
        raisedButtonBG = api->util.getNewClip(largeRaisedBGName);
        raisedButtonBG->setPosition(x + largeRaisedXoffset, splashLargeY + largeRaisedYoffset);
        bottomPanel->addChild(raisedButtonBG);
        hasRaisedButton = true;
      }
      if (promo) {
        // Two invisible squares make the strip span the whole width, so
        // centring leaves it at x 0 and the large button's x holds in it.
        for (double sx : {0.0, gameW - 1}) {
          auto square = std::make_shared<rt::Shape>();
          square->graphics().beginFill(0x000000, 0);
          square->graphics().drawRect(0, 0, 1, 1);
          square->graphics().endFill();
          // In a game 640 wide the squares cover 0 to 1 and 639 to 640, so stripWidth gives 640
          // and setupScreen centres the strip at x 0.
          square->setX(sx);
          buttonStrip->addChild(square);
        }
      }
      button->setPosition(x, y);
      bottomPanel->addChild(button);
      largeButton = button;
    } else {
      // The first child starts at 0, the next ones one padding after the right end of the strip.
      // With a padding of 10 and a first button 100 wide, the second goes to 110.
      double x = buttonStrip->numChildren() == 0 ? 0 : stripWidth() + buttonPadding;
      if (promo && largeButton) {
        // The index counts every record, so the large button has to be record 0 for the next two
        // to be its neighbours. With the large button at 220, 200 wide, and a padding of 10,
        // record 1 with a width of 100 goes to 110 and record 2 to 430. Further ones are logged
        // and still added, at 0.
        if (i == 1) {
          x = largeButton->x() - buttonPadding - button->buttonWidth;
        } else if (i == 2) {
          x = largeButton->x() + largeButton->buttonWidth + buttonPadding;
        } else {
          x = 0;
          Tracer::error("API ERROR: Too many extra buttons for a Promo screen.");
        }
      } else if (promo && i == 0) {
        Tracer::error("API ERROR: You must define the Large Button first for a Promo screen.");
      }
      button->setX(x);
      buttonStrip->addChild(button);
    }
  }
}

// Measures from the leftmost child start to the rightmost child end: buttons at 0 and 110, 100 and
// 80 wide, give 190. A missing or empty strip returns 0 early, which keeps the infinite start
// values out of the result.
double MenuScreen::stripWidth() const {
  if (!buttonStrip || buttonStrip->numChildren() == 0) return 0;
  double left = std::numeric_limits<double>::infinity(), right = -left;
  for (const auto& child : buttonStrip->children()) {
    const auto* button = dynamic_cast<const SmartButton*>(child.get());
    // Buttons count with buttonWidth, the measure placeButtons also uses to set neighbours apart,
    // so the gaps agree with the padding. Other children, such as the promo squares, count with
    // their display width.
    const double w = button ? button->buttonWidth : child->width();
    left = std::min(left, child->x());
    right = std::max(right, child->x() + w);
  }
  return right - left;
}

// Leaves out children that are not buttons, such as the promo squares. The result holds its own
// shared pointers, so a caller can walk it even if the strip changes meanwhile.
std::vector<std::shared_ptr<SmartButton>> MenuScreen::stripButtons() const {
  std::vector<std::shared_ptr<SmartButton>> out;
  if (!buttonStrip) return out;
  for (const auto& child : buttonStrip->children())
    if (auto button = std::dynamic_pointer_cast<SmartButton>(child)) out.push_back(button);
  return out;
}

// Makes both buttons on one spot and shows the one that fits the facade's mute state. "top" wins
// over "bottom" and "left" over "right" over "center"; without a vertical word the pair is made
// but put on no panel, and without a horizontal one it stands at x 0.
void MenuScreen::setupMuteButtons() {
  const MenuScreenData& d = *data;
  const double gameW = api->gameWidth;
  const double H = topPanelHeight, t = visibleTopHeight, b = visibleBottomHeight;
  const bool promo = layout_ == Layout::Promo;
  muteButton = api->util.getNewButton(muteClassName);
  unmuteButton = api->util.getNewButton(unmuteClassName);
  muteButton->setVisible(!api->isMuted);
  unmuteButton->setVisible(api->isMuted);
  pressHandlers_ += muteButton->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickMuteButton(); });
  pressHandlers_ += unmuteButton->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickUnmuteButton(); });

  rt::Container* panel = nullptr;
  double y = 0;
  if (hasWord(d.mutePosition, "top")) {
    panel = topPanel.get();
    y = H - t + mutePadTop;
  } else if (hasWord(d.mutePosition, "bottom")) {
    panel = bottomPanel.get();
    // The bottom panel's visible part starts at its own y 0, so no hidden height is added here,
    // unlike on the top panel.
    y = promo ? mutePadPromoY : b - muteButton->height() - mutePadBottom;
  }
  const double w = muteButton->width();
  double x = 0;
  std::optional<double> rightEdge;  // read only for a pair against the right edge
  if (hasWord(d.mutePosition, "left")) {
    x = mutePadX;
  } else if (hasWord(d.mutePosition, "right")) {
    // A promo screen measures from the game's width instead of the visible edge, so rightEdge
    // stays unset and its pair is not pinned below.
    if (!promo) rightEdge = readEdge(false, gameW);
    x = promo ? gameW - mutePadPromoX - w : *rightEdge - mutePadX - w;
  } else if (hasWord(d.mutePosition, "center")) {
    x = (gameW - w) / 2;
  }
  muteButton->setPosition(x, y);
  unmuteButton->setPosition(x, y);
  if (rightEdge) {
    EdgeAnchors::instance().pinRight(muteButton, *rightEdge);
    EdgeAnchors::instance().pinRight(unmuteButton, *rightEdge);
  }
  if (panel) {
    panel->addChild(unmuteButton);
    panel->addChild(muteButton);
  }
}

// Swaps the pair itself, because the facade's mute flag is read only while a screen is built.
void MenuScreen::clickMuteButton() {
  api->trackCustomMetric("ClickMute", "Screens", true);
  api->setSoundMute();
  if (muteButton) muteButton->setVisible(false);
  if (unmuteButton) unmuteButton->setVisible(true);
}

void MenuScreen::clickUnmuteButton() {
  api->trackCustomMetric("ClickUnmute", "Screens", true);
  api->setSoundUnmute();
  if (unmuteButton) unmuteButton->setVisible(false);
  if (muteButton) muteButton->setVisible(true);
}

// Sprites also get the hand cursor and stop their children from receiving the pointer, so a press
// anywhere on the artwork targets the sprite as a whole. Other display objects get just the
// listener. The handle goes to pressHandlers_, which destroy empties.
void MenuScreen::makePressable(const std::shared_ptr<rt::DisplayObject>& obj, std::function<void()> onPress) {
  if (auto* sprite = dynamic_cast<rt::Sprite*>(obj.get())) {
    sprite->setButtonMode(true);
    sprite->setUseHandCursor(true);
    sprite->setMouseChildren(false);
  }
  pressHandlers_ += obj->listen(rt::EventType::POINTER_DOWN, [fn = std::move(onPress)](rt::Event&) { fn(); });
}

std::shared_ptr<rt::TextField> MenuScreen::makeSmallPrint(const std::string& text) {
  auto field = MenuTextField::create(getCopyrightTextFormat(), text);
  field->setBoxSize(field->textWidth() + 6, field->boxHeight());
  field->setY(visibleBottomHeight - field->boxHeight() - copyrightPadY);
  return field;
}

void MenuScreen::setupBranding() {
  const MenuScreenData& d = *data;
  const double gameW = api->gameWidth;
  const bool promo = layout_ == Layout::Promo;
  DovetackAPI* facade = api;

  if (d.showGetThisGame) {
    getThisGameButton = api->util.getNewClip(promo ? getThisGamePromoClassName : getThisGameClassName);
    if (promo)
      getThisGameButton->setPosition(getThisGamePromoPadX, getThisGamePromoPadY);
    else
      getThisGameButton->setPosition((gameW - getThisGameButton->width()) / 2, getThisGamePadY);
    // Copied into the handler, so the press depends on neither the screen nor the definition. With
    // an empty address the button is still shown, but pressing it does nothing.
    std::string url = d.getThisGameURL;
    makePressable(getThisGameButton, [facade, url] {
      if (!url.empty()) facade->goToLink(url, "GetThisGame", "LogoLinks");
    });
    bottomPanel->addChild(getThisGameButton);
  }
  if (d.showCopyrightMessage) {
    auto line = makeSmallPrint(d.copyrightText);
    line->setX((gameW - line->boxWidth()) / 2);
    bottomPanel->addChild(line);
  }
  if (d.showGameVersion) {
    auto line = makeSmallPrint(d.versionText);
    line->setX(gameVersionPadX);
    bottomPanel->addChild(line);
  }
  if (d.showDovetackLogo)
    devLogo = setupLogo(d.dovetackLogoPosition, d.dovetackLogoSize, doveLogoClassName, doveLogoLargeClassName,
                        d.showDevTag, devTagClassName, d.dovetackLogoURL, "DovetackLogo");
  if (d.showSponsorLogo)
    sponsorLogo = setupLogo(d.sponsorLogoPosition, d.sponsorLogoSize, sponsorLogoClassName, sponsorLogoLargeClassName,
                            d.showSponsorTag, sponsorTagClassName, d.sponsorLogoURL, "SponsorLogo");
  if (d.showLicenseLogo)
    licenseLogo = setupLogo(d.licenseLogoPosition, d.licenseLogoSize, licenseLogoClassName, licenseLogoLargeClassName,
                            false, nullptr, d.licenseLogoURL, "LicenseLogo");
  // Needs both the promo layout and promo data, since setupPromoPanel uses the data without
  // checking for it.
  if (promo && d.promoData) setupPromoPanel();
}

// Any size other than "small" gets the large artwork. A position that names neither "top" nor
// "bottom" leaves logo and tag off the panels, though the logo is still returned; one without a
// horizontal word puts it at x 0. An empty address makes a logo that cannot be pressed.
std::shared_ptr<rt::MovieClip> MenuScreen::setupLogo(const std::string& position, const std::string& size,
                                                     const char* smallName, const char* largeName, bool showTag,
                                                     const char* tagName, const std::string& url,
                                                     const std::string& trackingName) {
  const double gameW = api->gameWidth;
  auto logo = api->util.getNewClip(size == "small" ? smallName : largeName);
  rt::Container* panel = nullptr;
  double y = 0;
  if (hasWord(position, "top")) {
    panel = topPanel.get();
    y = topPanelHeight - visibleTopHeight + logoPaddingTop;
  } else if (hasWord(position, "bottom")) {
    panel = bottomPanel.get();
    y = visibleBottomHeight - logo->height() - logoPaddingBottom;
  }
  const double w = logo->width();
  double x = 0;
  const bool left = hasWord(position, "left"), right = !left && hasWord(position, "right");
  const bool center = !left && !right && hasWord(position, "center");
  if (left)
    x = logoPaddingX;
  else if (right)
    x = gameW - w - logoPaddingX;
  else if (center)
    x = (gameW - w) / 2;
  logo->setPosition(x, y);

  if (showTag && tagName) {
    auto tag = api->util.getNewClip(tagName);
    // The tag stands right above the logo and lines up with the same side. For a right-hand logo
    // at 530 that is 100 wide, a tag 60 wide goes to 570, so both end at 630.
    double tx = x;
    if (right)
      tx = x + w - tag->width();
    else if (center)
      tx = x + (w - tag->width()) / 2;
    tag->setPosition(tx, y - tag->height());
    if (panel) panel->addChild(tag);
  }
  if (panel) panel->addChild(logo);
  if (!url.empty()) {
    DovetackAPI* facade = api;
    makePressable(logo, [facade, url, trackingName] { facade->goToLink(url, trackingName, "LogoLinks"); });
  }
  return logo;
}

void MenuScreen::setupPromoPanel() {
  const MenuPromoData& promo = *data->promoData;
  const std::string suffix = promo.isLicense ? "License" : "";
  promoPanel = api->util.getNewClip(promo.isLicense ? promoPanelLicenseName : promoPanelSponsorName);
  // Both panel clips must have children with these names, as the pointers are used without a
  // check.
  auto facebook = promoPanel->child("facebook_btn");
  auto twitter = promoPanel->child("twitter_btn");
  auto inside = promoPanel->childAs<rt::Container>("inside");
  DovetackAPI* facade = api;
  // The handlers share the definition and so keep it alive. They read the address at the moment of
  // the press, so a change made after the screen was built takes effect.
  auto screenData = data;
  pressHandlers_ += facebook->listen(rt::EventType::POINTER_DOWN, [facade, screenData, suffix](rt::Event&) {
    const std::string& url = screenData->promoData->facebookURL;
    if (!url.empty()) facade->goToLink(url, "PromoFacebook" + suffix, "PromoLinks");
  });
  pressHandlers_ += twitter->listen(rt::EventType::POINTER_DOWN, [facade, screenData, suffix](rt::Event&) {
    const std::string& url = screenData->promoData->twitterURL;
    if (!url.empty()) facade->goToLink(url, "PromoTwitter" + suffix, "PromoLinks");
  });
  if (!promo.useFacebook) {
    facebook->setVisible(false);
    twitter->setY(0);
  }
  if (!promo.useTwitter) twitter->setVisible(false);
  if (!promo.useFacebook && !promo.useTwitter) inside->setX(0);
  // Counted from 1 to fit the clip names: "gamepanel1" belongs to panelLinks[0]. The inner clip
  // needs one such child for each link in the list.
  for (size_t k = 1; k <= promo.panelLinks.size(); ++k)
    makePressable(inside->child("gamepanel" + std::to_string(k)), [this, k] { clickPromoLink(k); });
  promoPanel->setPosition(std::floor((api->gameWidth - promoPanel->width()) / 2), promoPanelPaddingY);
  bottomPanel->addChild(promoPanel);
}

void MenuScreen::clickPromoLink(size_t k) {
  const MenuPromoData& promo = *data->promoData;
  // Checked again at each press, because the definition is shared and its list may have changed
  // since the panel was built. An empty entry does nothing.
  if (k < 1 || k > promo.panelLinks.size() || promo.panelLinks[k - 1].empty()) return;
  api->goToLink(promo.panelLinks[k - 1], promo.isLicense ? "PromoGameLinkLicense" : "PromoGameLink", "PromoLinks");
}

void MenuScreen::attachMotion() {
  // One listener at a time: a second would move the panels twice in each frame.
  if (motionHandle_.active() || !topPanel) return;
  motionHandle_ = topPanel->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animatePanels(); });
}

bool MenuScreen::isMoving() const {
  return motionHandle_.active();
}

// Waits until openDelayTimerMax frames have passed, then moves each panel by a fixed share of the
// distance left. With an easeSpeed of 4, a panel 100 units away would move 25, then 18.75, and so
// on. The counter is not reset, so the opening wait happens once, and a transition out cuts it
// short.
void MenuScreen::animatePanels() {
  ++openDelayTimer;
  if (openDelayTimer <= openDelayTimerMax && !isTransitioningOut) return;
  auto ease = [](rt::DisplayObject& panel, double target) {
    const double d = target - panel.y();
    // Within one unit the panel is set right on its target. Without this the steps would just keep
    // shrinking, and the exact comparison that ends the motion could go on failing.
    if (std::abs(d) > 1)
      panel.setY(panel.y() + d / easeSpeed);
    else
      panel.setY(target);
  };
  ease(*topPanel, topTargetY);
  ease(*bottomPanel, bottomTargetY);
  if (topPanel->y() == topTargetY && bottomPanel->y() == bottomTargetY) motionHandle_.remove();
}

void MenuScreen::setTitle(const std::string& title) {
  if (!titleField) return;
  MenuTextField::setText(*titleField, title);
  titleField->setVisible(!title.empty());
}

// The list of texts filters the strip's buttons only; the large and the top button follow their
// own flags. Left at nullopt, the list takes in the whole strip.
void MenuScreen::disableButtons(const ButtonTexts& buttonTexts, bool large, bool top) {
  if (large && largeButton) largeButton->disable();
  if (top && topButton) topButton->disable();
  for (const auto& button : stripButtons())
    if (listed(buttonTexts, button->getLabel())) button->disable();
}

// There are no flags for the large and the top button here: both are enabled even when the list
// names just one button of the strip.
void MenuScreen::enableButtons(const ButtonTexts& buttonTexts) {
  if (largeButton) largeButton->enable();
  if (topButton) topButton->enable();
  for (const auto& button : stripButtons())
    if (listed(buttonTexts, button->getLabel())) button->enable();
}

void MenuScreen::startTransitionOut() {
  // Needed because forEachAddressed may still reach a screen that was destroyed during the same
  // pass.
  if (destroyed_ || !topPanel) return;
  isTransitioningOut = true;
  disableButtons();
  // Both targets lie 5 units beyond the screen, so the top panel's lower edge ends at -5. In a
  // game 480 high the bottom panel goes to 485, or to 505 with a raised button.
  topTargetY = -topPanelHeight - 5;
  bottomTargetY = api->gameHeight + 5 + (hasRaisedButton ? 20 : 0);
  attachMotion();
}

void MenuScreen::destroy() {
  if (destroyed_) return;
  // Set before anything else, so a hosted screen that removes this screen from within its own
  // destroy gets an immediate return instead of a second teardown.
  destroyed_ = true;
  motionHandle_.remove();
  // The hosted screen goes first, while the clip and the buttons it listens to are still in place.
  // If it throws, the error is logged and the rest of the teardown still runs.
  if (auto hosted = std::move(gameClass)) {
    try {
      hosted->destroy();
    } catch (const std::exception& e) {
      Tracer::error("Error destroying the screen of " + data->label + ": " + e.what());
    }
  }
  for (const auto& button : stripButtons()) button->destroy();
  if (largeButton) largeButton->destroy();
  largeButton.reset();
  if (topButton) topButton->destroy();
  topButton.reset();
  // Removes the mute, logo and promo handlers, some of which capture this screen, so that no later
  // press can call into it.
  pressHandlers_.removeAll();
  // The clip has no parent, or does not exist at all, when setupScreen failed before its last
  // step.
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
}

}  // namespace slush

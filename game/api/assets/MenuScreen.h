// One open screen of the menu library: a hosted screen framed between a top
// panel (title, top button, mute pair) and a bottom panel (large button and a
// centred strip of small buttons) that slide in from the screen's edges.
//
// The screen never calls its hosted screen on a press: every button sends a
// bubbling MenuButtonEvent that passes through `clip`, the hosted screen's
// container, where the hosted screen listens.
//
// All positions are design units. `clip` sits at the origin of the facade's
// container; H is the drawn height of the top panel symbol, t and b the
// visible heights of the resting top and bottom panels.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/HostedScreen.h"
#include "api/data/MenuScreenData.h"
#include "rt/display.h"
#include "rt/text.h"
#include "rt/value.h"

namespace slush {

class DovetackAPI;
class SmartButton;

class MenuScreen {
 public:
  using ButtonTexts = std::optional<std::vector<std::string>>;

  // Layouts: visible top height t and visible bottom height b.
  static constexpr double normalTopHeight = 43, normalBottomHeight = 101;
  static constexpr double slimTopHeight = 43, slimBottomHeight = 60;
  static constexpr double notopTopHeight = 0, notopBottomHeight = 60;
  static constexpr double splashTopHeight = 73, splashBottomHeight = 120;
  static constexpr double promoTopHeight = 73, promoBottomHeight = 137;

  static constexpr double titlePaddingTop = 0;
  static constexpr double topButtonPadTop = 7;
  static constexpr double logoPaddingX = 12;
  static constexpr double mutePadTop = 3, mutePadBottom = 10, mutePadX = 10;
  static constexpr double normalStripY = 11, promoStripY = 6, splashStripY = 45;
  static constexpr double normalLargeY = 45, slimLargeY = 7, splashLargeY = -15;
  static constexpr double buttonPadding = 4;
  static constexpr double largeRaisedXoffset = -13, largeRaisedYoffset = -5;
  static constexpr double easeSpeed = 4;
  static constexpr int openDelayTimerMax = 0;
  static constexpr double logoPaddingTop = 15, logoPaddingBottom = 10;
  static constexpr double getThisGamePadY = 78, getThisGamePromoPadX = 6, getThisGamePromoPadY = 8;
  static constexpr double mutePadPromoX = -1, mutePadPromoY = 2;
  static constexpr double copyrightPadY = 3, gameVersionPadX = 3, gameVersionPadBottom = 3;
  static constexpr double promoPanelPaddingY = 46;

  static constexpr const char* topPanelClassName = "api_menu_top_panel";
  static constexpr const char* bottomPanelClassName = "api_menu_bottom_panel";
  static constexpr const char* muteClassName = "api_mute_btn";
  static constexpr const char* unmuteClassName = "api_unmute_btn";
  static constexpr const char* largeRaisedBGName = "startgame_bg";
  static constexpr const char* doveLogoClassName = "dove_logo_small";
  static constexpr const char* doveLogoLargeClassName = "dove_logo_large";
  static constexpr const char* sponsorLogoClassName = "sponsor_logo_small";
  static constexpr const char* sponsorLogoLargeClassName = "sponsor_logo_large";
  static constexpr const char* licenseLogoClassName = "license_logo_small";
  static constexpr const char* licenseLogoLargeClassName = "license_logo_large";
  static constexpr const char* devTagClassName = "developedby_tag";
  static constexpr const char* sponsorTagClassName = "sponsoredby_tag";
  static constexpr const char* getThisGameClassName = "api_getthisgame_button";
  static constexpr const char* getThisGamePromoClassName = "api_getthisgame_bigbutton";
  static constexpr const char* promoPanelLicenseName = "api_promopanel_license";
  static constexpr const char* promoPanelSponsorName = "api_promopanel_sponsor";

  // Only the facade's createScreen makes screens.
  MenuScreen(DovetackAPI* api, std::shared_ptr<MenuScreenData> data, rt::Value paramsForClass = rt::Value());
  ~MenuScreen();
  MenuScreen(const MenuScreen&) = delete;
  MenuScreen& operator=(const MenuScreen&) = delete;

  // Builds the screen, once, right after it joined the open list. Throws
  // when a symbol or the hosted class is missing; the facade then destroys
  // what was built.
  void setupScreen();
  const std::string& getLabel() const;
  // Puts the text into the title line (also on a definition without title).
  void setTitle(const std::string& title);
  // The large and the top button by their flags; strip buttons whose caption
  // is in the list, or all of them for no list.
  void disableButtons(const ButtonTexts& buttonTexts = std::nullopt, bool large = true, bool top = true);
  // The large and the top button always; strip buttons as in disableButtons.
  void enableButtons(const ButtonTexts& buttonTexts = std::nullopt);
  // Disables every button and slides the panels off; the screen stays open.
  void startTransitionOut();
  // Destroys the hosted screen first, then the buttons and handlers, and
  // takes `clip` off the container. Safe to call twice, and while the panels
  // are still moving (the motion handler is detached).
  void destroy();

  // True while the panel-motion handler is attached.
  bool isMoving() const;
  // The width the strip's buttons take, from its leftmost to its rightmost edge.
  double stripWidth() const;
  // The strip buttons, left to right in the order they were added.
  std::vector<std::shared_ptr<SmartButton>> stripButtons() const;

  // Press and per-frame handlers.
  void animatePanels();
  void clickMuteButton();
  void clickUnmuteButton();

  DovetackAPI* api;
  std::shared_ptr<MenuScreenData> data;
  rt::Value paramsForClass;
  std::shared_ptr<rt::MovieClip> clip;
  std::shared_ptr<rt::MovieClip> topPanel, bottomPanel;
  std::shared_ptr<rt::Sprite> buttonStrip;
  std::shared_ptr<SmartButton> largeButton;
  std::shared_ptr<SmartButton> topButton;
  std::shared_ptr<rt::MovieClip> devLogo, sponsorLogo, licenseLogo;
  std::shared_ptr<rt::SimpleButton> muteButton, unmuteButton;
  std::shared_ptr<rt::MovieClip> getThisGameButton;
  std::shared_ptr<rt::MovieClip> raisedButtonBG;
  bool hasRaisedButton = false;
  std::shared_ptr<rt::MovieClip> promoPanel;
  double topTargetY = 0, bottomTargetY = 0;
  int openDelayTimer = 0;
  bool isTransitioningOut = false;
  std::shared_ptr<rt::TextField> titleField;
  std::shared_ptr<HostedScreen> gameClass;
  // H, t and b of this screen's layout.
  double topPanelHeight = 0, visibleTopHeight = 0, visibleBottomHeight = 0;

 private:
  enum class Layout { Normal, Slim, NoTop, Splash, Promo };
  std::shared_ptr<SmartButton> makeButton(const MenuButtonData& record);
  void placeButtons();
  void setupMuteButtons();
  void setupBranding();
  void setupPromoPanel();
  std::shared_ptr<rt::MovieClip> setupLogo(const std::string& position, const std::string& size, const char* smallName,
                                           const char* largeName, bool showTag, const char* tagName,
                                           const std::string& url, const std::string& trackingName);
  std::shared_ptr<rt::TextField> makeSmallPrint(const std::string& text);
  void makePressable(const std::shared_ptr<rt::DisplayObject>& obj, std::function<void()> onPress);
  void attachMotion();
  void clickPromoLink(size_t k);
  rt::TextFormat getTextFormat() const;
  rt::TextFormat getCopyrightTextFormat() const;
  // The visible area's edge, or `fallback` (logged) when the game module
  // cannot tell.
  double readEdge(bool left, double fallback) const;

  Layout layout_ = Layout::Normal;

  rt::ListenerHandle motionHandle_;
  rt::ListenerBag pressHandlers_;
  bool destroyed_ = false;
};

}  // namespace slush

/*
 * Collects the definition of a menu screen. The constructor sets the label, hosted class, title,
 * mute and layout fields; the setup methods then append a button record, overwrite one group of
 * branding fields or fill the promotion record. Buttons keep their call order and a repeated call
 * adds another one, whereas a repeated branding call replaces the earlier values. setupPromoPanel
 * must come before the other two promotion calls.
 */
#include "api/data/MenuScreenData.h"

namespace slush {

MenuScreenData::MenuScreenData(DovetackAPI* api, std::string label_, std::string gameClass_, bool showTitle_,
                               std::string titleLabel_, bool showMute_, std::string mutePosition_, bool isSplash_,
                               bool isSlim_, bool isPromo_, bool isNoTop_)
    : label(std::move(label_)),
      gameClass(std::move(gameClass_)),
      showTitle(showTitle_),
      titleLabel(std::move(titleLabel_)),
      showMute(showMute_),
      mutePosition(std::move(mutePosition_)),
      isSplash(isSplash_),
      isSlim(isSlim_),
      isPromo(isPromo_),
      isNoTop(isNoTop_),
      api_(api) {}

void MenuScreenData::setupButton(std::string text, std::string size, bool red, bool raised, std::string clickType,
                                 std::string eventLabel, std::string link, rt::Listener customHandler,
                                 bool disabledAtStart, bool top) {
  // No width or flashing is passed, so the record's defaults apply: -1, which lets the caption
  // decide the width, and no flashing.
  menuButtons.emplace_back(std::move(text), std::move(size), red, raised, std::move(clickType), std::move(eventLabel),
                           std::move(link), std::move(customHandler), disabledAtStart, top);
}

void MenuScreenData::setupLargeButton(std::string text, std::string eventLabel, bool raised, bool disabledAtStart,
                                      double fixedWidth, bool flashing) {
  // SmartButton rounds a fixed width up to whole units of 23, so 100 becomes 115. A raised button
  // drops fixedWidth and uses 184.
  menuButtons.emplace_back(std::move(text), MenuButtonData::SIZE_LARGE, false, raised, MenuButtonData::CLICK_BUTTON,
                           std::move(eventLabel), "", nullptr, disabledAtStart, false, fixedWidth, flashing);
}

void MenuScreenData::setupTopButton(std::string text, std::string eventLabel, bool red) {
  // The last two flags are disabledAtStart and isTopButton, so a top button starts enabled.
  menuButtons.emplace_back(std::move(text), MenuButtonData::SIZE_SMALL, red, false, MenuButtonData::CLICK_BUTTON,
                           std::move(eventLabel), "", nullptr, false, true);
}

void MenuScreenData::setupNormalButton(std::string text, std::string eventLabel, bool disabledAtStart,
                                       double fixedWidth) {
  // Small buttons round up in units of 16, so a fixed width of 100 becomes 112.
  menuButtons.emplace_back(std::move(text), MenuButtonData::SIZE_SMALL, false, false, MenuButtonData::CLICK_BUTTON,
                           std::move(eventLabel), "", nullptr, disabledAtStart, false, fixedWidth);
}

void MenuScreenData::setupLinkButton(std::string text, std::string address, bool disabledAtStart, double fixedWidth) {
  // The event label stays empty because a press on a link button opens the address and sends no
  // event.
  menuButtons.emplace_back(std::move(text), MenuButtonData::SIZE_SMALL, false, false, MenuButtonData::CLICK_LINK, "",
                           std::move(address), nullptr, disabledAtStart, false, fixedWidth);
}

void MenuScreenData::setupCustomButton(std::string text, rt::Listener handler, bool disabledAtStart) {
  // The handler travels with the record into the button, but a "custom" press matches no branch in
  // SmartButton's press method.
  menuButtons.emplace_back(std::move(text), MenuButtonData::SIZE_SMALL, false, false, MenuButtonData::CLICK_CUSTOM, "",
                           "", std::move(handler), disabledAtStart, false);
}

void MenuScreenData::setupDovetackLogo(bool show, std::string position, std::string address, bool showTag,
                                       std::string size) {
  // The position, address and size are stored even when show is false; the same holds for the
  // other branding methods below.
  showDovetackLogo = show;
  dovetackLogoPosition = std::move(position);
  dovetackLogoURL = std::move(address);
  dovetackLogoSize = std::move(size);
  showDevTag = showTag;
}

void MenuScreenData::setupSponsorLogo(bool show, std::string position, std::string address, bool showTag,
                                      std::string size) {
  showSponsorLogo = show;
  sponsorLogoPosition = std::move(position);
  sponsorLogoURL = std::move(address);
  showSponsorTag = showTag;
  sponsorLogoSize = std::move(size);
}

void MenuScreenData::setupLicenseLogo(bool show, std::string position, std::string address, std::string size) {
  showLicenseLogo = show;
  licenseLogoPosition = std::move(position);
  licenseLogoURL = std::move(address);
  licenseLogoSize = std::move(size);
}

void MenuScreenData::setupGetThisGame(bool show, std::string address) {
  showGetThisGame = show;
  getThisGameURL = std::move(address);
}

void MenuScreenData::setupCopyrightMessage(bool show, std::string text) {
  showCopyrightMessage = show;
  copyrightText = std::move(text);
}

void MenuScreenData::setupGameVersion(bool show, std::string text) {
  showGameVersion = show;
  versionText = std::move(text);
}

void MenuScreenData::setupPromoPanel(bool licenseVariant) {
  // Starts from an empty record, so social-site settings and game links given to an earlier panel
  // are not carried over.
  promoData = std::make_shared<MenuPromoData>(api_, licenseVariant);
}

void MenuScreenData::setupPromoFacebookAndTwitter(bool facebookOn, std::string facebookAddress, bool twitterOn,
                                                  std::string twitterAddress) {
  // Settings that arrive before the panel exists are dropped, not kept for later.
  if (promoData)
    promoData->setupFacebookAndTwitter(facebookOn, std::move(facebookAddress), twitterOn, std::move(twitterAddress));
}

void MenuScreenData::setupPromoGameLink(std::string address) {
  // Call order matters: the second link given after setupPromoPanel is entry 1 and belongs to tile
  // 2.
  if (promoData) promoData->setupGameLink(std::move(address));
}

}  // namespace slush

// A menu-screen definition: the screen's label, the class path of the screen
// it hosts, its title, its mute buttons, its layout, its branding extras and
// its buttons. The facade keeps the definitions and opens screens from them.
//
// Position words ("top right", "bottom left", ...) are blank-separated and
// hold "top" or "bottom" and "left", "right" or "center".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/data/MenuButtonData.h"
#include "api/data/MenuPromoData.h"

namespace slush {

class DovetackAPI;

class MenuScreenData {
 public:
  MenuScreenData(DovetackAPI* api, std::string label, std::string gameClass, bool showTitle = false,
                 std::string titleLabel = "", bool showMute = true, std::string mutePosition = "top right",
                 bool isSplash = false, bool isSlim = false, bool isPromo = false, bool isNoTop = false);

  // --- buttons (each appends one record to menuButtons)
  void setupButton(std::string text, std::string size, bool red, bool raised, std::string clickType,
                   std::string eventLabel, std::string link, rt::Listener customHandler, bool disabledAtStart,
                   bool top);
  void setupLargeButton(std::string text, std::string eventLabel, bool raised = false, bool disabledAtStart = false,
                        double fixedWidth = -1, bool flashing = false);
  void setupTopButton(std::string text, std::string eventLabel, bool red = false);
  void setupNormalButton(std::string text, std::string eventLabel, bool disabledAtStart = false,
                         double fixedWidth = -1);
  void setupLinkButton(std::string text, std::string address, bool disabledAtStart = false, double fixedWidth = -1);
  void setupCustomButton(std::string text, rt::Listener handler, bool disabledAtStart = false);

  // --- branding extras
  void setupDovetackLogo(bool show = true, std::string position = "bottom left",
                         std::string address = DEFAULT_DOVETACK_URL, bool showTag = false, std::string size = "small");
  void setupSponsorLogo(bool show, std::string position, std::string address, bool showTag, std::string size);
  void setupLicenseLogo(bool show, std::string position, std::string address, std::string size);
  void setupGetThisGame(bool show, std::string address);
  void setupCopyrightMessage(bool show, std::string text);
  void setupGameVersion(bool show, std::string text);
  // A new promotion panel record, replacing an earlier one.
  void setupPromoPanel(bool licenseVariant = false);
  // Both do nothing before setupPromoPanel.
  void setupPromoFacebookAndTwitter(bool facebookOn = true, std::string facebookAddress = "", bool twitterOn = true,
                                    std::string twitterAddress = "");
  void setupPromoGameLink(std::string address = "");

  // The maker's web site, opened by its logo.
  static constexpr const char* DEFAULT_DOVETACK_URL = "https://www.dovetack.example/";

  DovetackAPI* api() const { return api_; }

  std::string label;
  // Full class path of the hosted screen; empty for none.
  std::string gameClass;
  bool showTitle = false;
  std::string titleLabel;
  bool showMute = true;
  std::string mutePosition = "top right";
  bool showDovetackLogo = false;
  std::string dovetackLogoSize = "small";
  std::string dovetackLogoPosition;
  std::string dovetackLogoURL;
  bool showDevTag = false;
  bool showSponsorLogo = false;
  std::string sponsorLogoSize = "small";
  std::string sponsorLogoPosition;
  std::string sponsorLogoURL;
  bool showSponsorTag = false;
  bool showLicenseLogo = false;
  std::string licenseLogoSize = "small";
  std::string licenseLogoPosition;
  std::string licenseLogoURL;
  bool showGetThisGame = false;
  std::string getThisGameURL;
  bool showCopyrightMessage = false;
  std::string copyrightText;
  bool showGameVersion = false;
  std::string versionText;
  // Layouts: the menu screen takes the first set of splash, promo, slim and
  // no-top, and the normal layout when none is set.
  bool isSplash = false;
  bool isSlim = false;
  bool isPromo = false;
  bool isNoTop = false;
  std::shared_ptr<MenuPromoData> promoData;
  std::vector<MenuButtonData> menuButtons;

 private:
  DovetackAPI* api_;
};

}  // namespace slush

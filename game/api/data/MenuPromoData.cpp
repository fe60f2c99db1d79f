/*
 * Fills the promotion panel's record: a new call replaces the social-site settings as a set, while
 * game links pile up in call order, which decides each one's tile.
 */
#include "api/data/MenuPromoData.h"

namespace slush {

MenuPromoData::MenuPromoData(DovetackAPI* api, bool isLicense_) : isLicense(isLicense_), api_(api) {}

void MenuPromoData::setupFacebookAndTwitter(bool facebookOn, std::string facebookAddress, bool twitterOn,
                                            std::string twitterAddress) {
  useFacebook = facebookOn;
  facebookURL = std::move(facebookAddress);
  useTwitter = twitterOn;
  twitterURL = std::move(twitterAddress);
}

void MenuPromoData::setupGameLink(std::string address) {
  panelLinks.push_back(std::move(address));
}

}  // namespace slush

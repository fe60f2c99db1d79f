#include "screens/PreRollHost.h"

#include "screens/DovetackLogoScreen.h"
#include "screens/SponsorLogoScreen.h"

namespace slush {

PreRollHost::~PreRollHost() {
  removeSponsorLogoScreen();
  removeDovetackLogoScreen();
}

void PreRollHost::showSponsorLogoScreen() {
  if (sponsorLogoScreen) return;
  sponsorLogoScreen = SponsorLogoScreen::create(*this);
}

void PreRollHost::removeSponsorLogoScreen() {
  if (!sponsorLogoScreen) return;
  auto screen = std::move(sponsorLogoScreen);
  sponsorLogoScreen.reset();
  screen->destroy();
}

void PreRollHost::showDovetackLogoScreen() {
  if (dovetackLogoScreen) return;
  dovetackLogoScreen = DovetackLogoScreen::create(*this);
}

void PreRollHost::removeDovetackLogoScreen() {
  if (!dovetackLogoScreen) return;
  auto screen = std::move(dovetackLogoScreen);
  dovetackLogoScreen.reset();
  screen->destroy();
}

}  // namespace slush

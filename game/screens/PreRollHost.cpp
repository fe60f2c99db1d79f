#include "screens/PreRollHost.h"

#include "screens/DovetackLogoScreen.h"
#include "screens/SponsorLogoScreen.h"

namespace slush {

namespace {

// Forgets the screen first, so a screen that removes itself from its own
// handler finds the field already clear.
template <class Screen>
void removeScreen(std::shared_ptr<Screen>& field) {
  if (!field) return;
  auto screen = std::move(field);
  field.reset();
  screen->destroy();
}

}  // namespace

PreRollHost::~PreRollHost() {
  removeSponsorLogoScreen();
  removeDovetackLogoScreen();
}

void PreRollHost::showSponsorLogoScreen() {
  if (sponsorLogoScreen) return;
  sponsorLogoScreen = SponsorLogoScreen::create(*this);
}

void PreRollHost::removeSponsorLogoScreen() {
  removeScreen(sponsorLogoScreen);
}

void PreRollHost::showDovetackLogoScreen() {
  if (dovetackLogoScreen) return;
  dovetackLogoScreen = DovetackLogoScreen::create(*this);
}

void PreRollHost::removeDovetackLogoScreen() {
  removeScreen(dovetackLogoScreen);
}

}  // namespace slush

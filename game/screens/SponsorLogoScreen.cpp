/*
 * Runs the sponsor clip on the shared pre-roll base and polls its frame. On the last one it resets
 * the frame rate and opens the next logo before asking the host to remove this screen.
 */
#include "screens/SponsorLogoScreen.h"

#include "screens/PreRollHost.h"

namespace slush {

SponsorLogoScreen::SponsorLogoScreen(Key, PreRollHost& gameObj_) : PreRollLogo(gameObj_, SITE_URL, "SponsorPreRoll") {}

std::shared_ptr<SponsorLogoScreen> SponsorLogoScreen::create(PreRollHost& gameObj) {
  auto screen = std::make_shared<SponsorLogoScreen>(Key{}, gameObj);
  screen->start(CLIP_NAME, FRAME_RATE, "SponsorLogoScreen");
  return screen;
}

void SponsorLogoScreen::onFrame() {
  if (!clip || clip->currentFrame() < clip->totalFrames()) return;
  gameObj.setFrameRate(30);
  gameObj.showDovetackLogoScreen();
  gameObj.removeSponsorLogoScreen();
}

}  // namespace slush

/*
 * Plays a logo clip, then hands over to the splash screen. Key is private, so outside code goes
 * through create, which calls start only once a shared_ptr owns the screen.
 */
#include "screens/DovetackLogoScreen.h"

#include "screens/PreRollHost.h"

namespace slush {

DovetackLogoScreen::DovetackLogoScreen(Key, PreRollHost& gameObj_)
    : PreRollLogo(gameObj_, SITE_URL, "DovetackPreroll") {}

std::shared_ptr<DovetackLogoScreen> DovetackLogoScreen::create(PreRollHost& gameObj) {
  auto screen = std::make_shared<DovetackLogoScreen>(Key{}, gameObj);
  screen->start(CLIP_NAME, FRAME_RATE, "DovetackLogoScreen");
  return screen;
}

void DovetackLogoScreen::onFrame() {
  if (!clip || clip->currentFrame() < clip->labelFrame(STOP_LABEL)) return;
  clip->stop();
  gameObj.setFrameRate(30);
  gameObj.showLibraryScreen("SplashScreen");
  gameObj.trackCustomMetric("SplashScreen", "PreGame");
  // Comes last, after the final use of this screen's members.
  gameObj.removeDovetackLogoScreen();
}

}  // namespace slush

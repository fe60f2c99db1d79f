/*
 * Takes the program from the entry clip to the running game in a fixed chain: once on the stage it
 * puts up the splash, a one-shot timer releases the timeline, the last frame creates the Main
 * object, and a short count of frames removes the splash. Each step drops the listener that
 * triggered it, so the same event cannot start it again. The splash may be absent, and the later
 * steps check for that.
 */
#include "core/Preloader.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "core/Main.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/stage.h"

namespace slush {

void Preloader::registerClasses(rt::Library& library) {
  if (!library.hasClipClass(SYMBOL)) library.registerClipClass<Preloader>(SYMBOL);
  if (!library.hasClass("Main"))
    library.registerClass<Main>("Main", [](const rt::ClassArgs&) { return std::make_shared<Main>(); });
}

Preloader::Preloader() {
  addedListener_ = listen(rt::EventType::ADDED_TO_STAGE, [this](rt::Event&) { begin(); });
}

Preloader::~Preloader() {
  // The listeners capture this, so they must go before the object does.
  for (auto* h : {&addedListener_, &resizeListener_, &timerListener_, &frameListener_, &removeListener_}) h->remove();
  if (delayTimer) delayTimer->stop();
}

void Preloader::begin() {
  addedListener_.remove();
  rt::Stage* st = stage();
  st->setAlign("TL");
  st->setScaleMode("noScale");
  st->setOrientation("landscape");

  // A missing picture is only logged: splashScreen stays null and start-up goes on without it.
  try {
    auto pixels = rt::createLibraryBitmapData(*rt::Library::global(), splashScreenImage);
    splashScreen = std::make_shared<rt::Bitmap>(pixels, rt::PixelSnapping::Auto, true);
    splashScreen->setName("splashScreen");
    addChild(splashScreen);
    splashScreenNormalWidth = pixels->width();
    splashScreenNormalHeight = pixels->height();
  } catch (const std::exception& e) {
    Tracer::error(std::string("No splash picture: ") + e.what());
  }
  resizeListener_ = st->listen(rt::EventType::RESIZE, [this](rt::Event&) { handleSplashResize(); });
  handleSplashResize();

  stop();
  delayTimer = rt::Timer::create(START_DELAY_MS, 1);
  timerListener_ = delayTimer->listen(rt::EventType::TIMER, [this](rt::Event&) { delaySetup(); });
  delayTimer->start();
}

void Preloader::handleSplashResize() {
  rt::Stage* st = stage() ? stage() : rt::Stage::current();
  if (!splashScreen || !st || splashScreenNormalHeight <= 0) return;
  // On a 480 by 800 stage a 320 by 240 picture gets scale 480 / 240 = 2, x = (800 - 640) / 2 = 80
  // and y = 0; taking min and max gives the same result for either orientation.
  const double shortSide = std::min(st->stageWidth(), st->stageHeight());
  const double longSide = std::max(st->stageWidth(), st->stageHeight());
  const double scale = shortSide / splashScreenNormalHeight;
  splashScreen->setScaleX(scale);
  splashScreen->setScaleY(scale);
  splashScreen->setX((longSide - splashScreenNormalWidth * scale) / 2);
  splashScreen->setY((shortSide - splashScreenNormalHeight * scale) / 2);
  splashScreen->setSmoothing(true);
}

void Preloader::delaySetup() {
  timerListener_.remove();
  if (delayTimer) delayTimer->stop();
  delayTimer.reset();
  play();
  frameListener_ = listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { checkFrame(); });
}

void Preloader::checkFrame() {
  if (currentFrame() == totalFrames()) loadingFinished();
}

void Preloader::loadingFinished() {
  stop();
  frameListener_.remove();
  resizeListener_.remove();
  startup();
}

void Preloader::startup() {
  removeListener_ = listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { removeSplash(); });
  main = rt::Library::global()->createInstance<Main>("Main");
  // Joining the stage fires Main's own listener, which builds the game module.
  addChild(main);
}

void Preloader::removeSplash() {
  // Calls one to three only count; the fourth takes the splash away.
  if (splashRemoveTimer < SPLASH_FRAMES_AFTER_START) {
    ++splashRemoveTimer;
    return;
  }
  removeListener_.remove();
  if (splashScreen) {
    if (splashScreen->parent()) splashScreen->parent()->removeChild(*splashScreen);
    if (splashScreen->bitmapData()) splashScreen->bitmapData()->dispose();
    splashScreen.reset();
  }
  splashScreenImage.clear();
}

}  // namespace slush

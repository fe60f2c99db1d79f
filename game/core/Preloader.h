// The entry object: the library clip "Preloader" with a short timeline of
// its own. It shows the splash picture scaled to the display's short side,
// waits 100 ms, plays its timeline to the last frame, then creates "Main"
// by class name and takes the splash away three frames later.
#pragma once

#include <memory>
#include <string>

#include "rt/display.h"
#include "rt/events.h"
#include "rt/timer.h"

namespace rt {
class Bitmap;
class Library;
}  // namespace rt

namespace slush {

class Preloader : public rt::MovieClip {
 public:
  static constexpr const char* SYMBOL = "Preloader";
  static constexpr const char* SPLASH_PICTURE = "splash";
  static constexpr double START_DELAY_MS = 100;
  static constexpr int SPLASH_FRAMES_AFTER_START = 3;

  // Registers the entry clip's class and "Main" with the library.
  static void registerClasses(rt::Library& library);

  Preloader();
  ~Preloader() override;

  // Fits the splash to the display: scaled by short side / natural height,
  // centred on the long side taken as the width.
  void handleSplashResize();
  void delaySetup();
  void checkFrame();
  void removeSplash();
  void loadingFinished();
  void startup();

  std::shared_ptr<rt::Bitmap> splashScreen;
  int splashRemoveTimer = 0;
  double splashScreenNormalWidth = 320;
  double splashScreenNormalHeight = 240;
  std::shared_ptr<rt::Timer> delayTimer;
  std::string splashScreenImage = SPLASH_PICTURE;
  // The Main object, once made.
  std::shared_ptr<rt::DisplayObject> main;

 private:
  void begin();
  rt::ListenerHandle addedListener_, resizeListener_, timerListener_, frameListener_, removeListener_;
};

}  // namespace slush

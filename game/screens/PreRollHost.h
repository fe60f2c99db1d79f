// What the pre-roll screens (the sponsor's logo, the maker's logo and the
// loading bar) need of the game module, and the game module's show and
// remove operations for them, which it gets by deriving from this class.
// Nothing in the game shows these screens: start-up goes straight to the
// title screen. They stand ready for a build that plays a pre-roll:
//
//   gameModule.showSponsorLogoScreen();   // sponsor -> maker -> "SplashScreen"
#pragma once

#include <memory>
#include <string>

namespace rt {
class Container;
}

namespace slush {

class DovetackLogoScreen;
class LoadingScreen;
class SponsorLogoScreen;

class PreRollHost {
 public:
  virtual ~PreRollHost();

  // The game module's own display object, above and outside the scaled
  // layers (where the logos lie).
  virtual std::shared_ptr<rt::Container> preRollLayer() = 0;
  // The app's frame rate.
  virtual void setFrameRate(double fps) = 0;
  // The menu library: opening a menu screen by label, a usage metric and a
  // web link (DovetackAPI.showScreen, trackCustomMetric and goToLink).
  virtual void showLibraryScreen(const std::string& label) = 0;
  virtual void trackCustomMetric(const std::string& name, const std::string& category) = 0;
  virtual void goToLink(const std::string& url, const std::string& trackingName,
                        const std::string& trackingCategory) = 0;

  // A new sponsor's logo screen, kept in sponsorLogoScreen; nothing while
  // one is shown.
  void showSponsorLogoScreen();
  // Destroys the kept screen, if any, and forgets it.
  void removeSponsorLogoScreen();
  void showDovetackLogoScreen();
  void removeDovetackLogoScreen();

  std::shared_ptr<SponsorLogoScreen> sponsorLogoScreen;
  std::shared_ptr<DovetackLogoScreen> dovetackLogoScreen;
  // Never made in this game.
  std::shared_ptr<LoadingScreen> loadingScreen;
};

}  // namespace slush

// What the information menu (MainMenuScreen) and its customer gallery need
// of the game around them: the profile, the roster and the badges, the
// device scale for the portraits, the embedded worker editor, the menu
// library's screen (title, buttons, metrics, links), sound, which station
// is on screen and its music, and the ways out.
//
// The game module answers every call (GameMainMenuHost adapts it); tests
// hand in their own.
#pragma once

#include <memory>
#include <string>

#include "api/HostedScreen.h"
#include "rt/display.h"

namespace slush {

class ChallengeManager;
class CustomerData;
class UserData;

class MainMenuHost {
 public:
  virtual ~MainMenuHost();

  // --- the profile, the roster and the badges
  virtual UserData& profile() = 0;
  virtual CustomerData& customerData() = 0;
  virtual ChallengeManager& challenges() = 0;
  // Device pixels per design unit.
  virtual double upscaleAmount() const = 0;
  // The visible area's left and right edges, in design units.
  virtual double offscreenLeft() const = 0;
  virtual double offscreenRight() const = 0;

  // --- the worker editor, in its view for an existing worker, built into
  // the holder; the menu destroys it.
  virtual std::shared_ptr<HostedScreen> createEmbeddedEditor(const std::shared_ptr<rt::MovieClip>& holder) = 0;

  // --- the menu library
  virtual void setScreenTitle(const std::string& title) = 0;
  // Every button of every open menu screen.
  virtual void disableButtons() = 0;
  virtual void enableButtons() = 0;
  virtual void trackCustomMetric(const std::string& name, const std::string& category, bool unique) = 0;
  virtual void goToLink(const std::string& url, const std::string& trackingName, const std::string& category) = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;

  // --- the shift
  // The station on screen, first found of "order", "takeorder", "mix",
  // "build" and "topping"; "" for none (the hand-over counter, or no shift).
  virtual std::string activeStation() const = 0;
  // The lobby's music furniture back to full volume.
  virtual void playFurniMusic() = 0;

  // --- the ways out
  virtual void removeMenuScreen() = 0;
  virtual void removeGame() = 0;
  virtual void showSplashScreen() = 0;
};

}  // namespace slush

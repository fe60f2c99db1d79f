// What the between-days panel (StartDayPanel) needs of the game around it:
// the profile and the roster (the news stars), the top layer the stars
// are lifted onto, the embedded worker editor, sound, the menu library's
// "StartDayPanel" screen and the five ways on.
//
// The game module answers every call (GameDayCycleHost adapts it); tests
// hand in their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/HostedScreen.h"
#include "rt/display.h"

namespace slush {

class CustomerData;
class UserData;

class StartDayPanelHost {
 public:
  virtual ~StartDayPanelHost();

  // --- the profile and the roster
  virtual UserData& profile() = 0;
  virtual CustomerData& customerData() = 0;

  // --- display
  // The top scaling layer, drawn above the menu library's panels.
  virtual std::shared_ptr<rt::Container> topLayer() = 0;
  // The worker editor in its statistics view, built into the holder; the
  // panel destroys it.
  virtual std::shared_ptr<HostedScreen> createEmbeddedEditor(const std::shared_ptr<rt::MovieClip>& holder) = 0;
  // The visible area's left and right edges, in the game's 640-wide units
  // (0 and 640 on a 4:3 window).
  virtual double offscreenLeft() const { return 0; }
  virtual double offscreenRight() const { return 640; }

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;
  virtual void restoreSoundAfterAd() = 0;

  // --- the menu library's "StartDayPanel" screen
  // Its large and top buttons and the strip buttons of those captions.
  virtual void enableButtons(const std::vector<std::string>& captions) = 0;
  // Every button of every open menu screen.
  virtual void disableButtons() = 0;
  // Slides the "StartDayPanel" screen's panels out and disables its buttons.
  virtual void slidePanelOut() = 0;

  // --- the ways on
  virtual void showUnlockScreen() = 0;
  virtual void showShopScreen() = 0;
  virtual void showLobbyEditorScreen() = 0;
  virtual void showParadeScreen() = 0;
  virtual void removeStartDayPanel() = 0;
  virtual void quitToTitle() = 0;
};

}  // namespace slush

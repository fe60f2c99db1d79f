// The game module as the information menu sees it.
#pragma once

#include "screens/MainMenuHost.h"

namespace slush {

class GameModule;

// Carries out the menu's calls on a GameModule and holds no state of its own beyond the reference
// to it.
class GameMainMenuHost : public MainMenuHost {
 public:
  explicit GameMainMenuHost(GameModule& game) : game_(game) {}

  // This and the next two return references, so they have no way to report a missing object: it
  // has to exist before the call.
  UserData& profile() override;
  CustomerData& customerData() override;
  ChallengeManager& challenges() override;
  double upscaleAmount() const override;
  double offscreenLeft() const override;
  double offscreenRight() const override;
  std::shared_ptr<HostedScreen> createEmbeddedEditor(const std::shared_ptr<rt::MovieClip>& holder) override;
  void setScreenTitle(const std::string& title) override;
  void disableButtons() override;
  void enableButtons() override;
  void trackCustomMetric(const std::string& name, const std::string& category, bool unique) override;
  void goToLink(const std::string& url, const std::string& trackingName, const std::string& category) override;
  void playSound(const std::string& name) override;
  void switchMusic(const std::string& key) override;
  std::string activeStation() const override;
  void playFurniMusic() override;
  void removeMenuScreen() override;
  void removeGame() override;
  void showSplashScreen() override;

 private:
  // Not owned: the module has to outlive this host. Being a reference, it cannot be pointed at
  // another module later.
  GameModule& game_;
};

}  // namespace slush

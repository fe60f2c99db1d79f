// The game module as the lobby editor sees it: the overlay layer and the
// visible edges, the open profile, the catalogue, the sound manager and its
// music furniture tracks, the menu library's metrics, the badge manager and
// the between-days panel.
#pragma once

#include "screens/LobbyEditorHost.h"

namespace slush {

class GameModule;

class GameLobbyEditorHost : public LobbyEditorHost {
 public:
  explicit GameLobbyEditorHost(GameModule& game) : game_(game) {}

  std::shared_ptr<rt::Container> gameOverlay() override;
  double offscreenLeft() const override;
  double offscreenRight() const override;
  double upscaleAmount() const override;

  UserData& profile() override;
  const FurniData* furniFromTag(const std::string& tag) const override;
  std::string musicTag(const std::string& kind) const override;

  void playSound(const std::string& name) override;
  void switchMusic(const std::string& key) override;
  rt::SoundChannelPtr musicTrack(const std::string& kind) override;
  bool isMuted() const override;
  void muteSound() override;
  void unmuteSound() override;

  void trackCustomMetric(const std::string& name, const std::string& category, bool unique = false) override;
  void recordTagged(const std::string& tag) override;

  void showStartDayPanel() override;
  void removeLobbyEditorScreen() override;

 private:
  GameModule& game_;
};

}  // namespace slush

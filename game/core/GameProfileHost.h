// The game module's side of the profile's and the badge manager's ties to
// the game (ProfileHost): it answers their questions from the game module's
// own fields and passes their requests on to the menu library and the sound
// manager. The game module keeps one for the whole run.
#pragma once

#include <memory>
#include <string>

#include "data/ProfileHost.h"

namespace slush {

class GameModule;

class GameProfileHost : public ProfileHost {
 public:
  explicit GameProfileHost(GameModule& game) : game_(game) {}

  GameData& gameData() override;
  CustomerData& customerData() override;
  ClothingData& clothingData() override;
  WorkerData& workerData() override;
  UserData* userData() override;
  ChallengeManager* challengeManager() override;
  bool isCheatMode() const override;
  void showMessageBar(const std::string& text) override;
  void removeMessageBar() override;
  void submitStats() override;
  void trackCustomMetric(const std::string& name, const std::string& category) override;
  void playSound(const std::string& name) override;
  std::shared_ptr<rt::Container> badgeOverlay() override;

 private:
  GameModule& game_;
};

}  // namespace slush

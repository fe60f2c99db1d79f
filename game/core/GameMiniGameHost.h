// The game module as the mini-game show sees it: its overlay layer, profile,
// catalogues, worker look, sound manager, the games built into this version
// and the next day's set-up.
#pragma once

#include <memory>
#include <string>

#include "screens/MiniGameHost.h"

namespace slush {

class GameModule;

class GameMiniGameHost : public MiniGameHost {
 public:
  explicit GameMiniGameHost(GameModule& game) : game_(game) {}

  std::shared_ptr<rt::Container> gameOverlay() override;
  UserData& profile() override;
  GameData& gameData() override;
  ClothingData& clothingData() override;
  WorkerData& workerData() override;
  CustomerData& customerData() override;
  rt::SoundChannelPtr playSound(const std::string& name, bool loop, double volume) override;
  using MiniGameHost::playSound;
  void switchMusic(const std::string& key) override;
  void recordTagged(const std::string& tag, double amount) override;
  const MiniGameRegistry& miniGames() override;
  void setupGame() override;

 private:
  GameModule& game_;
};

}  // namespace slush

// The game module as the shop sees it: its profile, catalogue, wardrobe and
// look, the sound manager, the menu library's metrics and the screens the
// shop leads back to.
#pragma once

#include "screens/ShopHost.h"

namespace slush {

class GameModule;

class GameShopHost : public ShopHost {
 public:
  explicit GameShopHost(GameModule& game) : game_(game) {}

  UserData& profile() override;
  GameData& gameData() override;
  ClothingData& clothingData() override;
  WorkerData& workerData() override;
  void playSound(const std::string& name) override;
  void switchMusic(const std::string& key) override;
  void trackCustomMetric(const std::string& name, const std::string& category, bool once) override;
  void showStartDayPanel() override;
  void removeShopScreen() override;

 private:
  GameModule& game_;
};

}  // namespace slush

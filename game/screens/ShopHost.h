// What the shop (ShopScreen) needs of the game around it: the profile that
// holds the tips and takes every purchase (and saves the slot), the
// catalogue's offers and rows, the wardrobe and the worker's look for the
// clothing mannequins, sound, the usage metrics and the way back to the
// between-days panel.
//
// The game module answers every call (GameShopHost adapts it); tests hand
// in their own.
#pragma once

#include <string>

namespace slush {

class ClothingData;
class GameData;
class UserData;
class WorkerData;

class ShopHost {
 public:
  virtual ~ShopHost();

  // --- the profile, the catalogue and the wardrobe
  virtual UserData& profile() = 0;
  virtual GameData& gameData() = 0;
  virtual ClothingData& clothingData() = 0;
  virtual WorkerData& workerData() = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;

  // --- usage metrics (delivered nowhere)
  virtual void trackCustomMetric(const std::string& name, const std::string& category, bool once = false) = 0;

  // --- the way back: a new between-days panel, then the shop's own menu
  // screen "ShopScreen" goes (its `destroy` runs inside that call)
  virtual void showStartDayPanel() = 0;
  virtual void removeShopScreen() = 0;
};

}  // namespace slush

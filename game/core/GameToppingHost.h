// The game module as the topping station sees it: the game stage layer and
// the pointer on it, the runtime's stage for releases, the sound manager,
// the pause and the training counter, the profile's unlocked toppings and
// the catalogue's cached pictures of the pieces.
#pragma once

#include "screens/ToppingHost.h"

namespace slush {

class GameModule;

class GameToppingHost : public ToppingHost {
 public:
  explicit GameToppingHost(GameModule& game) : game_(game) {}

  std::shared_ptr<rt::Container> gameStage() override;
  rt::Point pointer() const override;
  rt::EventDispatcher* releaseSource() override;
  double upscaleAmount() const override;
  void runGarbageCollection() override;

  rt::SoundChannelPtr playSound(const std::string& name, bool loop = false) override;
  void switchMusic(const std::string& track) override;

  bool isGamePaused() const override;
  bool training() const override;
  bool isTraining(int step) const override;
  void finishTrainingStep(int step) override;
  void showTrainingWarning(const std::string& label) override;

  bool hasTopping(const std::string& id) const override;
  std::shared_ptr<rt::BitmapData> placeableBitmap(const std::string& name) const override;
  rt::Point placeableOffset(const std::string& name) const override;
  double random() override;

 private:
  GameModule& game_;
};

}  // namespace slush

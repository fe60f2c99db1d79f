// The game module as the heads-up display sees it: every HUDHost call
// answered by the module's layers, flags and training counter, the shift's
// stations and customer manager, the profile and the sound manager.
#pragma once

#include "screens/HUDHost.h"

namespace slush {

class GameModule;

class GameHUDHost : public HUDHost {
 public:
  explicit GameHUDHost(GameModule& game) : game_(game) {}

  std::shared_ptr<rt::Container> gameOverlay() override;
  double offscreenLeft() const override;
  double offscreenRight() const override;

  double currentDay() const override;
  bool dayIsOver() const override;
  bool training() const override;
  bool isTraining(int step) const override;
  void finishTrainingStep(std::initializer_list<int> steps) override;
  void animateTraining() override;

  void activateStation(const std::string& name) override;
  void deactivateStation(const std::string& name) override;
  void registerClickForForcing() override;
  void stopFurniMusic() override;
  void quietBlenders() override;
  int orderLineLength() const override;

  void showMenuScreen() override;
  void showFinishDayScreen() override;

  bool hasRibbon() const override;
  bool hasTrained(const std::string& hint) const override;
  void setTrained(const std::string& hint) override;
  bool hasBonus(const std::string& upgrade) const override;

  void playSound(const std::string& name) override;
  void muteSound() override;
  void unmuteSound() override;
  bool isMute() const override;

  bool canTakeScreenshots() const override;

 private:
  GameModule& game_;
};

}  // namespace slush

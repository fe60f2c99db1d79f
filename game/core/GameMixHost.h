// The game module as the mix station sees it: its layers and pointer
// releases, the sound manager, the HUD, the training counter, the day and
// the profile's upgrades and hints.
#pragma once

#include "screens/MixHost.h"

namespace slush {

class GameModule;

class GameMixHost : public MixHost {
 public:
  explicit GameMixHost(GameModule& game) : game_(game) {}

  std::shared_ptr<rt::Container> gameStage() override;
  rt::EventDispatcher* pointerReleases() override;
  void runGarbageCollection() override;
  void switchMusic(const std::string& key) override;
  rt::SoundChannelPtr playSound(const std::string& name, bool loop, double volume) override;
  void showTimerAlert(int blender) override;
  void hideTimerAlerts() override;
  bool menuRequestPending() const override;
  std::string contextHint() const override;
  void showContextTraining(const std::string& hint) override;
  void removeContextTraining() override;
  void showTrainingWarning(const std::string& label) override;
  bool training() const override;
  bool isTraining(int step) const override;
  void finishTrainingStep(int step) override;
  double currentDay() const override;
  bool hasBonus(const std::string& upgrade) const override;
  bool hasTrained(const std::string& hint) const override;
  void setTrained(const std::string& hint) override;

 private:
  GameModule& game_;
};

}  // namespace slush

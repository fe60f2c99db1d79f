// The game module as the build station sees it: the game stage, the sound
// manager, the training counter, the open profile, the badge manager, the
// day's lineup, the HUD's hints and the shift's cup registry.
#pragma once

#include "screens/BuildHost.h"

namespace slush {

class GameModule;

class GameBuildHost : public BuildHost {
 public:
  explicit GameBuildHost(GameModule& game) : game_(game) {}

  std::shared_ptr<rt::Container> gameStage() override;
  void runGarbageCollection() override;
  void switchMusic(const std::string& key) override;
  rt::SoundChannelPtr playSound(const std::string& name) override;
  rt::SoundChannelPtr playLoop(const std::string& name, double volume) override;

  bool training() const override;
  bool isTraining(std::initializer_list<int> steps) const override;
  void finishTrainingStep(int step) override;

  bool hasTopping(const std::string& id) const override;
  bool hasBonus(const std::string& upgrade) const override;
  bool hasTrained(const std::string& hint) const override;
  void setTrained(const std::string& hint) override;
  double meterAward(const std::string& kind) const override;
  void addTodayTips(double cents) override;
  double todayMeterAwards(const std::string& machine) const override;
  void countTodayMeterAward(const std::string& machine) override;
  void recordMeterAward(const std::string& machine, const std::string& kind) override;

  double lineupSize() const override;
  void showContextTraining(const std::string& hint) override;
  void removeContextTraining() override;
  std::string whichContextTraining() const override;
  void showTrainingWarning(const std::string& label) override;

  std::shared_ptr<Cup> createCup(std::shared_ptr<rt::Container> container, const std::string& size, double x,
                                 double y) override;

 private:
  GameModule& game_;
};

}  // namespace slush

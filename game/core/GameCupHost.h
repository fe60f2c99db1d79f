// The game module as a cup sees it: the sound manager, the HUD, the training
// counter, the profile's day, the kitchen stations of the running shift and
// the module itself as the source of pointer releases.
#pragma once

#include "models/CupHost.h"

namespace slush {

class GameModule;

class GameCupHost : public CupHost {
 public:
  explicit GameCupHost(GameModule& game) : game_(game) {}

  void playSound(const std::string& name) override;
  void startTransition(const std::string& station) override;
  std::string currentStation() const override;
  void disableStationButtons() override;
  void showTrainingWarning(const std::string& label) override;

  bool training() const override;
  bool isTraining(std::initializer_list<int> steps) const override;
  void finishTrainingStep(int step) override;
  double currentDay() const override;

  BuildDock* buildStation() override;
  MixDock* mixStation() override;
  ToppingDock* toppingStation() override;
  rt::EventDispatcher* pointerReleases() override;

  std::shared_ptr<CupTopper> createTopper(Cup& cup) override;
  void stepTopper(CupTopper& topper) override;
  std::vector<std::string> topperLayerTypes(const CupTopper& topper) const override;
  void destroyTopper(CupTopper& topper) override;
  std::string pieceType(const PlaceableTopping& piece) const override;

 private:
  GameModule& game_;
};

}  // namespace slush

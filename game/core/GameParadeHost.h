// The game module as the customer parade sees it.
#pragma once

#include "screens/ParadeHost.h"

namespace slush {

class GameModule;

// Reads the module at each call and keeps no copies, so the parade gets the module's current
// objects.
class GameParadeHost : public ParadeHost {
 public:
  explicit GameParadeHost(GameModule& game) : game_(game) {}

  UserData& profile() override;
  CustomerData& customerData() override;
  WorkerData& workerData() override;
  Worker::Services workerServices() override;
  std::shared_ptr<rt::Container> gameOverlay() override;
  double offscreenLeft() const override;
  double offscreenRight() const override;
  void playSound(const std::string& name) override;
  void switchMusic(const std::string& key) override;
  void showStartDayPanel() override;
  void removeParadeScreen() override;

 private:
  // A plain reference that does not keep the module alive; the module has to outlive this host.
  GameModule& game_;
};

}  // namespace slush

// The game module as both counter stations see it: what CounterHost asks,
// answered by the module's layers, HUD, sound manager, shift clock,
// profile, worker look and the lobby backdrop. The take-order and hand-over
// adapters build on it.
#pragma once

#include "screens/GiveOrderHost.h"
#include "screens/TakeOrderHost.h"

namespace slush {

class GameModule;

template <class Host>
class GameCounterHost : public Host {
 public:
  explicit GameCounterHost(GameModule& game) : game_(game) {}

  std::shared_ptr<rt::Container> gameStage() override;
  void startTransition(const std::string& station) override;
  void runGarbageCollection() override;
  void switchMusic(const std::string& key) override;
  rt::SoundChannelPtr playSound(const std::string& name) override;
  double gameplayTimer() const override;
  double timePerDay() const override;
  int skyStartingFrame() const override;
  double customerStars(int customerIndex) const override;
  double customerSeal(int customerIndex) const override;
  WorkerData& workerData() override;
  Worker::Services workerServices() override;
  LobbyBackdrop::Picture counterBackdrop() override;
  uint32_t countertopColor() const override;

 protected:
  GameModule& game_;
};

extern template class GameCounterHost<TakeOrderHost>;
extern template class GameCounterHost<GiveOrderHost>;

}  // namespace slush

// The game module as the day's tickets see it: the HUD's ticket layer, the
// stage for releases, the shift's pause and training, the roster's orders,
// the HUD's station and buttons and the topping station's cup.
#pragma once

#include "models/TicketHost.h"

namespace slush {

class GameModule;

class GameTicketHost : public TicketHost {
 public:
  explicit GameTicketHost(GameModule& game) : game_(game) {}

  std::shared_ptr<rt::Container> ticketLayer() override;
  rt::EventDispatcher& pointerReleaseSource() override;
  double offscreenLeft() const override;
  double offscreenRight() const override;
  double upscaleAmount() const override;

  bool isGamePaused() const override;
  bool training() const override;
  bool isTraining(int step) const override;
  void finishTrainingStep(int step) override;
  OrderArray customerOrder(int customerIndex) override;

  std::string currentStation() const override;
  std::shared_ptr<OrderCup> toppingCup() override;
  void hideToppingTrashButton() override;
  void disableStationButtons() override;
  void removeTicketHint() override;

  void playSound(const std::string& name) override;

 private:
  GameModule& game_;
};

}  // namespace slush

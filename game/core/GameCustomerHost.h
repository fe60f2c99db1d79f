// The game module as the day's customer manager and its customers see it:
// every CustomerHost call answered by the main loop, the module's flags and
// training counter, the profile, the roster, the order station, the counter
// stations and the HUD.
#pragma once

#include "managers/CustomerHost.h"

namespace slush {

class GameModule;

class GameCustomerHost : public CustomerHost {
 public:
  explicit GameCustomerHost(GameModule& game) : game_(game) {}

  std::int64_t gameplayTimer() const override;
  bool isGamePaused() const override;
  double timePerDay() const override;
  bool training() const override;
  bool isTraining(int step) const override;
  double random() override;

  double currentDay() const override;
  double rank() const override;
  std::vector<int> customerPool(int places) override;
  int newestCustomer() override;
  int closerOfTheDay() override;
  bool alreadyEarnedCustomer(int index) override;
  std::string toppingToReveal() override;
  void addToCustomersToday(int index) override;

  bool customerHasTopping(int index, const std::string& ingredient) override;
  int customerWithTopping(const std::string& ingredient, const std::vector<int>& customers) override;
  std::string customerName(int index) override;
  OrderArray customerOrder(int index) override;
  bool isCloser(int index) override;
  bool isHuge(int index) override;
  std::shared_ptr<rt::MovieClip> createCustomerFigure(int index) override;

  std::shared_ptr<rt::Container> lineHolder(const std::string& name) override;
  double offScreenX() const override;
  void showTakeOrderBubble(bool closer) override;
  void resetClicksToStation() override;
  void turnOpenSign() override;
  std::vector<std::shared_ptr<FurnitureItem>> lobbyFurniture() override;

  std::shared_ptr<rt::Container> takeOrderHolder() override;
  std::shared_ptr<rt::Container> handOverHolder() override;

  void showCustomerAlert() override;

 private:
  GameModule& game_;
};

}  // namespace slush

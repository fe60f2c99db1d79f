// What the unlock cards (UnlockScreen) need of the game around them: the
// overlay layer, the profile (payday, month, ingredients to reveal), the new
// customer of today's lineup, the roster (names and the figure assembly),
// the badge hooks, the worker figure, sound and the step on to the
// start-of-day animation.
//
// The game module answers every call (GameDayCycleHost adapts it); tests
// hand in their own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "models/Worker.h"
#include "rt/display.h"

namespace slush {

class CustomerData;
class UserData;
class WorkerData;

class UnlockHost {
 public:
  virtual ~UnlockHost();

  virtual std::shared_ptr<rt::Container> gameOverlay() = 0;

  // --- the profile, the day's lineup and the roster
  virtual UserData& profile() = 0;
  // The customer index of a lineup customer the player meets today for the
  // first time, or nothing.
  virtual std::optional<int> newCustomerToShow() = 0;
  virtual CustomerData& customerData() = 0;

  // --- badges
  virtual void recordPayDay() = 0;
  virtual void recordUnlockTopping() = 0;
  virtual void recordUnlockCustomer(const std::string& name) = 0;

  // --- the worker
  virtual WorkerData& workerData() = 0;
  virtual Worker::Services workerServices() = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;

  // --- the way on
  virtual void showStartDayScreen() = 0;
  virtual void removeUnlockScreen() = 0;
};

}  // namespace slush

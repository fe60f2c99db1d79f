// What the start-of-day and closing animations (StartDayScreen,
// FinishDayScreen) need of the game around them: the overlay layer they play
// on, the day and its lineup, the roster (figures and orders), the worker
// figure, sound, the stage's quality and frame rate, and the steps into and
// out of the shift.
//
// The game module answers every call (GameDayCycleHost adapts it); tests
// hand in their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "models/Worker.h"
#include "rt/display.h"

namespace slush {

class CustomerData;
class WorkerData;

class DayAnimationHost {
 public:
  virtual ~DayAnimationHost();

  // --- display
  // The layer laid over the game, which the animations go onto.
  virtual std::shared_ptr<rt::Container> gameOverlay() = 0;
  // The stage's rendering quality ("LOW", "MEDIUM", ... as the stage reads
  // it back) and a new one by name.
  virtual std::string stageQuality() const = 0;
  virtual void setStageQuality(const std::string& quality) = 0;
  virtual void setFrameRate(double fps) = 0;

  // --- the day
  // The open slot's day, from 1.
  virtual double currentDay() const = 0;
  // Today's customers by customer index, in the order they arrive.
  virtual std::vector<int> customerLineup() = 0;
  // The roster: names, today's orders and the figure assembly.
  virtual CustomerData& customerData() = 0;

  // --- the worker
  virtual WorkerData& workerData() = 0;
  virtual Worker::Services workerServices() = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;

  // --- the way into the shift (the start of the day)
  virtual void startGame() = 0;
  virtual void removeStartDayScreen() = 0;
  // --- the way out of it (the closing)
  virtual void setDayIsOver() = 0;
  virtual void startEndOfDay() = 0;
  virtual void removeFinishDayScreen() = 0;
};

}  // namespace slush

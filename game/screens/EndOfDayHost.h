// What the day's results (EndOfDayScreen) need of the game around them: the
// profile that adds up and saves the day, the badge hook for the service
// quality, the large rank digits, the worker figure, sound, the menu
// library's "EndOfDay" screen (title, buttons, slide-out, usage metrics),
// the outside score service's hooks and the two ways on: the mini-game show
// and the title.
//
// The game module answers every call (GameDayCycleHost adapts it); tests
// hand in their own.
#pragma once

#include <memory>
#include <string>

#include "models/Worker.h"

namespace rt {
class Bitmap;
}

namespace slush {

class UserData;
class WorkerData;

class EndOfDayHost {
 public:
  virtual ~EndOfDayHost();

  // --- the profile and badges
  virtual UserData& profile() = 0;
  virtual void recordServiceQuality(double percent) = 0;
  // The rank number drawn from the large rank-digit sheet; the caller owns
  // it and disposes its pixels.
  virtual std::shared_ptr<rt::Bitmap> largeRankText(double rank) = 0;

  // --- the worker
  virtual WorkerData& workerData() = 0;
  virtual Worker::Services workerServices() = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;

  // --- the menu library's "EndOfDay" screen
  // True while another "EndOfDay" screen shows the day's results already
  // (asked while this one is being built).
  virtual bool resultsScreenOpen() const = 0;
  virtual void setScreenTitle(const std::string& title) = 0;
  // Every button of every open menu screen.
  virtual void enableButtons() = 0;
  // Slides the "EndOfDay" screen's panels out and disables its buttons.
  virtual void slideResultsOut() = 0;
  virtual void trackLevelMetric(const std::string& name, double level, const std::string& kind, double value = -1) = 0;
  virtual void trackingForceSend() = 0;

  // --- the outside score service (hooks that do nothing in this game)
  virtual void submitScore(double points) = 0;
  virtual void closeLeaderboard() = 0;

  // --- the ways on
  virtual void showMiniGameScreen() = 0;
  virtual void showSplashScreen() = 0;
};

}  // namespace slush

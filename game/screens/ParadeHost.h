// What the customer parade (ParadeScreen) needs of the game around it: the
// profile and the roster (who has been served, their awards, their parts),
// the worker looks for the player's own float, the overlay layer it lies
// on with the visible edges, sound, and the way back to the between-days
// panel.
//
// The game module answers every call (GameParadeHost adapts it); tests
// hand in their own.
#pragma once

#include <memory>
#include <string>

#include "models/Worker.h"
#include "rt/display.h"

namespace slush {

class CustomerData;
class UserData;
class WorkerData;

class ParadeHost {
 public:
  virtual ~ParadeHost();

  // --- the profile, the roster and the worker's look
  virtual UserData& profile() = 0;
  virtual CustomerData& customerData() = 0;
  virtual WorkerData& workerData() = 0;
  virtual Worker::Services workerServices() = 0;

  // --- display
  virtual std::shared_ptr<rt::Container> gameOverlay() = 0;
  // The x of the visible area's left and right edges in design units.
  virtual double offscreenLeft() const = 0;
  virtual double offscreenRight() const = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;

  // --- the way back
  virtual void showStartDayPanel() = 0;
  virtual void removeParadeScreen() = 0;
};

}  // namespace slush

// What the mix station needs of the game around it: the game stage it is
// shown on, the source of pointer releases (a held booster lets go anywhere
// in the game), the sound manager, the HUD's blender alerts, hints and
// training warnings, the day-one training counter, the day being played and
// the profile's upgrades and one-time hints.
//
// The game module answers every call (GameMixHost adapts it); tests hand in
// a fake.
#pragma once

#include <memory>
#include <string>

#include "rt/events.h"
#include "rt/sound.h"

namespace rt {
class Container;
}  // namespace rt

namespace slush {

class MixHost {
 public:
  virtual ~MixHost() = default;

  // --- display
  virtual std::shared_ptr<rt::Container> gameStage() = 0;
  // Where a release anywhere in the game is heard (the game module).
  virtual rt::EventDispatcher* pointerReleases() = 0;
  virtual void runGarbageCollection() = 0;

  // --- sound
  virtual void switchMusic(const std::string& key) = 0;
  // The channel, or null when the sound could not play. A volume below 0
  // plays at the sound's own level.
  virtual rt::SoundChannelPtr playSound(const std::string& name, bool loop, double volume) = 0;

  // --- the HUD
  // A blender's alarm started ringing (counted only away from this station).
  virtual void showTimerAlert(int blender) = 0;
  virtual void hideTimerAlerts() = 0;
  // True from a press of the menu or pause button until the menu opens.
  virtual bool menuRequestPending() const = 0;
  // The one-time hint the HUD shows ("none" when none).
  virtual std::string contextHint() const = 0;
  virtual void showContextTraining(const std::string& hint) = 0;
  virtual void removeContextTraining() = 0;
  virtual void showTrainingWarning(const std::string& label) = 0;

  // --- the day and its training
  virtual bool training() const = 0;
  virtual bool isTraining(int step) const = 0;
  virtual void finishTrainingStep(int step) = 0;
  virtual double currentDay() const = 0;

  // --- the profile
  virtual bool hasBonus(const std::string& upgrade) const = 0;
  virtual bool hasTrained(const std::string& hint) const = 0;
  virtual void setTrained(const std::string& hint) = 0;
};

}  // namespace slush

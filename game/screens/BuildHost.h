// What the build station needs of the game around it: the game stage, the
// sound manager, the day-one training counter, the profile's unlocks,
// upgrades, hints and the day's meter awards, the badge hook, the size of
// the day's lineup, the HUD's hints and warnings, and the shift's cups.
//
// The game module answers every call (GameBuildHost adapts it); tests hand
// in a fake.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "rt/display.h"
#include "rt/sound.h"

namespace slush {

class Cup;

class BuildHost {
 public:
  virtual ~BuildHost() = default;

  // --- display
  virtual std::shared_ptr<rt::Container> gameStage() = 0;
  virtual void runGarbageCollection() = 0;

  // --- sound
  virtual void switchMusic(const std::string& key) = 0;
  // Plays a sound once; the channel, or null when it could not play.
  virtual rt::SoundChannelPtr playSound(const std::string& name) = 0;
  // Plays a sound without end at the given volume.
  virtual rt::SoundChannelPtr playLoop(const std::string& name, double volume) = 0;

  // --- the day-one training
  virtual bool training() const = 0;
  virtual bool isTraining(std::initializer_list<int> steps) const = 0;
  virtual void finishTrainingStep(int step) = 0;

  // --- the profile
  // An ingredient or cup size is unlocked.
  virtual bool hasTopping(const std::string& id) const = 0;
  virtual bool hasBonus(const std::string& upgrade) const = 0;
  virtual bool hasTrained(const std::string& hint) const = 0;
  virtual void setTrained(const std::string& hint) = 0;
  // The award of a kind ("awesome", "great", "good") in cents.
  virtual double meterAward(const std::string& kind) const = 0;
  virtual void addTodayTips(double cents) = 0;
  // Awards paid today by a machine ("icecream", "mixable", "syrup").
  virtual double todayMeterAwards(const std::string& machine) const = 0;
  virtual void countTodayMeterAward(const std::string& machine) = 0;
  // The badge hook.
  virtual void recordMeterAward(const std::string& machine, const std::string& kind) = 0;

  // --- the floor
  // The number of customers in today's lineup.
  virtual double lineupSize() const = 0;
  virtual void showContextTraining(const std::string& hint) = 0;
  virtual void removeContextTraining() = 0;
  virtual std::string whichContextTraining() const = 0;
  virtual void showTrainingWarning(const std::string& label) = 0;

  // --- the shift's cups
  // A new cup of that size in the container at (x, y), owned by the shift.
  virtual std::shared_ptr<Cup> createCup(std::shared_ptr<rt::Container> container, const std::string& size, double x,
                                         double y) = 0;
};

}  // namespace slush

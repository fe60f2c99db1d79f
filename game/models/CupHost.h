// What a cup (and the pours it makes) needs of the game around it: sounds,
// the HUD's fades and training warnings, the day-one training counter, the
// three kitchen stations it passes through, the source of pointer releases
// for a drag, the shift's cup registry, and the topping station's pour
// record and placed pieces, which the cup keeps but does not build.
//
// GameCupHost adapts the game module; tests hand in a fake.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "rt/events.h"

namespace slush {

class BuildDock;
class MixDock;
class ToppingDock;
class Cup;
class CupTopper;
class PlaceableTopping;

class CupHost {
 public:
  virtual ~CupHost();

  // --- sound and the HUD
  virtual void playSound(const std::string& name) = 0;
  // Asks the HUD to fade to a station ("mix", "topping", "giveOrder"); a
  // request made while a fade runs is dropped.
  virtual void startTransition(const std::string& station) = 0;
  // The station the HUD shows ("mix", ...; "none" before the first fade).
  virtual std::string currentStation() const = 0;
  virtual void disableStationButtons() = 0;
  virtual void showTrainingWarning(const std::string& label) = 0;

  // --- the day and its training
  // True while the day-one training runs.
  virtual bool training() const = 0;
  // Training runs and its step is one of these.
  virtual bool isTraining(std::initializer_list<int> steps) const = 0;
  virtual void finishTrainingStep(int step) = 0;
  // The day being played (day 1 is the training day).
  virtual double currentDay() const = 0;

  // --- the stations (null outside a shift or before they are built)
  virtual BuildDock* buildStation() = 0;
  virtual MixDock* mixStation() = 0;
  virtual ToppingDock* toppingStation() = 0;

  // Where a release anywhere in the game is heard (the game module).
  virtual rt::EventDispatcher* pointerReleases() = 0;

  // --- the topping station's pour record and pieces
  // A new pour record drawing into the cup's `topping_front`, or null when
  // the game has none to give.
  virtual std::shared_ptr<CupTopper> createTopper(Cup& cup) = 0;
  // One step of the pour simulation.
  virtual void stepTopper(CupTopper& topper) = 0;
  // The poured layers' topping ids, bottom first.
  virtual std::vector<std::string> topperLayerTypes(const CupTopper& topper) const = 0;
  virtual void destroyTopper(CupTopper& topper) = 0;
  // A placed piece's id ("cherries", ...).
  virtual std::string pieceType(const PlaceableTopping& piece) const = 0;
};

}  // namespace slush

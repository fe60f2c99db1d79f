// What the topping station, its bottles and its pieces need of the game
// around them: the game stage layer the station is shown on and the pointer
// on it, the stage where every release is heard, the sounds and the music,
// the pause and the day-one training, the profile's unlocked toppings and
// the cached pictures of the placeable pieces.
//
// GameToppingHost adapts the game module; tests hand in a fake.
#pragma once

#include <memory>
#include <string>

#include "rt/geom.h"
#include "rt/sound.h"

namespace rt {
class BitmapData;
class Container;
class EventDispatcher;
}  // namespace rt

namespace slush {

class ToppingHost {
 public:
  virtual ~ToppingHost();

  // --- display
  // The layer the station's clip is shown on (the game stage).
  virtual std::shared_ptr<rt::Container> gameStage() = 0;
  // The pointer on that layer, in design units (what a held bottle or piece
  // follows).
  virtual rt::Point pointer() const = 0;
  // Where every pointer release is heard (the runtime's stage); null when
  // there is none yet.
  virtual rt::EventDispatcher* releaseSource() = 0;
  // Screen pixels per design unit.
  virtual double upscaleAmount() const = 0;
  virtual void runGarbageCollection() = 0;

  // --- sound
  // Plays a library sound; a looping one keeps playing until its channel is
  // stopped. Null when the sound could not start.
  virtual rt::SoundChannelPtr playSound(const std::string& name, bool loop = false) = 0;
  virtual void switchMusic(const std::string& track) = 0;

  // --- the day
  virtual bool isGamePaused() const = 0;
  virtual bool training() const = 0;
  virtual bool isTraining(int step) const = 0;
  virtual void finishTrainingStep(int step) = 0;
  virtual void showTrainingWarning(const std::string& label) = 0;

  // --- the profile and the pieces
  // The topping (a pourable or a placeable id) is unlocked.
  virtual bool hasTopping(const std::string& id) const = 0;
  // The cached picture of a piece ("cherries", "oreos_flipped", ...), drawn
  // at 1.6 pixels a unit, and where its top left sits from the piece's
  // origin; null when it is not cached.
  virtual std::shared_ptr<rt::BitmapData> placeableBitmap(const std::string& name) const = 0;
  virtual rt::Point placeableOffset(const std::string& name) const = 0;
  // A uniform random number in [0, 1).
  virtual double random() = 0;
};

}  // namespace slush

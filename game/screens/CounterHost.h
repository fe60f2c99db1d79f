// What the two counter stations (taking the order and handing it over)
// both need of the game around them: the game stage, the HUD's fades, the
// sound, the shift's clock and the sky, the customer's stars and award in
// the profile, the player's worker figure, and the lobby seen behind the
// counter with the countertop's colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "models/LobbyBackdrop.h"
#include "models/Worker.h"
#include "rt/sound.h"

namespace rt {
class BitmapData;
class Container;
}  // namespace rt

namespace slush {

class WorkerData;

class CounterHost {
 public:
  virtual ~CounterHost() = default;

  // --- display and flow
  virtual std::shared_ptr<rt::Container> gameStage() = 0;
  // Asks the HUD for a fade to a station ("order", "mix", ...) or "ending".
  virtual void startTransition(const std::string& station) = 0;
  virtual void runGarbageCollection() = 0;

  // --- sound
  virtual void switchMusic(const std::string& key) = 0;
  // The channel, or null when the sound could not play.
  virtual rt::SoundChannelPtr playSound(const std::string& name) = 0;

  // --- the shift's clock
  virtual double gameplayTimer() const = 0;
  virtual double timePerDay() const = 0;
  // The first sky picture of the season.
  virtual int skyStartingFrame() const = 0;

  // --- the customer in the profile
  virtual double customerStars(int customerIndex) const = 0;
  virtual double customerSeal(int customerIndex) const = 0;

  // --- the worker
  virtual WorkerData& workerData() = 0;
  virtual Worker::Services workerServices() = 0;

  // --- the lobby behind the counter
  // A new picture of the lobby's walls and floor as the counters show it,
  // placed for the station (the caller owns it); empty when it cannot be
  // drawn.
  virtual LobbyBackdrop::Picture counterBackdrop() = 0;
  // The profile's countertop colour, 0xRRGGBB.
  virtual uint32_t countertopColor() const = 0;
};

}  // namespace slush

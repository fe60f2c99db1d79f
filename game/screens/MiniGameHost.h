// What the mini-game show (MiniGameScreen) and the games it hosts need of the
// game around them: the overlay layer, the profile, the furniture and
// clothing catalogues, the worker's look (its gender picks gendered prizes)
// and what worker figures are built from, sound channels that stay adjustable while they play, the games this build
// holds and the step on to the next day.
//
// The game module answers every call (GameMiniGameHost adapts it); tests
// hand in their own.
#pragma once

#include <memory>
#include <string>

#include "models/Worker.h"
#include "rt/display.h"
#include "rt/sound.h"

namespace slush {

class ClothingData;
class CustomerData;
class GameData;
class MiniGameRegistry;
class UserData;
class WorkerData;

class MiniGameHost {
 public:
  virtual ~MiniGameHost();

  virtual std::shared_ptr<rt::Container> gameOverlay() = 0;

  // --- the profile and the catalogues
  virtual UserData& profile() = 0;
  virtual GameData& gameData() = 0;
  virtual ClothingData& clothingData() = 0;
  virtual WorkerData& workerData() = 0;
  virtual CustomerData& customerData() = 0;
  // What a game's worker figures are built from: by default the global art
  // library and the wardrobe above, and no rebuilds on a changed look.
  virtual Worker::Services workerServices();

  // --- sound: a library sound once or looping at a volume (-1: full); the
  // channel, or null when it cannot be played.
  virtual rt::SoundChannelPtr playSound(const std::string& name, bool loop, double volume) = 0;
  rt::SoundChannelPtr playSound(const std::string& name) { return playSound(name, false, -1); }
  virtual void switchMusic(const std::string& key) = 0;
  // --- badges: counts a tagged deed (a host without badges ignores it)
  virtual void recordTagged(const std::string& tag, double amount);
  void recordTagged(const std::string& tag) { recordTagged(tag, 1); }

  // --- the games of this build, by type id
  virtual const MiniGameRegistry& miniGames() = 0;

  // --- the way on: builds the next day (which removes the show)
  virtual void setupGame() = 0;
};

}  // namespace slush

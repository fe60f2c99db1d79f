// The game module as the sound manager sees it.
#pragma once

#include "managers/SoundHost.h"

namespace slush {

class GameModule;

class GameSoundHost : public SoundHost {
 public:
  explicit GameSoundHost(GameModule& game) : game_(game) {}

  rt::EventDispatcher* libraryEvents() override;
  void updateMuteButtons() override;
  void restoreStationSounds() override;

 private:
  GameModule& game_;
};

}  // namespace slush

// What the six stand-in stations share: the station protocol the main loop
// and the HUD use (activateScreen, deactivateScreen, updateScreen every
// frame whether shown or not, initStationUpgrades, destroy) on a plain
// backdrop that names the station. Shown on gameStage only while active.
#pragma once

#include <memory>
#include <string>

#include "rt/display.h"
#include "rt/events.h"
#include "rt/sound.h"

namespace slush {

class GameModule;

class StandInStation {
 public:
  StandInStation(GameModule* gameObj, std::string stationName, std::string music, uint32_t tint);
  virtual ~StandInStation();
  StandInStation(const StandInStation&) = delete;
  StandInStation& operator=(const StandInStation&) = delete;

  void activateScreen();
  void deactivateScreen();
  void updateScreen();
  void initStationUpgrades();
  void destroy();

  GameModule* gameObj;
  std::shared_ptr<rt::MovieClip> clip;
  std::string stationName;
  std::string music;
  bool isActive = false;
  // Frames updated so far (the blenders would blend this long).
  int framesUpdated = 0;
  // The looping sound of a station that has one (build, mix).
  rt::SoundChannelPtr loopSound;

 protected:
  void record(const char* method) const;
  // Stops the station's looping sound and starts the named one again,
  // looping at volume 0 (what build and mix do after the loops restart).
  void restartLoop(const char* sound);
};

}  // namespace slush

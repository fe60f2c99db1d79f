// The main loop of a shift: one per day, created by the day's set-up and
// destroyed with the day's objects. From the start of the shift its
// per-frame handler counts the frames in which the game is not paused,
// updates the HUD and, until the day is over, the customer manager and the
// six stations in a fixed order (take-order, hand-over, order, topping, mix,
// build), shown or not; in every frame, paused or not, it writes a
// frames-per-second readout into the HUD's hidden `fps_txt`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rt/events.h"

namespace slush {

class GameModule;

class GameControls {
 public:
  explicit GameControls(GameModule* gameObj);
  ~GameControls();
  GameControls(const GameControls&) = delete;
  GameControls& operator=(const GameControls&) = delete;

  // Starts the loop on the game stage and takes the keyboard focus.
  void setupGameCycle();
  void removeGameCycle();
  void destroy();
  // Gives the keyboard focus back to the display surface.
  void resetKeyFocus();
  void keyListener(rt::Event& e) {}
  // One frame of the shift.
  void gameCycle();

  GameModule* gameObj;
  std::int64_t gameplayTimer = 0;
  std::int64_t lastTime = 0;
  // The last readout written, e.g. "30 fps" ("" before the first).
  std::string fpsText;

 private:
  rt::ListenerHandle cycleListener_;
  rt::ListenerHandle keyListener_;
};

}  // namespace slush

// The stand-in for a game of the show that this version does not hold yet:
// a sign saying the game opens soon, shown for two and a half seconds (or
// until a press), then the game ends with nothing won, so the show goes on.
#pragma once

#include <memory>

#include "rt/events.h"
#include "screens/minigames/MiniGame.h"

namespace slush {

class MiniGameUnbuilt : public MiniGame {
 public:
  static constexpr int SHOW_FRAMES = 75;

  using MiniGame::MiniGame;
  ~MiniGameUnbuilt() override;

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  int timer = 0;
  bool finished = false;

 private:
  void finish();
  rt::ListenerHandle press_;
};

}  // namespace slush

// The main object: a plain container made by the entry clip by class name.
// Once on the display it creates the one game module and starts it.
#pragma once

#include <memory>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class GameModule;

class Main : public rt::Sprite {
 public:
  Main();
  ~Main() override;

  // Creates the game module, adds it and runs its start-up; once.
  void startup();

  std::shared_ptr<GameModule> gameModule;

 private:
  rt::ListenerHandle addedListener_;
};

}  // namespace slush

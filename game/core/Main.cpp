#include "core/Main.h"

#include "core/GameModule.h"

namespace slush {

// Touch input: the runtime always routes the primary touch point (or the
// mouse) as the pointer, which is what the game expects.
Main::Main() {
  addedListener_ = listen(rt::EventType::ADDED_TO_STAGE, [this](rt::Event&) { startup(); });
}

Main::~Main() {
  addedListener_.remove();
}

void Main::startup() {
  addedListener_.remove();
  if (gameModule) return;
  gameModule = std::make_shared<GameModule>();
  addChild(gameModule);
  gameModule->initGame();
}

}  // namespace slush

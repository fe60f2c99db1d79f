// What the stand-in day-cycle screens share: a card with a title and a
// message on one of the game module's layers, its listeners, and destroy().
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class GameModule;

class StandInCardScreen {
 public:
  StandInCardScreen(GameModule* gameObj, const std::shared_ptr<rt::Container>& layer, const std::string& className,
                    const std::string& title, const std::string& message);
  virtual ~StandInCardScreen();
  StandInCardScreen(const StandInCardScreen&) = delete;
  StandInCardScreen& operator=(const StandInCardScreen&) = delete;

  // Takes the listeners and the card off its layer.
  virtual void destroy();

  GameModule* gameObj;
  std::shared_ptr<rt::MovieClip> clip;

 protected:
  // A button on the card, under the message.
  void addButton(const std::string& name, const std::string& caption, std::function<void()> onPress);
  // Runs `done` once, `frames` frames from now.
  void after(int frames, std::function<void()> done);
  void switchMusic(const std::string& key);
  std::string className_;
  rt::ListenerBag listeners_;
  int buttons_ = 0;
};

}  // namespace slush

// What the stand-in menu screens share: the hosted-screen side of a menu
// screen of the library (made with the game module, the menu screen's clip
// as container and the parameter object), a card with their content inside
// the container, listeners for the buttons' bubbling events, destroy().
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "api/HostedScreen.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/value.h"

namespace slush {

class DovetackAPI;
class GameModule;

class StandInHostedScreen : public HostedScreen {
 public:
  StandInHostedScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, std::string className,
                      const std::string& title, const std::string& message);
  ~StandInHostedScreen() override;

  void destroy() override;

  GameModule* gameObj;
  std::shared_ptr<rt::MovieClip> container;
  std::shared_ptr<rt::MovieClip> clip;

 protected:
  DovetackAPI& api() const;
  // Listens on the container for a button's event.
  void on(const std::string& eventName, std::function<void()> fn);
  void addButton(const std::string& name, const std::string& caption, double x, double y,
                 std::function<void()> onPress);
  void after(int frames, std::function<void()> done);
  void setMessage(const std::string& text);
  void playSound(const std::string& name);
  std::string className_;
  rt::ListenerBag listeners_;
};

}  // namespace slush

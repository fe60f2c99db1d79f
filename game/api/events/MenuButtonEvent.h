// The event every menu-library button sends when it is pressed: its type is
// the button's event name ("clickContinue", "clickQuit", ...). Buttons send
// it bubbling, so a screen hears its buttons on its own container.
#pragma once

#include <memory>
#include <string>

#include "rt/events.h"

namespace slush {

class MenuButtonEvent : public rt::Event {
 public:
  explicit MenuButtonEvent(std::string type, bool bubbles = false, bool cancelable = false);

  std::unique_ptr<rt::Event> clone() const override;
  // "[MenuButtonEvent type="clickContinue" bubbles=true cancelable=false eventPhase=2]"
  std::string toString() const override;
};

}  // namespace slush

#include "api/events/MenuButtonEvent.h"

namespace slush {

MenuButtonEvent::MenuButtonEvent(std::string type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable) {}

std::unique_ptr<rt::Event> MenuButtonEvent::clone() const {
  return std::make_unique<MenuButtonEvent>(type, bubbles, cancelable);
}

std::string MenuButtonEvent::toString() const {
  return formatToString("MenuButtonEvent");
}

}  // namespace slush

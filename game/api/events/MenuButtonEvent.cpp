/*
 * Builds, copies and prints the button event; clone() passes on just the three constructor
 * arguments, so a field added later must be handed over there too.
 */
#include "api/events/MenuButtonEvent.h"

namespace slush {

MenuButtonEvent::MenuButtonEvent(std::string type_, bool bubbles_, bool cancelable_)
    : rt::Event(std::move(type_), bubbles_, cancelable_) {}

std::unique_ptr<rt::Event> MenuButtonEvent::clone() const {
  return std::make_unique<MenuButtonEvent>(type, bubbles, cancelable);
}

std::string MenuButtonEvent::toString() const {
  return formatToString("MenuButtonEvent");
}

}  // namespace slush

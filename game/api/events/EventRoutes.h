// A screen's table of event names and the member functions that answer them
// (the menu library's button events bubbling up to the screen's container):
//   listenRoutes(listeners_, *container, *this, {{"clickQuit", &Panel::clickQuit}, ...});
// The bag holds the handles, so the screen's destroy() drops them all.
#pragma once

#include <initializer_list>

#include "rt/events.h"

namespace slush {

template <class Screen>
struct EventRoute {
  const char* event;
  void (Screen::*handler)();
};

template <class Screen>
void listenRoutes(rt::ListenerBag& bag, rt::EventDispatcher& source, Screen& screen,
                  std::initializer_list<EventRoute<Screen>> routes) {
  for (const EventRoute<Screen>& route : routes)
    bag += source.listen(route.event, [&screen, handler = route.handler](rt::Event&) { (screen.*handler)(); });
}

}  // namespace slush

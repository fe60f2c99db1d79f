/*
 * Creates web views through a replaceable factory function. Until setFactory() supplies one, or
 * after it is given an empty function, isSupported() is false and create() returns null.
 */
#include "rt/net.h"

namespace rt {

namespace {
std::function<std::shared_ptr<WebView>()>& factory() {
  static std::function<std::shared_ptr<WebView>()> f;
  return f;
}
}  // namespace

std::unique_ptr<Event> LocationChangeEvent::clone() const {
  return std::make_unique<LocationChangeEvent>(location);
}

bool WebView::isSupported() {
  return static_cast<bool>(factory());
}

std::shared_ptr<WebView> WebView::create() {
  return factory() ? factory()() : nullptr;
}

void WebView::setFactory(std::function<std::shared_ptr<WebView>()> f) {
  factory() = std::move(f);
}

}  // namespace rt

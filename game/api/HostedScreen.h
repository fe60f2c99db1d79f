// What the menu library asks of the screen a menu screen hosts (the slot
// selection, the worker editor, the end-of-day results, ...).
//
// The hosted class is made by class path with (game module, the menu
// screen's own clip as its container, the parameter object). Its constructor
// puts its content into the container, where it lies under the two panels,
// and listens there for the buttons' bubbling MenuButtonEvents. Register it
// with APIUtility::registerHostedScreen<T>(classPath).
#pragma once

namespace slush {

class HostedScreen {
 public:
  virtual ~HostedScreen() = default;
  // Takes the screen's listeners and clips off its container; the menu
  // screen calls it first when it is removed.
  virtual void destroy() = 0;
};

}  // namespace slush

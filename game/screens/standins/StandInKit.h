// The few pieces every stand-in is made of: library clips of the stand-in
// art (assets/standins.json), captioned buttons that act on press, text
// children and a per-frame countdown.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "rt/display.h"
#include "rt/events.h"

namespace rt {
class TextField;
}

namespace slush {

class StandInKit {
 public:
  StandInKit() = delete;

  // A new clip of a library symbol, stopped on frame 1.
  static std::shared_ptr<rt::MovieClip> clip(std::string_view symbol);
  // A captioned "standin_button" at (x, y) on the parent; `onPress` runs on
  // every press. Its listener goes into `bag`.
  static std::shared_ptr<rt::MovieClip> button(rt::Container& parent, const std::string& name,
                                               const std::string& caption, double x, double y,
                                               std::function<void()> onPress, rt::ListenerBag& bag);
  // The field where a name is typed ("standin_name_txt"), boxed, at (x, y)
  // on the parent.
  static std::shared_ptr<rt::TextField> nameField(rt::Container& parent, double x, double y);
  // The text of a text child (nothing happens when it has none).
  static void setText(const rt::Container& clip, std::string_view child, const std::string& text);
  // A "standin_card" with its title and message, centred on the design area.
  static std::shared_ptr<rt::MovieClip> card(const std::string& title, const std::string& message);
  // Runs `done` once, on the frame-th frame of `clip` from now.
  static void countdown(rt::DisplayObject& clip, int frames, std::function<void()> done, rt::ListenerBag& bag);
  // Takes a clip off its parent, if it has one.
  static void takeOff(const std::shared_ptr<rt::DisplayObject>& clip);
};

}  // namespace slush

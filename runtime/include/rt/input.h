// Pointer routing, keyboard focus and dragging.
//
// Pointer: the primary touch point (or the mouse) is the pointer. A press
// goes to the topmost visible interactive object whose drawn shape lies under
// the point:
// - hidden objects, mask objects and hit-area objects take no hits, and
//   content cut away by a mask does not hit;
// - a sprite's hit area replaces its own shape and its children's;
// - an object with mouseEnabled off is never the target itself, but its
//   children still can be;
// - an object with mouseChildren off is the target for any hit inside it;
// - a hit on a non-interactive object (Shape, Bitmap) goes to its parent
//   when the parent takes input;
// - so does a hit on a child with mouseEnabled off (a button's label), when
//   nothing of the parent beneath that child takes the press;
// - a visible object that takes input blocks what lies beneath it, even with
//   no listener; where nothing is hit, the stage is the target.
// Presses ("mouseDown"), releases ("mouseUp") and moves ("mouseMove") bubble
// from the target to the stage. A release goes to whatever is under the
// point at that moment. "rollOver"/"rollOut" go to each object the pointer
// enters or leaves (they do not bubble); "mouseLeave" goes to the stage when
// the pointer leaves the window (touch ended outside).
//
// Keys: "keyDown"/"keyUp" and "textInput" (a KeyEvent with charCode set to
// the typed code point) go to the focused object when it is on the stage,
// else to the stage, and bubble.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "rt/display_object.h"

namespace rt {

class Stage;

// Key codes carried by KeyEvent::keyCode.
namespace Key {
inline constexpr uint32_t BACKSPACE = 8;
inline constexpr uint32_t TAB = 9;
inline constexpr uint32_t ENTER = 13;
inline constexpr uint32_t SHIFT = 16;
inline constexpr uint32_t CONTROL = 17;
inline constexpr uint32_t ALT = 18;
inline constexpr uint32_t ESCAPE = 27;
inline constexpr uint32_t SPACE = 32;
inline constexpr uint32_t PAGE_UP = 33;
inline constexpr uint32_t PAGE_DOWN = 34;
inline constexpr uint32_t END = 35;
inline constexpr uint32_t HOME = 36;
inline constexpr uint32_t LEFT = 37;
inline constexpr uint32_t UP = 38;
inline constexpr uint32_t RIGHT = 39;
inline constexpr uint32_t DOWN = 40;
inline constexpr uint32_t INSERT = 45;
inline constexpr uint32_t DELETE_KEY = 46;
inline constexpr uint32_t DIGIT_0 = 48;       // ... DIGIT_0 + 9
inline constexpr uint32_t A = 65;             // ... A + 25 (letters use their capital's code)
inline constexpr uint32_t F1 = 112;           // ... F1 + 11
inline constexpr uint32_t BACK = 0x01000016;  // the device's back button
}  // namespace Key

class InputRouter {
 public:
  explicit InputRouter(Stage& stage);
  ~InputRouter();

  // The object a press at this stage point would go to (the stage when
  // nothing is hit).
  std::shared_ptr<DisplayObject> targetAt(Point stagePoint) const;

  // Platform input, in stage coordinates.
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void pointerMove(double x, double y);
  void pointerLeave();
  void keyDown(uint32_t keyCode, uint32_t charCode, bool shift = false);
  void keyUp(uint32_t keyCode, uint32_t charCode, bool shift = false);
  void textInput(uint32_t codePoint);

  // Dragging (Sprite::startDrag / stopDrag call these).
  void startDrag(const std::shared_ptr<Sprite>& s, bool lockCenter, std::optional<Rect> bounds);
  void stopDrag(const Sprite* s);
  std::shared_ptr<Sprite> dragTarget() const { return drag_.lock(); }
  // Moves the dragged object to the pointer (once per tick and on moves).
  void updateDrag();

  // The objects the pointer is over, innermost first.
  std::vector<std::shared_ptr<DisplayObject>> hovered() const;

 private:
  void route(const char* type, double x, double y, const std::shared_ptr<DisplayObject>& target);
  void updateHover(const std::shared_ptr<DisplayObject>& target);
  void sendKey(const char* type, uint32_t keyCode, uint32_t charCode, bool shift);
  Stage& stage_;
  std::vector<std::weak_ptr<DisplayObject>> hover_;  // innermost first
  std::weak_ptr<DisplayObject> pressed_;
  std::weak_ptr<Sprite> drag_;
  bool dragLock_ = false;
  std::optional<Rect> dragBounds_;
  Point dragOffset_;
};

}  // namespace rt

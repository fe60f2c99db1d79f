// The on-screen keyboard of the worker editor: 42 keys (the 26 letters, the
// 10 digits, dash, period, apostrophe, shift, space and delete), a Done key
// and the text being typed. The editor makes one at its set-up, laid over
// its own clip and hidden, opens it with a starting text and a callback, and
// destroys it first thing at its close.
//
// Shift starts on, so the first letter of the first entry is a capital; any
// key but shift, space and delete then turns it off, and it keeps its state
// from one entry to the next. The text never grows past 16 characters.
// While it is shown a hardware keyboard types into it too.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class CharacterEditorHost;

class KeyboardScreen {
 public:
  static constexpr const char* SYMBOL = "editorKeyboardMC";
  static constexpr size_t characterLimit = 16;
  static constexpr std::string_view possibleLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr std::array<std::string_view, 7> possibleKeys = {"letters", "dash",  "period", "apostrophe",
                                                                   "shift",   "space", "delete"};

  KeyboardScreen(CharacterEditorHost& host, std::shared_ptr<rt::Container> parent = nullptr, bool hidden = true);
  ~KeyboardScreen();
  KeyboardScreen(const KeyboardScreen&) = delete;
  KeyboardScreen& operator=(const KeyboardScreen&) = delete;

  // Wires (true) or unwires (false) the keys and Done; `labels` shows the
  // capitals or the small letters by the shift state.
  void setupKeyboard(bool on = true);
  // Shows the keyboard with `text` (not cut) and keeps the callback for Done.
  void showKeyboard(const std::string& text, std::function<void(const std::string&)> callback);
  // A key by its name ("a", "7", "shift", "space", "delete", "dash", ...).
  void clickKey(std::string_view key);
  // Plays the click, hands the text to the callback and hides the keyboard.
  void clickDone();
  void destroy();

  bool shown() const { return clip && clip->visible(); }

  CharacterEditorHost& gameObj;
  std::shared_ptr<rt::MovieClip> clip;
  std::function<void(const std::string&)> returnFunction;
  std::string currentText;
  bool isShift = true;

 private:
  void showText();
  void showShift();
  void append(std::string_view text);
  // Hardware typing while shown: the allowed characters as typed, backspace
  // and enter.
  void listenToHardware(bool on);
  void typed(uint32_t codePoint);

  rt::ListenerBag keyListeners_;
  rt::ListenerBag hardwareListeners_;
  bool destroyed_ = false;
};

}  // namespace slush

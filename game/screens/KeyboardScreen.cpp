/*
 * Collects one short text from two sources, the on-screen keys and a hardware keyboard. Both add
 * characters through append(), which keeps the length limit, and hardware backspace and enter are
 * passed to clickKey() and clickDone(). The on-screen keys are wired at construction, while the
 * stage listeners live only from showKeyboard() to clickDone() or destroy(). The shift state
 * belongs to the on-screen keys; hardware characters neither read nor change it.
 */
#include "screens/KeyboardScreen.h"

#include <cctype>

#include "rt/input.h"
#include "rt/library.h"
#include "rt/stage.h"
#include "rt/text.h"
#include "screens/CharacterEditorHost.h"

namespace slush {

namespace {

// The number of characters (not bytes) of UTF-8 text, and its first n.
size_t characterCount(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
  // characters: "é" is two bytes but adds one.
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
// Cuts just before the first character past the limit, so a multi-byte character is never split.
// With "aéb" and limit 2 the cut falls at byte 3 and leaves "aé".
std::string firstCharacters(const std::string& text, size_t limit) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (n == limit) return text.substr(0, i);
      ++n;
    }
  }
  return text;
}

// The "letters" group expands to one name per character, 36 in all, and the other six groups are
// keys themselves. Each name serves both as the "k_" child's suffix and as clickKey's argument.
std::vector<std::string> keyNames() {
  std::vector<std::string> names;
  for (const auto group : KeyboardScreen::possibleKeys) {
    if (group == "letters") {
      for (char c : KeyboardScreen::possibleLetters) names.emplace_back(1, c);
    } else {
      names.emplace_back(group);
    }
  }
  return names;
}

}  // namespace

KeyboardScreen::KeyboardScreen(CharacterEditorHost& host, std::shared_ptr<rt::Container> parent, bool hidden)
    : gameObj(host) {
  clip = host.library().createClip(SYMBOL);
  clip->setName("keyboard");
  if (parent) parent->addChild(clip);
  if (hidden) clip->setVisible(false);
  setupKeyboard(true);
}

KeyboardScreen::~KeyboardScreen() {
  destroy();
}

void KeyboardScreen::setupKeyboard(bool on) {
  auto labels = clip->childAs<rt::MovieClip>("labels");
  // The labels take no pointer events, so they can't catch a press meant for a key.
  labels->setMouseEnabled(false);
  labels->setMouseChildren(false);
  // Dropping the old listeners first keeps a repeated call from making a key type twice.
  keyListeners_.removeAll();
  if (on) {
    for (const auto& key : keyNames()) {
      keyListeners_ +=
          clip->child("k_" + key)->listen(rt::EventType::POINTER_DOWN, [this, key](rt::Event&) { clickKey(key); });
    }
    keyListeners_ += clip->child("done_btn")->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickDone(); });
  }
  showShift();
}

void KeyboardScreen::showKeyboard(const std::string& text, std::function<void(const std::string&)> callback) {
  clip->setVisible(true);
  currentText = text;
  showText();
  returnFunction = std::move(callback);
  listenToHardware(true);
}

void KeyboardScreen::clickKey(std::string_view key) {
  if (destroyed_) return;
  gameObj.playSound(key == "shift" ? "buttonclick.wav" : key == "delete" ? "droptopping.wav" : "grabtopping.wav");
  if (key == "shift") {
    isShift = !isShift;
    showShift();
    return;
  }
  if (key == "delete") {
    if (!currentText.empty()) {
      // The last character, whole (typed text may hold more than ASCII).
      size_t end = currentText.size() - 1;
      while (end > 0 && (static_cast<unsigned char>(currentText[end]) & 0xC0) == 0x80) --end;
      currentText.erase(end);
    }
  } else if (key == "space") {
    append(" ");
  } else if (key == "apostrophe") {
    append("'");
  } else if (key == "dash") {
    append("-");
  } else if (key == "period") {
    append(".");
  } else if (key.size() == 1 && possibleLetters.find(key[0]) != std::string_view::npos) {
    // The length test keeps longer key names from matching by their first letter. toupper leaves
    // digits as they are.
    const char c = isShift ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : key[0];
    append(std::string(1, c));
  } else {
    return;  // no such key
  }
  // Digits and punctuation use up the shift as letters do. With shift on, pressing a, n, n gives
  // "Ann".
  if (key != "delete" && key != "space" && isShift) {
    isShift = false;
    showShift();
  }
  showText();
}

void KeyboardScreen::append(std::string_view text) {
  currentText += text;
  // At the limit the newest character is the one lost: 16 plus 1 is cut back to the first 16. A
  // longer starting text is also shortened here, at the first addition.
  if (characterCount(currentText) > characterLimit) currentText = firstCharacters(currentText, characterLimit);
}

// The callback runs last and from a local copy, so it may replace or clear returnFunction, as
// showKeyboard() and destroy() do, while it is still running.
void KeyboardScreen::clickDone() {
  if (destroyed_) return;
  gameObj.playSound("buttonclick.wav");
  listenToHardware(false);
  clip->setVisible(false);
  // The callback may change the editor; nothing of the keyboard is used after it.
  if (auto done = returnFunction) done(currentText);
}

void KeyboardScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  listenToHardware(false);
  keyListeners_.removeAll();
  returnFunction = nullptr;
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
}

void KeyboardScreen::showText() {
  clip->childAs<rt::TextField>("name_txt")->setText(currentText);
}

void KeyboardScreen::showShift() {
  clip->childAs<rt::MovieClip>("labels")->gotoAndStop(isShift ? 1 : 2);
}

void KeyboardScreen::listenToHardware(bool on) {
  // Clearing first makes a second showKeyboard() without Done harmless to the typing, as no
  // listener is doubled.
  hardwareListeners_.removeAll();
  if (!on) return;
  rt::Stage* stage = clip->stage();
  // A clip not yet on a stage falls back to the current one; with neither, only the on-screen keys
  // work.
  if (!stage) stage = rt::Stage::current();
  if (!stage) return;
  // Nothing else takes the typing while the keyboard is up.
  stage->setFocus(nullptr);
  // Characters come from TEXT_INPUT, and KEY_DOWN handles only backspace and enter, so one key
  // press isn't entered twice.
  hardwareListeners_ += stage->listen(rt::EventType::TEXT_INPUT, [this](rt::Event& e) {
    if (auto* k = dynamic_cast<rt::KeyEvent*>(&e)) typed(k->charCode);
  });
  hardwareListeners_ += stage->listen(rt::EventType::KEY_DOWN, [this](rt::Event& e) {
    auto* k = dynamic_cast<rt::KeyEvent*>(&e);
    if (!k || !shown()) return;
    if (k->keyCode == rt::Key::BACKSPACE)
      clickKey("delete");
    else if (k->keyCode == rt::Key::ENTER)
      clickDone();
  });
}

void KeyboardScreen::typed(uint32_t codePoint) {
  // The range test comes before the cast to char, which would otherwise fold a larger code point
  // into some unrelated character.
  if (!shown() || codePoint > 0x7F) return;
  const char c = static_cast<char>(codePoint);
  // The characters the keys can give, as typed (capitals stay capitals).
  if (!(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '\'' || c == '-' || c == '.')) return;
  gameObj.playSound("grabtopping.wav");
  append(std::string(1, c));
  showText();
}

}  // namespace slush

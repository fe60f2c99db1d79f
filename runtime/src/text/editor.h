// Editing a document the way a player types into an input field: a caret
// and a selection, typed characters filtered by the field's allowed set and
// limited to its maximum length, backspace, delete and caret moves.
#pragma once

#include <string_view>

#include "rt/text.h"
#include "text/document.h"

namespace rt::text {

struct TypingLimits {
  int maxChars = 0;  // 0: no limit
  const TextRestrict* restrict = nullptr;
  bool multiline = false;
};

class Editor {
 public:
  size_t caret() const { return caret_; }
  size_t anchor() const { return anchor_; }
  size_t selectionBegin() const { return std::min(caret_, anchor_); }
  size_t selectionEnd() const { return std::max(caret_, anchor_); }
  bool hasSelection() const { return caret_ != anchor_; }

  // Sets the selection (anchor, caret), clamped to the document.
  void select(size_t anchor, size_t caret, size_t length);
  void placeCaret(size_t caret, size_t length) { select(caret, caret, length); }
  // Keeps the caret and selection inside a document of `length` characters.
  void clamp(size_t length);

  // Types characters at the caret, replacing the selection. Characters the
  // limits refuse are dropped; of the rest, only as many as fit under
  // maxChars go in. True when the document changed.
  bool type(Document& doc, std::u32string_view typed, const CharFormat& fmt, const TypingLimits& limits);
  // Deletes the selection, else the character before (backspace) or at the caret.
  bool backspace(Document& doc);
  bool deleteForward(Document& doc);
  // Caret moves; with `extend` the selection grows from its anchor.
  void left(bool extend);
  void right(bool extend, size_t length);
  void home(const Document& doc, bool extend);
  void end(const Document& doc, bool extend);

 private:
  bool deleteSelection(Document& doc);
  size_t caret_ = 0, anchor_ = 0;
};

}  // namespace rt::text

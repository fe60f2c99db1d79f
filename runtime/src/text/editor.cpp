/*
 * Turns typing, deleting and caret moves into index arithmetic on an anchor and a caret, while the
 * characters stay in the Document passed in. An edit clamps both indices, replaces a range and
 * collapses the caret at the new spot, using the length after the change. left and right see no
 * document, so they rely on indices that are already in range.
 */
#include "text/editor.h"

#include <algorithm>
#include <cstdint>

namespace rt::text {

void Editor::select(size_t anchor, size_t caret, size_t length) {
  anchor_ = std::min(anchor, length);
  caret_ = std::min(caret, length);
}

void Editor::clamp(size_t length) {
  select(anchor_, caret_, length);
}

bool Editor::type(Document& doc, std::u32string_view typed, const CharFormat& fmt, const TypingLimits& limits) {
  clamp(doc.length());
  // Counts what survives the replacement, so selected text makes room for the new: with maxChars
  // 10, 9 characters and 3 of them selected, kept is 6 and 4 more fit.
  size_t kept = doc.length() - (selectionEnd() - selectionBegin());
  size_t room = limits.maxChars > 0
                    ? (static_cast<size_t>(limits.maxChars) > kept ? static_cast<size_t>(limits.maxChars) - kept : 0)
                    : SIZE_MAX;
  std::u32string accepted;
  for (char32_t c : typed) {
    if (accepted.size() >= room) break;
    if (c == U'\r') c = U'\n';
    if (c == U'\n') {
      if (!limits.multiline) continue;
    } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c > 0x10FFFF) {
      continue;
    } else if (limits.restrict && !limits.restrict->allows(c)) {
      continue;
    }
    accepted += c;
  }
  // Input refused in full leaves the selected text in place.
  if (accepted.empty()) return false;
  size_t b = selectionBegin();
  doc.replace(b, selectionEnd(), accepted, fmt);
  placeCaret(b + accepted.size(), doc.length());
  return true;
}

// The indices must be clamped before this runs, because charFormat(b) needs b inside the document.
bool Editor::deleteSelection(Document& doc) {
  if (!hasSelection()) return false;
  size_t b = selectionBegin();
  doc.replace(b, selectionEnd(), U"", doc.length() ? doc.charFormat(b) : CharFormat{});
  placeCaret(b, doc.length());
  return true;
}

bool Editor::backspace(Document& doc) {
  clamp(doc.length());
  if (deleteSelection(doc)) return true;
  if (caret_ == 0) return false;
  doc.replace(caret_ - 1, caret_, U"", doc.charFormat(caret_ - 1));
  placeCaret(caret_ - 1, doc.length());
  return true;
}

bool Editor::deleteForward(Document& doc) {
  clamp(doc.length());
  if (deleteSelection(doc)) return true;
  if (caret_ >= doc.length()) return false;
  doc.replace(caret_, caret_ + 1, U"", doc.charFormat(caret_));
  placeCaret(caret_, doc.length());
  return true;
}

void Editor::left(bool extend) {
  // A plain move only collapses the selection to its near edge: from 2 to 5, the caret lands on 2
  // without a further step.
  if (!extend && hasSelection()) {
    caret_ = anchor_ = selectionBegin();
    return;
  }
  if (caret_ > 0) --caret_;
  if (!extend) anchor_ = caret_;
}

void Editor::right(bool extend, size_t length) {
  if (!extend && hasSelection()) {
    caret_ = anchor_ = selectionEnd();
    return;
  }
  if (caret_ < length) ++caret_;
  if (!extend) anchor_ = caret_;
}

void Editor::home(const Document& doc, bool extend) {
  caret_ = doc.paragraphStart(std::min(caret_, doc.length()));
  if (!extend) anchor_ = caret_;
}

void Editor::end(const Document& doc, bool extend) {
  caret_ = doc.paragraphEnd(std::min(caret_, doc.length()));
  if (!extend) anchor_ = caret_;
}

}  // namespace rt::text

/*
 * Converts alignment names, merges partial text formats and decides which characters a field
 * accepts. A restrict pattern is parsed once into an ordered list of ranges, each allowing or
 * refusing, and every typed character is then tested against that list.
 */
#include <algorithm>
#include <cctype>

#include "rt/text.h"
#include "text/utf8.h"

namespace rt {

using text::equalsIgnoreCase;

// Case is ignored, and an unknown or empty name gives Left.
TextAlign textAlignFromName(std::string_view name) {
  if (equalsIgnoreCase(name, "center") || equalsIgnoreCase(name, "centre")) return TextAlign::Center;
  if (equalsIgnoreCase(name, "right")) return TextAlign::Right;
  if (equalsIgnoreCase(name, "justify")) return TextAlign::Justify;
  return TextAlign::Left;
}

const char* textAlignName(TextAlign a) {
  switch (a) {
    case TextAlign::Center:
      return "center";
    case TextAlign::Right:
      return "right";
    case TextAlign::Justify:
      return "justify";
    case TextAlign::Left:
      break;
  }
  return "left";
}

void TextFormat::merge(const TextFormat& o) {
  if (o.font) font = o.font;
  if (o.size) size = o.size;
  if (o.color) color = o.color;
  if (o.bold) bold = o.bold;
  if (o.italic) italic = o.italic;
  if (o.underline) underline = o.underline;
  if (o.align) align = o.align;
  if (o.kerning) kerning = o.kerning;
  if (o.letterSpacing) letterSpacing = o.letterSpacing;
  if (o.leading) leading = o.leading;
}

// Each unescaped "^" flips between allowing and refusing: "a-z^x" allows a to z except x. A
// leading "^" also starts from everything allowed, so "^0-9" refuses only digits. An empty pattern
// allows nothing.
TextRestrict::TextRestrict(std::string_view pattern) : pattern_(std::string(pattern)) {
  std::u32string p = text::decodeUtf8(pattern);
  bool include = true;
  size_t i = 0;
  if (!p.empty() && p[0] == U'^') {
    startAllowed_ = true;
  } else {
    startAllowed_ = false;
  }
  while (i < p.size()) {
    char32_t c = p[i];
    if (c == U'^') {
      include = !include;
      ++i;
      continue;
    }
    if (c == U'\\') {
      if (i + 1 >= p.size()) break;  // a trailing backslash escapes nothing
      c = p[++i];
    }
    ++i;
    // A hyphen with nothing after it forms no range: "a-" yields the two single characters.
    char32_t last = c;
    // "a-z": a range when an unescaped hyphen sits between two characters.
    if (i + 1 < p.size() && p[i] == U'-') {
      char32_t end = p[i + 1];
      size_t next = i + 2;
      if (end == U'\\' && i + 2 < p.size()) {
        end = p[i + 2];
        next = i + 3;
      }
      last = end;
      i = next;
    }
    // A reversed range such as "z-a" is stored as a to z.
    if (last < c) std::swap(c, last);
    items_.push_back({c, last, include});
  }
}

bool TextRestrict::allows(char32_t c) const {
  if (!pattern_) return true;
  bool allowed = startAllowed_;
  // Later items override earlier ones, so the scan cannot stop at the first hit.
  for (const Item& it : items_)
    if (c >= it.first && c <= it.last) allowed = it.include;
  return allowed;
}

}  // namespace rt

// The text of a field: characters with a resolved format each, read from
// plain text or the simple HTML subset, and written back as HTML.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rt/text.h"

namespace rt::text {

// A fully resolved character format.
struct CharFormat {
  std::string font = FontRegistry::SANS_FAMILY;
  double size = 12;
  uint32_t color = 0x000000;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  TextAlign align = TextAlign::Left;
  bool kerning = false;
  double letterSpacing = 0;
  double leading = 0;

  bool operator==(const CharFormat&) const = default;
  void apply(const TextFormat& f);
  TextFormat toTextFormat() const;
};

class Document {
 public:
  size_t length() const { return chars_.size(); }
  const std::u32string& chars() const { return chars_; }
  std::string utf8() const;
  std::string utf8(size_t begin, size_t end) const;
  // Bumped by every change of characters or formats.
  uint64_t version() const { return version_; }

  // Plain text, every character in `fmt`. "\r\n" and "\r" become "\n".
  void setPlain(std::string_view utf8, const CharFormat& fmt);
  // The HTML subset: <b>, <i>, <u>, <font face size color letterspacing
  // kerning>, <p align>, <br>, <textformat leading>, entities (named and
  // numeric); other tags are dropped, text outside tags is kept as written.
  void setHtml(std::string_view markup, const CharFormat& base);
  std::string toHtml() const;

  // Replaces [begin, end) with `s` in `fmt`; indices are clamped.
  void replace(size_t begin, size_t end, std::u32string_view s, const CharFormat& fmt);
  // Applies the set fields of `f` to [begin, end) (clamped). Alignment and
  // leading belong to paragraphs: they apply to every paragraph the range touches.
  void applyFormat(const TextFormat& f, size_t begin, size_t end);
  // The fields that are the same over [begin, end) (clamped; an empty range
  // reads the character before it, or the first).
  TextFormat formatOf(size_t begin, size_t end) const;

  const CharFormat& charFormat(size_t i) const { return formats_[fmt_[i]]; }
  // Contiguous ranges of one format.
  struct Run {
    size_t begin, end;
    const CharFormat* format;
  };
  std::vector<Run> runs() const;
  // First character of the paragraph holding character i, and its end (the
  // index of its "\n" or the length).
  size_t paragraphStart(size_t i) const;
  size_t paragraphEnd(size_t i) const;

 private:
  uint32_t intern(const CharFormat& f);
  void compact();
  std::u32string chars_;
  std::vector<uint32_t> fmt_;
  std::vector<CharFormat> formats_;
  uint64_t version_ = 1;
};

}  // namespace rt::text

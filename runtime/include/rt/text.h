// Text: text formats, the game's private font set and the TextField display
// object (plain and simple-HTML text, ranged formats, word wrap, metrics,
// character boxes, and input fields with typing limits and keyboard editing).
//
// Units. Everything is in design units: a size-12 font is 12 units tall, and
// layout never changes with the scale the field is drawn at. A field's box
// (width x height) has a 2-unit gutter on every side; the text starts 2 units
// in from the box's left and top, and textWidth/textHeight measure the text
// alone, without the gutters.
//
// Characters. Text is UTF-8 at the API; indices, lengths and maxChars count
// Unicode characters. Line breaks read back as "\n" ("\r" and "\r\n" set by
// code become "\n").
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/geom.h"

namespace rt {

enum class TextAlign { Left, Center, Right, Justify };
// "left", "center"/"centre", "right", "justify"; anything else is Left.
TextAlign textAlignFromName(std::string_view name);
const char* textAlignName(TextAlign a);

// A text format: every field left empty means "unchanged" when the format is
// applied and "mixed" when it is read back from a range.
struct TextFormat {
  std::optional<std::string> font;
  std::optional<double> size;
  std::optional<uint32_t> color;  // 0xRRGGBB
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<TextAlign> align;
  std::optional<bool> kerning;
  std::optional<double> letterSpacing;  // design units added after each character
  std::optional<double> leading;        // design units added below each line

  TextFormat() = default;
  TextFormat(std::optional<std::string> font, std::optional<double> size = {}, std::optional<uint32_t> color = {},
             std::optional<bool> bold = {}, std::optional<bool> italic = {}, std::optional<bool> underline = {},
             std::optional<TextAlign> align = {})
      : font(std::move(font)), size(size), color(color), bold(bold), italic(italic), underline(underline),
        align(align) {}
  bool operator==(const TextFormat&) const = default;

  // Copies every field that `over` sets.
  void merge(const TextFormat& over);
};

// The characters a user may type into an input field, in the usual syntax:
// single characters and ranges ("A-Z"), a backslash escapes the next
// character ("\\-" is a hyphen, "\\^", "\\\\"), and "^" switches the
// characters after it to excluded ("^0-9": anything but digits; "A-Z^Q": A to Z
// without Q). The default restriction allows everything; an empty pattern
// allows nothing.
class TextRestrict {
 public:
  TextRestrict() = default;
  explicit TextRestrict(std::string_view pattern);
  bool allows(char32_t c) const;
  bool allowsEverything() const { return !pattern_; }
  // The pattern as given, or nullopt for "anything".
  const std::optional<std::string>& pattern() const { return pattern_; }

 private:
  struct Item {
    char32_t first, last;
    bool include;
  };
  std::optional<std::string> pattern_;
  bool startAllowed_ = true;
  std::vector<Item> items_;
};

// The game's private font set. Text is laid out only with fonts registered
// here, never with the user's installed fonts. The build registers the two
// game families from files it found: "Liberation Sans" (regular, bold,
// italic, bold italic) and "Archivo Black Regular", served by a heavy display
// sans registered under that family name. A family that is not registered is
// drawn in "Liberation Sans" and the substitution is logged once per family.
class FontRegistry {
 public:
  static constexpr const char* SANS_FAMILY = "Liberation Sans";
  static constexpr const char* DISPLAY_FAMILY = "Archivo Black Regular";

  static FontRegistry& instance();

  // Adds a font file under `family` with the given style (the file's own
  // family and style names are replaced). False, with the failure logged,
  // when the file cannot be read as a font.
  bool addFont(const std::string& family, const std::string& file, bool bold = false, bool italic = false);
  bool hasFamily(std::string_view family) const;
  std::vector<std::string> families() const;
  // The family text asked to be set in `family` is laid out with.
  std::string resolveFamily(std::string_view family);
  // The font file text in that family and style is actually drawn with
  // (after matching), empty when none can be loaded.
  std::string fileFor(std::string_view family, bool bold = false, bool italic = false);
  // Changes whenever the set changes; layouts rebuild when it moves.
  uint64_t generation() const;

  struct Impl;
  Impl& impl();

 private:
  FontRegistry();
  ~FontRegistry();
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt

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

#include "rt/display.h"
#include "rt/geom.h"
#include "rt/symbols.h"

struct _FcConfig;  // fontconfig's configuration

namespace rt {

class Library;
namespace text {
struct FieldState;
}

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
  TextFormat(std::optional<std::string> font_, std::optional<double> size_ = {}, std::optional<uint32_t> color_ = {},
             std::optional<bool> bold_ = {}, std::optional<bool> italic_ = {}, std::optional<bool> underline_ = {},
             std::optional<TextAlign> align_ = {})
      : font(std::move(font_)),
        size(size_),
        color(color_),
        bold(bold_),
        italic(italic_),
        underline(underline_),
        align(align_) {}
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

// The program's private font set. Text is laid out only with fonts
// registered here, never with the user's installed fonts: the program
// registers its font files (addFont, with findSystemFontFile to locate them)
// before it lays out its first text. A family that is not registered is drawn
// in SANS_FAMILY, the default family of text formats, and the substitution is
// logged once per family.
class FontRegistry {
 public:
  static constexpr const char* SANS_FAMILY = "Liberation Sans";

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

// The file of an installed font, looked up through the system's fontconfig:
// the face of `family` (matched without regard to case) in the given weight
// and slant. Empty when no installed face carries that family name in that
// style: a look-alike of another family is never offered instead. "Roboto
// Black" names the heavy face of Roboto, as fontconfig lists it.
std::string findSystemFontFile(std::string_view family, bool bold = false, bool italic = false);

// The system's font configuration, read once for several look-ups (reading
// it is the costly part of findSystemFontFile). A configuration of its own,
// dropped with the object: the private set text is drawn with never sees
// the user's fonts.
class SystemFonts {
 public:
  SystemFonts();
  ~SystemFonts();
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;
  // As findSystemFontFile; empty when the configuration could not be read.
  std::string find(std::string_view family, bool bold = false, bool italic = false) const;

 private:
  _FcConfig* config_;
};

// Text made safe to put into markup (a text field's htmlText, an attribute
// value, an XML file): & < > " and ' become entities, every other byte is
// kept, so the markup reads back as exactly this text.
std::string escapeMarkup(std::string_view text);

enum class TextFieldType { Dynamic, Input };
enum class TextAutoSize { None, Left, Center, Right };
// Stored for the art and the game; text is always drawn the same way.
enum class AntiAliasType { Normal, Advanced };
enum class GridFitType { None, Pixel, Subpixel };

// One laid-out line, in the field's own coordinates.
struct TextLineMetrics {
  double x = 0;  // left end of the line's text
  double width = 0, height = 0;
  double ascent = 0, descent = 0, leading = 0;
};

// A text field: a box of text on the display tree.
//
// Content is plain (`text`) or the simple HTML subset (`htmlText`: <b>, <i>,
// <u>, <font face size color letterspacing kerning>, <p align>, <br>,
// <textformat leading>, and entities such as &amp; &lt; &#65;). Plain text is
// never parsed: markup given as plain text shows as typed. New text takes
// the default format; setTextFormat() formats a range afterwards.
//
// The box is width x height in the field's own space (from its top-left
// corner, which the art may place off the origin); setting width or height
// changes the box, not the scale. The text sits 2 units in from the box's
// left and top and is clipped to the box.
//
// Input fields (type Input) take keyboard focus when pressed or when the
// stage's focus is set to them, and edit on "textInput" (typing) and
// "keyDown" (backspace, delete, left, right, home, end, enter in multiline
// fields; shift extends the selection). Typed characters outside
// `restrict` are refused, and typing stops at `maxChars` characters; text
// set by code bypasses both. Each typed change dispatches a bubbling "change".
class TextField : public DisplayObject {
 public:
  TextField();
  ~TextField() override;

  // A field as the art describes it (box, format, flags and starting text).
  static std::shared_ptr<TextField> fromSymbol(const TextSymbol& symbol);

  // --- content
  std::string text() const;
  void setText(std::string_view utf8);
  std::string htmlText() const;
  void setHtmlText(std::string_view markup);
  void appendText(std::string_view utf8);
  // Replaces characters [begin, end) (clamped) with text in the default format.
  void replaceText(int begin, int end, std::string_view utf8);
  int length() const;

  // --- formats
  const TextFormat& defaultTextFormat() const { return defaultFormat_; }
  // The format for text set or typed from now on (fields left empty keep
  // their current values).
  void setDefaultTextFormat(const TextFormat& f);
  // Applies the set fields of `f` to [begin, end); begin -1 means the whole
  // text, end -1 means "one character" (begin + 1).
  void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
  // The fields shared by every character of [begin, end) (-1 as above).
  TextFormat getTextFormat(int begin = -1, int end = -1) const;
  uint32_t textColor() const;
  // Colours the whole text and the default format.
  void setTextColor(uint32_t rgb);

  // --- box
  double boxWidth() const { return boxW_; }
  double boxHeight() const { return boxH_; }
  // Sets the box in the field's own units (negative sizes count as 0).
  void setBoxSize(double w, double h);
  // Width and height in the parent's space, as for any display object;
  // setting them resizes the box (by the inverse of the field's scale).
  void setWidth(double w) override;
  void setHeight(double h) override;

  // --- metrics of the laid-out text (without the 2-unit gutters)
  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  TextLineMetrics getLineMetrics(int line) const;  // throws std::out_of_range
  std::string getLineText(int line) const;         // throws std::out_of_range
  int getLineOffset(int line) const;               // throws std::out_of_range
  int getLineLength(int line) const;               // throws std::out_of_range
  int getLineIndexOfChar(int index) const;         // -1 outside the text
  // The box of character `index` in the field's own space, nullopt past the end.
  std::optional<Rect> getCharBoundaries(int index) const;
  // The character under a point of the field's own space, -1 for none.
  int getCharIndexAtPoint(double x, double y) const;

  // --- behaviour
  TextFieldType type() const { return type_; }
  void setType(TextFieldType t);
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  int maxChars() const { return maxChars_; }
  // 0 or less: no limit.
  void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
  // The allowed typed characters (see TextRestrict); nullopt allows any.
  const std::optional<std::string>& restrict() const { return restrict_.pattern(); }
  void setRestrict(std::optional<std::string> pattern);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v) { multiline_ = v; }
  TextAutoSize autoSize() const { return autoSize_; }
  // Other than None: the box follows the text (its width too unless the
  // text wraps), keeping the left edge, centre or right edge in place.
  void setAutoSize(TextAutoSize a);

  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool v) { embedFonts_ = v; }
  AntiAliasType antiAliasType() const { return antiAlias_; }
  void setAntiAliasType(AntiAliasType a) { antiAlias_ = a; }
  GridFitType gridFitType() const { return gridFit_; }
  void setGridFitType(GridFitType g) { gridFit_ = g; }
  double sharpness() const { return sharpness_; }
  void setSharpness(double s) { sharpness_ = s; }
  double thickness() const { return thickness_; }
  void setThickness(double t) { thickness_ = t; }

  bool border() const { return border_; }
  void setBorder(bool v) { border_ = v; }
  uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(uint32_t rgb) { borderColor_ = rgb & 0xFFFFFF; }
  bool background() const { return background_; }
  void setBackground(bool v) { background_ = v; }
  uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(uint32_t rgb) { backgroundColor_ = rgb & 0xFFFFFF; }

  // --- caret and selection
  int caretIndex() const;
  int selectionBeginIndex() const;
  int selectionEndIndex() const;
  void setSelection(int begin, int end);
  // Replaces the selection with text set by code (no limits apply).
  void replaceSelectedText(std::string_view utf8);
  // True while this field has the stage's keyboard focus.
  bool hasFocus() const;

  // --- display object
  bool acceptsFocus() const override { return type_ == TextFieldType::Input; }
  Rect contentBounds() const override;
  bool hitTestContent(double localX, double localY) const override;
  void paintContent(PaintContext& ctx) const override;
  uint64_t paintSignature() const override;
  // The box with a background, border or caret; otherwise only where the
  // glyphs fall inside it.
  Rect paintBounds() const override;

  // The field's own origin offset: where the box's top-left corner lies.
  Point boxOrigin() const { return origin_; }
  void setBoxOrigin(Point p) { origin_ = p; }

 private:
  void contentChanged();
  void layoutNow() const;
  void onTextInput(Event& e);
  void onKeyDown(Event& e);
  void onPointerDown(Event& e);
  void typed(bool changed);

  std::unique_ptr<text::FieldState> state_;
  TextFormat defaultFormat_;
  ListenerBag listeners_;
  Point origin_;
  double boxW_ = 100, boxH_ = 100;
  TextFieldType type_ = TextFieldType::Dynamic;
  bool selectable_ = true;
  int maxChars_ = 0;
  TextRestrict restrict_;
  bool wordWrap_ = false, multiline_ = false;
  TextAutoSize autoSize_ = TextAutoSize::None;
  bool embedFonts_ = false;
  AntiAliasType antiAlias_ = AntiAliasType::Normal;
  GridFitType gridFit_ = GridFitType::Pixel;
  double sharpness_ = 0, thickness_ = 0;
  bool border_ = false, background_ = false;
  uint32_t borderColor_ = 0x000000, backgroundColor_ = 0xFFFFFF;
};

// Makes the library build text symbols of the art as TextFields.
void registerTextFields(Library& library);

}  // namespace rt

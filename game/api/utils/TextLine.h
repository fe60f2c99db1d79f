// A one-line text field of the menu library: the screen titles, the small
// print and the button captions, made by code, and the message bar's text.
//
// This is the library's one seam onto the runtime's text fields: until they
// are available it measures text with a fixed advance per character (0.6 of
// the font size plus the letter spacing) and draws nothing, so layouts that
// depend on text widths are approximate.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rt/display_object.h"
#include "rt/geom.h"

namespace rt {
class Library;
}

namespace slush {

struct TextLineFormat {
  std::string font = "Liberation Sans";
  double size = 12;
  uint32_t color = 0x000000;
  bool bold = false;
  std::string align = "left";  // "left", "center" or "right"
  bool kerning = true;
  double letterSpacing = 0;
  bool operator==(const TextLineFormat&) const = default;
};

class TextLine : public rt::DisplayObject {
 public:
  // The 2-unit gutter between the field's box and its text, on every side.
  static constexpr double GUTTER = 2;

  // A field with embedded fonts, one line without wrapping, that takes no
  // presses.
  static std::shared_ptr<TextLine> create(const TextLineFormat& format = {});
  // Lets the library build the art's text symbols (the message bar's
  // message_txt) as these fields, unless it can build them already.
  static void installTextSymbols(rt::Library& library);

  void setText(const std::string& text);
  // Simple HTML; the tags are taken out of the shown text.
  void setHtmlText(const std::string& markup);
  const std::string& text() const { return text_; }
  bool isHtml() const { return html_; }

  // Applies the format to the whole text (and to text set later).
  void setTextFormat(const TextLineFormat& format);
  const TextLineFormat& textFormat() const { return format_; }

  // The text alone, without the gutters.
  double textWidth() const;
  double textHeight() const;

  // The field's box; the text is aligned inside it.
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }
  void setBoxWidth(double w) { boxWidth_ = w; }
  void setBoxHeight(double h) { boxHeight_ = h; }

  // The box of one character in the field's own space; empty past the end.
  rt::Rect charBoundaries(size_t index) const;
  size_t length() const { return text_.size(); }

  rt::Rect contentBounds() const override;
  bool isInteractive() const override { return false; }

 private:
  double advance() const;
  std::string text_;
  bool html_ = false;
  TextLineFormat format_;
  double boxWidth_ = 100;
  double boxHeight_ = 20;
};

}  // namespace slush

// The menu library's text fields made by code: the screen titles, the small
// print and the button captions. Each is a one-line field in an embedded
// font, with advanced anti-aliasing, no wrapping, that takes no presses.
#pragma once

#include <memory>
#include <string>

#include "rt/text.h"

namespace slush {

class MenuTextField {
 public:
  MenuTextField() = delete;

  // A field holding `text` in `format` (also its default format, so text
  // set later keeps it), its box `width` wide (0: the text's width + 4) and
  // as tall as the text + 4.
  static std::shared_ptr<rt::TextField> create(const rt::TextFormat& format, const std::string& text, double width = 0);
  // New text, kept in the field's format; the box follows the text's height.
  static void setText(rt::TextField& field, const std::string& text);
};

}  // namespace slush

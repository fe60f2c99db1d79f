// The caption under a cell of a contact sheet: Liberation Sans in the ink
// colour, centred in a box of the given width. Shared by the sheet tools.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rt/text.h"

namespace sheet {

constexpr uint32_t kInk = 0x4A2C2A;

inline std::shared_ptr<rt::TextField> caption(const std::string& text, double size, bool bold, double width) {
  rt::TextSymbol t;
  t.font = "Liberation Sans";
  t.size = size;
  t.bold = bold;
  t.color = kInk;
  t.align = "center";
  t.box = rt::Rect(0, 0, width, size * 1.5 + 4);
  t.text = text;
  return rt::TextField::fromSymbol(t);
}

}  // namespace sheet

// Internal side of the font registry: the private fontconfig set, the pango
// font map built on it and the one pango context every text layout uses.
#pragma once

#include <pango/pangocairo.h>

#include <set>
#include <string>
#include <vector>

#include "rt/text.h"

typedef struct _FcConfig FcConfig;

namespace rt {

struct FontRegistry::Impl {
  struct Face {
    std::string family;
    std::string file;
    bool bold = false;
    bool italic = false;
  };

  FcConfig* config = nullptr;
  PangoFontMap* fontMap = nullptr;
  PangoContext* context = nullptr;
  std::vector<Face> faces;
  std::set<std::string, std::less<>> warned;  // families already reported as substituted
  uint64_t generation = 1;

  ~Impl();
  void init();
  bool add(const Face& face);
};

namespace text {

// The shared layout context: hinting off, unrounded glyph positions and an
// identity matrix, so metrics are the same at every drawing scale.
PangoContext* pangoContext();
// Font options every text draw uses (grey anti-aliasing, no hinting).
const cairo_font_options_t* paintFontOptions();

}  // namespace text
}  // namespace rt

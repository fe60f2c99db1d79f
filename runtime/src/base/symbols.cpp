/*
 * Gives each symbol kind a fixed lower-case name; a value outside the listed kinds yields a
 * question mark rather than an error.
 */
#include "rt/symbols.h"

namespace rt {

const char* symbolKindName(SymbolKind k) {
  switch (k) {
    case SymbolKind::Clip:
      return "clip";
    case SymbolKind::Button:
      return "button";
    case SymbolKind::Shape:
      return "shape";
    case SymbolKind::Text:
      return "text";
    case SymbolKind::Bitmap:
      return "bitmap";
    case SymbolKind::Sound:
      return "sound";
    case SymbolKind::Font:
      return "font";
  }
  return "?";
}

}  // namespace rt

// Bitmaps made from the art library's bitmap symbols.
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/symbols.h"

namespace rt {

std::shared_ptr<BitmapData> bitmapDataFromSymbol(const BitmapSymbol& symbol) {
  return BitmapData::fromPixels(symbol.width, symbol.height, symbol.pixels, true);
}

// Failures differ by type: UnknownSymbol for a name not found, DisplayError for a symbol whose
// body is not a bitmap, BitmapError when building the pixel data fails.
std::shared_ptr<BitmapData> createLibraryBitmapData(Library& library, std::string_view name) {
  SymbolDefPtr def = library.find(name);
  if (!def) throw UnknownSymbol("no library symbol '" + std::string(name) + "'");
  const auto* bmp = std::get_if<BitmapSymbol>(&def->body);
  if (!bmp)
    throw DisplayError("library symbol '" + std::string(name) + "' is a " + symbolKindName(def->kind) +
                       ", not a bitmap");
  try {
    return bitmapDataFromSymbol(*bmp);
  } catch (const BitmapError& e) {
    // Keeps the BitmapError type, so handlers for it still match, while adding which symbol
    // failed; other exceptions pass through unchanged.
    throw BitmapError("library bitmap '" + std::string(name) + "' (" + def->sourceFile + "): " + e.what());
  }
}

void installBitmapSymbols(Library& library) {
  library.setKindFactory(SymbolKind::Bitmap, [](const SymbolDef& def, Library&) -> std::shared_ptr<DisplayObject> {
    // The kind and the body must agree: std::get throws std::bad_variant_access if the definition
    // holds anything but a BitmapSymbol.
    const auto& sym = std::get<BitmapSymbol>(def.body);
    return std::make_shared<Bitmap>(bitmapDataFromSymbol(sym), PixelSnapping::Auto, sym.smoothing);
  });
}

}  // namespace rt

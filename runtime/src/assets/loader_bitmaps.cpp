// Bitmap symbols: pictures decoded from the PNG files of the set, or pixels
// made from a recipe.
#include <cairo.h>

#include <algorithm>

#include "assets/loader.h"
#include "rt/bitmap.h"

namespace rt::assets {

// Builds a bitmap symbol from exactly one source, a PNG of the set or a recipe, and reports a
// failure at the field that caused it. buildBitmap finds the PNG's bytes by path in blobs_ and
// passes them to decodePng, which converts Cairo's pixels to words with plain, not premultiplied,
// colour. A failed build still returns a symbol, so the error list is what tells the two outcomes
// apart.
BitmapSymbol Loader::buildBitmap(const JNode& n, const Where& w, bool named) {
  BitmapSymbol b;
  checkKeys(n, w, withName({"kind", "about", "file", "recipe", "smoothing"}, named));
  optBool(n, "smoothing", w, b.smoothing);
  const JNode* file = n.find("file");
  const JNode* recipe = n.find("recipe");
  if ((file != nullptr) == (recipe != nullptr)) {
    error(w, n.line, "a bitmap needs either a file or a recipe");
    return b;
  }
  if (recipe) {
    std::string field, msg;
    // The recipe's own line stands unless makeRecipeBitmap sets a closer one.
    int line = recipe->line;
    if (!makeRecipeBitmap(*recipe, out_.palette, b, &field, &msg, &line))
      error(field.empty() ? w.at("recipe") : w.at("recipe").at(field), line, msg);
    return b;
  }
  if (!file->isString()) {
    error(w.at("file"), file->line, "must be a path under assets/");
    return b;
  }
  auto it = blobs_.find(file->str);
  if (it == blobs_.end()) {
    error(w.at("file"), file->line, "no file \"" + file->str + "\" in the assets folder");
    return b;
  }
  std::string msg;
  if (!decodePng(it->second, b, &msg)) error(w.at("file"), file->line, "cannot read \"" + file->str + "\": " + msg);
  return b;
}

bool Loader::decodePng(std::string_view bytes, BitmapSymbol& out, std::string* error) {
  try {
    auto data = BitmapData::decodePNG(bytes);
    if (data->width() > kMaxBitmapSide || data->height() > kMaxBitmapSide) {
      *error = "the picture is larger than " + std::to_string(kMaxBitmapSide) + " pixels on a side";
      return false;
    }
    out.width = data->width();
    out.height = data->height();
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    // The decoded surface holds premultiplied ARGB words; undo that row by row.
    cairo_surface_t* surface = data->surface();
    cairo_surface_flush(surface);
    const unsigned char* base = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < out.height; ++y) {
      // The stride counts bytes and may be more than width * 4, so source rows are found through
      // it, while the output rows are packed.
      const uint32_t* row = reinterpret_cast<const uint32_t*>(base + size_t(y) * size_t(stride));
      uint32_t* dst = &out.pixels[size_t(y) * size_t(out.width)];
      for (int x = 0; x < out.width; ++x) {
        uint32_t p = row[x], a = p >> 24;
        // Opaque pixels need no change. At zero alpha no colour is left to recover, and the
        // division below would be by zero.
        if (a == 255 || a == 0) {
          dst[x] = a ? p : 0;
          continue;
        }
        // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 = 128. The
        // cap keeps a channel from spilling into its neighbour's byte.
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        dst[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
      }
    }
    return true;
  } catch (const std::exception& e) {
    *error = e.what();
    return false;
  }
}

}  // namespace rt::assets

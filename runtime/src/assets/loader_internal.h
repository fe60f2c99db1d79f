// Pieces of the asset loader shared between its source files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/expr.h"
#include "assets/json_doc.h"
#include "rt/assets.h"

namespace rt::assets {

// Reads the colour table of the style guide's "Palette" section.
void readPalette(std::string_view file, std::string_view text, Palette& palette, std::vector<AssetError>& errors);

// Makes the pixels of a generated bitmap. False with *error (and *field, the
// recipe field at fault) on a bad recipe.
bool makeRecipeBitmap(const JNode& recipe, const Palette& palette, BitmapSymbol& out, std::string* field,
                      std::string* error, int* line);

// Largest generated or decoded bitmap the loader accepts.
inline constexpr int kMaxBitmapSide = 4096;
inline constexpr long kMaxBitmapPixels = 4096L * 4096L;

}  // namespace rt::assets

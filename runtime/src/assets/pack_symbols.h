// Symbol definitions in the compact art form, one writer and one reader for
// each part of a definition.
#pragma once

#include "assets/pack_format.h"
#include "rt/symbols.h"

namespace rt::assets {

void writeSymbol(PackWriter& w, const SymbolDef& def);
// False (with the reason on the reader) when the bytes are not a symbol.
bool readSymbol(PackReader& r, SymbolDef& def);

void writeValue(PackWriter& w, const Value& v);
Value readValue(PackReader& r, int depth = 0);

}  // namespace rt::assets

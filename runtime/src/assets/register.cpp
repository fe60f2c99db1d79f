// Filling the library from a loaded asset set.
#include "rt/assets.h"
#include "rt/library.h"

namespace rt {

std::vector<std::string> registerAssets(Library& library, const AssetSet& set) {
  std::vector<std::string> refused;
  for (const SymbolDef& def : set.symbols) {
    try {
      library.addSymbol(def);
    } catch (const std::exception& e) {
      refused.push_back(e.what());
    }
  }
  return refused;
}

}  // namespace rt

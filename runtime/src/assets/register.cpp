// Filling the library (and the sound bank) from a loaded asset set.
#include "rt/assets.h"
#include "rt/library.h"
#include "rt/sound.h"

namespace rt {

std::vector<std::string> registerAssets(Library& library, const AssetSet& set, SoundBank* sounds) {
  SoundBank& bank = sounds ? *sounds : SoundBank::instance();
  std::vector<std::string> refused;
  for (const SymbolDef& def : set.symbols) {
    try {
      library.addSymbol(def);
    } catch (const std::exception& e) {
      refused.push_back(e.what());
      continue;
    }
    if (const auto* s = std::get_if<SoundSymbol>(&def.body)) {
      std::string err = bank.addRecipe(def.name, s->recipe);
      if (!err.empty()) refused.push_back(def.sourceFile + ": " + def.name + ": recipe: " + err);
    }
  }
  return refused;
}

}  // namespace rt

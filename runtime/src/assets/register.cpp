// Filling the library (and the sound bank) from a loaded asset set.
#include "rt/assets.h"
#include "rt/library.h"
#include "rt/sound.h"

#include <utility>

namespace rt {

namespace {

// One definition into the library (a copy or the definition itself) and its
// recipe into the sound bank.
template <class Def>
void registerOne(Library& library, Def&& def, SoundBank& bank, std::vector<std::string>& refused) {
  const auto* s = std::get_if<SoundSymbol>(&def.body);
  const bool isSound = s != nullptr;
  Value recipe = isSound ? s->recipe : Value();
  std::string name = isSound ? def.name : std::string();
  std::string where = isSound ? def.sourceFile + ": " + def.name : std::string();
  try {
    library.addSymbol(std::forward<Def>(def));
  } catch (const std::exception& e) {
    refused.push_back(e.what());
    return;
  }
  if (isSound) {
    std::string err = bank.addRecipe(name, std::move(recipe));
    if (!err.empty()) refused.push_back(where + ": recipe: " + err);
  }
}

}  // namespace

std::vector<std::string> registerAssets(Library& library, const AssetSet& set, SoundBank* sounds) {
  SoundBank& bank = sounds ? *sounds : SoundBank::instance();
  std::vector<std::string> refused;
  for (const SymbolDef& def : set.symbols) registerOne(library, SymbolDef(def), bank, refused);
  return refused;
}

std::vector<std::string> registerAssets(Library& library, AssetSet&& set, SoundBank* sounds) {
  SoundBank& bank = sounds ? *sounds : SoundBank::instance();
  std::vector<std::string> refused;
  for (SymbolDef& def : set.symbols) registerOne(library, std::move(def), bank, refused);
  set.symbols.clear();
  set.symbols.shrink_to_fit();
  return refused;
}

}  // namespace rt

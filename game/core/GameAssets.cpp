#include "core/GameAssets.h"

#include "clips/FigureClips.h"
#include "core/GameFonts.h"
#include "embedded_assets.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/log.h"
#include "rt/sound.h"
#include "rt/text.h"

namespace slush {

const rt::AssetSet& GameAssets::compiledIn() {
  static const rt::AssetSet set = rt::loadAssets(slush_embedded_assets());
  return set;
}

GameAssets::Report GameAssets::load(rt::Library& library) {
  return load(library, compiledIn());
}

GameAssets::Report GameAssets::load(rt::Library& library, const rt::AssetSet& set) {
  Report report;
  const std::vector<std::string>& fonts = GameFonts::install();  // logged there, once per run
  for (const rt::AssetError& e : set.errors) report.errors.push_back(e.toString());
  rt::installBitmapSymbols(library);
  rt::registerTextFields(library);
  FigureClips::registerClasses(library);
  std::vector<std::string> refused = rt::registerAssets(library, set);
  report.errors.insert(report.errors.end(), refused.begin(), refused.end());
  report.symbols = set.symbols.size() - refused.size();

  for (const rt::SymbolDef& def : set.symbols)
    if (def.kind == rt::SymbolKind::Sound && rt::SoundBank::instance().has(def.name)) ++report.sounds;
  for (const std::string& e : report.errors) rt::logError(e);
  report.errors.insert(report.errors.begin(), fonts.begin(), fonts.end());
  return report;
}

}  // namespace slush

/*
 * Reads the compiled-in art and registers it with a library, then reports what was taken and what
 * went wrong. Each load installs the fonts, prepares the symbol kinds and clip classes, registers
 * the set and lets finish() merge the errors. The kinds must be in place before the set is
 * registered, since the art relies on them.
 */
#include "core/GameAssets.h"

#include "clips/FigureClips.h"
#include "core/GameFonts.h"
#include "embedded_art_pack.h"
#include "rt/asset_pack.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/log.h"
#include "rt/sound.h"
#include "rt/text.h"

namespace slush {

namespace {

// The kinds of symbol the art needs besides its own: bitmaps, text fields and
// the figure rigs' classes.
void prepare(rt::Library& library) {
  rt::installBitmapSymbols(library);
  rt::registerTextFields(library);
  FigureClips::registerClasses(library);
}

// Font problems are added only after the logging loop, because the font installer has logged them
// already; they still come first in the report.
GameAssets::Report finish(GameAssets::Report report, const std::vector<std::string>& setErrors,
                          const std::vector<std::string>& refused, const std::vector<std::string>& fonts) {
  report.errors.insert(report.errors.end(), setErrors.begin(), setErrors.end());
  report.errors.insert(report.errors.end(), refused.begin(), refused.end());
  for (const std::string& e : report.errors) rt::logError(e);
  report.errors.insert(report.errors.begin(), fonts.begin(), fonts.end());
  return report;
}

std::vector<std::string> errorLines(const rt::AssetSet& set) {
  std::vector<std::string> lines;
  for (const rt::AssetError& e : set.errors) lines.push_back(e.toString());
  return lines;
}

std::vector<std::string> soundNames(const rt::AssetSet& set) {
  std::vector<std::string> names;
  for (const rt::SymbolDef& def : set.symbols)
    if (def.kind == rt::SymbolKind::Sound) names.push_back(def.name);
  return names;
}

// How many of the set's sounds the sound bank took.
int soundsHeld(const std::vector<std::string>& names) {
  int n = 0;
  for (const std::string& name : names) n += rt::SoundBank::instance().has(name) ? 1 : 0;
  return n;
}

}  // namespace

// Replaces any palette file the caller has set and leaves the other options as they came.
rt::AssetLoadOptions GameAssets::loadOptions(rt::AssetLoadOptions options) {
  options.paletteFile = PALETTE_FILE;
  return options;
}

rt::AssetSet GameAssets::readCompiledIn() {
  const std::vector<rt::EmbeddedFile>& files = rt_embedded_art_pack();
  // A build without art gives a set with one error and no symbols, so loading goes on and the
  // report shows the cause.
  if (files.empty()) {
    rt::AssetSet none;
    none.errors.push_back({"art.pack", 0, "", "", "the game was built without its art"});
    return none;
  }
  rt::AssetSet set = rt::readAssetPack(files.front().data, files.front().path);
  rt::releaseEmbeddedPages(files.front());  // read once: the copy in memory is what counts now
  return set;
}

// The static local is filled by the first call, even if several threads arrive at once, and lives
// until the program ends.
const rt::AssetSet& GameAssets::compiledIn() {
  static const rt::AssetSet set = readCompiledIn();
  return set;
}

// Wraps the finished set in a future that is already ready, so both ways of loading share the code
// below.
GameAssets::Report GameAssets::load(rt::Library& library) {
  std::promise<rt::AssetSet> read;
  read.set_value(readCompiledIn());
  return load(library, read.get_future());
}

GameAssets::Report GameAssets::load(rt::Library& library, std::future<rt::AssetSet> reading) {
  const std::vector<std::string>& fonts = GameFonts::install();  // logged there, once per run
  // Blocks until the reader is done, and rethrows here any exception stored in the future.
  rt::AssetSet set = reading.get();
  prepare(library);
  Report report;
  // The count, errors and sound names must be taken before the set is moved away below.
  const size_t total = set.symbols.size();
  const std::vector<std::string> setErrors = errorLines(set);
  const std::vector<std::string> sounds = soundNames(set);
  std::vector<std::string> refused = rt::registerAssets(library, std::move(set));
  // Each refusal counts as one symbol: 200 symbols with 3 refusals are reported as 197.
  report.symbols = total - refused.size();
  report.sounds = soundsHeld(sounds);
  return finish(std::move(report), setErrors, refused, fonts);
}

GameAssets::Report GameAssets::load(rt::Library& library, const rt::AssetSet& set) {
  const std::vector<std::string>& fonts = GameFonts::install();  // logged there, once per run
  prepare(library);
  Report report;
  std::vector<std::string> refused = rt::registerAssets(library, set);
  report.symbols = set.symbols.size() - refused.size();
  report.sounds = soundsHeld(soundNames(set));
  return finish(std::move(report), errorLines(set), refused, fonts);
}

}  // namespace slush

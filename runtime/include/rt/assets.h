// The art library's loader: reads the symbol files under assets/ (JSON with
// line comments, described in assets/README.md), checks them, expands the
// families and produces the SymbolDefs the Library is filled with.
//
//   rt::AssetSet set = rt::loadAssets(rt_embedded_assets());
//   if (!set.ok()) for (auto& e : set.errors) rt::logError(e.toString());
//   rt::registerAssets(library, set);   // Library::addSymbol for each, sounds to the SoundBank
//
// Every error names the file (and line), the symbol and the field. Loading
// never stops at the first error: every file is read and every symbol
// checked, so the checker tool can report the whole list at once.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rt/embedded.h"
#include "rt/symbols.h"

namespace rt {

class Library;
class SoundBank;

struct AssetError {
  std::string file;    // path relative to the assets folder
  int line = 0;        // 1-based; 0 when not known
  std::string symbol;  // the symbol (or family) concerned, empty for file-level errors
  std::string field;   // dotted path of the field, e.g. "children[2].keys[0].x"
  std::string message;
  // "menu.json:42: saveBannerMC: children[1].symbol: no symbol named ..."
  std::string toString() const;
};

// One family as expanded: which members it had and which symbols it made.
struct AssetFamily {
  std::string name;
  std::string file;
  std::vector<std::string> members;  // member ids in table order
  // Expanded symbol names, member by member, in template order.
  std::vector<std::vector<std::string>> symbols;
};

struct AssetSet {
  std::vector<SymbolDef> symbols;  // in file order; anonymous parts follow their owner
  std::vector<AssetError> errors;
  std::vector<AssetFamily> families;
  std::map<std::string, uint32_t, std::less<>> palette;  // name -> 0xRRGGBB

  bool ok() const { return errors.empty(); }
  const SymbolDef* find(std::string_view name) const;
  const AssetFamily* family(std::string_view name) const;
  // Every error, one per line.
  std::string errorText() const;
};

struct AssetLoadOptions {
  // Symbols that exist elsewhere (registered by code, or another library),
  // accepted as references without a definition.
  std::vector<std::string> externalSymbols;
  // More files loaded with the set (preview compositions for the sheet
  // tool); their paths are used as given.
  std::vector<EmbeddedFile> extraFiles;
  // The document among the files whose "Palette" section names the colours
  // the art may use (a Markdown table of `name` | #RRGGBB rows). Empty for
  // none: then only "#RRGGBB" colours are accepted. A palette file that is
  // not among the files is an error of the set.
  std::string paletteFile;
};

// Loads a set of files given by path (relative to the assets folder) and
// bytes. "*.json" files are symbol documents; the options' palette file
// supplies the palette; other files (PNG pictures) are looked up by bitmap
// symbols. Files under "sheets/" and other Markdown files are ignored.
AssetSet loadAssets(const std::vector<EmbeddedFile>& files, const AssetLoadOptions& options = {});

// Reads every file under a folder on disk (the build-time checker and the
// tools) and loads them as above. A folder that cannot be read is reported
// as an error of the set.
AssetSet loadAssetFolder(const std::string& folder, const AssetLoadOptions& options = {});

// Adds every symbol of the set to the library (Library::addSymbol), in an
// order where each symbol follows the symbols it places, and hands every
// sound recipe to the sound bank (SoundBank::instance() when none is given),
// which synthesises a sound on first use. Returns what was refused, one
// message per symbol; everything else is added.
std::vector<std::string> registerAssets(Library& library, const AssetSet& set, SoundBank* sounds = nullptr);
// The same, handing the definitions over instead of copying them: the set is
// left empty.
std::vector<std::string> registerAssets(Library& library, AssetSet&& set, SoundBank* sounds = nullptr);

// Parses a colour: "#RGB", "#RRGGBB", "0xRRGGBB" or a palette name. False
// when it is none of these.
bool parseAssetColor(std::string_view text, const std::map<std::string, uint32_t, std::less<>>& palette, uint32_t& rgb);

// Appends SVG path data (M L H V Q T C S A Z and their relative forms; arcs
// become cubic curves) to a drawing list. On bad data returns false and sets
// *error to what went wrong and where ("at character 12: ...").
bool appendSvgPath(Graphics& g, std::string_view data, std::string* error);

}  // namespace rt

// Documents: the files of a set, their style presets and their symbols.
#include <algorithm>
#include <cmath>

#include "assets/loader.h"

namespace rt::assets {

// Files are sorted by path as they arrive, and work that depends on other files waits for
// finish(). JSON documents are parsed and queued, the palette is read at once, and what remains is
// kept as blobs. finish() then goes through the queue twice, first for style presets and then for
// symbols and families, so presets from each document are registered before symbols are built. It
// moves the result out, so it is called once, after the last add().
void Loader::add(const EmbeddedFile& f) {
  std::string path(f.path);
  if (path.starts_with("sheets/")) return;
  // Tested before the extensions, so a palette that is itself a .json file is not queued as a
  // document.
  if (!options_.paletteFile.empty() && path == options_.paletteFile) {
    readPalette(path, f.data, out_.palette, out_.errors);
    return;
  }
  if (path.ends_with(".md")) return;
  if (path.ends_with(".json")) {
    Doc d{path, {}};
    JParseError pe;
    if (!parseJson(f.data, d.root, &pe)) {
      out_.errors.push_back({path, pe.line, "", "", pe.message});
      return;
    }
    docs_.push_back(std::move(d));
    return;
  }
  blobs_[path] = f.data;
}

AssetSet Loader::finish() {
  for (auto& d : docs_) readDocHeader(d);
  for (auto& d : docs_) readDocSymbols(d);
  for (auto& check : later_) check();
  checkFonts();
  // Goes last because it finds symbols by position through index_ and then reorders out_.symbols,
  // after which those positions no longer hold.
  checkCyclesAndOrder();
  return std::move(out_);
}

void Loader::readDocHeader(Doc& d) {
  Where w{d.path, "", "", ""};
  if (!d.root.isObject()) {
    error(w, d.root.line, "a symbol file holds one object with \"symbols\" and/or \"families\"");
    return;
  }
  checkKeys(d.root, w, {"about", "styles", "symbols", "families"});
  if (const JNode* st = d.root.find("styles")) {
    if (!st->isObject()) {
      error(w.at("styles"), st->line, "must map preset names to settings");
      return;
    }
    for (size_t i = 0; i < st->members.size(); ++i) {
      const auto& [name, preset] = st->members[i];
      int line = st->keyLines[i];
      if (!preset.isObject()) {
        error(w.at("styles").at(name), preset.line, "a style preset is an object of settings");
        continue;
      }
      // emplace keeps the first preset of a name, so a second definition is reported and has no
      // effect.
      auto [it, fresh] = presets_.emplace(name, Preset{preset, d.path, line});
      if (!fresh)
        error(w.at("styles").at(name), line,
              "style preset \"" + name + "\" is already defined at " + it->second.file + ":" +
                  std::to_string(it->second.line));
    }
  }
}

void Loader::readDocSymbols(Doc& d) {
  Where w{d.path, "", "", ""};
  if (!d.root.isObject()) return;
  if (const JNode* syms = d.root.find("symbols")) {
    if (!syms->isArray()) {
      error(w.at("symbols"), syms->line, "must be a list of symbols");
    } else {
      for (size_t i = 0; i < syms->items.size(); ++i) buildSymbol(syms->items[i], w.at("symbols").index(i));
    }
  }
  if (const JNode* fams = d.root.find("families")) {
    if (!fams->isArray()) {
      error(w.at("families"), fams->line, "must be a list of families");
    } else {
      for (size_t i = 0; i < fams->items.size(); ++i) expandFamily(fams->items[i], w.at("families").index(i));
    }
  }
}

}  // namespace rt::assets

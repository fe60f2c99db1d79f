// The compiled-in art library, read into the game's library: the bitmap and
// text kinds, every symbol of assets/, and the sound recipes of the sound
// bank. Done once at start-up, before the entry clip is made.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "rt/assets.h"

namespace rt {
class Library;
}

namespace slush {

class GameAssets {
 public:
  GameAssets() = delete;

  struct Report {
    size_t symbols = 0;               // symbols the library took
    int sounds = 0;                   // sound symbols the sound bank holds
    std::vector<std::string> errors;  // every problem, also logged
    bool ok() const { return errors.empty(); }
  };

  // The style guide whose "Palette" table names the colours of the art.
  static constexpr const char* PALETTE_FILE = "STYLE.md";
  // Options for loading the art's source files: the style guide's palette.
  static rt::AssetLoadOptions loadOptions(rt::AssetLoadOptions options = {});

  // The art library as compiled into the game: the build checks the files and
  // embeds them in their compact form, read here without checking them again.
  // A damaged compact form reads as a set with one error and no symbols.
  static rt::AssetSet readCompiledIn();
  // The same, read once and kept (for tests and tools that share it).
  static const rt::AssetSet& compiledIn();
  // Fills `library` with the compiled-in art, read afresh and handed over
  // whole, so the process holds one copy of it; the sound symbols' recipes go
  // to the sound bank.
  static Report load(rt::Library& library);
  // The same with the compiled-in art being read on another thread (started
  // first thing, so that it is read while the window opens): the fonts are
  // installed meanwhile, then the set is waited for and handed over whole.
  static Report load(rt::Library& library, std::future<rt::AssetSet> reading);
  // Fills `library` with a copy of a set.
  static Report load(rt::Library& library, const rt::AssetSet& set);
};

}  // namespace slush

// The compiled-in art library, read into the game's library: the bitmap and
// text kinds, every symbol of assets/, and the sound recipes of the sound
// bank. Done once at start-up, before the entry clip is made.
#pragma once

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

  // The art library as compiled into the game, read and checked once.
  static const rt::AssetSet& compiledIn();
  // Fills `library` with a set (the compiled-in one by default); the sound
  // symbols' recipes go to the sound bank.
  static Report load(rt::Library& library);
  static Report load(rt::Library& library, const rt::AssetSet& set);
};

}  // namespace slush

// The game tests draw their text in the game's own fonts, registered before
// any test runs, as the game registers them at start.
#include "core/GameFonts.h"

namespace {
const bool kFontsInstalled = (slush::GameFonts::install(), true);
}  // namespace

// Every benchmark lays its text out in the game's fonts, registered before
// it runs, as the game registers them at start.
#include "core/GameFonts.h"

namespace {
const bool kFontsInstalled = (slush::GameFonts::install(), true);
}  // namespace

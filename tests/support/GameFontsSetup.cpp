// The game tests draw their text in the game's own fonts, registered before
// the first test runs, as the game registers them at start. It is done in a
// test environment rather than at load, so that only listing the tests (as
// the build does to find them) never opens the system's font configuration.
#include <gtest/gtest.h>

#include "core/GameFonts.h"

namespace {

class GameFontsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { slush::GameFonts::install(); }
};

[[maybe_unused]] ::testing::Environment* const kFonts =
    ::testing::AddGlobalTestEnvironment(new GameFontsEnvironment);  // gtest owns its environments

}  // namespace

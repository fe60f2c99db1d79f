// The runtime tests' font set, registered before the first test runs: the
// sans in its four styles and a heavy display face under the family name the
// tests' text asks for, each file found through fontconfig. It is done in a
// test environment rather than at load, so that only listing the tests (as
// the build does to find them) never opens the system's font configuration.
#include <gtest/gtest.h>

#include <cstdio>

#include "rt/text.h"

namespace {

struct TestFace {
  const char* family;     // the name the tests' text uses
  const char* installed;  // the installed family that serves it
  bool bold;
  bool italic;
};

constexpr TestFace kFaces[] = {
    {"Liberation Sans", "Liberation Sans", false, false},    {"Liberation Sans", "Liberation Sans", true, false},
    {"Liberation Sans", "Liberation Sans", false, true},     {"Liberation Sans", "Liberation Sans", true, true},
    {"Archivo Black Regular", "Roboto Black", false, false},
};

class TestFontsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    const rt::SystemFonts system;
    for (const TestFace& f : kFaces) {
      std::string file = system.find(f.installed, f.bold, f.italic);
      if (file.empty() || !rt::FontRegistry::instance().addFont(f.family, file, f.bold, f.italic))
        std::fprintf(stderr, "runtime tests: font \"%s\" is not installed (run scripts/install-deps)\n", f.installed);
    }
  }
};

[[maybe_unused]] ::testing::Environment* const kFonts =
    ::testing::AddGlobalTestEnvironment(new TestFontsEnvironment);  // gtest owns its environments

}  // namespace

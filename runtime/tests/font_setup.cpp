// The runtime tests' font set, registered before any test runs: the sans in
// its four styles and a heavy display face under the family name the tests'
// text asks for, each file found through fontconfig.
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

const bool kFontsRegistered = [] {
  for (const TestFace& f : kFaces) {
    std::string file = rt::findSystemFontFile(f.installed, f.bold, f.italic);
    if (file.empty() || !rt::FontRegistry::instance().addFont(f.family, file, f.bold, f.italic))
      std::fprintf(stderr, "runtime tests: font \"%s\" is not installed (run scripts/install-deps)\n", f.installed);
  }
  return true;
}();

}  // namespace

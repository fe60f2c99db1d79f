// The game's fonts: every face is found among the installed fonts and
// registered under the family the art names, so text is drawn in them.
#include <gtest/gtest.h>

#include "core/GameFonts.h"
#include "rt/text.h"

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST(GameFonts, EveryFaceIsInstalledAndDrawsTheArtsFamilies) {
  EXPECT_TRUE(slush::GameFonts::install().empty()) << slush::GameFonts::install().front();
  rt::FontRegistry& fonts = rt::FontRegistry::instance();
  struct Case {
    const char* family;
    bool bold, italic;
    const char* file;
  };
  for (const Case& c : std::initializer_list<Case>{
           {slush::GameFonts::SANS, false, false, "/LiberationSans-Regular.ttf"},
           {slush::GameFonts::SANS, true, false, "/LiberationSans-Bold.ttf"},
           {slush::GameFonts::SANS, false, true, "/LiberationSans-Italic.ttf"},
           {slush::GameFonts::SANS, true, true, "/LiberationSans-BoldItalic.ttf"},
           {slush::GameFonts::DISPLAY, false, false, "/Roboto-Black.ttf"},
       })
    EXPECT_TRUE(endsWith(fonts.fileFor(c.family, c.bold, c.italic), c.file)) << c.family << " " << c.file;
  // Calling again registers nothing twice.
  const auto before = fonts.generation();
  slush::GameFonts::install();
  EXPECT_EQ(fonts.generation(), before);
}

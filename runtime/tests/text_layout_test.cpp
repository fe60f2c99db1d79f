// Laying text out with the game's fonts: the private font set, metrics,
// wrapping, character boxes and deterministic drawing.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rt/log.h"
#include "rt/text.h"
#include "text/layout.h"

using namespace rt;
using rt::text::CharFormat;
using rt::text::Document;
using rt::text::Layout;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

CharFormat fmt(const char* font, double size, bool bold = false) {
  CharFormat f;
  f.font = font;
  f.size = size;
  f.bold = bold;
  return f;
}

struct Laid {
  Document doc;
  Layout layout;
  Laid(const std::string& text, const CharFormat& f, double width = 400, bool wrap = false) {
    doc.setPlain(text, f);
    layout.update(doc, f, width, wrap);
  }
};

std::vector<unsigned char> render(const Layout& l, int w, int h, double scale = 1) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  l.paint(cr, ColorTransform());
  cairo_destroy(cr);
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<unsigned char> out(data, data + cairo_image_surface_get_stride(s) * h);
  cairo_surface_destroy(s);
  return out;
}

}  // namespace

TEST(TextFonts, RegisteredFamiliesResolveToTheFilesFontconfigFound) {
  // The set-up registered these from the installed fonts (font_setup.cpp).
  FontRegistry& fonts = FontRegistry::instance();
  const std::string regular = findSystemFontFile("Liberation Sans");
  ASSERT_TRUE(endsWith(regular, "LiberationSans-Regular.ttf")) << regular;
  EXPECT_EQ(fonts.fileFor("Liberation Sans"), regular);
  EXPECT_TRUE(endsWith(fonts.fileFor("Liberation Sans", true), "LiberationSans-Bold.ttf"));
  EXPECT_TRUE(endsWith(fonts.fileFor("Liberation Sans", false, true), "LiberationSans-Italic.ttf"));
  EXPECT_TRUE(endsWith(fonts.fileFor("Liberation Sans", true, true), "LiberationSans-BoldItalic.ttf"));
  EXPECT_TRUE(endsWith(fonts.fileFor("Archivo Black Regular"), "Roboto-Black.ttf"));
  EXPECT_TRUE(fonts.hasFamily("archivo black regular"));
  std::vector<std::string> fams = fonts.families();
  EXPECT_EQ(fams, (std::vector<std::string>{"Liberation Sans", "Archivo Black Regular"}));
}

TEST(TextFonts, SystemLookupFindsOnlyTheFamilyAskedFor) {
  struct Case {
    const char* family;
    bool bold, italic;
    const char* fileEnd;  // "" when nothing may be found
  };
  for (const Case& c : std::initializer_list<Case>{
           {"Liberation Sans", false, false, "LiberationSans-Regular.ttf"},
           {"liberation sans", true, true, "LiberationSans-BoldItalic.ttf"},
           {"Roboto Black", false, false, "Roboto-Black.ttf"},
           {"Roboto Black", false, true, "Roboto-BlackItalic.ttf"},
           {"No Such Family Anywhere", false, false, ""},  // no stand-in from another family
           {"", false, false, ""},
       }) {
    const std::string file = findSystemFontFile(c.family, c.bold, c.italic);
    if (*c.fileEnd)
      EXPECT_TRUE(endsWith(file, c.fileEnd)) << c.family << ": " << file;
    else
      EXPECT_EQ(file, "") << c.family;
  }
}

TEST(TextFonts, OtherFamiliesAreDrawnInTheSansAndReportedOnce) {
  LogCapture log;
  FontRegistry& fonts = FontRegistry::instance();
  // Installed on the machine, but not part of the game's font set.
  EXPECT_TRUE(endsWith(fonts.fileFor("DejaVu Sans"), "LiberationSans-Regular.ttf"));
  EXPECT_TRUE(log.contains("\"DejaVu Sans\" is not in the game's font set"));
  log.clear();
  EXPECT_EQ(fonts.resolveFamily("DejaVu Sans"), "Liberation Sans");
  EXPECT_EQ(log.text(), "");
  // A font file that is not there is an error, and registers nothing.
  EXPECT_FALSE(fonts.addFont("Missing Face", "/nonexistent/missing.ttf"));
  EXPECT_TRUE(log.contains("missing or unreadable"));
  EXPECT_FALSE(fonts.hasFamily("Missing Face"));
}

TEST(TextLayout, BoldIsWiderAndLetterSpacingNarrows) {
  // (Capitals of this sans keep their widths in bold; small letters do not.)
  const std::string caption = "Continue >";
  Laid regular(caption, fmt("Liberation Sans", 24));
  Laid bold(caption, fmt("Liberation Sans", 24, true));
  EXPECT_GT(bold.layout.textWidth(), regular.layout.textWidth() + 5);

  CharFormat tight = fmt("Archivo Black Regular", 24);
  tight.letterSpacing = -0.5;
  Laid display(caption, fmt("Archivo Black Regular", 24));
  Laid spaced(caption, tight);
  // Half a unit less after each of the ten characters (give or take the ends).
  double saved = display.layout.textWidth() - spaced.layout.textWidth();
  EXPECT_GT(saved, 4.0);
  EXPECT_LT(saved, 5.5);
  // Size scales the text proportionally: no hinting, no rounding to pixels.
  Laid half(caption, fmt("Archivo Black Regular", 12));
  EXPECT_NEAR(half.layout.textWidth() * 2, display.layout.textWidth(), 0.05);
}

TEST(TextLayout, WordWrapAddsLinesWithinTheBox) {
  const std::string help = "Drag the ticket onto the cup to send the order out to the customer.";
  CharFormat f = fmt("Liberation Sans", 12);
  Laid one(help, f, 120, false);
  Laid wrapped(help, f, 120, true);
  ASSERT_EQ(one.layout.lines().size(), 1u);
  EXPECT_GT(one.layout.textWidth(), 116);
  EXPECT_GE(wrapped.layout.lines().size(), 3u);
  EXPECT_GT(wrapped.layout.textHeight(), 2.5 * one.layout.textHeight());
  EXPECT_LE(wrapped.layout.textWidth(), 116.01);
  for (const auto& line : wrapped.layout.lines()) EXPECT_LE(line.x + line.width, 118.01);
  // Lines stack without gaps, each "leading" units apart.
  CharFormat led = f;
  led.leading = 4;
  Laid spaced(help, led, 120, true);
  const auto& ls = spaced.layout.lines();
  for (size_t i = 1; i < ls.size(); ++i) EXPECT_NEAR(ls[i].y, ls[i - 1].y + ls[i - 1].height + 4, 1e-9);
  EXPECT_NEAR(spaced.layout.textHeight(), wrapped.layout.textHeight() + 4 * (ls.size() - 1), 1e-6);
  // Explicit breaks count as lines too.
  Laid breaks("one\ntwo\n", f);
  EXPECT_EQ(breaks.layout.lines().size(), 3u);
}

TEST(TextLayout, CharacterBoxesRunAlongTheText) {
  CharFormat f = fmt("Archivo Black Regular", 24);
  f.letterSpacing = -0.5;
  Laid caption("Continue >", f, 200);
  const Layout& l = caption.layout;
  double previousRight = 2;
  for (size_t i = 0; i < 10; ++i) {
    auto box = l.charBounds(i);
    ASSERT_TRUE(box) << i;
    EXPECT_GE(box->x, previousRight - 1.0) << i;  // left to right, barely overlapping (spacing -0.5)
    EXPECT_GT(box->width, 0) << i;
    EXPECT_NEAR(box->y, 2, 1e-9);
    EXPECT_NEAR(box->height, l.textHeight(), 1e-9);
    previousRight = box->right();
  }
  // The last character's box ends where the text ends, inside the box.
  auto last = l.charBounds(9);
  EXPECT_NEAR(last->right(), 2 + l.textWidth(), 0.6);
  EXPECT_LE(last->right(), 200 - 2);
  EXPECT_FALSE(l.charBounds(10));
  // A point on a character finds it; the caret goes to the nearer side.
  EXPECT_EQ(l.charAtPoint(last->x + 1, last->y + 5), 9);
  EXPECT_EQ(l.charAtPoint(last->right() + 20, last->y + 5), -1);
  EXPECT_EQ(l.caretAtPoint(last->right() + 20, 10), 10u);
  EXPECT_EQ(l.caretAtPoint(-5, 10), 0u);
  EXPECT_NEAR(l.caretRect(10).x, last->right(), 0.6);
}

TEST(TextLayout, AlignmentUsesTheBoxLessGutters) {
  CharFormat f = fmt("Liberation Sans", 10, true);
  f.align = TextAlign::Center;
  Laid centred("Version 1.0", f, 300);
  const auto& line = centred.layout.lines()[0];
  EXPECT_NEAR(line.x, 2 + (296 - line.width) / 2, 1e-9);
  EXPECT_NEAR(centred.layout.charBounds(0)->x, line.x, 0.01);
  f.align = TextAlign::Right;
  Laid right("Version 1.0", f, 300);
  EXPECT_NEAR(right.layout.lines()[0].x + right.layout.lines()[0].width, 298, 1e-9);
}

TEST(TextLayout, EmptyTextKeepsALineForTheCaret) {
  Laid empty("", fmt("Liberation Sans", 24, true), 294);
  ASSERT_EQ(empty.layout.lines().size(), 1u);
  EXPECT_EQ(empty.layout.textWidth(), 0);
  EXPECT_GT(empty.layout.textHeight(), 24);
  Rect caret = empty.layout.caretRect(0);
  EXPECT_NEAR(caret.x, 2, 1e-9);
  EXPECT_NEAR(caret.height, empty.layout.textHeight(), 1e-9);
}

TEST(TextLayout, DrawingIsRepeatableAndFollowsTheColour) {
  CharFormat f = fmt("Archivo Black Regular", 30);
  f.color = 0xAEAEAE;
  Laid title("DAY 3 COMPLETE!", f, 300);
  auto a = render(title.layout, 300, 40);
  auto b = render(title.layout, 300, 40);
  EXPECT_EQ(a, b);
  size_t inked = 0;
  for (size_t i = 3; i < a.size(); i += 4) inked += a[i] != 0;
  EXPECT_GT(inked, 500u);
  // Drawn at twice the scale, the same layout covers about four times the pixels.
  auto big = render(title.layout, 600, 80, 2);
  size_t bigInked = 0;
  for (size_t i = 3; i < big.size(); i += 4) bigInked += big[i] != 0;
  EXPECT_GT(bigInked, 3 * inked);
  EXPECT_LT(bigInked, 5 * inked);
  // A fully opaque pixel carries the format's colour (ARGB32 is premultiplied).
  bool found = false;
  for (size_t i = 0; i + 3 < a.size() && !found; i += 4)
    if (a[i + 3] == 255) {
      EXPECT_EQ(a[i], 0xAE);
      EXPECT_EQ(a[i + 1], 0xAE);
      EXPECT_EQ(a[i + 2], 0xAE);
      found = true;
    }
  EXPECT_TRUE(found);
}

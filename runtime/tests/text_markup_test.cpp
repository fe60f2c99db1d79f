// The text engine without a display tree: simple HTML, ranged formats, the
// allowed-character syntax and the typing model of input fields.
#include <gtest/gtest.h>

#include "rt/text.h"
#include "text/document.h"
#include "text/editor.h"

using namespace rt;
using rt::text::CharFormat;
using rt::text::Document;
using rt::text::Editor;
using rt::text::TypingLimits;

namespace {

// Returns the parsed document by value; `base` is the format that characters keep where the markup
// sets nothing.
Document html(std::string_view markup, CharFormat base = {}) {
  Document d;
  d.setHtml(markup, base);
  return d;
}

}  // namespace

TEST(TextMarkup, BoldFontColourBreaksAndEntities) {
  CharFormat base;
  base.color = 0x112233;
  // Indices below count decoded characters, not markup bytes: "You earned " fills 0 to 10, "$1.50"
  // fills 11 to 15, the break is one character at 16, and the coloured run starts at 17.
  Document d = html("You earned <b>$1.50</b><br><font color=\"#B63FFF\">tips &amp; &lt;more&gt;</font>&#33;", base);
  EXPECT_EQ(d.utf8(), "You earned $1.50\ntips & <more>!");
  EXPECT_FALSE(d.charFormat(0).bold);
  EXPECT_TRUE(d.charFormat(11).bold);   // "$"
  EXPECT_TRUE(d.charFormat(15).bold);   // "0"
  EXPECT_FALSE(d.charFormat(16).bold);  // the break
  EXPECT_EQ(d.charFormat(17).color, 0xB63FFFu);
  EXPECT_EQ(d.charFormat(0).color, 0x112233u);
  EXPECT_EQ(d.charFormat(d.length() - 1).color, 0x112233u);  // "!" after </font>
}

TEST(TextMarkup, ToleratesOddMarkup) {
  struct Case {
    const char* markup;
    const char* text;
  } cases[] = {
      {"3 < 5 and 7 > 2", "3 < 5 and 7 > 2"},  // a "<" that opens no tag stays text
      {"<b>never closed", "never closed"},
      {"stray </b>close", "stray close"},
      {"<span class='x'>kept</span> <a href='u'>text</a>", "kept text"},  // unknown tags dropped
      {"&bogus; &amp &#xZZ; &#65;&#x42;", "&bogus; &amp &#xZZ; AB"},      // unknown entities as typed
      {"<!-- note -->shown", "shown"},
      {"<P ALIGN=\"CENTER\">one</P><P>two</P>", "one\ntwo"},
      {"a<br/>b<BR>c", "a\nb\nc"},
      {"line\r\nbreaks\rhere", "line\nbreaks\nhere"},
      {"&nbsp;", "\u00A0"},
      {"<", "<"},
  };
  // Two closed paragraphs give one break between them and none after the last, and a carriage
  // return followed by a line feed counts as one break.
  for (const auto& c : cases) EXPECT_EQ(html(c.markup).utf8(), c.text) << c.markup;
}

TEST(TextMarkup, FontAttributesAndParagraphs) {
  CharFormat base;
  base.size = 12;
  Document d = html(
      "<p align='right'><font face='Archivo Black Regular' size='+6' letterspacing='-0.5' kerning='1'>A</font>"
      "<font size='30' color='0xFF0000'>B</font><font color='red' size='big'>C</font></p>",
      base);
  ASSERT_EQ(d.utf8(), "ABC");
  EXPECT_EQ(d.charFormat(0).font, "Archivo Black Regular");
  // A signed size is relative to the base, 12 + 6 = 18, while the unsigned 30 of the next
  // character replaces it.
  EXPECT_EQ(d.charFormat(0).size, 18);
  EXPECT_EQ(d.charFormat(0).letterSpacing, -0.5);
  EXPECT_TRUE(d.charFormat(0).kerning);
  EXPECT_EQ(d.charFormat(1).size, 30);
  EXPECT_EQ(d.charFormat(1).color, 0xFF0000u);
  // Values that do not parse leave the format alone.
  EXPECT_EQ(d.charFormat(2).size, 12);
  EXPECT_EQ(d.charFormat(2).color, 0u);
  // Alignment is kept in each character's format, so the paragraph's setting reaches "C" even
  // though its own size and colour were refused.
  EXPECT_EQ(d.charFormat(2).align, TextAlign::Right);
}

TEST(TextMarkup, HtmlWrittenBackReadsTheSame) {
  CharFormat base;
  base.font = "Liberation Sans";
  base.size = 14;
  Document d = html(
      "<p align='center'>Hello <b>big</b> <font color='#B63FFF'>world</font> &amp; co</p>"
      "<p></p><textformat leading='3'><p>third</p></textformat>",
      base);
  std::string out = d.toHtml();
  // Read back with a default base rather than the 14-unit one, so toHtml must write out every
  // property that differs from the defaults for the comparison to hold.
  Document again = html(out);
  EXPECT_EQ(again.utf8(), d.utf8()) << out;
  // The loop indexes both documents by the same i, so a length mismatch has to stop the test
  // first.
  ASSERT_EQ(again.length(), d.length());
  for (size_t i = 0; i < d.length(); ++i) EXPECT_EQ(again.charFormat(i), d.charFormat(i)) << "char " << i;
  // The empty paragraph survives as a blank line: three paragraphs are joined by two breaks.
  EXPECT_EQ(d.utf8(), "Hello big world & co\n\nthird");
}

TEST(TextMarkup, PlainTextKeepsTagsAsTyped) {
  Document d;
  d.setPlain("<b>Saving failed</b> &amp;", CharFormat{});
  EXPECT_EQ(d.utf8(), "<b>Saving failed</b> &amp;");
  EXPECT_FALSE(d.charFormat(3).bold);
  // The typed ampersand is escaped too; otherwise reading this markup back would turn the typed
  // entity into a bare "&".
  EXPECT_NE(d.toHtml().find("&lt;b&gt;Saving failed&lt;/b&gt; &amp;amp;"), std::string::npos);
}

TEST(TextMarkup, RangedFormatsAndMixedReadBack) {
  Document d;
  d.setPlain("first line\nsecond", CharFormat{});
  TextFormat bold;
  bold.bold = true;
  bold.color = 0x6E3B0A;
  // The end index is exclusive: 6 to 10 covers "line" and leaves the break at 10 alone.
  d.applyFormat(bold, 6, 10);
  EXPECT_FALSE(d.charFormat(5).bold);
  EXPECT_TRUE(d.charFormat(6).bold);
  EXPECT_FALSE(d.charFormat(10).bold);  // the break
  // A property comes back empty when the range disagrees on it. Characters 0 to 5 are plain and 6
  // to 9 are bold and coloured, so both fields are unset, while the shared font is still reported.
  TextFormat mixed = d.formatOf(0, 10);
  EXPECT_FALSE(mixed.bold.has_value());
  EXPECT_FALSE(mixed.color.has_value());
  EXPECT_EQ(mixed.font, std::optional<std::string>("Liberation Sans"));
  EXPECT_EQ(d.formatOf(6, 10).bold, std::optional<bool>(true));

  // Alignment belongs to whole paragraphs.
  TextFormat centre;
  centre.align = TextAlign::Center;
  // The range names a single character, yet the whole first paragraph is centred; index 12 lies in
  // the second paragraph and keeps its alignment.
  d.applyFormat(centre, 2, 3);
  EXPECT_EQ(d.charFormat(0).align, TextAlign::Center);
  EXPECT_EQ(d.charFormat(9).align, TextAlign::Center);
  EXPECT_EQ(d.charFormat(12).align, TextAlign::Left);
  // Out-of-range indices are clamped, not trusted.
  d.applyFormat(bold, 15, 1000);
  // The text has 17 characters, so a range of 15 to 1000 must still reach the last one, at index
  // 16.
  EXPECT_TRUE(d.charFormat(d.length() - 1).bold);
}

TEST(TextMarkup, EscapedTextReadsBackAsTyped) {
  // A player's name or a file path put into markup: text, attribute values
  // in either quote, and bytes of other scripts all come back unchanged.
  for (const std::string typed :
       {"Sam & Max", "<b>not bold</b>", "a \"quoted\" 'name'", "&amp; as typed", "Zoë 🍦", "", "&#65;"}) {
    const std::string escaped = escapeMarkup(typed);
    // With neither quote character left, the result can sit inside an attribute delimited by
    // either kind.
    EXPECT_EQ(escaped.find_first_of("<>\"'"), std::string::npos) << escaped;
    // Decoding must happen exactly once: text that already looks like an entity comes back as
    // those same characters, not as what it would stand for.
    EXPECT_EQ(html("<b>" + escaped + "</b>").utf8(), typed);
    if (typed.empty()) continue;
    Document inFace = html("<font face=\"" + escaped + "\">x</font><font face='" + escaped + "'>y</font>");
    EXPECT_EQ(inFace.charFormat(0).font, typed) << escaped;
    EXPECT_EQ(inFace.charFormat(1).font, typed) << escaped;
  }
}

TEST(TextRestrictSyntax, RangesEscapesAndExclusion) {
  struct Case {
    const char* pattern;
    const char* allowed;
    const char* refused;
  } cases[] = {
      {"0-9A-Za-z '\\-", "09AZaz '-mQ5", ".!@_\"\\^/"},
      {"^0-9", "aZ.-", "0459"},
      {"A-Z^Q", "ABPRZ", "Qqa1"},
      {"a\\-z", "a-z", "bmy"},
      {"-a", "-a", "b"},
      {"\\^\\\\", "^\\", "a"},
      {"z-a", "amz", "A"},  // a reversed range still counts
      {"", "", "aZ0 "},     // an empty set allows nothing
  };
  for (const auto& c : cases) {
    // A leading "^" starts from everything and removes what follows; a later one switches from
    // adding to removing, so "A-Z^Q" is the capitals without Q. A backslash makes the next
    // character literal, and a "-" with nothing before it is literal as well.
    TextRestrict r(c.pattern);
    for (const char* p = c.allowed; *p; ++p)
      EXPECT_TRUE(r.allows(static_cast<unsigned char>(*p))) << c.pattern << " " << *p;
    for (const char* p = c.refused; *p; ++p)
      EXPECT_FALSE(r.allows(static_cast<unsigned char>(*p))) << c.pattern << " " << *p;
  }
  // A default-constructed set differs from one built from an empty pattern: the first allows
  // everything, the second nothing.
  EXPECT_TRUE(TextRestrict().allows(U'%'));
  EXPECT_TRUE(TextRestrict().allowsEverything());
}

TEST(TextEditing, TypingHonoursLimitsAndAllowedSet) {
  Document d;
  d.setPlain("", CharFormat{});
  Editor e;
  TextRestrict name("0-9A-Za-z '\\-");
  // The limits take the address of `name`, so the set has to stay alive while they are in use.
  TypingLimits limits{16, &name, false};
  EXPECT_TRUE(e.type(d, U"Bob O'Neil-Smith", CharFormat{}, limits));  // 16 characters
  EXPECT_EQ(d.utf8(), "Bob O'Neil-Smith");
  EXPECT_FALSE(e.type(d, U"x", CharFormat{}, limits));  // the 17th is refused
  EXPECT_EQ(d.length(), 16u);

  d.setPlain("", CharFormat{});
  // The caret lives in the editor, not the document, so replacing the text does not reset it from
  // 16.
  e.placeCaret(0, 0);
  EXPECT_FALSE(e.type(d, U"!.@\n\t", CharFormat{}, limits));
  // Refused characters are dropped one by one, and the call succeeds if at least one gets in; the
  // line above fails because none does.
  EXPECT_TRUE(e.type(d, U"a.b!c\u00E9", CharFormat{}, limits));
  EXPECT_EQ(d.utf8(), "abc");

  // A paste longer than the room left keeps only what fits.
  TypingLimits four{4, nullptr, false};
  // "abc" already uses three of the four places, so only "d" goes in. The null set puts no
  // restriction on characters.
  EXPECT_TRUE(e.type(d, U"defgh", CharFormat{}, four));
  EXPECT_EQ(d.utf8(), "abcd");
  // Typing over a selection frees its room first.
  e.select(1, 3, d.length());
  // Removing "bc" leaves two characters and room for two, so "XY" goes in, "Z" is dropped and the
  // caret ends after "Y" at 3.
  EXPECT_TRUE(e.type(d, U"XYZ", CharFormat{}, four));
  EXPECT_EQ(d.utf8(), "aXYd");
  EXPECT_EQ(e.caret(), 3u);
}

TEST(TextEditing, CaretMovesAndDeletes) {
  Document d;
  d.setPlain("abcd", CharFormat{});
  Editor e;
  e.placeCaret(4, 4);
  EXPECT_TRUE(e.backspace(d));
  EXPECT_EQ(d.utf8(), "abc");
  e.left(false);
  e.left(false);  // caret before "b"
  EXPECT_TRUE(e.deleteForward(d));
  EXPECT_EQ(d.utf8(), "ac");
  // Deleting forward left the caret at 1; passing true extends a selection from there instead of
  // just moving.
  e.right(true, d.length());  // select "c"
  EXPECT_EQ(e.selectionBegin(), 1u);
  EXPECT_EQ(e.selectionEnd(), 2u);
  // With a selection, backspace removes just the selected text, so the "a" before it stays.
  EXPECT_TRUE(e.backspace(d));
  EXPECT_EQ(d.utf8(), "a");
  e.home(d, false);
  EXPECT_FALSE(e.backspace(d));  // nothing before the caret
  e.end(d, false);
  EXPECT_FALSE(e.deleteForward(d));
  e.left(false);
  e.right(true, d.length());
  e.left(false);  // collapses the selection to its start
  EXPECT_EQ(e.caret(), 0u);
  EXPECT_FALSE(e.hasSelection());
  // A caret left beyond text that code shortened is pulled back in.
  e.placeCaret(1, 1);
  d.setPlain("", CharFormat{});
  // The caret is still at 1 while the text is empty; backspace must correct it before deleting,
  // and reports that nothing changed.
  EXPECT_FALSE(e.backspace(d));
  EXPECT_EQ(e.caret(), 0u);
}

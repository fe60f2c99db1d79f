// Text fields on the display tree: content and formats, the box and its
// metrics, art symbols, keyboard editing of input fields and drawing.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rt/bitmap.h"
#include "rt/headless.h"
#include "rt/input.h"
#include "rt/library.h"
#include "rt/render.h"
#include "rt/text.h"

using namespace rt;

namespace {

// The name box of the new-character screen and the score board's name entry.
TextSymbol nameBoxSymbol() {
  TextSymbol s;
  s.box = Rect(-147, -2, 294, 39);
  s.font = "Liberation Sans";
  s.size = 24;
  s.bold = true;
  s.align = "center";
  s.input = true;
  s.maxChars = 16;
  s.restrict = "0-9A-Za-z '\\-";
  s.text = "You";
  return s;
}

std::shared_ptr<TextField> captionField(const std::string& caption, double size) {
  // Caption format of the menu buttons: display face, centred, kerning on, -0.5 spacing.
  auto f = std::make_shared<TextField>();
  f->setEmbedFonts(true);
  f->setText(caption);
  TextFormat fmt("Archivo Black Regular", size, 0x6E3B0A, false);
  fmt.align = TextAlign::Center;
  fmt.kerning = true;
  fmt.letterSpacing = -0.5;
  f->setTextFormat(fmt);
  return f;
}

struct Pixels {
  int w, h;
  std::vector<uint32_t> argb;  // premultiplied, as cairo keeps them
  uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y * w + x)]; }
  bool operator==(const Pixels&) const = default;
};

Pixels paint(const TextField& f, int w, int h, ColorTransform ct = {}, double scale = 1) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  PaintContext ctx;
  ctx.cr = cr;
  ctx.color = ct;
  f.paintContent(ctx);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  Pixels p{w, h, std::vector<uint32_t>(static_cast<size_t>(w * h))};
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.argb[static_cast<size_t>(y * w + x)] = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
  cairo_surface_destroy(s);
  return p;
}

// Ink bounds: the pixels with any alpha.
Rect inkBounds(const Pixels& p) {
  int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (p.at(x, y) >> 24) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  if (x1 < 0) return {};
  return Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

}  // namespace

TEST(TextField, HtmlFlagRendersMarkupAndPlainTextShowsTheTags) {
  const std::string message = "<b>Progress cannot be saved.</b><br>Free up space &amp; try again.";
  auto banner = std::make_shared<TextField>();
  banner->setBoxSize(400, 60);
  banner->setHtmlText(message);
  EXPECT_EQ(banner->text(), "Progress cannot be saved.\nFree up space & try again.");
  EXPECT_EQ(banner->numLines(), 2);
  EXPECT_EQ(banner->getTextFormat(0, 5).bold, std::optional<bool>(true));
  EXPECT_EQ(banner->getTextFormat(27, 30).bold, std::optional<bool>(false));

  auto plain = std::make_shared<TextField>();
  plain->setBoxSize(400, 60);
  plain->setText(message);
  EXPECT_EQ(plain->text(), message);
  EXPECT_EQ(plain->numLines(), 1);
  EXPECT_EQ(plain->getTextFormat().bold, std::optional<bool>(false));
  EXPECT_GT(plain->textWidth(), banner->textWidth());
  // What the field holds reads back as markup that rebuilds it.
  auto copy = std::make_shared<TextField>();
  copy->setHtmlText(banner->htmlText());
  EXPECT_EQ(copy->text(), banner->text());
  EXPECT_EQ(copy->getTextFormat(0, 5).bold, std::optional<bool>(true));
}

TEST(TextField, FormatsForNewTextAndRanges) {
  auto f = std::make_shared<TextField>();
  TextFormat purple;
  purple.color = 0xB63FFF;
  purple.bold = true;
  f->setDefaultTextFormat(purple);
  f->setText("+5 points");
  EXPECT_EQ(f->textColor(), 0xB63FFFu);
  EXPECT_EQ(f->getTextFormat().bold, std::optional<bool>(true));
  EXPECT_EQ(f->defaultTextFormat().font, std::optional<std::string>("Liberation Sans"));  // unchanged fields kept
  TextFormat grey;
  grey.color = 0x333333;
  f->setTextFormat(grey, 3);  // one character
  EXPECT_EQ(f->getTextFormat(3).color, std::optional<uint32_t>(0x333333));
  EXPECT_EQ(f->getTextFormat(4).color, std::optional<uint32_t>(0xB63FFF));
  EXPECT_FALSE(f->getTextFormat(0, 9).color.has_value());
  // Text set by code afterwards takes the default format again.
  f->setText("+6 points");
  EXPECT_EQ(f->getTextFormat(3).color, std::optional<uint32_t>(0xB63FFF));
  f->setTextColor(0x6E3B0A);
  EXPECT_EQ(f->getTextFormat(0, 9).color, std::optional<uint32_t>(0x6E3B0A));
  f->appendText("!");
  EXPECT_EQ(f->text(), "+6 points!");
  EXPECT_EQ(f->getTextFormat(9).color, std::optional<uint32_t>(0x6E3B0A));
  f->replaceText(0, 2, "+10");
  EXPECT_EQ(f->text(), "+10 points!");
  EXPECT_EQ(f->length(), 11);
}

TEST(TextField, WidthChangesTheBoxNotTheScale) {
  auto f = captionField("Visit Shop", 12);
  f->setWidth(144);
  EXPECT_EQ(f->scaleX(), 1);
  EXPECT_EQ(f->boxWidth(), 144);
  EXPECT_DOUBLE_EQ(f->width(), 144);
  f->setHeight(f->textHeight() + 4);
  EXPECT_DOUBLE_EQ(f->height(), f->textHeight() + 4);
  f->setScaleX(2);
  f->setWidth(144);
  EXPECT_EQ(f->boxWidth(), 72);
  EXPECT_DOUBLE_EQ(f->width(), 144);
  // Also when the field is reached as any display object (a child of a clip).
  std::shared_ptr<DisplayObject> child = f;
  child->setWidth(100);
  EXPECT_EQ(f->scaleX(), 2);
  EXPECT_EQ(f->boxWidth(), 50);
  // The text's size leaves out the two-unit gutter on each side.
  auto fit = captionField("Visit Shop", 12);
  fit->setAutoSize(TextAutoSize::Left);
  EXPECT_NEAR(fit->boxWidth(), fit->textWidth() + 4, 1e-9);
  EXPECT_NEAR(fit->boxHeight(), fit->textHeight() + 4, 1e-9);
  EXPECT_NEAR(fit->getLineMetrics(0).x, 2, 1e-9);
}

TEST(TextField, ButtonCaptionArithmeticAndTheArrowOnTheLastCharacter) {
  // A large button: natural width w = text width + 18, snapped up to 23-unit skin units.
  auto caption = captionField("Continue >", 24);
  double w = caption->textWidth() + 4 + 2 * 7;
  double W = std::ceil(w / 23) * 23;
  caption->setWidth(W);
  caption->setHeight(caption->textHeight() + 4);
  EXPECT_GE(W, w);
  EXPECT_LT(W - w, 23);
  ASSERT_EQ(caption->length(), 10);
  auto last = caption->getCharBoundaries(9);
  ASSERT_TRUE(last);
  // The centred text ends half the spare room short of the box's right edge.
  double textRight = 2 + (W - 4 + caption->textWidth()) / 2;
  EXPECT_NEAR(last->right(), textRight, 0.6);
  EXPECT_GT(last->x, W / 2);
  EXPECT_LE(last->right(), W - 2);
  EXPECT_GE(last->y, 2 - 1e-9);
  EXPECT_LE(last->bottom(), caption->height());
  EXPECT_FALSE(caption->getCharBoundaries(10));
  EXPECT_FALSE(caption->getCharBoundaries(-1));
  EXPECT_EQ(caption->getCharIndexAtPoint(last->x + last->width / 2, last->y + last->height / 2), 9);
  // A small caption of the same text is half as wide.
  EXPECT_NEAR(captionField("Continue >", 12)->textWidth() * 2, caption->textWidth() - 4.5, 0.6);
}

TEST(TextField, WordWrapAddsLinesAndHeight) {
  auto help = std::make_shared<TextField>();
  help->setBoxSize(150, 200);
  help->setMultiline(true);
  help->setText("Customers who wait too long leave smaller tips, so serve the oldest ticket first.");
  ASSERT_EQ(help->numLines(), 1);
  double oneLine = help->textHeight();
  double unwrapped = help->textWidth();
  help->setWordWrap(true);
  EXPECT_GE(help->numLines(), static_cast<int>(std::ceil(unwrapped / 146)));
  EXPECT_GE(help->numLines(), 3);
  EXPECT_NEAR(help->textHeight(), help->numLines() * oneLine, 1e-6);
  EXPECT_LE(help->textWidth(), 146.01);
  // Lines split the text without losing any of it.
  std::string joined;
  for (int i = 0; i < help->numLines(); ++i) joined += help->getLineText(i);
  EXPECT_EQ(joined, help->text());
  EXPECT_EQ(help->getLineOffset(1), help->getLineLength(0));
  EXPECT_EQ(help->getLineIndexOfChar(help->length() - 1), help->numLines() - 1);
  EXPECT_THROW(help->getLineText(help->numLines()), std::out_of_range);
}

TEST(TextField, ArtSymbolsBecomeTextFields) {
  Harness h;
  SymbolDef def;
  def.name = "nameBox";
  def.kind = SymbolKind::Text;
  def.body = nameBoxSymbol();
  h.library().addSymbol(std::move(def));
  SymbolDef banner;
  banner.name = "bannerText";
  banner.kind = SymbolKind::Text;
  TextSymbol bs;
  bs.html = true;
  bs.text = "<font color='#972121'>Saved</font>";
  banner.body = bs;
  h.library().addSymbol(std::move(banner));

  auto box = h.library().createAs<TextField>("nameBox");
  EXPECT_EQ(box->type(), TextFieldType::Input);
  EXPECT_EQ(box->text(), "You");
  EXPECT_EQ(box->maxChars(), 16);
  EXPECT_EQ(box->restrict(), std::optional<std::string>("0-9A-Za-z '\\-"));
  EXPECT_TRUE(box->embedFonts());
  EXPECT_EQ(box->getTextFormat().align, std::optional<TextAlign>(TextAlign::Center));
  EXPECT_EQ(box->getTextFormat().size, std::optional<double>(24));
  EXPECT_EQ(box->contentBounds(), Rect(-147, -2, 294, 39));
  // Boxes and metrics are in the field's own space, which the art's box offsets.
  auto first = box->getCharBoundaries(0);
  ASSERT_TRUE(first);
  EXPECT_GT(first->x, -147);
  EXPECT_LT(first->x, 0);
  EXPECT_NEAR(first->y, -2 + 2, 1e-9);

  auto msg = h.library().createAs<TextField>("bannerText");
  EXPECT_EQ(msg->text(), "Saved");
  EXPECT_EQ(msg->textColor(), 0x972121u);
  EXPECT_EQ(msg->type(), TextFieldType::Dynamic);
}

TEST(TextField, TypingIsRestrictedAndLimitedButCodeIsNot) {
  Harness h;
  auto box = TextField::fromSymbol(nameBoxSymbol());
  box->setPosition(320, 240);
  h.stage().addChild(box);
  int changes = 0;
  ListenerBag bag;
  bag += box->listen(EventType::CHANGE, [&](Event&) { ++changes; });

  // Not focused yet: typing goes to the stage.
  h.typeText("x");
  EXPECT_EQ(box->text(), "You");
  h.press(320, 250);  // a press on an input field focuses it
  ASSERT_TRUE(box->hasFocus());
  box->setSelection(0, 3);
  h.typeText("Bob O'Neil-Smith!? Jr.");
  // Refused: "!", "?" and "." (not allowed); everything after the 16th character.
  EXPECT_EQ(box->text(), "Bob O'Neil-Smith");
  EXPECT_EQ(box->length(), 16);
  EXPECT_EQ(changes, 16);
  h.typeText("a");
  EXPECT_EQ(box->text(), "Bob O'Neil-Smith");  // the 17th typed character is refused
  EXPECT_EQ(changes, 16);

  // The keyboard screen hands back text without any filter.
  box->setText("Dr. Penelope Q. Frostington!");
  EXPECT_EQ(box->text(), "Dr. Penelope Q. Frostington!");
  h.keyDown(Key::BACKSPACE, 8);
  EXPECT_EQ(box->text(), "Dr. Penelope Q. Frostington");
  h.typeText("Z");  // still over the limit: refused
  EXPECT_EQ(box->text(), "Dr. Penelope Q. Frostington");
  EXPECT_EQ(changes, 17);

  // Caret keys: left twice, shift+left selects, typing replaces the selection.
  box->setText("Bob");
  h.keyDown(Key::LEFT);
  h.stage().input().keyDown(Key::LEFT, 0, true);
  EXPECT_EQ(box->selectionBeginIndex(), 1);
  EXPECT_EQ(box->selectionEndIndex(), 2);
  h.typeText("e");
  EXPECT_EQ(box->text(), "Beb");
  h.keyDown(Key::HOME);
  h.keyDown(Key::DELETE_KEY);
  EXPECT_EQ(box->text(), "eb");
  h.keyDown(Key::END);
  h.keyDown(Key::RIGHT);
  h.keyDown(Key::ENTER, 13);  // one-line field: no new line
  h.typeText("-2");
  EXPECT_EQ(box->text(), "eb-2");

  // A dynamic field never edits, even when it is given the focus.
  auto label = std::make_shared<TextField>();
  label->setText("Tips");
  h.stage().addChild(label);
  h.stage().setFocus(label);
  h.typeText("x");
  h.keyDown(Key::BACKSPACE, 8);
  EXPECT_EQ(label->text(), "Tips");
}

TEST(TextField, MultilineInputTakesEnter) {
  Harness h;
  auto notes = std::make_shared<TextField>();
  notes->setType(TextFieldType::Input);
  notes->setMultiline(true);
  notes->setBoxSize(200, 100);
  h.stage().addChild(notes);
  h.stage().setFocus(notes);
  h.typeText("one");
  h.keyDown(Key::ENTER, 13);
  h.typeText("two");
  EXPECT_EQ(notes->text(), "one\ntwo");
  EXPECT_EQ(notes->numLines(), 2);
  // A press places the caret where it lands.
  auto first = notes->getCharBoundaries(1);
  Point global = notes->localToGlobal({first->x + 1, first->y + first->height / 2});
  h.press(global.x, global.y);
  EXPECT_EQ(notes->caretIndex(), 1);
  // The caret shows only while the field has the focus.
  Pixels focused = paint(*notes, 200, 100);
  h.stage().setFocus(nullptr);
  Pixels unfocused = paint(*notes, 200, 100);
  // It stands just before the second character, one line high.
  int x0 = 200, x1 = -1, y0 = 100, y1 = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (focused.at(x, y) != unfocused.at(x, y))
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  ASSERT_GE(x1, 0);
  EXPECT_GE(x0, std::floor(first->x) - 1);
  EXPECT_LE(x1, std::ceil(first->x) + 1);
  EXPECT_NEAR(y1 - y0 + 1, first->height, 2);
}

TEST(TextField, DrawsTheSamePixelsEveryTime) {
  auto ticket = std::make_shared<TextField>();
  ticket->setBoxSize(120, 40);
  ticket->setHtmlText("<b>#12</b> Large <font color='#B63FFF'>Smooth</font>");
  Pixels a = paint(*ticket, 120, 40);
  Pixels b = paint(*ticket, 120, 40);
  EXPECT_EQ(a, b);
  Rect ink = inkBounds(a);
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.x, 2);
  EXPECT_GE(ink.y, 2);
  // Drawn at twice the scale the layout does not change: the ink doubles.
  Pixels big = paint(*ticket, 240, 80, {}, 2);
  Rect bigInk = inkBounds(big);
  EXPECT_NEAR(bigInk.width, 2 * ink.width, 3);
  EXPECT_NEAR(bigInk.x, 2 * ink.x, 2);
  // The colour transform reaches the text: a black tint leaves only black ink.
  Pixels tinted = paint(*ticket, 120, 40, ColorTransform::tint(0x000000));
  for (uint32_t px : tinted.argb) EXPECT_EQ(px & 0xFFFFFF, 0u);
  EXPECT_EQ(inkBounds(tinted), ink);
}

TEST(TextField, ClipsToTheBoxAndDrawsBackgroundAndBorder) {
  auto f = std::make_shared<TextField>();
  f->setBoxSize(40, 20);
  f->setText("A caption far too long for its box");
  Rect ink = inkBounds(paint(*f, 100, 40));
  EXPECT_LE(ink.right(), 40);
  EXPECT_LE(ink.bottom(), 20);

  f->setText("");
  f->setBackground(true);
  f->setBackgroundColor(0xFFFFFF);
  f->setBorder(true);
  f->setBorderColor(0xFF0000);
  Pixels p = paint(*f, 60, 30);
  EXPECT_EQ(p.at(20, 10), 0xFFFFFFFFu);  // inside: the background
  EXPECT_EQ(p.at(0, 10), 0xFFFF0000u);   // the left edge: the border
  EXPECT_EQ(p.at(39, 19), 0xFFFF0000u);
  EXPECT_EQ(p.at(45, 10), 0u);  // outside the box: nothing
}

TEST(TextField, ScreenAndBitmapDrawsMatch) {
  // Tickets are baked into bitmaps with their text: both paths give the same pixels.
  Harness::Options small;
  small.width = 280;
  small.height = 100;
  Harness h(small);
  auto ticket = std::make_shared<TextField>();
  ticket->setBoxSize(150, 40);
  ticket->setHtmlText("<b>#7</b> <font color='#972121'>Chunky</font> Regular");
  ticket->setPosition(30, 20);
  ticket->setScale(1.5);
  h.stage().addChild(ticket);
  auto screen = renderStageToBitmap(h.stage(), 0xFFFFFF);
  auto baked = BitmapData::create(h.stage().stageWidth(), h.stage().stageHeight(), false, 0xFFFFFFFF);
  baked->draw(*ticket, ticket->matrix());
  int inked = 0;
  for (int y = 0; y < baked->height(); ++y)
    for (int x = 0; x < baked->width(); ++x) {
      ASSERT_EQ(screen->getPixel32(x, y), baked->getPixel32(x, y)) << x << "," << y;
      inked += baked->getPixel(x, y) != 0xFFFFFF;
    }
  EXPECT_GT(inked, 300);
}

namespace {

// A field in a generous box: the screen's pictures and repaints cover only
// where its glyphs fall, and that covers every pixel it paints.
TEST(TextField, PaintBoundsHoldEveryPaintedPixelAndNoMore) {
  struct Case {
    const char* name;
    std::string html;
    bool wrap;
    TextAlign align;
  };
  const std::vector<Case> cases = {
      {"centred", "Meadowbrook", false, TextAlign::Center},
      {"italic overhang", "<i>fjord Wall</i>", false, TextAlign::Right},
      {"underlined", "<u>Tip jar</u> and more", false, TextAlign::Left},
      {"wrapped lines", "Two scoops of mango and a cherry on top, please", true, TextAlign::Center},
      {"large face", "<font face='Archivo Black Regular' size='40'>Qyj</font>", false, TextAlign::Left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = std::make_shared<TextField>();
    f->setBoxSize(300, 160);
    f->setWordWrap(c.wrap);
    TextFormat fmt("Liberation Sans", 22, 0x203040, false);
    fmt.align = c.align;
    f->setDefaultTextFormat(fmt);
    f->setHtmlText(c.html);
    Rect bounds = f->paintBounds();
    Rect ink = inkBounds(paint(*f, 300, 160));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(bounds.x, ink.x);
    EXPECT_LE(bounds.y, ink.y);
    EXPECT_GE(bounds.right(), ink.right());
    EXPECT_GE(bounds.bottom(), ink.bottom());
    EXPECT_LT(bounds.width * bounds.height, 0.75 * 300 * 160);
    // Drawn at three times the size the glyphs still fall inside.
    Rect big = inkBounds(paint(*f, 900, 480, {}, 3));
    EXPECT_GE(bounds.right() * 3 + 1, big.right());
    EXPECT_GE(bounds.bottom() * 3 + 1, big.bottom());
  }
  // A background, a border or a caret paint the whole box; nothing to show, nothing.
  auto f = std::make_shared<TextField>();
  f->setBoxSize(300, 160);
  f->setText("Hi");
  f->setBackground(true);
  EXPECT_EQ(f->paintBounds(), f->contentBounds());
  f->setBackground(false);
  f->setText("");
  EXPECT_TRUE(f->paintBounds().isEmpty());
}

// Copies of one text (a title's outline of stacked copies) are one picture
// for each pixel phase on the screen, not one each; other text is its own.
TEST(TextField, CopiesOfOneTextShareThePicture) {
  auto stage = std::make_shared<Stage>(400, 200);
  auto copy = [&](const std::string& text, double x, double y) {
    auto f = std::make_shared<TextField>();
    f->setBoxSize(300, 80);
    f->setDefaultTextFormat(TextFormat("Liberation Sans", 40, 0x6E3B0A, true));
    f->setText(text);
    f->setPosition(x, y);
    stage->addChild(f);
  };
  for (int i = 0; i < 12; ++i) copy("Meadowbrook", 20 + i % 4, 30 + i / 4);
  copy("Meadowbrooc", 20, 100);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 200);
  Renderer r;
  for (int i = 0; i < 3; ++i) r.renderStage(*stage, target);
  auto st = r.cache().stats();
  EXPECT_EQ(st.entries, 2u);
  EXPECT_GE(st.hits, 13u);
  // And the screen shows what each field paints alone.
  auto alone = BitmapData::create(400, 200, false, 0xFF000000u);
  alone->draw(*stage, Matrix());
  cairo_surface_flush(target);
  auto* shown = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(target));
  int stride = cairo_image_surface_get_stride(target) / 4, differ = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 400; ++x) differ += (shown[y * stride + x] & 0xFFFFFF) != (alone->getPixel32(x, y) & 0xFFFFFF);
  EXPECT_EQ(differ, 0);
  cairo_surface_destroy(target);
}

}  // namespace

/*
 * Holds one line of text with its format and box, and computes its layout on demand from a fixed
 * advance per character. Markup is reduced to plain text when it is set, so the measurements see
 * only what is shown. Once installed, the factory builds the same fields from the library's text
 * symbols.
 */
#include "api/utils/TextLine.h"

#include "rt/library.h"

namespace slush {

namespace {

// The shown text of simple HTML: tags dropped, the five entities decoded.
std::string stripMarkup(const std::string& markup) {
  std::string out;
  bool inTag = false;
  for (size_t i = 0; i < markup.size(); ++i) {
    char c = markup[i];
    if (inTag) {
      // A tag that is never closed swallows the rest of the text.
      if (c == '>') inTag = false;
      continue;
    }
    if (c == '<') {
      inTag = true;
      continue;
    }
    if (c == '&') {
      static const std::pair<const char*, char> kEntities[] = {
          {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
      bool decoded = false;
      for (const auto& [name, ch] : kEntities) {
        if (markup.compare(i, std::char_traits<char>::length(name), name) == 0) {
          out.push_back(ch);
          // The loop's own increment passes the last character of the entity. Decoded output is
          // not scanned again, so "&amp;lt;" becomes "&lt;". An unknown entity keeps its
          // ampersand.
          i += std::char_traits<char>::length(name) - 1;
          decoded = true;
          break;
        }
      }
      if (decoded) continue;
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace

std::shared_ptr<TextLine> TextLine::create(const TextLineFormat& format) {
  auto field = std::make_shared<TextLine>();
  field->format_ = format;
  field->setMouseEnabled(false);
  field->setTabEnabled(false);
  return field;
}

void TextLine::installTextSymbols(rt::Library& library) {
  // Leaves a factory that is already there in place, so repeated calls change nothing.
  if (library.hasKindFactory(rt::SymbolKind::Text)) return;
  library.setKindFactory(rt::SymbolKind::Text, [](const rt::SymbolDef& def, rt::Library&) {
    const auto& t = std::get<rt::TextSymbol>(def.body);
    TextLineFormat f;
    f.font = t.font;
    f.size = t.size;
    f.color = t.color;
    f.bold = t.bold;
    f.align = t.align;
    f.kerning = t.kerning;
    f.letterSpacing = t.letterSpacing;
    auto field = create(f);
    field->setBoxWidth(t.box.width);
    field->setBoxHeight(t.box.height);
    if (t.html) field->setHtmlText(t.text);
    else field->setText(t.text);
    return std::static_pointer_cast<rt::DisplayObject>(field);
  });
}

void TextLine::setText(const std::string& text) {
  text_ = text;
  html_ = false;
}

void TextLine::setHtmlText(const std::string& markup) {
  // Only the stripped text is kept; the markup cannot be read back.
  text_ = stripMarkup(markup);
  html_ = true;
}

// Nothing measured is cached, so the next layout query already uses the new format.
void TextLine::setTextFormat(const TextLineFormat& format) { format_ = format; }

double TextLine::advance() const { return format_.size * 0.6 + format_.letterSpacing; }

double TextLine::textWidth() const { return text_.empty() ? 0 : advance() * static_cast<double>(text_.size()); }

double TextLine::textHeight() const { return format_.size * 1.25; }

rt::Rect TextLine::charBoundaries(size_t index) const {
  if (index >= text_.size()) return {};
  // Room left between the gutters. Five characters at size 12 without letter spacing take 36
  // units, so a box of 100 leaves 60: centred text starts at 32 and right-aligned text at 62. Text
  // wider than the box makes this negative, which moves the start of centred and right-aligned
  // text to the left of the gutter.
  double free = boxWidth_ - 2 * GUTTER - textWidth();
  double start = GUTTER;
  if (format_.align == "center") start += free / 2;
  else if (format_.align == "right") start += free;
  return {start + advance() * static_cast<double>(index), GUTTER, advance(), textHeight()};
}

// The bounds are the box, whatever the length of the text.
rt::Rect TextLine::contentBounds() const { return {0, 0, boxWidth_, boxHeight_}; }

}  // namespace slush

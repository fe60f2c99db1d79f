#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "rt/input.h"
#include "rt/library.h"
#include "rt/text.h"
#include "text/document.h"
#include "text/editor.h"
#include "text/layout.h"
#include "text/utf8.h"

namespace rt {

namespace text {
struct FieldState {
  Document doc;
  Editor editor;
  Layout layout;
};
}  // namespace text

namespace {

// The format of text nobody has formatted yet.
TextFormat initialFormat() {
  TextFormat f = text::CharFormat{}.toTextFormat();
  return f;
}

text::CharFormat resolved(const TextFormat& f) {
  text::CharFormat c;
  c.apply(f);
  return c;
}

size_t clampIndex(int i, size_t length) {
  return i < 0 ? 0 : std::min(static_cast<size_t>(i), length);
}

constexpr uint32_t SELECTION_COLOR = 0xB4D5FE;

}  // namespace

TextField::TextField() : state_(std::make_unique<text::FieldState>()), defaultFormat_(initialFormat()) {
  state_->doc.setPlain("", resolved(defaultFormat_));
  listeners_ += listen(EventType::TEXT_INPUT, [this](Event& e) { onTextInput(e); });
  listeners_ += listen(EventType::KEY_DOWN, [this](Event& e) { onKeyDown(e); });
  listeners_ += listen(EventType::POINTER_DOWN, [this](Event& e) { onPointerDown(e); });
}

TextField::~TextField() = default;

std::shared_ptr<TextField> TextField::fromSymbol(const TextSymbol& s) {
  auto f = std::make_shared<TextField>();
  TextFormat fmt(s.font, s.size, s.color & 0xFFFFFF, s.bold, s.italic, false, textAlignFromName(s.align));
  fmt.kerning = s.kerning;
  fmt.letterSpacing = s.letterSpacing;
  fmt.leading = s.leading;
  f->setDefaultTextFormat(fmt);
  f->origin_ = {s.box.x, s.box.y};
  f->boxW_ = std::max(0.0, s.box.width);
  f->boxH_ = std::max(0.0, s.box.height);
  f->wordWrap_ = s.wordWrap;
  f->multiline_ = s.multiline;
  f->type_ = s.input ? TextFieldType::Input : TextFieldType::Dynamic;
  f->selectable_ = s.selectable || s.input;
  f->setMaxChars(s.maxChars);
  if (!s.restrict.empty()) f->setRestrict(s.restrict);
  // Art fields carry their fonts with them.
  f->embedFonts_ = true;
  f->antiAlias_ = AntiAliasType::Advanced;
  if (s.html)
    f->setHtmlText(s.text);
  else
    f->setText(s.text);
  return f;
}

// --- content ---------------------------------------------------------------

std::string TextField::text() const {
  return state_->doc.utf8();
}

void TextField::setText(std::string_view utf8) {
  state_->doc.setPlain(utf8, resolved(defaultFormat_));
  state_->editor.placeCaret(state_->doc.length(), state_->doc.length());
  contentChanged();
}

std::string TextField::htmlText() const {
  return state_->doc.toHtml();
}

void TextField::setHtmlText(std::string_view markup) {
  state_->doc.setHtml(markup, resolved(defaultFormat_));
  state_->editor.placeCaret(state_->doc.length(), state_->doc.length());
  contentChanged();
}

void TextField::appendText(std::string_view utf8) {
  size_t n = state_->doc.length();
  replaceText(static_cast<int>(n), static_cast<int>(n), utf8);
}

void TextField::replaceText(int begin, int end, std::string_view utf8) {
  size_t n = state_->doc.length();
  size_t b = clampIndex(begin, n), e = std::max(b, clampIndex(end, n));
  state_->doc.replace(b, e, text::decodeUtf8(utf8), resolved(defaultFormat_));
  state_->editor.clamp(state_->doc.length());
  contentChanged();
}

int TextField::length() const {
  return static_cast<int>(state_->doc.length());
}

// --- formats ---------------------------------------------------------------

void TextField::setDefaultTextFormat(const TextFormat& f) {
  defaultFormat_.merge(f);
  if (defaultFormat_.color) defaultFormat_.color = *defaultFormat_.color & 0xFFFFFF;
  // An empty field takes its line height from the default format.
  if (state_->doc.length() == 0) contentChanged();
}

void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
  size_t n = state_->doc.length();
  size_t b = begin < 0 ? 0 : clampIndex(begin, n);
  size_t e = begin < 0 ? n : (end < 0 ? b + 1 : clampIndex(end, n));
  state_->doc.applyFormat(f, b, std::min(e, n));
  contentChanged();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
  size_t n = state_->doc.length();
  if (n == 0) return defaultFormat_;
  size_t b = begin < 0 ? 0 : clampIndex(begin, n);
  size_t e = begin < 0 ? n : (end < 0 ? b + 1 : clampIndex(end, n));
  return state_->doc.formatOf(b, std::min(std::max(e, b), n));
}

uint32_t TextField::textColor() const {
  if (state_->doc.length() > 0) return state_->doc.charFormat(0).color;
  return defaultFormat_.color.value_or(0);
}

void TextField::setTextColor(uint32_t rgb) {
  TextFormat c;
  c.color = rgb & 0xFFFFFF;
  defaultFormat_.merge(c);
  state_->doc.applyFormat(c, 0, state_->doc.length());
  contentChanged();
}

// --- box -------------------------------------------------------------------

void TextField::setBoxSize(double w, double h) {
  boxW_ = std::isfinite(w) ? std::max(0.0, w) : 0;
  boxH_ = std::isfinite(h) ? std::max(0.0, h) : 0;
  contentChanged();
}

void TextField::setWidth(double w) {
  double s = std::abs(scaleX());
  setBoxSize(s > 0 ? w / s : w, boxH_);
}

void TextField::setHeight(double h) {
  double s = std::abs(scaleY());
  setBoxSize(boxW_, s > 0 ? h / s : h);
}

void TextField::layoutNow() const {
  state_->layout.update(state_->doc, resolved(defaultFormat_), boxW_, wordWrap_);
}

void TextField::contentChanged() {
  if (autoSize_ == TextAutoSize::None) return;
  layoutNow();
  double oldW = boxW_;
  double newW = wordWrap_ ? boxW_ : state_->layout.textWidth() + 2 * text::GUTTER;
  boxH_ = state_->layout.textHeight() + 2 * text::GUTTER;
  if (newW != oldW) {
    boxW_ = newW;
    if (autoSize_ == TextAutoSize::Center)
      setX(x() + (oldW - newW) / 2 * scaleX());
    else if (autoSize_ == TextAutoSize::Right)
      setX(x() + (oldW - newW) * scaleX());
  }
}

// --- metrics ---------------------------------------------------------------

double TextField::textWidth() const {
  layoutNow();
  return state_->layout.textWidth();
}

double TextField::textHeight() const {
  layoutNow();
  return state_->layout.textHeight();
}

int TextField::numLines() const {
  layoutNow();
  return static_cast<int>(state_->layout.lines().size());
}

namespace {
const text::Layout::Line& lineAt(const text::Layout& l, int line) {
  if (line < 0 || static_cast<size_t>(line) >= l.lines().size())
    throw std::out_of_range("text field has no line " + std::to_string(line));
  return l.lines()[static_cast<size_t>(line)];
}
}  // namespace

TextLineMetrics TextField::getLineMetrics(int line) const {
  layoutNow();
  const auto& l = lineAt(state_->layout, line);
  return {l.x + origin_.x, l.width, l.height, l.ascent, l.descent, l.leading};
}

std::string TextField::getLineText(int line) const {
  layoutNow();
  const auto& l = lineAt(state_->layout, line);
  size_t end = l.end < state_->doc.length() && state_->doc.chars()[l.end] == U'\n' ? l.end + 1 : l.end;
  return state_->doc.utf8(l.begin, end);
}

int TextField::getLineOffset(int line) const {
  layoutNow();
  return static_cast<int>(lineAt(state_->layout, line).begin);
}

int TextField::getLineLength(int line) const {
  layoutNow();
  const auto& l = lineAt(state_->layout, line);
  size_t end = l.end < state_->doc.length() && state_->doc.chars()[l.end] == U'\n' ? l.end + 1 : l.end;
  return static_cast<int>(end - l.begin);
}

int TextField::getLineIndexOfChar(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= state_->doc.length()) return -1;
  layoutNow();
  return state_->layout.lineOfChar(static_cast<size_t>(index));
}

std::optional<Rect> TextField::getCharBoundaries(int index) const {
  if (index < 0) return std::nullopt;
  layoutNow();
  auto r = state_->layout.charBounds(static_cast<size_t>(index));
  if (r) {
    r->x += origin_.x;
    r->y += origin_.y;
  }
  return r;
}

int TextField::getCharIndexAtPoint(double x, double y) const {
  layoutNow();
  return state_->layout.charAtPoint(x - origin_.x, y - origin_.y);
}

// --- behaviour -------------------------------------------------------------

void TextField::setType(TextFieldType t) {
  type_ = t;
  if (t == TextFieldType::Input) selectable_ = true;
}

void TextField::setRestrict(std::optional<std::string> pattern) {
  restrict_ = pattern ? TextRestrict(*pattern) : TextRestrict();
}

void TextField::setWordWrap(bool v) {
  wordWrap_ = v;
  contentChanged();
}

void TextField::setAutoSize(TextAutoSize a) {
  autoSize_ = a;
  contentChanged();
}

// --- caret and selection ---------------------------------------------------

int TextField::caretIndex() const {
  return static_cast<int>(state_->editor.caret());
}
int TextField::selectionBeginIndex() const {
  return static_cast<int>(state_->editor.selectionBegin());
}
int TextField::selectionEndIndex() const {
  return static_cast<int>(state_->editor.selectionEnd());
}

void TextField::setSelection(int begin, int end) {
  size_t n = state_->doc.length();
  state_->editor.select(clampIndex(begin, n), clampIndex(end, n), n);
}

void TextField::replaceSelectedText(std::string_view utf8) {
  auto& ed = state_->editor;
  ed.clamp(state_->doc.length());
  size_t b = ed.selectionBegin();
  std::u32string s = text::decodeUtf8(utf8);
  state_->doc.replace(b, ed.selectionEnd(), s, resolved(defaultFormat_));
  ed.placeCaret(b + s.size(), state_->doc.length());
  contentChanged();
}

bool TextField::hasFocus() const {
  Stage* st = stage();
  return st && st->focus().get() == this;
}

void TextField::typed(bool changed) {
  if (!changed) return;
  contentChanged();
  Event e(EventType::CHANGE, true);
  dispatch(e);
}

void TextField::onTextInput(Event& e) {
  if (type_ != TextFieldType::Input || e.target != this) return;
  auto* k = dynamic_cast<KeyEvent*>(&e);
  if (!k || k->charCode == 0) return;
  char32_t c = static_cast<char32_t>(k->charCode);
  text::TypingLimits limits{maxChars_, &restrict_, multiline_};
  typed(state_->editor.type(state_->doc, std::u32string_view(&c, 1), resolved(defaultFormat_), limits));
}

void TextField::onKeyDown(Event& e) {
  if (type_ != TextFieldType::Input || e.target != this) return;
  auto* k = dynamic_cast<KeyEvent*>(&e);
  // A key that types a character is handled by its "textInput".
  if (!k || (k->charCode >= 0x20 && k->charCode != 0x7F)) return;
  auto& ed = state_->editor;
  auto& doc = state_->doc;
  ed.clamp(doc.length());
  switch (k->keyCode) {
    case Key::BACKSPACE:
      typed(ed.backspace(doc));
      break;
    case Key::DELETE_KEY:
      typed(ed.deleteForward(doc));
      break;
    case Key::LEFT:
      ed.left(k->shiftKey);
      break;
    case Key::RIGHT:
      ed.right(k->shiftKey, doc.length());
      break;
    case Key::HOME:
      ed.home(doc, k->shiftKey);
      break;
    case Key::END:
      ed.end(doc, k->shiftKey);
      break;
    case Key::ENTER:
      if (multiline_) {
        text::TypingLimits limits{maxChars_, &restrict_, true};
        typed(ed.type(doc, U"\n", resolved(defaultFormat_), limits));
      }
      break;
    default:
      break;
  }
}

void TextField::onPointerDown(Event& e) {
  if (type_ != TextFieldType::Input || e.target != this) return;
  auto* p = dynamic_cast<PointerEvent*>(&e);
  if (!p) return;
  layoutNow();
  size_t caret = state_->layout.caretAtPoint(p->localX - origin_.x, p->localY - origin_.y);
  state_->editor.placeCaret(caret, state_->doc.length());
}

// --- display object --------------------------------------------------------

Rect TextField::contentBounds() const {
  return Rect(origin_.x, origin_.y, boxW_, boxH_);
}

Rect TextField::paintBounds() const {
  Rect box = contentBounds();
  if (background_ || border_ || (type_ == TextFieldType::Input && hasFocus())) return box;
  layoutNow();
  // A little room for edges that hinting and anti-aliasing move.
  constexpr double kRoom = 2;
  Rect ink = state_->layout.inkBounds();
  if (ink.isEmpty()) return Rect(origin_.x, origin_.y, 0, 0);
  Rect r(origin_.x + ink.x - kRoom, origin_.y + ink.y - kRoom, ink.width + 2 * kRoom, ink.height + 2 * kRoom);
  Rect clipped = r.intersection(box);
  return clipped.isEmpty() ? Rect(origin_.x, origin_.y, 0, 0) : clipped;
}

bool TextField::hitTestContent(double localX, double localY) const {
  return contentBounds().contains(localX, localY);
}

uint64_t TextField::paintSignature() const {
  layoutNow();
  uint64_t h = state_->layout.revision();
  auto add = [&h](uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdULL;
  };
  auto addDouble = [&add](double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    add(u);
  };
  addDouble(origin_.x);
  addDouble(origin_.y);
  addDouble(boxW_);
  addDouble(boxH_);
  add(uint64_t(background_) | uint64_t(border_) << 1 | uint64_t(backgroundColor_) << 8 | uint64_t(borderColor_) << 32);
  if (type_ == TextFieldType::Input && hasFocus()) {
    const auto& ed = state_->editor;
    add(1 + ed.caret());
    add(ed.hasSelection() ? 1 + ed.selectionBegin() * 65537 + ed.selectionEnd() : 0);
  }
  return h;
}

void TextField::paintContent(PaintContext& ctx) const {
  layoutNow();
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  cairo_translate(cr, origin_.x, origin_.y);
  if (background_) {
    cairo_rectangle(cr, 0, 0, boxW_, boxH_);
    text::setSourceColor(cr, ctx.color, backgroundColor_);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, boxW_, boxH_);
  cairo_clip(cr);
  bool focused = type_ == TextFieldType::Input && hasFocus();
  const auto& ed = state_->editor;
  if (focused && ed.hasSelection()) {
    text::setSourceColor(cr, ctx.color, SELECTION_COLOR);
    for (const Rect& r : state_->layout.rangeRects(ed.selectionBegin(), ed.selectionEnd()))
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_fill(cr);
  }
  state_->layout.paint(cr, ctx.color);
  if (focused && !ed.hasSelection()) {
    size_t caret = std::min(ed.caret(), state_->doc.length());
    Rect r = state_->layout.caretRect(caret);
    uint32_t color = state_->doc.length() == 0 ? defaultFormat_.color.value_or(0)
                                               : state_->doc.charFormat(caret > 0 ? caret - 1 : 0).color;
    text::setSourceColor(cr, ctx.color, color);
    cairo_rectangle(cr, r.x, r.y, 1, r.height);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (border_ && boxW_ > 0 && boxH_ > 0) {
    cairo_rectangle(cr, 0.5, 0.5, std::max(boxW_ - 1, 0.0), std::max(boxH_ - 1, 0.0));
    cairo_set_line_width(cr, 1);
    text::setSourceColor(cr, ctx.color, borderColor_);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void registerTextFields(Library& library) {
  library.setKindFactory(SymbolKind::Text, [](const SymbolDef& def, Library&) -> std::shared_ptr<DisplayObject> {
    return TextField::fromSymbol(std::get<TextSymbol>(def.body));
  });
}

}  // namespace rt

/*
 * Lays out a Document with pango and answers questions about the result: character boxes, carets,
 * selection rectangles and hits by point. update turns characters and format runs into UTF-8 text
 * with attributes, then records each line's position; the queries and paint read that record and
 * the pango layout, so update must come first. Three index spaces meet here: document characters,
 * UTF-8 bytes for pango, and pango units against field coordinates. Vertical placement, leading
 * and paragraph alignment are computed here rather than by pango.
 */
#include "text/layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "text/font_set.h"
#include "text/utf8.h"

namespace rt::text {

namespace {

constexpr double PS = PANGO_SCALE;

double units(int pango) {
  return pango / PS;
}

// start and end are byte offsets into the UTF-8 text, not character indices. The list takes
// ownership of the attribute.
void insertAttr(PangoAttrList* list, PangoAttribute* a, int start, int end) {
  a->start_index = static_cast<guint>(start);
  a->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, a);
}

// The caller frees the result. The size has a floor of 0.5, so a zero or negative size still gives
// a usable font.
PangoFontDescription* describe(const CharFormat& f) {
  PangoFontDescription* d = pango_font_description_new();
  std::string family = FontRegistry::instance().resolveFamily(f.font);
  pango_font_description_set_family(d, family.c_str());
  pango_font_description_set_absolute_size(d, std::max(f.size, 0.5) * PS);
  pango_font_description_set_weight(d, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

// Every character gets its own advance (no ligatures), so character boxes
// and carets fall between the characters the player sees.
const char* features(bool kerning) {
  return kerning ? "kern 1, liga 0, clig 0" : "kern 0, liga 0, clig 0";
}

// Reads the colour back from the attributes that pango leaves on the item. Taking the high byte
// undoes the widening done in update: 0x80 became 0x8080 and returns as 0x80. Without a foreground
// attribute the run is black.
uint32_t runColor(PangoItem* item) {
  for (GSList* l = item->analysis.extra_attrs; l; l = l->next) {
    auto* a = static_cast<PangoAttribute*>(l->data);
    if (a->klass->type == PANGO_ATTR_FOREGROUND) {
      const PangoColor& c = reinterpret_cast<PangoAttrColor*>(a)->color;
      return (static_cast<uint32_t>(c.red >> 8) << 16) | (static_cast<uint32_t>(c.green >> 8) << 8) | (c.blue >> 8);
    }
  }
  return 0;
}

bool runUnderlined(PangoItem* item) {
  for (GSList* l = item->analysis.extra_attrs; l; l = l->next) {
    auto* a = static_cast<PangoAttribute*>(l->data);
    if (a->klass->type == PANGO_ATTR_UNDERLINE) return reinterpret_cast<PangoAttrInt*>(a)->value != 0;
  }
  return false;
}

// A hash of everything a layout's pixels follow from.
class ContentHash {
 public:
  void add(uint64_t v) {
    h_ ^= v + 0x9e3779b97f4a7c15ULL + (h_ << 6) + (h_ >> 2);
    h_ *= 0xff51afd7ed558ccdULL;
  }
  void add(double d) {
    if (d == 0) d = 0;  // -0 and +0 alike
    uint64_t u;
    // The bits of the double are hashed, which is why the two zeros had to be made equal first.
    std::memcpy(&u, &d, sizeof u);
    add(u);
  }
  void add(const CharFormat& f) {
    add(uint64_t(std::hash<std::string>()(f.font)));
    add(f.size);
    // The fields share one word without overlap: colour in bits 0 to 31, the four flags in 32 to
    // 35, alignment from bit 40.
    add(uint64_t(f.color) | uint64_t(f.bold) << 32 | uint64_t(f.italic) << 33 | uint64_t(f.underline) << 34 |
        uint64_t(f.kerning) << 35 | uint64_t(f.align) << 40);
    add(f.letterSpacing);
    add(f.leading);
  }
  uint64_t value() const { return h_ ? h_ : 1; }

 private:
  uint64_t h_ = 0x6a09e667f3bcc909ULL;
};

// Depends on content rather than on the document's version, so an edit that is later undone gives
// the earlier value again within the same run, if the fonts are unchanged. The empty format counts
// only when there are no characters.
uint64_t contentRevision(const Document& doc, const CharFormat& emptyFormat, double width, bool wordWrap,
                         uint64_t fontGeneration) {
  ContentHash h;
  h.add(fontGeneration);
  h.add(width);
  h.add(uint64_t(wordWrap));
  h.add(uint64_t(std::hash<std::u32string>()(doc.chars())));
  h.add(uint64_t(doc.length()));
  for (const auto& run : doc.runs()) {
    h.add(uint64_t(run.begin) | uint64_t(run.end) << 32);
    h.add(*run.format);
  }
  if (doc.length() == 0) h.add(emptyFormat);
  return h.value();
}

}  // namespace

// The alpha is clamped and rounded to 8 bits before the transform, which works on a packed ARGB
// value: 0.5 becomes 128. Bits of rgb above the lower 24 are ignored.
void setSourceColor(cairo_t* cr, const ColorTransform& ct, uint32_t rgb, double alpha) {
  uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
  uint32_t c = ct.apply((a << 24) | (rgb & 0xFFFFFF));
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                        ((c >> 24) & 0xFF) / 255.0);
}

Layout::Layout() : layout_(pango_layout_new(pangoContext())) {}

Layout::~Layout() {
  if (layout_) g_object_unref(layout_);
}

// Returns early when no input has changed. Versions are counted per document, so feeding one
// layout from two documents could mistake one for the other.
void Layout::update(const Document& doc, const CharFormat& emptyFormat, double width, bool wordWrap) {
  uint64_t gen = FontRegistry::instance().generation();
  bool emptyMatters = doc.length() == 0;
  if (valid_ && doc.version() == docVersion_ && gen == fontGeneration_ && width == width_ && wordWrap == wordWrap_ &&
      (!emptyMatters || emptyFormat == emptyFormat_))
    return;
  // Makes pango drop lines it shaped with the earlier font set.
  if (gen != fontGeneration_) pango_layout_context_changed(layout_);
  docVersion_ = doc.version();
  fontGeneration_ = gen;
  width_ = width;
  wordWrap_ = wordWrap;
  emptyFormat_ = emptyFormat;
  valid_ = true;
  revision_ = contentRevision(doc, emptyFormat, width, wordWrap, gen);

  const std::u32string& chars = doc.chars();
  std::string utf8;
  // charByte_ maps each character to its first byte, with one extra entry for the end: "aé" gives
  // 0, 1, 3. The entries strictly increase, which charOfByte needs for its binary search.
  charByte_.assign(chars.size() + 1, 0);
  for (size_t i = 0; i < chars.size(); ++i) {
    charByte_[i] = static_cast<int>(utf8.size());
    // Characters pango would treat as controls draw as nothing but keep their place.
    char32_t c = chars[i];
    appendUtf8(utf8, (c < 0x20 && c != U'\n' && c != U'\t') ? U'\u200B' : c);
  }
  charByte_[chars.size()] = static_cast<int>(utf8.size());

  PangoAttrList* attrs = pango_attr_list_new();
  for (const auto& run : doc.runs()) {
    const CharFormat& f = *run.format;
    int s = charByte_[run.begin], e = charByte_[run.end];
    PangoFontDescription* d = describe(f);
    insertAttr(attrs, pango_attr_font_desc_new(d), s, e);
    pango_font_description_free(d);
    insertAttr(attrs, pango_attr_letter_spacing_new(static_cast<int>(std::lround(f.letterSpacing * PS))), s, e);
    insertAttr(attrs, pango_attr_font_features_new(features(f.kerning)), s, e);
    // Multiplying by 257 spreads 8 bits over 16 exactly, so 0xFF becomes 0xFFFF.
    insertAttr(attrs,
               pango_attr_foreground_new(static_cast<guint16>(((f.color >> 16) & 0xFF) * 257),
                                         static_cast<guint16>(((f.color >> 8) & 0xFF) * 257),
                                         static_cast<guint16>((f.color & 0xFF) * 257)),
               s, e);
    if (f.underline) insertAttr(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), s, e);
  }
  // The base font gives an empty text its line height, and with it the height of the caret.
  const CharFormat& first = chars.empty() ? emptyFormat : doc.charFormat(0);
  PangoFontDescription* base = describe(first);
  pango_layout_set_font_description(layout_, base);
  pango_font_description_free(base);
  if (chars.empty()) {
    // Features of the empty line's font still shape the caret's line.
    insertAttr(attrs, pango_attr_font_features_new(features(first.kerning)), 0, 0);
  }
  // Pango's alignment applies to the whole layout, while here each paragraph has its own, so lines
  // are laid out from the left and shifted in the loop below.
  pango_layout_set_alignment(layout_, PANGO_ALIGN_LEFT);
  pango_layout_set_auto_dir(layout_, FALSE);
  if (wordWrap) {
    // The wrap width stays at least 1 unit even if the field is narrower than its two gutters.
    // Words too long for a line are broken between characters.
    pango_layout_set_width(layout_, static_cast<int>(std::max(1.0, width - 2 * GUTTER) * PS));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  } else {
    pango_layout_set_width(layout_, -1);
  }
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
  pango_layout_set_attributes(layout_, attrs);
  // The layout holds its own reference to the list.
  pango_attr_list_unref(attrs);

  lines_.clear();
  data_.clear();
  textWidth_ = 0;
  double y = GUTTER;
  double avail = width - 2 * GUTTER;
  inkBounds_ = Rect();
  PangoLayoutIter* it = pango_layout_get_iter(layout_);
  do {
    PangoLayoutLine* pl = pango_layout_iter_get_line_readonly(it);
    PangoRectangle ink, logical;
    pango_layout_iter_get_line_extents(it, &ink, &logical);
    int baseline = pango_layout_iter_get_baseline(it);
    Line line;
    // The line's length leaves out the newline, so end is the index of the "\n" or, on a wrapped
    // line, the start of the next one.
    line.begin = charOfByte(pl->start_index);
    line.end = charOfByte(pl->start_index + pl->length);
    // A paragraph's alignment and leading are those of its first character.
    const CharFormat& pf =
        chars.empty() ? emptyFormat : doc.charFormat(std::min(doc.paragraphStart(line.begin), chars.size() - 1));
    line.width = units(logical.width);
    line.height = units(logical.height);
    line.ascent = units(baseline - logical.y);
    line.descent = line.height - line.ascent;
    line.leading = pf.leading;
    double offset = 0;
    if (pf.align == TextAlign::Center)
      offset = (avail - line.width) / 2;
    else if (pf.align == TextAlign::Right)
      offset = avail - line.width;
    line.x = GUTTER + offset;
    line.y = y;
    y += line.height + line.leading;
    textWidth_ = std::max(textWidth_, line.width);
    lines_.push_back(line);
    // Stores the line's origin in pango units beside its place in the field; a pango x then
    // converts as left + units(x - logicalX), and y likewise. The line pointer is borrowed from
    // layout_ and holds only until the next rebuild.
    data_.push_back({pl, logical.x, logical.y, line.x, line.y});
    // Underlines are drawn along the runs' logical extents, so those count
    // as ink on an underlined line.
    bool underlined = false;
    for (GSList* r = pl->runs; r && !underlined; r = r->next)
      underlined = runUnderlined(static_cast<PangoLayoutRun*>(r->data)->item);
    auto place = [&](const PangoRectangle& p) {
      return Rect(line.x + units(p.x - logical.x), line.y + units(p.y - logical.y), units(p.width), units(p.height));
    };
    inkBounds_ = inkBounds_.unite(place(ink));
    if (underlined) inkBounds_ = inkBounds_.unite(place(logical));
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  // Leading separates lines, so the last line's is taken off: two lines of 14 with leading 2 give
  // 30, not 32.
  textHeight_ = y - GUTTER - (lines_.empty() ? 0 : lines_.back().leading);
}

int Layout::byteOf(size_t index) const {
  return charByte_[std::min(index, charByte_.size() - 1)];
}

// Finds the first character starting at or after the byte; an offset inside a character gives the
// next one.
size_t Layout::charOfByte(int byte) const {
  auto it = std::lower_bound(charByte_.begin(), charByte_.end(), byte);
  return static_cast<size_t>(it - charByte_.begin());
}

int Layout::lineOfChar(size_t index) const {
  if (lines_.empty()) return -1;
  int line = 0, x = 0;
  // FALSE asks for the leading edge of the character.
  pango_layout_index_to_line_x(layout_, byteOf(index), FALSE, &line, &x);
  return std::clamp(line, 0, static_cast<int>(lines_.size()) - 1);
}

int Layout::lineAtY(double y) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (y < lines_[i].y + lines_[i].height + lines_[i].leading) return static_cast<int>(i);
  return static_cast<int>(lines_.size()) - 1;
}

std::optional<Rect> Layout::charBounds(size_t index) const {
  // The last entry of charByte_ is the end of the text, which has no box.
  if (index + 1 >= charByte_.size()) return std::nullopt;
  PangoRectangle pos;
  pango_layout_index_to_pos(layout_, byteOf(index), &pos);
  int li = lineOfChar(index);
  const LineData& d = data_[static_cast<size_t>(li)];
  double x = d.left + units(pos.x - d.logicalX);
  double w = units(pos.width);
  // Pango reports right-to-left characters with a negative width from their right edge: x 50 and
  // width -8 become x 42 and width 8.
  if (w < 0) {
    x += w;
    w = -w;
  }
  return Rect(x, d.top + units(pos.y - d.logicalY), w, units(pos.height));
}

// Strict, unlike caretAtPoint: a point above the text, below the last line or beside its line
// gives -1.
int Layout::charAtPoint(double x, double y) const {
  if (lines_.empty() || y < GUTTER) return -1;
  const Line& last = lines_.back();
  if (y >= last.y + last.height) return -1;
  int li = lineAtY(y);
  const LineData& d = data_[static_cast<size_t>(li)];
  int index = 0, trailing = 0;
  if (!pango_layout_line_x_to_index(d.line, static_cast<int>(std::lround((x - d.left) * PS)), &index, &trailing))
    return -1;
  size_t c = charOfByte(index);
  if (c >= charByte_.size() - 1) return -1;
  return static_cast<int>(c);
}

size_t Layout::caretAtPoint(double x, double y) const {
  if (lines_.empty()) return 0;
  int li = lineAtY(y);
  const LineData& d = data_[static_cast<size_t>(li)];
  int index = 0, trailing = 0;
  // The return value is ignored on purpose, since a point beside the line still yields the nearest
  // edge. trailing is above 0 on the far half of a character, so index 4 with trailing 1 puts the
  // caret at 5.
  pango_layout_line_x_to_index(d.line, static_cast<int>(std::lround((x - d.left) * PS)), &index, &trailing);
  size_t c = charOfByte(index) + static_cast<size_t>(std::max(trailing, 0));
  return std::clamp(c, lines_[static_cast<size_t>(li)].begin, lines_[static_cast<size_t>(li)].end);
}

// The rectangle has no width; its height follows the font at that position.
Rect Layout::caretRect(size_t index) const {
  if (lines_.empty()) return Rect(GUTTER, GUTTER, 0, 0);
  PangoRectangle strong;
  pango_layout_get_cursor_pos(layout_, byteOf(index), &strong, nullptr);
  int li = lineOfChar(index);
  const LineData& d = data_[static_cast<size_t>(li)];
  return Rect(d.left + units(strong.x - d.logicalX), d.top + units(strong.y - d.logicalY), 0, units(strong.height));
}

// Gives at least one rectangle for each line the range covers, and several where mixed writing
// directions split it. A newline adds none, because it lies outside its line's range.
std::vector<Rect> Layout::rangeRects(size_t begin, size_t end) const {
  std::vector<Rect> out;
  if (begin >= end) return out;
  for (size_t li = 0; li < lines_.size(); ++li) {
    const Line& l = lines_[li];
    size_t b = std::max(begin, l.begin), e = std::min(end, l.end);
    if (b >= e) continue;
    const LineData& d = data_[li];
    // Pango allocates this array of n start and end pairs, measured from the layout's left edge;
    // it must be released with g_free.
    int* ranges = nullptr;
    int n = 0;
    pango_layout_line_get_x_ranges(d.line, byteOf(b), byteOf(e), &ranges, &n);
    for (int k = 0; k < n; ++k)
      out.emplace_back(d.left + units(ranges[2 * k] - d.logicalX), l.y, units(ranges[2 * k + 1] - ranges[2 * k]),
                       l.height);
    g_free(ranges);
  }
  return out;
}

void Layout::paint(cairo_t* cr, const ColorTransform& color) const {
  if (!valid_ || lines_.empty()) return;
  cairo_save(cr);
  cairo_set_font_options(cr, paintFontOptions());
  PangoLayoutIter* it = pango_layout_get_iter(layout_);
  // Runs come in line order, so this index only moves forward to reach the line that owns the run.
  size_t li = 0;
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    // An empty run marks the end of a line; continue still evaluates the loop's condition, so the
    // iterator advances.
    if (!run) continue;
    PangoLayoutLine* pl = pango_layout_iter_get_line_readonly(it);
    while (li + 1 < data_.size() && data_[li].line != pl) ++li;
    const LineData& d = data_[li];
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(it, nullptr, &logical);
    double x = d.left + units(logical.x - d.logicalX);
    double baseline = d.top + units(pango_layout_iter_get_baseline(it) - d.logicalY);
    // Colour is set by hand for each run so that it passes through the colour transform.
    setSourceColor(cr, color, runColor(run->item));
    cairo_move_to(cr, x, baseline);
    pango_cairo_show_glyph_string(cr, run->item->analysis.font, run->glyphs);
    if (runUnderlined(run->item)) {
      PangoFontMetrics* m = pango_font_get_metrics(run->item->analysis.font, nullptr);
      double pos = units(pango_font_metrics_get_underline_position(m));
      double thick = std::max(units(pango_font_metrics_get_underline_thickness(m)), 0.5);
      pango_font_metrics_unref(m);
      // Pango gives the underline's top as a height above the baseline, negative when below it:
      // with baseline 20 and position -1.5, the bar starts at 21.5.
      cairo_rectangle(cr, x, baseline - pos, units(logical.width), thick);
      cairo_fill(cr);
    }
  } while (pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  cairo_restore(cr);
}

}  // namespace rt::text

/*
 * Holds formatted text as code points and converts it from and to a small HTML dialect. chars_ and
 * fmt_ run in parallel, one format index per character, and the indices point into formats_, where
 * intern stores equal formats once. setHtml reads markup with a stack of open tags, and toHtml
 * writes one P per paragraph with one FONT per run of equal format. Raw CR and CRLF in incoming
 * text become '\n', the character that separates paragraphs. Positions count code points, not
 * bytes, and each edit must keep both arrays the same length and raise version_.
 */
#include "text/document.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "rt/value.h"
#include "text/utf8.h"

namespace rt::text {

// Fields that are not set in the TextFormat leave the current value alone, which lets a caller
// change one property of a mixed range. Colour is cut to 24 bits.
void CharFormat::apply(const TextFormat& f) {
  if (f.font) font = *f.font;
  if (f.size) size = *f.size;
  if (f.color) color = *f.color & 0xFFFFFF;
  if (f.bold) bold = *f.bold;
  if (f.italic) italic = *f.italic;
  if (f.underline) underline = *f.underline;
  if (f.align) align = *f.align;
  if (f.kerning) kerning = *f.kerning;
  if (f.letterSpacing) letterSpacing = *f.letterSpacing;
  if (f.leading) leading = *f.leading;
}

// The result has each field set, the starting point formatOf needs before it clears those that
// differ.
TextFormat CharFormat::toTextFormat() const {
  TextFormat f(font, size, color, bold, italic, underline, align);
  f.kerning = kerning;
  f.letterSpacing = letterSpacing;
  f.leading = leading;
  return f;
}

namespace {

std::u32string normaliseBreaks(std::u32string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == U'\r') {
      out += U'\n';
      // Skips the second half of a CRLF pair so that it counts as one break; a lone CR is a break
      // too.
      if (i + 1 < s.size() && s[i + 1] == U'\n') ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Decodes "&name;" or "&#n;" / "&#xh;" starting at s[i] == '&'. On success
// sets `out` and the length consumed; an unknown entity is left as typed.
bool decodeEntity(std::u32string_view s, size_t i, char32_t& out, size_t& used) {
  size_t semi = s.find(U';', i + 1);
  // Limits an entity to 11 characters between '&' and ';', so a stray '&' in running text does not
  // pair with a distant semicolon.
  if (semi == std::u32string_view::npos || semi - i > 12) return false;
  std::string name;
  for (size_t k = i + 1; k < semi; ++k) {
    if (s[k] > 0x7F) return false;
    name += static_cast<char>(s[k]);
  }
  used = semi - i + 1;
  if (name.size() > 1 && name[0] == '#') {
    bool hex = name[1] == 'x' || name[1] == 'X';
    std::string digits = name.substr(hex ? 2 : 1);
    // At most eight digits, so the largest values, 99999999 and FFFFFFFF, still fit a 32-bit
    // unsigned long.
    if (digits.empty() || digits.size() > 8) return false;
    for (char c : digits)
      if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
        return false;
    unsigned long v = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
    // Zero, surrogates and values past the Unicode range are not characters and become U+FFFD, the
    // replacement character.
    if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) v = 0xFFFD;
    out = static_cast<char32_t>(v);
    return true;
  }
  static const std::map<std::string, char32_t> named = {{"lt", U'<'},   {"gt", U'>'},    {"amp", U'&'},
                                                        {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}};
  auto it = named.find(lower(name));
  if (it == named.end()) return false;
  out = it->second;
  return true;
}

std::u32string decodeEntities(std::u32string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c;
    size_t used;
    if (s[i] == U'&' && decodeEntity(s, i, c, used)) {
      out += c;
      // The loop adds the last step itself: for "&lt;" used is 4, so i moves by 3 here and by 1
      // there.
      i += used - 1;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Takes "#RGB", "#RRGGBB" and the same digits after "0x"; `out` is left untouched on failure, so
// the caller keeps its earlier colour.
bool parseColor(std::string_view v, uint32_t& out) {
  std::string s(v);
  size_t start = 0;
  if (!s.empty() && s[0] == '#')
    start = 1;
  else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
    start = 2;
  else
    return false;
  std::string hex = s.substr(start);
  // Each digit is doubled: "#F80" becomes FF8800.
  if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
  if (hex.size() != 6) return false;
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  out = static_cast<uint32_t>(std::strtoul(hex.c_str(), nullptr, 16));
  return true;
}

// Accepts a leading number and ignores what follows it, so "12px" gives 12. Infinity and NaN are
// rejected because they would spoil later arithmetic.
bool parseNumber(std::string_view v, double& out) {
  std::string s(v);
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || !std::isfinite(d)) return false;
  out = d;
  return true;
}

struct Tag {
  std::string name;  // lower case
  bool closing = false;
  std::map<std::string, std::string> attrs;  // lower-case names, decoded values
};

// Parses the inside of "<...>". False when it is not a tag (the "<" is then text).
bool parseTag(std::u32string_view body, Tag& tag) {
  size_t i = 0;
  auto skipSpace = [&] {
    while (i < body.size() && (body[i] == U' ' || body[i] == U'\t' || body[i] == U'\n' || body[i] == U'\r')) ++i;
  };
  if (i < body.size() && body[i] == U'/') {
    tag.closing = true;
    ++i;
  }
  auto isNameChar = [](char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'-' || c == U'_' ||
           c == U':';
  };
  size_t nameStart = i;
  // A tag must start with a letter right after '<' or '</', so "a < b" and "<3" stay text.
  if (i >= body.size() || !((body[i] >= U'a' && body[i] <= U'z') || (body[i] >= U'A' && body[i] <= U'Z'))) return false;
  while (i < body.size() && isNameChar(body[i])) ++i;
  tag.name = lower(encodeUtf8(body.substr(nameStart, i - nameStart)));
  while (true) {
    skipSpace();
    // A slash between attributes ends the parsing; setHtml checks for self-closing tags itself.
    if (i >= body.size() || body[i] == U'/') break;
    size_t ns = i;
    while (i < body.size() && isNameChar(body[i])) ++i;
    if (i == ns) {
      ++i;  // stray character inside a tag: skip it
      continue;
    }
    std::string name = lower(encodeUtf8(body.substr(ns, i - ns)));
    skipSpace();
    std::u32string value;
    if (i < body.size() && body[i] == U'=') {
      ++i;
      skipSpace();
      if (i < body.size() && (body[i] == U'"' || body[i] == U'\'')) {
        char32_t q = body[i++];
        size_t vs = i;
        while (i < body.size() && body[i] != q) ++i;
        value = body.substr(vs, i - vs);
        // Steps over the closing quote. Without one, the value ran to the end of the body and
        // there is nothing to skip.
        if (i < body.size()) ++i;
      } else {
        size_t vs = i;
        while (i < body.size() && body[i] != U' ' && body[i] != U'\t' && body[i] != U'/') ++i;
        value = body.substr(vs, i - vs);
      }
    }
    // Decoded only after the value's end was found, so an entity for a quote inside it does not
    // end it early. A repeated attribute keeps its last value.
    tag.attrs[name] = encodeUtf8(decodeEntities(value));
  }
  return true;
}

// The entity that stands for a character markup would read as its own, or
// null; quotes only where they would end a value (`quotes`).
const char* entityFor(char32_t c, bool quotes) {
  // '>' is escaped too, because setHtml ends a tag at the first '>', even one inside a quoted
  // value.
  switch (c) {
    case U'&':
      return "&amp;";
    case U'<':
      return "&lt;";
    case U'>':
      return "&gt;";
    case U'"':
      return quotes ? "&quot;" : nullptr;
    case U'\'':
      return quotes ? "&apos;" : nullptr;
    default:
      return nullptr;
  }
}

std::string escapeText(std::u32string_view s, bool attribute) {
  std::string out;
  for (char32_t c : s) {
    if (const char* entity = entityFor(c, attribute))
      out += entity;
    else
      appendUtf8(out, c);
  }
  return out;
}

std::string colorText(uint32_t c) {
  // Room for '#', six digits and the terminator; the mask guarantees there are no more than six
  // digits.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", c & 0xFFFFFF);
  return buf;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

}  // namespace rt::text

namespace rt {

std::string escapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte is enough: in UTF-8 the bytes of a multi-byte character are 0x80 or above
  // and cannot match one of the escaped characters.
  for (char c : text) {
    if (const char* entity = text::entityFor(static_cast<unsigned char>(c), true))
      out += entity;
    else
      out += c;
  }
  return out;
}

}  // namespace rt

namespace rt::text {

std::string Document::utf8() const {
  return encodeUtf8(chars_);
}

std::string Document::utf8(size_t begin, size_t end) const {
  // begin is limited first because std::clamp needs its lower bound not to exceed the upper one. A
  // reversed or out-of-range request yields an empty or shortened string.
  begin = std::min(begin, chars_.size());
  end = std::clamp(end, begin, chars_.size());
  return encodeUtf8(std::u32string_view(chars_).substr(begin, end - begin));
}

// A linear search, so its cost grows with the number of formats, which compact holds down. The
// index it returns is valid until formats_ is cleared or compacted.
uint32_t Document::intern(const CharFormat& f) {
  for (size_t i = 0; i < formats_.size(); ++i)
    if (formats_[i] == f) return static_cast<uint32_t>(i);
  formats_.push_back(f);
  return static_cast<uint32_t>(formats_.size() - 1);
}

void Document::compact() {
  // Below 32 formats the leftovers of earlier edits are cheaper to keep than to clear out.
  if (formats_.size() < 32) return;
  std::vector<CharFormat> old = std::move(formats_);
  formats_.clear();
  // Maps old indices to new ones, with -1 for not seen yet. Formats are copied over only when a
  // character uses them, so unused ones drop out.
  std::vector<int64_t> remap(old.size(), -1);
  for (uint32_t& idx : fmt_) {
    if (remap[idx] < 0) remap[idx] = intern(old[idx]);
    idx = static_cast<uint32_t>(remap[idx]);
  }
}

void Document::setPlain(std::string_view utf8, const CharFormat& fmt) {
  chars_ = normaliseBreaks(decodeUtf8(utf8));
  formats_.clear();
  uint32_t f = intern(fmt);
  fmt_.assign(chars_.size(), f);
  ++version_;
}

void Document::setHtml(std::string_view markup, const CharFormat& base) {
  std::u32string src = normaliseBreaks(decodeUtf8(markup));
  struct Frame {
    std::string tag;
    CharFormat fmt;
  };
  // The bottom frame holds the base format and is not popped, so stack.back() is valid even with
  // surplus closing tags.
  std::vector<Frame> stack{{"", base}};
  std::u32string out;
  std::vector<CharFormat> outFmt;
  // A break that ends a paragraph belongs to it: it takes the format of the
  // paragraph's last character (or, for an empty one, of its last tag).
  bool pendingBreak = false;
  CharFormat lastFormat = base, pendingFormat = base;

  auto breakLine = [&](const CharFormat& f) {
    out += U'\n';
    outFmt.push_back(f);
    pendingBreak = false;
  };
  auto emit = [&](char32_t c) {
    // The break of a closed paragraph is written only when more content follows, so "<p>a</p>"
    // gives "a" and "<p>a</p><p>b</p>" gives "a\nb".
    if (pendingBreak) breakLine(pendingFormat);
    out += c;
    outFmt.push_back(stack.back().fmt);
    lastFormat = stack.back().fmt;
  };

  size_t i = 0;
  while (i < src.size()) {
    char32_t c = src[i];
    if (c == U'<') {
      if (src.compare(i, 4, U"<!--") == 0) {
        size_t endc = src.find(U"-->", i + 4);
        // A comment that is not closed swallows the rest of the markup.
        i = endc == std::u32string::npos ? src.size() : endc + 3;
        continue;
      }
      size_t close = src.find(U'>', i + 1);
      Tag tag;
      if (close != std::u32string::npos && parseTag(std::u32string_view(src).substr(i + 1, close - i - 1), tag)) {
        i = close + 1;
        bool selfClosing = close > 0 && src[close - 1] == U'/';
        if (tag.closing) {
          if (tag.name == "p" && !out.empty()) {
            pendingBreak = true;
            // Captured now because tags opened before the next text, such as a TEXTFORMAT around
            // the next paragraph, change lastFormat.
            pendingFormat = lastFormat;
          }
          // Closes the innermost tag of this name and with it what was opened inside: after
          // "<b><i>x</b>" text is neither bold nor italic. A closing tag without a partner changes
          // nothing.
          for (size_t k = stack.size(); k-- > 1;) {
            if (stack[k].tag == tag.name) {
              stack.resize(k);
              break;
            }
          }
          continue;
        }
        if (tag.name == "br") {
          emit(U'\n');
          continue;
        }
        CharFormat f = stack.back().fmt;
        bool known = true;
        if (tag.name == "b") {
          f.bold = true;
        } else if (tag.name == "i") {
          f.italic = true;
        } else if (tag.name == "u") {
          f.underline = true;
        } else if (tag.name == "font") {
          if (auto a = tag.attrs.find("face"); a != tag.attrs.end() && !a->second.empty()) f.font = a->second;
          if (auto a = tag.attrs.find("size"); a != tag.attrs.end()) {
            double v;
            if (parseNumber(a->second, v)) {
              // A sign makes the size relative to the enclosing one: with 12 around it, "+2" gives
              // 14, and "-20" stops at 1.
              bool relative = !a->second.empty() && (a->second[0] == '+' || a->second[0] == '-');
              f.size = std::max(1.0, relative ? f.size + v : v);
            }
          }
          if (auto a = tag.attrs.find("color"); a != tag.attrs.end()) {
            uint32_t col;
            if (parseColor(a->second, col)) f.color = col;
          }
          if (auto a = tag.attrs.find("letterspacing"); a != tag.attrs.end()) {
            double v;
            if (parseNumber(a->second, v)) f.letterSpacing = v;
          }
          if (auto a = tag.attrs.find("kerning"); a != tag.attrs.end()) {
            double v;
            if (parseNumber(a->second, v)) f.kerning = v != 0;
          }
        } else if (tag.name == "p") {
          if (pendingBreak)
            breakLine(pendingFormat);
          else if (!out.empty() && out.back() != U'\n')
            breakLine(lastFormat);
          if (auto a = tag.attrs.find("align"); a != tag.attrs.end()) f.align = textAlignFromName(a->second);
        } else if (tag.name == "textformat") {
          if (auto a = tag.attrs.find("leading"); a != tag.attrs.end()) {
            double v;
            if (parseNumber(a->second, v)) f.leading = v;
          }
        } else {
          known = false;  // other tags (links, spans, images, ...) are dropped
        }
        // A self-closing tag has no content, so it must not stay on the stack and format the text
        // after it.
        if (known && !selfClosing) {
          stack.push_back({tag.name, f});
          lastFormat = f;
        }
        continue;
      }
      emit(c);  // a "<" that opens no tag is text
      ++i;
      continue;
    }
    if (c == U'&') {
      char32_t e;
      size_t used;
      if (decodeEntity(src, i, e, used)) {
        emit(e);
        i += used;
        continue;
      }
    }
    emit(c);
    ++i;
  }

  // A break still pending here is dropped, so the last paragraph does not gain an empty one after
  // it.
  chars_ = std::move(out);
  formats_.clear();
  fmt_.resize(chars_.size());
  // outFmt has an entry for each character in out, since both grow together in emit and breakLine.
  for (size_t k = 0; k < chars_.size(); ++k) fmt_[k] = intern(outFmt[k]);
  ++version_;
}

std::string Document::toHtml() const {
  std::string html;
  size_t pos = 0;
  while (true) {
    size_t end = chars_.find(U'\n', pos);
    if (end == std::u32string::npos) end = chars_.size();
    // An empty paragraph takes the format of its line break (or the last character).
    size_t fi = pos < chars_.size() ? pos : (chars_.empty() ? 0 : chars_.size() - 1);
    // Alignment and leading are read from one character, which works because applyFormat sets them
    // over whole paragraphs.
    CharFormat para = chars_.empty() ? CharFormat{} : charFormat(fi);
    bool leading = para.leading != 0;
    if (leading) html += "<TEXTFORMAT LEADING=\"" + numberToString(para.leading) + "\">";
    html += "<P ALIGN=\"" + upper(textAlignName(para.align)) + "\">";
    size_t i = pos;
    // Runs at least once, so an empty paragraph still writes a FONT element and keeps its format.
    do {
      size_t j = i;
      const CharFormat& f = chars_.empty() ? para : charFormat(std::min(i, chars_.size() - 1));
      if (i < end) {
        while (j < end && fmt_[j] == fmt_[i]) ++j;
      }
      html += "<FONT FACE=\"" + escapeText(decodeUtf8(f.font), true) + "\" SIZE=\"" + numberToString(f.size) +
              "\" COLOR=\"" + colorText(f.color) + "\" LETTERSPACING=\"" + numberToString(f.letterSpacing) +
              "\" KERNING=\"" + (f.kerning ? "1" : "0") + "\">";
      if (f.bold) html += "<B>";
      if (f.italic) html += "<I>";
      if (f.underline) html += "<U>";
      html += escapeText(std::u32string_view(chars_).substr(i, j - i), false);
      if (f.underline) html += "</U>";
      if (f.italic) html += "</I>";
      if (f.bold) html += "</B>";
      html += "</FONT>";
      i = j;
    } while (i < end);
    html += "</P>";
    if (leading) html += "</TEXTFORMAT>";
    // Tested after the paragraph is written, so text ending in a break gives a last empty one:
    // "a\n" is written as two paragraphs, and empty text as one.
    if (end >= chars_.size()) break;
    pos = end + 1;
  }
  return html;
}

void Document::replace(size_t begin, size_t end, std::u32string_view s, const CharFormat& fmt) {
  begin = std::min(begin, chars_.size());
  end = std::clamp(end, begin, chars_.size());
  std::u32string ins = normaliseBreaks(s);
  uint32_t f = intern(fmt);
  chars_.replace(begin, end - begin, ins);
  fmt_.erase(fmt_.begin() + static_cast<std::ptrdiff_t>(begin), fmt_.begin() + static_cast<std::ptrdiff_t>(end));
  fmt_.insert(fmt_.begin() + static_cast<std::ptrdiff_t>(begin), ins.size(), f);
  // Must follow the insertion: only then is the new index f in use in fmt_, where compact can see
  // it and renumber it with the rest.
  compact();
  ++version_;
}

void Document::applyFormat(const TextFormat& f, size_t begin, size_t end) {
  begin = std::min(begin, chars_.size());
  end = std::clamp(end, begin, chars_.size());
  if (begin == end) return;
  auto applyTo = [&](size_t k, const TextFormat& tf) {
    // Works on a copy, because other characters may share the stored format and intern may move
    // the table when it grows.
    CharFormat cf = formats_[fmt_[k]];
    cf.apply(tf);
    fmt_[k] = intern(cf);
  };
  for (size_t k = begin; k < end; ++k) applyTo(k, f);
  // Alignment and leading belong to whole paragraphs, so they spread past the range. In
  // "ab\ncd\nef" a change to position 4 reaches 3 to 5, including the closing break; the other
  // properties stay within the range.
  if (f.align || f.leading) {
    TextFormat para;
    para.align = f.align;
    para.leading = f.leading;
    size_t ps = paragraphStart(begin);
    size_t pe = paragraphEnd(end - 1);
    for (size_t k = ps; k <= pe && k < chars_.size(); ++k) applyTo(k, para);
  }
  compact();
  ++version_;
}

TextFormat Document::formatOf(size_t begin, size_t end) const {
  if (chars_.empty()) return CharFormat{}.toTextFormat();
  begin = std::min(begin, chars_.size());
  end = std::clamp(end, begin, chars_.size());
  if (begin == end) {
    // An empty range reports the character before it, as for a caret, or the first character at
    // the start of the text.
    size_t k = begin > 0 ? begin - 1 : 0;
    return charFormat(k).toTextFormat();
  }
  TextFormat out = charFormat(begin).toTextFormat();
  for (size_t k = begin + 1; k < end; ++k) {
    // A neighbour with the same index was already compared, so only the start of each run needs
    // work. A field once cleared stays empty, meaning the range is mixed.
    if (fmt_[k] == fmt_[k - 1]) continue;
    const CharFormat& c = charFormat(k);
    if (out.font && *out.font != c.font) out.font.reset();
    if (out.size && *out.size != c.size) out.size.reset();
    if (out.color && *out.color != c.color) out.color.reset();
    if (out.bold && *out.bold != c.bold) out.bold.reset();
    if (out.italic && *out.italic != c.italic) out.italic.reset();
    if (out.underline && *out.underline != c.underline) out.underline.reset();
    if (out.align && *out.align != c.align) out.align.reset();
    if (out.kerning && *out.kerning != c.kerning) out.kerning.reset();
    if (out.letterSpacing && *out.letterSpacing != c.letterSpacing) out.letterSpacing.reset();
    if (out.leading && *out.leading != c.leading) out.leading.reset();
  }
  return out;
}

std::vector<Document::Run> Document::runs() const {
  std::vector<Run> out;
  size_t i = 0;
  while (i < chars_.size()) {
    size_t j = i + 1;
    while (j < chars_.size() && fmt_[j] == fmt_[i]) ++j;
    // The pointer leads into formats_, so a run must not be kept across a change to the document.
    out.push_back({i, j, &formats_[fmt_[i]]});
    i = j;
  }
  return out;
}

size_t Document::paragraphStart(size_t i) const {
  i = std::min(i, chars_.size());
  while (i > 0 && chars_[i - 1] != U'\n') --i;
  return i;
}

size_t Document::paragraphEnd(size_t i) const {
  while (i < chars_.size() && chars_[i] != U'\n') ++i;
  return i;
}

}  // namespace rt::text

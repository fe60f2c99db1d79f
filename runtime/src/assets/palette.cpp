// Colours: hex forms and the palette of the style guide (assets/STYLE.md),
// whose "Palette" section holds a table of `name` | #RRGGBB rows.
#include <cctype>
#include <string>

#include "assets/loader_internal.h"
#include "rt/assets.h"

namespace rt {

namespace {

// Turns colour text into 24-bit RGB numbers and fills the palette from the Markdown style guide.
// parseHex, built on hexDigit, does the digit work both for parseAssetColor, which resolves a
// single colour, and for readPalette, which scans the guide line by line. A bad row becomes an
// entry in the error list and the scan goes on, so one pass can report several.
bool hexDigit(char c, uint32_t& v) {
  if (c >= '0' && c <= '9')
    v = static_cast<uint32_t>(c - '0');
  else if (c >= 'a' && c <= 'f')
    v = static_cast<uint32_t>(c - 'a' + 10);
  else if (c >= 'A' && c <= 'F')
    v = static_cast<uint32_t>(c - 'A' + 10);
  else
    return false;
  return true;
}

// Takes the digits without their prefix and writes rgb only on success.
bool parseHex(std::string_view digits, uint32_t& rgb) {
  uint32_t v = 0;
  for (char c : digits) {
    uint32_t d;
    if (!hexDigit(c, d)) return false;
    v = (v << 4) | d;
  }
  // Multiplying by 17 doubles a hex digit: in "abc" the a is 10, 10 * 17 is 170 or AA, and the
  // whole becomes AABBCC.
  if (digits.size() == 3) {
    uint32_t r = (v >> 8) & 0xF, g = (v >> 4) & 0xF, b = v & 0xF;
    v = (r * 17) << 16 | (g * 17) << 8 | (b * 17);
  } else if (digits.size() != 6) {
    return false;
  }
  rgb = v;
  return true;
}

std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace

// The prefix decides the form, so a malformed # or 0x colour fails without being looked up as a
// name. The 0x form needs all six digits, while # also takes three.
bool parseAssetColor(std::string_view text, const std::map<std::string, uint32_t, std::less<>>& palette,
                     uint32_t& rgb) {
  if (text.size() > 1 && text[0] == '#') return parseHex(text.substr(1), rgb);
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return text.size() == 8 && parseHex(text.substr(2), rgb);
  }
  auto it = palette.find(text);
  if (it == palette.end()) return false;
  rgb = it->second;
  return true;
}

namespace assets {

void readPalette(std::string_view file, std::string_view text, Palette& palette, std::vector<AssetError>& errors) {
  bool inSection = false;
  int lineNo = 0;
  size_t pos = 0;
  // The <= matters for termination: the last line sets pos to size + 1, whether or not it ends in
  // a newline.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (line.starts_with("#")) {
      // Any heading level opens the section, and the next heading with another text, even a deeper
      // one, closes it.
      std::string heading = trim(line.substr(line.find_first_not_of('#')));
      inSection = heading == "Palette";
      continue;
    }
    if (!inSection) continue;
    std::string row = trim(line);
    if (!row.starts_with("|")) continue;
    // Cells: | `name` | #RRGGBB | what it is for |
    std::vector<std::string> cells;
    // Starting at 1 skips the opening bar. A closing bar adds no empty cell, because p then equals
    // the row size.
    size_t p = 1;
    while (p < row.size()) {
      size_t q = row.find('|', p);
      if (q == std::string::npos) q = row.size();
      cells.push_back(trim(std::string_view(row).substr(p, q - p)));
      p = q + 1;
    }
    if (cells.size() < 2) continue;
    const std::string& nameCell = cells[0];
    if (nameCell.size() < 3 || nameCell.front() != '`' || nameCell.back() != '`') continue;  // header, rule
    std::string name = nameCell.substr(1, nameCell.size() - 2);
    uint32_t rgb = 0;
    std::string hex = cells[1];
    if (hex.size() >= 2 && hex.front() == '`' && hex.back() == '`') hex = hex.substr(1, hex.size() - 2);
    if (hex.empty() || hex[0] != '#' || !parseHex(std::string_view(hex).substr(1), rgb)) {
      errors.push_back({std::string(file), lineNo, "", "palette." + name, "bad colour \"" + cells[1] + "\""});
      continue;
    }
    bool validName = !name.empty();
    for (char c : name)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) validName = false;
    if (!validName) {
      errors.push_back({std::string(file), lineNo, "", "palette", "bad colour name \"" + name + "\""});
      continue;
    }
    // emplace keeps the first colour, so a repeated name is reported but changes nothing.
    if (!palette.emplace(name, rgb).second)
      errors.push_back({std::string(file), lineNo, "", "palette." + name, "colour named twice"});
  }
}

}  // namespace assets

}  // namespace rt

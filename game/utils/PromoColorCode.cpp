/*
 * Translates between link text and pixel colours through one set of tables, built on first use and
 * shared by both directions. Reading looks each pixel up by colour and appends that entry's text;
 * writing finds each character's place in the alphabet and takes the colour of the entry.
 */
#include "utils/PromoColorCode.h"

#include <stdexcept>
#include <unordered_map>

#include "rt/net.h"

namespace slush {

static_assert(PromoColorCode::ALPHABET.size() == 85, "entries 1 to 85 are the alphabet");

namespace {

struct Tables {
  std::array<uint32_t, PromoColorCode::TABLE_SIZE> colors{};
  std::array<std::string, PromoColorCode::TABLE_SIZE> texts{};
  std::unordered_map<uint32_t, int> entries;  // colour -> its first entry
  Tables() {
    const auto& L = PromoColorCode::LEVELS;
    colors[0] = 0x000000;
    for (int k = 1; k < PromoColorCode::TABLE_SIZE; ++k) {
      // Entry 27 has the base-5 digits 1, 0, 2, which gives 0x441177 and stands for 'A'. Entries
      // past the alphabet keep their empty text, so they add nothing when read.
      colors[k] = (uint32_t(L[k / 25]) << 16) | (uint32_t(L[(k / 5) % 5]) << 8) | L[k % 5];
      if (k <= static_cast<int>(PromoColorCode::ALPHABET.size()))
        texts[k] = std::string(1, PromoColorCode::ALPHABET[k - 1]);
    }
    // Walking down lets the lowest entry overwrite the others, should two entries ever share a
    // colour.
    for (int k = PromoColorCode::TABLE_SIZE - 1; k >= 0; --k) entries[colors[k]] = k;
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

}  // namespace

const std::array<uint32_t, PromoColorCode::TABLE_SIZE>& PromoColorCode::colorTable() {
  return tables().colors;
}
const std::array<std::string, PromoColorCode::TABLE_SIZE>& PromoColorCode::textTable() {
  return tables().texts;
}

std::optional<int> PromoColorCode::entryOf(uint32_t rgb) {
  const auto& entries = tables().entries;
  auto it = entries.find(rgb);
  if (it == entries.end()) return std::nullopt;
  return it->second;
}

std::optional<uint32_t> PromoColorCode::colorFor(char c) {
  size_t at = ALPHABET.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  // Entry 0 is the padding, so the character at index 0 belongs to entry 1.
  return colorTable()[at + 1];
}

std::string PromoColorCode::read(const rt::ImagePixels& picture, int startRow, const UnknownColor& unknown) {
  std::string text;
  const auto& texts = textTable();
  for (int y = startRow < 0 ? 0 : startRow; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t argb = picture.at(x, y);
      // The alpha byte is dropped before the lookup, so a pixel's transparency does not change
      // what it stands for.
      const uint32_t rgb = argb & 0xFFFFFF;
      if (auto entry = entryOf(rgb)) {
        text += texts[*entry];
      } else if (unknown) {
        unknown(rgb, argb);
      }
    }
  }
  return text;
}

std::vector<uint32_t> PromoColorCode::write(std::string_view text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    auto color = colorFor(text[i]);
    // One unsupported character fails the whole text, so a caller never gets a partial link.
    if (!color)
      throw std::invalid_argument("the promotion colour code cannot carry the character '" + std::string(1, text[i]) +
                                  "' at position " + std::to_string(i));
    out.push_back(*color);
  }
  return out;
}

}  // namespace slush

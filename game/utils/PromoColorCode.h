// The colour code by which the promotion server writes an icon's link into
// the icon's own pixels, and by which the game reads it back.
//
// The code is a table of 90 colours (0xRRGGBB), each standing for a text of
// at most one character:
//   entry 0       black 0x000000, which stands for nothing (the padding);
//   entries 1-85  the characters of ALPHABET, in its order;
//   entries 86-89 blanks, which stand for nothing either (free for framing
//                 the code strip).
// The colour of entry k (1 to 89) is built from the three base-5 digits of
// k, each digit d giving the channel value LEVELS[d]:
//   red = LEVELS[k / 25], green = LEVELS[(k / 5) % 5], blue = LEVELS[k % 5]
// so 'a' (entry 1) is 0x111144 and 'b' (entry 2) 0x111177. The levels lie
// 0x33 apart, so a colour is told apart from its neighbours even after a
// careless re-save.
//
// An icon carries its link in the pixel rows from START_ROW (144) down to
// its last row, read row by row and left to right over the full width; a
// colour outside the table adds nothing, and nothing ends the reading
// early. tools/promo-icon writes a link into a picture this way.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
struct ImagePixels;
}

namespace slush {

class PromoColorCode {
 public:
  static constexpr int TABLE_SIZE = 90;
  static constexpr int START_ROW = 144;
  static constexpr std::string_view ALPHABET =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:/.?=&-_%+#~!$'()*,;@[]";
  static constexpr std::array<uint8_t, 5> LEVELS{0x11, 0x44, 0x77, 0xAA, 0xDD};

  // The colours and texts of the code, by entry.
  static const std::array<uint32_t, TABLE_SIZE>& colorTable();
  static const std::array<std::string, TABLE_SIZE>& textTable();

  // The entry of a colour (the first equal one), or nothing.
  static std::optional<int> entryOf(uint32_t rgb);
  // The colour that stands for a character, or nothing for a character the
  // code cannot carry.
  static std::optional<uint32_t> colorFor(char c);

  // Called for every pixel whose colour is not in the table: the colour
  // (0xRRGGBB) and the pixel's full 32-bit value.
  using UnknownColor = std::function<void(uint32_t rgb, uint32_t argb)>;
  // The text the picture's rows from `startRow` carry; empty when the
  // picture has no such row.
  static std::string read(const rt::ImagePixels& picture, int startRow = START_ROW,
                          const UnknownColor& unknown = nullptr);
  // The colours that write `text`, one per character; throws
  // std::invalid_argument naming the first character the code cannot carry.
  static std::vector<uint32_t> write(std::string_view text);
};

}  // namespace slush

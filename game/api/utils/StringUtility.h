// Display texts for numbers, money (integer cents), frame counts and dates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slush {

class StringUtility {
 public:
  StringUtility() = delete;

  // ASCII letters A-Z lowered, every other byte (UTF-8 included) kept: the
  // same answer in every locale.
  static std::string toLowerCase(std::string_view text);

  // Thousands commas: 1234 -> "1,234", -100000 -> "-100,000".
  static std::string addCommasToNumber(std::int64_t number);

  // "$" + whole dollars (no commas) + "." + two digits of cents:
  // 123456789 -> "$1234567.89", 5 -> "$0.05". A negative amount puts the
  // sign first: -195 -> "-$1.95".
  static std::string convertCentsToDollarString(std::int64_t cents);

  // Frames at 30 a second as [hh:]mm:ss[:hundredths]; minutes run past 59
  // when hours are not shown. 1234 -> "00:41:13". Negative counts read as 0.
  static std::string convertFramesToTimecode(std::int64_t frames, bool showHundredths = true, bool showHours = false);

  // A date from milliseconds since 1 January 1970. The pattern's first
  // month token of "MM" (two digits), "mm" (plain), "M" (full English name),
  // "m" (three letters), its day token "DD" or "dd" and its year token
  // "YYYY" or "YY" are replaced; other characters stay as they are.
  static std::string convertTimestampToDate(double timestampMs, std::string_view pattern = "MM-DD-YYYY",
                                            bool useUTC = true);
};

}  // namespace slush

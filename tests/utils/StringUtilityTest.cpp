/*
 * Checks the text the game shows for numbers, money, times and dates. Each test runs a table of
 * inputs against exact strings, with zero, negative and extreme values among them.
 */
#include "api/utils/StringUtility.h"

#include <gtest/gtest.h>

namespace slush {
namespace {

TEST(StringUtility, AddCommasToNumber) {
  // The minus sign does not count as a digit, so -123 gets no comma. INT64_MIN is here because its
  // positive value does not fit in 64 bits, so simply negating it would overflow.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1234, "1,234"},
      {-123, "-123"},
      {-1234, "-1,234"},
      {-100000, "-100,000"},
      {123456789, "123,456,789"},
      {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (auto [n, text] : cases) EXPECT_EQ(StringUtility::addCommasToNumber(n), text) << n;
}

TEST(StringUtility, ConvertCentsToDollarString) {
  // Cents are padded to two digits, the sign goes before the dollar sign, and thousands get no
  // commas.
  const std::pair<std::int64_t, const char*> cases[] = {
      {123456789, "$1234567.89"}, {1200, "$12.00"}, {5, "$0.05"},   {0, "$0.00"}, {99, "$0.99"},
      {100000, "$1000.00"},       {-195, "-$1.95"}, {-5, "-$0.05"},
  };
  for (auto [cents, text] : cases) EXPECT_EQ(StringUtility::convertCentsToDollarString(cents), text) << cents;
}

TEST(StringUtility, ConvertFramesToTimecode) {
  struct Case {
    std::int64_t frames;
    bool hundredths, hours;
    const char* text;
  };
  // There are 30 frames to a second: 1234 frames are 41 seconds and 4 frames, and 4/30 is 13
  // hundredths. Hundredths are rounded, so 29 frames give 97. Without the hours field minutes run
  // on past 59, and negative counts show as zero.
  const Case cases[] = {
      {1234, true, false, "00:41:13"}, {1234, false, false, "00:41"},     {1234, true, true, "00:00:41:13"},
      {9000, true, false, "05:00:00"}, {108001, true, false, "60:00:03"}, {108001, true, true, "01:00:00:03"},
      {29, true, false, "00:00:97"},   {30, true, false, "00:01:00"},     {15, true, false, "00:00:50"},
      {-5, true, false, "00:00:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringUtility::convertFramesToTimecode(c.frames, c.hundredths, c.hours), c.text) << c.frames;
}

TEST(StringUtility, ConvertTimestampToDate) {
  const double march7 = 1709769600000.0;  // 7 March 2024, 00:00 UTC
  // Doubled capitals pad with a zero and doubled small letters do not; a single M gives the
  // month's full name and a single m its short one. Other text passes through.
  const std::pair<const char*, const char*> cases[] = {
      {"MM-DD-YYYY", "03-07-2024"}, {"mm/dd/YY", "3/7/24"}, {"m dd", "Mar 7"},
      {"M DD", "March 07"},         {"MM-YYYY", "03-2024"}, {"day DD of M", "day 07 of March"},
  };
  for (auto [pattern, text] : cases) EXPECT_EQ(StringUtility::convertTimestampToDate(march7, pattern), text) << pattern;
  EXPECT_EQ(StringUtility::convertTimestampToDate(0), "01-01-1970");
  // One millisecond before the epoch belongs to the day before. A value beyond any calendar date
  // falls back to the epoch's own date.
  EXPECT_EQ(StringUtility::convertTimestampToDate(-1), "12-31-1969");
  EXPECT_EQ(StringUtility::convertTimestampToDate(1e300), "01-01-1970");
}

}  // namespace
}  // namespace slush

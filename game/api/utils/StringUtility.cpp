/*
 * Turns numbers into display text with static functions that share no state. The number formats
 * work in integers, apart from the rounding of hundredths, and pad through twoDigits. Dates are
 * split into calendar parts first, and those then replace the tokens found in the pattern.
 */
#include "api/utils/StringUtility.h"

#include <cmath>
#include <ctime>

#include "api/utils/MathUtility.h"

namespace slush {

std::string StringUtility::toLowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

namespace {

// Pads but never cuts, so 108000 frames without hours read "60:00:00". Callers pass values of 0 or
// more.
std::string twoDigits(std::int64_t n) {
  std::string s = std::to_string(n);
  return n < 10 ? "0" + s : s;
}

void replaceFirst(std::string& text, std::string_view token, const std::string& with) {
  // find reports an empty token at position 0; a pattern without a month arrives here that way.
  if (token.empty()) return;
  size_t at = text.find(token);
  if (at != std::string::npos) text.replace(at, token.size(), with);
}

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string StringUtility::addCommasToNumber(std::int64_t number) {
  std::string digits = std::to_string(number);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  // Walk from the right; a comma follows every character with a positive
  // multiple of three characters to its right, except the minus sign.
  size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out.push_back(digits[i]);
    size_t right = n - 1 - i;
    // In "-100000" the minus has six characters to its right, which would give "-,100,000" without
    // the sign test.
    if (right > 0 && right % 3 == 0 && digits[i] != '-') out.push_back(',');
  }
  return out;
}

std::string StringUtility::convertCentsToDollarString(std::int64_t cents) {
  std::string sign;
  // The amount is made unsigned before it is negated, since the lowest int64 has no positive
  // counterpart.
  std::uint64_t magnitude = static_cast<std::uint64_t>(cents);
  if (cents < 0) {
    sign = "-";
    magnitude = 0 - magnitude;  // well defined for INT64_MIN as well
  }
  std::uint64_t dollars = magnitude / 100;
  std::uint64_t remainder = magnitude % 100;
  std::string rest = std::to_string(remainder);
  if (remainder < 10) rest = "0" + rest;
  return sign + "$" + std::to_string(dollars) + "." + rest;
}

std::string StringUtility::convertFramesToTimecode(std::int64_t frames, bool showHundredths, bool showHours) {
  if (frames < 0) frames = 0;
  std::string out;
  if (showHours) {
    // An hour is 30 * 60 * 60 = 108000 frames and a minute 1800; each unit is subtracted before
    // the next is taken.
    std::int64_t hours = frames / 108000;
    frames -= hours * 108000;
    out += twoDigits(hours) + ":";
  }
  std::int64_t minutes = frames / 1800;
  frames -= minutes * 1800;
  std::int64_t seconds = frames / 30;
  frames -= seconds * 30;
  out += twoDigits(minutes) + ":" + twoDigits(seconds);
  if (showHundredths) {
    // At most 29 frames are left, which round to 97, so this never reaches 100. For 1234 frames, 4
    // are left after 41 seconds and give 13.
    auto hundredths = static_cast<std::int64_t>(MathUtility::roundHalfUp(static_cast<double>(frames) / 30.0 * 100.0));
    out += ":" + twoDigits(hundredths);
  }
  return out;
}

std::string StringUtility::convertTimestampToDate(double timestampMs, std::string_view pattern, bool useUTC) {
  // Outside the calendar's range (±100,000,000 days) read as the epoch.
  if (!std::isfinite(timestampMs) || std::fabs(timestampMs) > 8.64e15) timestampMs = 0;
  // floor keeps times before 1970 in the right second: -1 ms becomes second -1, on 31 December
  // 1969 in UTC, where a plain cast would give 0.
  auto seconds = static_cast<std::time_t>(std::floor(timestampMs / 1000.0));
  std::tm parts{};
  if (useUTC)
    gmtime_r(&seconds, &parts);
  else
    localtime_r(&seconds, &parts);
  int day = parts.tm_mday;
  int month = parts.tm_mon + 1;
  std::string year = std::to_string(parts.tm_year + 1900);

  std::string text(pattern);
  std::string_view monthToken;
  std::string monthText;
  // Double letters are tested before single ones, because a search for "M" would also match inside
  // "MM". Only the first kind found is replaced, and only once.
  if (text.find("MM") != std::string::npos) {
    monthToken = "MM";
    monthText = twoDigits(month);
  } else if (text.find("mm") != std::string::npos) {
    monthToken = "mm";
    monthText = std::to_string(month);
  } else if (text.find('M') != std::string::npos) {
    monthToken = "M";
    monthText = kMonthNames[month - 1];
  } else if (text.find('m') != std::string::npos) {
    monthToken = "m";
    monthText = kMonthShort[month - 1];
  }
  bool twoDigitDay = text.find("DD") != std::string::npos;
  // Looked for ahead of "YY", which would otherwise match the first half of "YYYY".
  bool fullYear = text.find("YYYY") != std::string::npos;

  // Time 0 in UTC with the pattern "M dd, YYYY" gives "January 1, 1970".
  replaceFirst(text, monthToken, monthText);
  if (twoDigitDay)
    replaceFirst(text, "DD", twoDigits(day));
  else
    replaceFirst(text, "dd", std::to_string(day));
  if (fullYear)
    replaceFirst(text, "YYYY", year);
  else
    replaceFirst(text, "YY", year.size() > 2 ? year.substr(2) : std::string());
  return text;
}

}  // namespace slush

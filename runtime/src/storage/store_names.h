// Shared helpers of the store backends.
#pragma once

#include <ctime>
#include <string>

namespace rt::store_detail {

// "20240131T235959Z": the current time in UTC, for set-aside file names.
inline std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// The n-th candidate name for setting `fileName` aside: n 0 has no counter.
inline std::string asideName(const std::string& fileName, const std::string& stamp, int n) {
  std::string s = fileName + ".unreadable-" + stamp;
  if (n > 0) s += "-" + std::to_string(n);
  return s;
}

}  // namespace rt::store_detail

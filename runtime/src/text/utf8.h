// UTF-8 <-> UTF-32 conversion for the text engine.
#pragma once

#include <string>
#include <string_view>

namespace rt::text {

// Invalid or truncated sequences become U+FFFD; so do surrogates.
std::u32string decodeUtf8(std::string_view s);
void appendUtf8(std::string& out, char32_t c);
std::string encodeUtf8(std::u32string_view s);
// ASCII case-insensitive comparison (family names, alignment names).
bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace rt::text

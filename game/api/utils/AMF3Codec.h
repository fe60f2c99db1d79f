// AMF 3, the self-describing object encoding that backup files are written
// in: one value (undefined, null, booleans, numbers, text, lists and
// key-value objects) as a byte sequence, with the format's string and
// trait reference tables.
//
//   std::string bytes = AMF3Codec::encode(slotData);
//   rt::Value back = AMF3Codec::decode(bytes);     // throws AMF3Error
//
// The decoder reads outside input: it checks every length, index and marker
// against the bytes it was given, refuses nesting deeper than maxDepth,
// cyclic references and decoded data larger than maxDecodedCost, and throws
// AMF3Error for anything malformed or trailing after the value. Values a
// save never holds (XML, byte arrays, vectors, dictionaries, externalizable
// objects) are refused too. A date reads as its milliseconds since 1970.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rt/value.h"

namespace slush {

struct AMF3Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class AMF3Codec {
 public:
  // Type markers.
  static constexpr uint8_t UNDEFINED_MARKER = 0x00;
  static constexpr uint8_t NULL_MARKER = 0x01;
  static constexpr uint8_t FALSE_MARKER = 0x02;
  static constexpr uint8_t TRUE_MARKER = 0x03;
  static constexpr uint8_t INTEGER_MARKER = 0x04;
  static constexpr uint8_t DOUBLE_MARKER = 0x05;
  static constexpr uint8_t STRING_MARKER = 0x06;
  static constexpr uint8_t XML_DOC_MARKER = 0x07;
  static constexpr uint8_t DATE_MARKER = 0x08;
  static constexpr uint8_t ARRAY_MARKER = 0x09;
  static constexpr uint8_t OBJECT_MARKER = 0x0A;
  static constexpr uint8_t XML_MARKER = 0x0B;
  static constexpr uint8_t BYTE_ARRAY_MARKER = 0x0C;
  static constexpr uint8_t DICTIONARY_MARKER = 0x11;

  // The range of the format's 29-bit integers.
  static constexpr int32_t INTEGER_MIN = -(1 << 28);
  static constexpr int32_t INTEGER_MAX = (1 << 28) - 1;

  struct Limits {
    // Lists and objects inside one another, the outermost counting 1.
    int maxDepth = 64;
    // A rough measure of the memory the decoded value takes (16 per value
    // plus the bytes of every text and key, with the copies the reference
    // table keeps); references to earlier lists and objects copy them and
    // count again, so a small input cannot expand into a huge value.
    size_t maxDecodedCost = size_t(32) << 20;
  };

  // Whole numbers from INTEGER_MIN to INTEGER_MAX (but not -0) are written
  // as integers, every other number as a double; lists as dense arrays;
  // objects as anonymous dynamic objects, keys in sorted order.
  static std::string encode(const rt::Value& value);
  // Throws AMF3Error (with the byte offset) for malformed or refused input,
  // or for values nested deeper than the limit.
  static rt::Value decode(std::string_view bytes, const Limits& limits);
  static rt::Value decode(std::string_view bytes) { return decode(bytes, Limits{}); }
};

}  // namespace slush

// The backup file format: one save slot's key-value object in AMF 3,
// compressed with zlib (a zlib stream, no header of our own). Files are
// named "*.gaffo".
//
//   std::string bytes = BackupFile::encode(copyOfSlot);   // gameSKU already set
//   rt::Value slot = BackupFile::decode(bytes);           // throws BackupFileError
//
// Decoding reads a file the player picked: the compressed and the
// decompressed sizes are capped, the zlib stream must end exactly at the end
// of the file, and the content must be one AMF 3 object (see AMF3Codec for
// its own limits).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rt/value.h"

namespace slush {

struct BackupFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class BackupFile {
 public:
  static constexpr const char* EXTENSION = ".gaffo";
  static constexpr const char* FILTER_PATTERN = "*.gaffo";
  static constexpr const char* FILTER_DESCRIPTION = "Gaffo Backup Files";
  // The largest file read, and the most its content may decompress to (a
  // save slot is a few kilobytes; the store keeps at most 4 MB an entry).
  static constexpr size_t MAX_FILE_BYTES = size_t(1) << 20;
  static constexpr size_t MAX_DATA_BYTES = size_t(4) << 20;

  // Throws BackupFileError when the data is not an object.
  static std::string encode(const rt::Value& data);
  static rt::Value decode(std::string_view fileBytes);

  // zlib compression of a byte sequence, and its inverse capped at
  // maxBytes of output; throws BackupFileError.
  static std::string compress(std::string_view bytes);
  static std::string decompress(std::string_view bytes, size_t maxBytes);
};

}  // namespace slush

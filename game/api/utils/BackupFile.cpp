/*
 * Chains two steps in each direction: a key-value object becomes AMF 3 bytes and then a zlib
 * stream, and decoding undoes this in reverse. The file size is checked before inflating and the
 * output size while inflating. AMF3Error is turned into BackupFileError here.
 */
#include "api/utils/BackupFile.h"

#include <zlib.h>

#include "api/utils/AMF3Codec.h"

namespace slush {

std::string BackupFile::compress(std::string_view bytes) {
  // The bound is the worst case, so one compress2 call is enough; it then sets size to the real
  // length, to which the text is cut.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                     static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION);
  if (rc != Z_OK) throw BackupFileError("could not compress the backup (zlib error " + std::to_string(rc) + ")");
  out.resize(size);
  return out;
}

std::string BackupFile::decompress(std::string_view bytes, size_t maxBytes) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) throw BackupFileError("could not start decompressing");
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  zs.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char chunk[16384];
  int rc = Z_OK;
  // Runs until zlib reports the stream's own end. Each way out by exception calls inflateEnd
  // first, as z_stream does not free its state itself.
  while (rc != Z_STREAM_END) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk);
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      std::string why =
          zs.msg ? zs.msg : (rc == Z_BUF_ERROR ? "the data ends early" : "zlib error " + std::to_string(rc));
      inflateEnd(&zs);
      throw BackupFileError("not a backup file: " + why);
    }
    size_t produced = sizeof chunk - zs.avail_out;
    // Tested before appending, so the output stays within maxBytes; at most one 16 KB chunk is
    // inflated beyond it.
    if (out.size() + produced > maxBytes) {
      inflateEnd(&zs);
      throw BackupFileError("the backup decompresses to more than " + std::to_string(maxBytes) + " bytes");
    }
    out.append(chunk, produced);
    if (rc == Z_OK && produced == 0 && zs.avail_in == 0) {
      inflateEnd(&zs);
      throw BackupFileError("not a backup file: the data ends early");
    }
  }
  // Input left after the end mark means the file holds more than the stream.
  const bool trailing = zs.avail_in != 0;
  inflateEnd(&zs);
  if (trailing) throw BackupFileError("not a backup file: bytes after the compressed data");
  return out;
}

std::string BackupFile::encode(const rt::Value& data) {
  if (!data.isObject()) throw BackupFileError("a backup holds one key-value object");
  return compress(AMF3Codec::encode(data));
}

rt::Value BackupFile::decode(std::string_view fileBytes) {
  if (fileBytes.size() > MAX_FILE_BYTES)
    throw BackupFileError("the file is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
  std::string data = decompress(fileBytes, MAX_DATA_BYTES);
  rt::Value v;
  try {
    v = AMF3Codec::decode(data);
  } catch (const AMF3Error& e) {
    throw BackupFileError(std::string("not a backup file: ") + e.what());
  }
  if (!v.isObject()) throw BackupFileError("not a backup file: it holds no key-value object");
  return v;
}

}  // namespace slush

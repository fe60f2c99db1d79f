// PNG decoding and encoding for BitmapData, through libpng's classic API so
// that no gamma or colour-profile conversion is ever applied: the pixels the
// game compares (colour keys, link colours) are the bytes in the file.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "render/raster.h"
#include "rt/bitmap.h"

namespace rt {

namespace {

struct ReadState {
  const unsigned char* data;
  size_t size;
  size_t pos;
  char error[256];
};

void readFn(png_structp png, png_bytep out, png_size_t n) {
  auto* st = static_cast<ReadState*>(png_get_io_ptr(png));
  if (n > st->size - st->pos) png_error(png, "unexpected end of data");
  std::memcpy(out, st->data + st->pos, n);
  st->pos += n;
}

void errorFn(png_structp png, png_const_charp msg) {
  auto* st = static_cast<ReadState*>(png_get_error_ptr(png));
  std::snprintf(st->error, sizeof st->error, "%s", msg ? msg : "unknown error");
  png_longjmp(png, 1);
}

void warningFn(png_structp, png_const_charp) {}

// Decodes into `pixels` (unpremultiplied ARGB). Returns false with st.error
// set on failure. Kept free of C++ objects with destructors between setjmp
// and any longjmp: `pixels` and `rows` are sized before libpng reads rows.
bool decode(ReadState& st, std::vector<uint32_t>& pixels, std::vector<png_bytep>& rows, int& width,
            int& height, bool& hasAlpha) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &st, errorFn, warningFn);
  if (!png) {
    std::snprintf(st.error, sizeof st.error, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(st.error, sizeof st.error, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &st, readFn);
  png_set_user_limits(png, BitmapData::kMaxSide, BitmapData::kMaxSide);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colorType = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colorType, &interlace, nullptr, nullptr);
  if (w < 1 || h < 1 || int64_t(w) * h > BitmapData::kMaxPixels) {
    std::snprintf(st.error, sizeof st.error, "image size %ux%u is out of range", unsigned(w), unsigned(h));
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
  // Every format becomes 8-bit B, G, R, A in memory order, which is one
  // little-endian 0xAARRGGBB word per pixel.
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(w) * 4) {
    std::snprintf(st.error, sizeof st.error, "unsupported pixel layout");
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  width = int(w);
  height = int(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(pixels.data() + size_t(y) * w);
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Reads the header's size without decoding, to size the buffers up front.
bool peekSize(std::string_view bytes, uint32_t& w, uint32_t& h) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 24 || std::memcmp(bytes.data(), sig, 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
    return false;
  auto be32 = [&](size_t at) {
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
  };
  w = be32(16);
  h = be32(20);
  return true;
}

struct WriteState {
  std::string out;
  char error[256];
};

void writeFn(png_structp png, png_bytep data, png_size_t n) {
  auto* st = static_cast<WriteState*>(png_get_io_ptr(png));
  st->out.append(reinterpret_cast<const char*>(data), n);
}

void flushFn(png_structp) {}

void writeErrorFn(png_structp png, png_const_charp msg) {
  auto* st = static_cast<WriteState*>(png_get_error_ptr(png));
  std::snprintf(st->error, sizeof st->error, "%s", msg ? msg : "unknown error");
  png_longjmp(png, 1);
}

bool encode(WriteState& st, std::vector<png_bytep>& rows, int width, int height, bool alpha) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &st, writeErrorFn, warningFn);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &st, writeFn, flushFn);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  png_set_bgr(png);
  if (!alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::shared_ptr<BitmapData> BitmapData::decodePNG(std::string_view bytes) {
  uint32_t w = 0, h = 0;
  if (!peekSize(bytes, w, h)) throw BitmapError("Bad PNG: not a PNG file");
  if (w < 1 || h < 1 || w > uint32_t(kMaxSide) || h > uint32_t(kMaxSide) || int64_t(w) * h > kMaxPixels)
    throw BitmapError("Bad PNG: image size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range");
  ReadState st{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0, {0}};
  std::vector<uint32_t> pixels(size_t(w) * h);
  std::vector<png_bytep> rows(h);
  int width = 0, height = 0;
  bool hasAlpha = false;
  if (!decode(st, pixels, rows, width, height, hasAlpha) || width != int(w) || height != int(h))
    throw BitmapError(std::string("Bad PNG: ") + (st.error[0] ? st.error : "inconsistent header"));
  return fromPixels(width, height, pixels, hasAlpha);
}

std::string BitmapData::encodePNG() const {
  check("encodePNG");
  int w = width(), h = height();
  std::vector<uint32_t> pixels(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[size_t(y) * w + x] = getPixel32(x, y);
  // Opaque bitmaps are written as RGB: libpng drops the filler byte.
  std::vector<png_bytep> rows(h);
  for (int y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(pixels.data() + size_t(y) * w);
  WriteState st;
  st.error[0] = 0;
  if (!encode(st, rows, w, h, transparent_))
    throw BitmapError(std::string("PNG encoding failed: ") + (st.error[0] ? st.error : "out of memory"));
  return std::move(st.out);
}

}  // namespace rt

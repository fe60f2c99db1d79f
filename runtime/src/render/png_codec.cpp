// PNG decoding and encoding for BitmapData. Both go through libpng's classic
// API (decoding through the runtime's one PNG decoder, rt::decodePng) so
// that no gamma or colour-profile conversion is ever applied: the pixels the
// game compares (colour keys, link colours) are the bytes in the file.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "rt/bitmap.h"
#include "rt/net.h"

namespace rt {

namespace {

struct WriteState {
  std::string out;
  char error[256];
};

void writeFn(png_structp png, png_bytep data, png_size_t n) {
  auto* st = static_cast<WriteState*>(png_get_io_ptr(png));
  st->out.append(reinterpret_cast<const char*>(data), n);
}

void flushFn(png_structp) {}

void warningFn(png_structp, png_const_charp) {}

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
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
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
  ImagePixels pixels;
  try {
    pixels = decodePng(bytes);
  } catch (const ImageDecodeError& e) {
    throw BitmapError(std::string("Bad PNG: ") + e.what());
  }
  return fromPixels(pixels.width, pixels.height, pixels.argb, true);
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

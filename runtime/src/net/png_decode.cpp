#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "rt/net.h"

namespace rt {

namespace {

struct ReadContext {
  const unsigned char* data;
  size_t size;
  size_t pos;
  char error[200];
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* ctx = static_cast<ReadContext*>(png_get_io_ptr(png));
  if (n > ctx->size - ctx->pos) png_error(png, "the picture is cut short");
  std::memcpy(out, ctx->data + ctx->pos, n);
  ctx->pos += n;
}

void onError(png_structp png, png_const_charp message) {
  auto* ctx = static_cast<ReadContext*>(png_get_error_ptr(png));
  std::snprintf(ctx->error, sizeof ctx->error, "%s", message ? message : "bad PNG");
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Everything the decoder fills in lives on the heap behind one pointer that
// is set before setjmp and never changed, so nothing is lost to longjmp.
struct Buffers {
  ReadContext ctx;
  std::vector<unsigned char> rgba;
  std::vector<png_bytep> rows;
  png_uint_32 width = 0, height = 0;
};

}  // namespace

ImagePixels decodePng(std::string_view bytes, int maxSide) {
  const png_uint_32 side = static_cast<png_uint_32>(std::clamp(maxSide, 1, MAX_IMAGE_SIDE));
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
    throw ImageDecodeError("not a PNG picture");

  const auto buffers = std::make_unique<Buffers>();
  ReadContext& ctx = buffers->ctx;
  ctx = ReadContext{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0, {0}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &ctx, onError, onWarning);
  if (!png) throw ImageDecodeError("out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    throw ImageDecodeError("out of memory");
  }

  // These two only store settings and never raise a PNG error, so they run
  // before setjmp and the size limit is not held across it; after setjmp the
  // error path needs only png, info and buffers, none of which change.
  png_set_read_fn(png, &ctx, readBytes);
  png_set_user_limits(png, side, side);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw ImageDecodeError(std::string("bad PNG picture: ") + ctx.error);
  }
  png_read_info(png, info);

  const int colorType = png_get_color_type(png, info);
  // Every kind of PNG becomes 8-bit RGBA, with no gamma handling, so the
  // stored colour values come through unchanged.
  png_set_expand(png);
  png_set_scale_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  buffers->width = png_get_image_width(png, info);
  buffers->height = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != buffers->width * 4u) png_error(png, "unexpected pixel layout");
  if (static_cast<uint64_t>(buffers->width) * buffers->height > MAX_IMAGE_PIXELS) png_error(png, "picture too large");
  try {
    buffers->rgba.resize(static_cast<size_t>(buffers->width) * buffers->height * 4);
    buffers->rows.resize(buffers->height);
  } catch (...) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw ImageDecodeError("picture too large");
  }
  for (png_uint_32 y = 0; y < buffers->height; ++y)
    buffers->rows[y] = buffers->rgba.data() + static_cast<size_t>(y) * buffers->width * 4;
  png_read_image(png, buffers->rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);

  ImagePixels out;
  out.width = static_cast<int>(buffers->width);
  out.height = static_cast<int>(buffers->height);
  out.argb.resize(static_cast<size_t>(out.width) * out.height);
  const unsigned char* p = buffers->rgba.data();
  for (uint32_t& px : out.argb) {
    px = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
    p += 4;
  }
  return out;
}

}  // namespace rt

// Bitmaps: BitmapData (a rectangle of 32-bit ARGB pixels) and the Bitmap
// display object that shows one.
//
// Pixels are stored premultiplied in a cairo image surface, so the
// rasteriser can draw into them and from them directly; the API only ever
// speaks unpremultiplied 0xAARRGGBB. What that means for callers:
//   - a fully opaque pixel (alpha 255) reads back exactly as written;
//   - a fully transparent pixel reads back as 0x00000000 whatever colour was
//     written with it ("transparent white" is transparent black);
//   - a partly transparent pixel keeps its alpha exactly, and its colour to
//     within the precision of that alpha (colour * alpha / 255 is kept as a
//     whole number), so low alphas lose colour precision. Reading a pixel and
//     writing the value back never changes it.
// An opaque bitmap (transparent = false) has alpha 255 everywhere: the alpha
// of every value written to it is ignored, and drawing onto it blends as if
// over its own colour.
//
// Sizes given as numbers are cut to whole pixels (towards zero); a position
// names the pixel that contains it (so -0.5 is outside). Rectangles cover the
// pixels whose centres lie inside them, so whole-number rectangles cover
// exactly their pixels. Every operation on a
// disposed bitmap throws BitmapError.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rt/display_object.h"
#include "rt/geom.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

struct BitmapError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class BitmapData {
 public:
  // Largest side and largest pixel count a bitmap may have.
  static constexpr int kMaxSide = 16384;
  static constexpr int64_t kMaxPixels = int64_t(1) << 26;

  // width and height are cut to whole pixels; a result below 1 or above the
  // limits throws BitmapError. `fill` is written as by fillRect.
  BitmapData(double width, double height, bool transparent = true, uint32_t fill = 0x00000000);
  ~BitmapData();
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;

  static std::shared_ptr<BitmapData> create(double width, double height, bool transparent = true,
                                            uint32_t fill = 0x00000000);
  // A bitmap from unpremultiplied 0xAARRGGBB values, row by row (the art
  // library's bitmap symbols). Throws BitmapError when the count is wrong.
  static std::shared_ptr<BitmapData> fromPixels(int width, int height, const std::vector<uint32_t>& argb,
                                                bool transparent = true);
  // Decodes a PNG file's bytes exactly into a transparent bitmap: 8-bit
  // channels as stored (16-bit ones rounded to 8), palettes and grey
  // expanded, no gamma or colour profile applied. Throws BitmapError with
  // the decoder's reason on bad data (or a picture over 8192 pixels a side).
  static std::shared_ptr<BitmapData> decodePNG(std::string_view bytes);
  // Encodes as an 8-bit RGBA PNG (RGB for opaque bitmaps) without gamma or
  // colour chunks, so decodePNG(encodePNG()) gives back the same pixels.
  std::string encodePNG() const;

  int width() const;
  int height() const;
  bool transparent() const { return transparent_; }
  Rect rect() const;

  // 0xRRGGBB, unpremultiplied; 0 outside the bitmap.
  uint32_t getPixel(double x, double y) const;
  // 0xAARRGGBB, unpremultiplied; 0 outside the bitmap.
  uint32_t getPixel32(double x, double y) const;
  // Outside the bitmap these do nothing. setPixel keeps the pixel's alpha.
  void setPixel32(double x, double y, uint32_t argb);
  void setPixel(double x, double y, uint32_t rgb);

  // Replaces the pixels of the rectangle (clipped to the bitmap) by `argb`.
  void fillRect(const Rect& r, uint32_t argb);
  // Copies source's pixels in sourceRect to destPoint. Without mergeAlpha
  // the pixels are replaced (an opaque destination takes only the colour);
  // with it they are blended over the existing pixels by their alpha.
  // Source and destination may be the same bitmap, overlapping or not.
  void copyPixels(const BitmapData& source, const Rect& sourceRect, const Point& destPoint, bool mergeAlpha = false);
  // Applies a colour transform to every pixel of the rectangle.
  void colorTransform(const Rect& r, const ColorTransform& ct);

  // Draws a display object over the existing pixels. The source's own
  // transform, colour transform, visibility and mask are ignored; `matrix`
  // and `color` stand in for them. Its children's transforms, colour
  // transforms and masks apply. Vector art is always anti-aliased, whatever
  // the screen quality; `smoothing` filters scaled bitmaps bilinearly.
  // `clip`, in this bitmap's pixels, limits what is touched.
  void draw(const DisplayObject& source, const Matrix& matrix = {}, const ColorTransform& color = {},
            std::optional<Rect> clip = std::nullopt, bool smoothing = false);
  // The same for another bitmap's pixels (which may be this one).
  void draw(const BitmapData& source, const Matrix& matrix = {}, const ColorTransform& color = {},
            std::optional<Rect> clip = std::nullopt, bool smoothing = false);

  std::shared_ptr<BitmapData> clone() const;
  // Frees the pixels; every later use throws. Disposing twice is harmless.
  void dispose();
  bool disposed() const { return surface_ == nullptr; }

  // Changes every time the pixels change (caches key on it).
  uint64_t version() const { return version_; }
  // The pixel surface for the rasteriser (throws when disposed). Whoever
  // draws into it directly calls markDirty() afterwards.
  cairo_surface_t* surface() const;
  void markDirty();
  // Bytes of pixel memory held.
  size_t byteSize() const;

 private:
  void check(const char* op) const;
  uint32_t* row(int y) const;
  void touch();
  cairo_surface_t* surface_ = nullptr;
  bool transparent_ = true;
  uint64_t version_ = 0;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

// Premultiplication helpers shared by the bitmap code and the rasteriser.
uint32_t premultiply(uint32_t argb);
uint32_t unpremultiply(uint32_t premultipliedArgb);

// --- Bitmap ------------------------------------------------------------------

// How a bitmap's position is rounded to whole device pixels when drawn:
// Auto snaps it when it is drawn unscaled and unturned (the common case of a
// picture made at screen resolution and shown at the inverse scale).
enum class PixelSnapping { Never, Always, Auto };

// A display object showing a BitmapData at (0, 0) in its own space, one unit
// per pixel. It takes no pointer input itself (a press on it goes to its
// parent) and hits on its whole rectangle. Several Bitmaps may share one
// BitmapData; changes to the pixels show on the next frame. A disposed or
// missing BitmapData shows nothing and has no bounds.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                  bool smoothing = false);
  ~Bitmap() override;

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> data);
  // Bilinear filtering when drawn scaled or turned (else nearest pixel).
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v) { smoothing_ = v; }
  PixelSnapping pixelSnapping() const { return snapping_; }
  void setPixelSnapping(PixelSnapping s) { snapping_ = s; }

  bool isInteractive() const override { return false; }
  Rect contentBounds() const override;
  bool hitTestContent(double localX, double localY) const override;
  void paintContent(PaintContext& ctx) const override;
  uint64_t paintSignature() const override;

 private:
  struct Tinted;
  std::shared_ptr<BitmapData> data_;
  PixelSnapping snapping_;
  bool smoothing_;
  // The pixels under the last non-trivial colour transform, for the screen.
  mutable std::unique_ptr<Tinted> tinted_;
};

// --- library bitmaps -----------------------------------------------------------

class Library;
struct BitmapSymbol;

// New pixels from an art-library bitmap symbol (the caller owns them and may
// dispose them). Throws BitmapError for a symbol whose pixels do not match
// its size.
std::shared_ptr<BitmapData> bitmapDataFromSymbol(const BitmapSymbol& symbol);
// New pixels of the library's bitmap symbol `name`: throws UnknownSymbol for
// an unknown name and DisplayError when the symbol is not a bitmap.
std::shared_ptr<BitmapData> createLibraryBitmapData(Library& library, std::string_view name);
// Lets the library build Bitmap display objects from bitmap symbols (with
// the symbol's smoothing and automatic pixel snapping).
void installBitmapSymbols(Library& library);

// Paints a bitmap's pixels at (0, 0) of the context's space: its colour
// transform applied, filtered when `smoothing` (and the context allows it),
// snapped as asked. In mask mode it paints its rectangle's coverage.
void paintBitmapData(const PaintContext& ctx, const BitmapData& data, bool smoothing,
                     PixelSnapping snapping = PixelSnapping::Never);

}  // namespace rt

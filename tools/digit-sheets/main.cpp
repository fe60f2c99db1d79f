// digit-sheets: draws the three digit sheets the catalogue cuts numbers from
// (ranktext_large, ranktext_small, qualitytext) and writes them as PNGs.
//
//   digit-sheets [OUT_DIR]      (default: assets/bitmaps)
//
// Each sheet holds the digits 0 to 9 side by side from its left edge, every
// glyph in a column exactly as wide as the catalogue's glyph-width table says
// (GameData::RANK_LARGE_WIDTHS and the others), then the extra glyph (a
// percent sign on the quality sheet) ending at the right edge. A glyph is the
// display face in a cream fill with a thick chocolate outline and a soft
// drop shadow, centred in its column and never wider than it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "core/GameFonts.h"
#include "data/GameData.h"
#include "rt/bitmap.h"
#include "rt/render.h"
#include "rt/text.h"

namespace {

struct Sheet {
  const char* file;
  std::array<int, 11> widths;
  int height;
  double outline;  // outline radius in pixels
  uint32_t fill, shade, ink;
  const char* extra;  // the extra glyph's character
};

std::shared_ptr<rt::TextField> glyph(const std::string& text, double size, uint32_t color) {
  rt::TextSymbol t;
  t.font = "Archivo Black Regular";
  t.size = size;
  t.color = color;
  t.box = rt::Rect(0, 0, size * 2, size * 1.6);
  t.text = text;
  return rt::TextField::fromSymbol(t);
}

// The inked rectangle of a glyph drawn at the origin, in pixels.
rt::Rect inkBounds(const rt::TextField& field) {
  auto probe = rt::BitmapData::create(field.boxWidth() + 4, field.boxHeight() + 4, true, 0);
  probe->draw(field, {}, {}, std::nullopt, true);
  int x0 = probe->width(), y0 = probe->height(), x1 = -1, y1 = -1;
  for (int y = 0; y < probe->height(); ++y)
    for (int x = 0; x < probe->width(); ++x)
      if ((probe->getPixel32(x, y) >> 24) > 40) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return rt::Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// One glyph centred in a column [x, x + w) of the sheet, its ink `inkHeight`
// tall unless that would make it wider than the column allows.
void drawGlyph(rt::BitmapData& sheet, const Sheet& s, const std::string& text, int x, int w, double inkHeight) {
  const double size = 100;
  auto fill = glyph(text, size, s.fill);
  rt::Rect ink = inkBounds(*fill);
  if (ink.isEmpty()) return;
  // The outline and shadow must stay inside the column.
  double room = w - 2 * s.outline - 3;
  double scale = std::min(inkHeight / ink.height, room / ink.width);
  double gx = x + (w - ink.width * scale) / 2 - ink.x * scale;
  double gy = (s.height - ink.height * scale) / 2 - ink.y * scale - s.outline * 0.3;
  rt::Rect column(x, 0, w, s.height);
  auto at = [&](double dx, double dy) {
    rt::Matrix m = rt::Matrix::scaling(scale, scale);
    m.translate(gx + dx, gy + dy);
    return m;
  };
  auto outline = glyph(text, size, s.ink), shade = glyph(text, size, s.shade);
  rt::ColorTransform soft(1, 1, 1, 0.25);
  for (int i = 0; i < 24; ++i) {
    double a = i * rt::kPi / 12;
    sheet.draw(*outline, at(s.outline * std::cos(a) + s.outline * 0.4, s.outline * std::sin(a) + s.outline * 0.7), soft,
               column, true);
  }
  for (int i = 0; i < 32; ++i) {
    double a = i * rt::kPi / 16;
    sheet.draw(*outline, at(s.outline * std::cos(a), s.outline * std::sin(a)), {}, column, true);
  }
  // The fill, its lower part a shade warmer: drawn shaded, then the fill
  // again over the upper part.
  sheet.draw(*shade, at(0, 0), {}, column, true);
  double top = gy + ink.y * scale;
  rt::Rect upper(x, 0, w, std::floor(top + ink.height * scale * 0.56));
  sheet.draw(*fill, at(0, 0), {}, upper, true);
}

void makeSheet(const Sheet& s, const std::string& dir) {
  int width = 0;
  for (int w : s.widths) width += w;
  auto sheet = rt::BitmapData::create(width, s.height, true, 0);
  // Every digit inked to one height, leaving room for the outline and shadow.
  double inkHeight = s.height - 3 * s.outline - 4;
  int x = 0;
  for (int d = 0; d < 10; ++d) {
    drawGlyph(*sheet, s, std::to_string(d), x, s.widths[static_cast<size_t>(d)], inkHeight);
    x += s.widths[static_cast<size_t>(d)];
  }
  if (s.widths[10] > 0) drawGlyph(*sheet, s, s.extra, x, s.widths[10], inkHeight * 0.8);
  std::string path = dir + "/" + s.file;
  rt::writePNG(*sheet, path);
  std::printf("digit-sheets: %s, %d x %d\n", path.c_str(), sheet->width(), sheet->height());
}

}  // namespace

int main(int argc, char** argv) {
  slush::GameFonts::install();  // the game's fonts, before any text
  std::string dir = argc > 1 ? argv[1] : "assets/bitmaps";
  try {
    const uint32_t ink = 0x4F2C20, cream = 0xFFF4E0, vanilla = 0xFFD36E, white = 0xFFFFFF, sky = 0xA7D8F0;
    makeSheet({"ranktext_large.png", slush::GameData::RANK_LARGE_WIDTHS, 120, 7, cream, vanilla, ink, ""}, dir);
    makeSheet({"ranktext_small.png", slush::GameData::RANK_SMALL_WIDTHS, 104, 6, cream, vanilla, ink, ""}, dir);
    makeSheet({"qualitytext.png", slush::GameData::QUALITY_WIDTHS, 56, 3.5, white, sky, ink, "%"}, dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "digit-sheets: %s\n", e.what());
    return 1;
  }
  return 0;
}

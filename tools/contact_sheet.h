// A captioned contact sheet of pictures (screens, other sheets): each picture
// shrunk to fit a box, framed, with its caption under it, in rows, under a
// title. Shared by the sheet tools that lay out whole screens.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/render.h"
#include "sheet_caption.h"

namespace sheet {

constexpr uint32_t kPaper = 0xF7EEE2;
constexpr uint32_t kFrame = 0x8A6E5A;

// The picture shrunk by `scale` (at most 1) with every new pixel the average
// of the pixels it covers, so thin lines and text stay legible instead of
// breaking up as they would when sampled.
inline std::shared_ptr<rt::BitmapData> shrink(const rt::BitmapData& from, double scale) {
  const int w = std::max(1, int(std::lround(from.width() * scale)));
  const int h = std::max(1, int(std::lround(from.height() * scale)));
  if (w >= from.width() && h >= from.height()) {
    auto copy = rt::BitmapData::create(from.width(), from.height(), false);
    copy->copyPixels(from, from.rect(), {0, 0});
    return copy;
  }
  std::vector<uint32_t> source(size_t(from.width()) * from.height());
  for (int y = 0; y < from.height(); ++y)
    for (int x = 0; x < from.width(); ++x) source[size_t(y) * from.width() + x] = from.getPixel32(x, y);
  std::vector<uint32_t> out(size_t(w) * h);
  const double fx = double(from.width()) / w, fy = double(from.height()) / h;
  for (int y = 0; y < h; ++y) {
    const int y0 = int(y * fy), y1 = std::max(y0 + 1, std::min(from.height(), int(std::ceil((y + 1) * fy))));
    for (int x = 0; x < w; ++x) {
      const int x0 = int(x * fx), x1 = std::max(x0 + 1, std::min(from.width(), int(std::ceil((x + 1) * fx))));
      uint64_t r = 0, g = 0, b = 0, n = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const uint32_t p = source[size_t(sy) * from.width() + sx];
          r += (p >> 16) & 0xFF, g += (p >> 8) & 0xFF, b += p & 0xFF, ++n;
        }
      out[size_t(y) * w + x] =
          0xFF000000u | uint32_t((r + n / 2) / n) << 16 | uint32_t((g + n / 2) / n) << 8 | uint32_t((b + n / 2) / n);
    }
  }
  return rt::BitmapData::fromPixels(w, h, out, false);
}

struct Tile {
  std::shared_ptr<rt::BitmapData> picture;
  std::string caption;
};

struct Layout {
  int columns = 3;
  double boxWidth = 480, boxHeight = 320;  // every picture is shrunk to fit this box
  double gap = 18;
  std::string title;
};

// The sheet, opaque, on the paper colour.
inline std::shared_ptr<rt::BitmapData> contactSheet(const std::vector<Tile>& tiles, const Layout& layout) {
  constexpr double kCaption = 13, kTitle = 20;
  const int columns = std::max(1, std::min<int>(layout.columns, int(tiles.size())));
  const int rows = (int(tiles.size()) + columns - 1) / columns;
  const double top = layout.title.empty() ? layout.gap : kTitle * 2 + layout.gap;
  const double cellW = layout.boxWidth + layout.gap, cellH = layout.boxHeight + kCaption * 1.5 + 10 + layout.gap;
  const double width = columns * cellW + layout.gap, height = top + rows * cellH;

  auto root = std::make_shared<rt::Sprite>();
  auto paper = std::make_shared<rt::Shape>();
  root->addChild(paper);
  auto& g = paper->graphics();
  g.beginFill(kPaper);
  g.drawRect(0, 0, width, height);
  g.endFill();
  if (!layout.title.empty()) {
    auto title = caption(layout.title, kTitle, true, width);
    title->setY(layout.gap * 0.6);
    root->addChild(title);
  }
  for (size_t i = 0; i < tiles.size(); ++i) {
    const rt::BitmapData& picture = *tiles[i].picture;
    const double scale = std::min({1.0, layout.boxWidth / picture.width(), layout.boxHeight / picture.height()});
    auto small = shrink(picture, scale);
    const double left = layout.gap + (i % columns) * cellW, cellTop = top + (i / columns) * cellH;
    const double x = std::round(left + (layout.boxWidth - small->width()) / 2);
    const double y = std::round(cellTop + layout.boxHeight - small->height());
    g.beginFill(kFrame);
    g.drawRect(x - 1, y - 1, small->width() + 2, small->height() + 2);
    g.endFill();
    auto shown = std::make_shared<rt::Bitmap>(small, rt::PixelSnapping::Always, false);
    shown->setX(x);
    shown->setY(y);
    root->addChild(shown);
    auto text = caption(tiles[i].caption, kCaption, false, layout.boxWidth);
    text->setX(left);
    text->setY(cellTop + layout.boxHeight + 6);
    root->addChild(text);
  }
  auto sheet = rt::BitmapData::create(width, height, false, 0xFF000000u | kPaper);
  sheet->draw(*root);
  return sheet;
}

}  // namespace sheet

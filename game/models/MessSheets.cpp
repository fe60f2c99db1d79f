/*
 * Makes the bitmaps that tie each findable object's picture to a unique colour. The two sheets
 * share one tile layout and are filled by id, while the map follows the scene's child order and
 * finds the id in each object's name. keyColor serves both the key sheet and the map, so a colour
 * read from one can be matched in the other.
 */
#include "models/MessSheets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rt/bitmap.h"
#include "rt/display.h"

namespace slush {

namespace {

constexpr uint32_t PICTURE_BACKGROUND = 0xFFFFF4E0;  // cream
constexpr double PICTURE_FILL = 60;                  // the picture's longer side in a 72 tile
constexpr int OPAQUE_ENOUGH = 128;                   // coverage that counts as the object's area

std::shared_ptr<rt::DisplayObject> objectAt(const rt::Container& objects, int id) {
  return objects.findChild("obj" + std::to_string(id));
}

}  // namespace

// Ids 0 to 73 give red 20 to 230 in steps of 30 and green 20 to 236 in steps of 24, so no two
// share a colour and no channel overflows. Id 73 has remainder 1 and quotient 9: red 50, green
// 236, blue 90.
uint32_t MessSheets::keyColor(int id) {
  const uint32_t red = 20 + 30 * static_cast<uint32_t>(id % 8);
  const uint32_t green = 20 + 24 * static_cast<uint32_t>(id / 8);
  const uint32_t blue = 90;
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

std::shared_ptr<rt::BitmapData> MessSheets::pictureSheet(const rt::Container& objects) {
  auto sheet = rt::BitmapData::create(SHEET_WIDTH * PICTURE_TILE, 2 * PICTURE_TILE, false, PICTURE_BACKGROUND);
  for (int id = 0; id < TOTAL_OBJECTS; ++id) {
    auto object = objectAt(objects, id);
    if (!object) continue;
    const rt::Rect b = object->bounds(object.get());
    // An object without area would make the scale below divide by zero; its tile stays plain
    // background.
    if (b.width <= 0 || b.height <= 0) continue;
    const int row = id / SHEET_WIDTH, column = id - SHEET_WIDTH * row;
    const double s = PICTURE_FILL / std::max(b.width, b.height);
    // Moves the object's centre to the origin, scales, then moves it to the tile's centre; the
    // order matters, as scaling later would shift the tile position too. A 30 by 20 object with id
    // 40 is doubled to 60 by 40 and centred at (252, 108), in row 1, column 3.
    rt::Matrix m = rt::Matrix::translation(-(b.x + b.width / 2), -(b.y + b.height / 2));
    m.scale(s, s);
    m.translate(column * PICTURE_TILE + PICTURE_TILE / 2.0, row * PICTURE_TILE + PICTURE_TILE / 2.0);
    sheet->draw(
        *object, m, {},
        rt::Rect{double(column * PICTURE_TILE), double(row * PICTURE_TILE), double(PICTURE_TILE), double(PICTURE_TILE)},
        true);
  }
  return sheet;
}

std::shared_ptr<rt::BitmapData> MessSheets::keySheet() {
  auto sheet = rt::BitmapData::create(SHEET_WIDTH * KEY_TILE, 2 * KEY_TILE, false, 0xFFFFFFFF);
  for (int id = 0; id < TOTAL_OBJECTS; ++id) {
    const int row = id / SHEET_WIDTH, column = id - SHEET_WIDTH * row;
    sheet->fillRect({double(column * KEY_TILE), double(row * KEY_TILE), double(KEY_TILE), double(KEY_TILE)},
                    keyColor(id));
  }
  return sheet;
}

std::shared_ptr<rt::BitmapData> MessSheets::keyMap(const rt::Container& objects) {
  // Starts fully transparent; keys are opaque, so a pixel of 0 means no object.
  auto map = rt::BitmapData::create(MAP_WIDTH, MAP_HEIGHT, true, 0);
  const rt::Matrix toScene = objects.matrix();
  // In the scene's drawing order, so a key lies where its object is seen.
  for (const auto& object : objects.children()) {
    const std::string& name = object->name();
    if (name.rfind("obj", 0) != 0 || !object->visible()) continue;
    const int id = std::atoi(name.c_str() + 3);
    if (id < 0 || id >= TOTAL_OBJECTS) continue;
    // The object's own matrix applies first, then the container's, giving scene coordinates.
    const rt::Matrix placed = object->matrix().then(toScene);
    rt::Rect b = object->bounds(object.get());
    // The object's bounds in the scene, in whole pixels, cut to the map.
    const rt::Point corners[4] = {
        {b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
    // Starts inverted so the first corner replaces every value. All four corners are needed, since
    // a rotated or flipped object can have its extremes at any of them.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const rt::Point& c : corners) {
      const rt::Point p = placed.transformPoint(c);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // One spare pixel on each side leaves room for soft edges, and the clamps keep the later
    // writes inside the map.
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(MAP_WIDTH, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(MAP_HEIGHT, static_cast<int>(std::ceil(y1)) + 1);
    // An object wholly outside the map ends up with an empty box and is skipped.
    if (right <= left || bottom <= top) continue;
    auto scratch = rt::BitmapData::create(right - left, bottom - top, true, 0);
    rt::Matrix m = placed;
    m.translate(-left, -top);
    scratch->draw(*object, m);
    const uint32_t key = keyColor(id);
    // Each pixel is either painted with the whole key or left alone. Blending at soft edges would
    // create colours that belong to no object or to a wrong one.
    for (int y = 0; y < bottom - top; ++y)
      for (int x = 0; x < right - left; ++x)
        if ((scratch->getPixel32(x, y) >> 24) >= OPAQUE_ENOUGH) map->setPixel32(left + x, top + y, key);
  }
  return map;
}

}  // namespace slush

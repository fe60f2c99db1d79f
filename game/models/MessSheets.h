// The three bitmaps of the hidden-object search, made from the scene's own
// objects when a game starts, so a key always matches what is drawn:
//   - the picture sheet: each object's picture in a 72 by 72 tile (drawn at
//     the game's fixed art factor 1.6), 37 tiles across and 2 down;
//   - the key sheet: each object's key colour filling a 45 by 45 tile;
//   - the colour-key map: one pixel per design unit of the scene, every
//     object's drawn area painted, fully opaque, in its key colour, later
//     objects over earlier ones, as the scene draws them.
// An object id runs from 0 to 73; its tile is in row id / 37, column
// id - 37 * row of both sheets.
#pragma once

#include <cstdint>
#include <memory>

namespace rt {
class BitmapData;
class Container;
}  // namespace rt

namespace slush {

class MessSheets {
 public:
  static constexpr int TOTAL_OBJECTS = 74;
  static constexpr int SHEET_WIDTH = 37;
  static constexpr int KEY_TILE = 45;
  static constexpr int PICTURE_TILE = 72;
  static constexpr int MAP_WIDTH = 640, MAP_HEIGHT = 480;

  MessSheets() = delete;

  // The key colour of an object: opaque, different for every id.
  static uint32_t keyColor(int id);
  // `objects` holds the findable objects named "obj0" to "obj73".
  static std::shared_ptr<rt::BitmapData> pictureSheet(const rt::Container& objects);
  static std::shared_ptr<rt::BitmapData> keySheet();
  static std::shared_ptr<rt::BitmapData> keyMap(const rt::Container& objects);
};

}  // namespace slush

// The picture of a furniture prize on the mini-game show's prize panel: the
// lobby catalogue's thumbnail in its prize-panel box (73 by 70 at the box's
// origin), taking no pointer input. A row whose art is missing gives a plain
// gift box, logged.
#pragma once

#include <memory>

namespace rt {
class DisplayObject;
class Library;
}  // namespace rt

namespace slush {

class FurniData;

class PrizeThumbnail {
 public:
  static constexpr double BOX_WIDTH = 73, BOX_HEIGHT = 70;

  PrizeThumbnail() = delete;
  static std::shared_ptr<rt::DisplayObject> furniture(rt::Library& library, const FurniData& row);
};

}  // namespace slush

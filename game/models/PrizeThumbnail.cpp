/*
 * Wraps a prize's catalogue picture, or a drawn gift box when that cannot be made, in a holder
 * that ignores the mouse, so the caller gets a picture either way.
 */
#include "models/PrizeThumbnail.h"

#include "api/utils/Tracer.h"
#include "data/FurniData.h"
#include "models/FurnitureThumbnail.h"
#include "rt/display.h"
#include "rt/library.h"

namespace slush {

namespace {

// The box spans x 16 to 57, which leaves 16 units free on both sides of the 73 wide panel box.
std::shared_ptr<rt::DisplayObject> giftBox() {
  auto box = std::make_shared<rt::Sprite>();
  rt::Graphics& g = box->graphics();
  g.lineStyle(2.5, 0x4A2C2A);
  g.beginFill(0xF7A1B5);
  g.drawRoundRect(16, 22, 41, 40, 8);
  g.endFill();
  g.beginFill(0xF2C14E);
  g.drawRect(32, 22, 9, 40);
  g.endFill();
  return box;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> PrizeThumbnail::furniture(rt::Library& library, const FurniData& row) {
  auto holder = std::make_shared<rt::Sprite>();
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  std::shared_ptr<rt::DisplayObject> picture;
  // Only failures derived from std::exception lead to the gift box; others pass to the caller.
  try {
    picture = FurnitureThumbnail::create(library, row, FurnitureThumbnail::Variant::PrizePanel);
  } catch (const std::exception& e) {
    // The panel still shows that something was won.
    Tracer::error("No picture of the prize " + row.tag + ": " + e.what());
    picture = giftBox();
  }
  holder->addChild(picture);
  return holder;
}

}  // namespace slush

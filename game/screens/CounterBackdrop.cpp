/*
 * Dresses a fresh library clip and flattens it into pixels. Wall and floor parts go to the chosen
 * frames, the trim is tinted and the masks are set before the draw, because the finished picture
 * doesn't follow later changes to the clip.
 */
#include "screens/CounterBackdrop.h"

#include <string>

#include "models/Worker.h"
#include "rt/bitmap.h"
#include "rt/library.h"

namespace slush {

std::shared_ptr<rt::BitmapData> CounterBackdrop::draw(rt::Library& library, int wallpaper, int flooring,
                                                      uint32_t trim) {
  std::shared_ptr<rt::MovieClip> backdrop = library.createClip(SYMBOL);
  auto holder = backdrop->childAs<rt::Container>("holder");
  auto walls = holder->childAs<rt::Container>("wallparts");
  auto floors = holder->childAs<rt::Container>("floorparts");
  // Parts are found by name, wall1 up to wall12, and a number the art lacks is skipped.
  for (int n = 1; n <= WALL_PARTS; ++n)
    if (auto part = walls->findChildAs<rt::MovieClip>("wall" + std::to_string(n))) part->gotoAndStop(wallpaper);
  for (int n = 1; n <= FLOOR_PARTS; ++n)
    if (auto part = floors->findChildAs<rt::MovieClip>("floor" + std::to_string(n))) part->gotoAndStop(flooring);
  if (auto trimClip = holder->findChild("trim")) trimClip->setColorTransform(Worker::createColorTransform(trim));
  if (auto mask = holder->findChild("wallmask")) walls->setMask(mask);
  if (auto mask = holder->findChild("floormask")) floors->setMask(mask);

  // The fill of 0 with alpha on leaves uncovered pixels see-through.
  auto picture = rt::BitmapData::create(WIDTH, HEIGHT, true, 0);
  picture->draw(*backdrop, {}, {}, rt::Rect(0, 0, WIDTH, HEIGHT), true);
  return picture;
}

}  // namespace slush

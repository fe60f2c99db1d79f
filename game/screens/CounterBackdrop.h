// The lobby as it is seen from behind the take-order and hand-over
// counters: the library's `orderBackdropMC` with the profile's wallpaper,
// flooring and trim colour (the countertop is a clip of its own), flattened
// into one 942 by 530 picture once a shift.
#pragma once

#include <cstdint>
#include <memory>

namespace rt {
class BitmapData;
class Library;
}  // namespace rt

namespace slush {

class CounterBackdrop {
 public:
  CounterBackdrop() = delete;

  static constexpr const char* SYMBOL = "orderBackdropMC";
  static constexpr int WIDTH = 942, HEIGHT = 530;
  static constexpr int WALL_PARTS = 12, FLOOR_PARTS = 9;

  // The picture, transparent where the art leaves windows; the caller owns
  // it. Throws what the library throws for missing art.
  static std::shared_ptr<rt::BitmapData> draw(rt::Library& library, int wallpaper, int flooring, uint32_t trim);
};

}  // namespace slush

// The lobby's backdrop picture: the wallpaper, the flooring, the trim and
// the countertop of the profile's lobby flattened into one bitmap, for each
// screen that shows the lobby.
//
// Every variant fills the 12 wall parts and 9 floor parts of its symbol's
// `holder` with the wallpaper's and the flooring's frame, tints `trim` (and
// `countertop` where the symbol has one) and masks the parts with
// `wallmask` and `floormask`; a wallpaper or flooring number the art has no
// frame for shows frame 1.
//
//   order station, lobby editor   lobbyBackdropMC, 915 by 480 units from the
//                                 visible left edge (the widest screen and one
//                                 unit more); the order station then cuts the
//                                 window holes
//   take-order, hand-over         orderBackdropMC, 942 by 530 units at
//                                 (-151, -40); the counter is a separate
//                                 giveorder_countertop clip
//   end-of-day results            nowindowBackdropMC, 942 by 530 at (-151, -40)
//   worker editor                 nowindowBackdropMC at (-151, -20), wallpaper
//                                 and flooring 1 while a new worker is made
//
// Pictures are drawn at the display's pixel scale and shown at its inverse,
// so they stay sharp on every screen.
#pragma once

#include <cstdint>
#include <memory>

#include "rt/bitmap.h"
#include "rt/display.h"

namespace slush {

struct LobbyLook {
  double wallpaper = 1;
  double flooring = 1;
  uint32_t trim = 0xFFFFFF;
  uint32_t top = 0xFFFFFF;
};

class LobbyBackdrop {
 public:
  enum class Variant { OrderStation, LobbyEditor, CounterStation, EndOfDay, WorkerEditor };

  static constexpr int WALL_PARTS = 12;
  static constexpr int FLOOR_PARTS = 9;
  static constexpr double LOBBY_WIDTH = 915, LOBBY_HEIGHT = 480;
  static constexpr double WIDE_WIDTH = 942, WIDE_HEIGHT = 530;

  struct Picture {
    std::shared_ptr<rt::BitmapData> pixels;
    // Shown at 1 / upscale at the variant's place.
    std::shared_ptr<rt::Bitmap> bitmap;
  };

  LobbyBackdrop() = delete;

  static const char* symbolOf(Variant variant);
  // The variant's symbol set up with the look.
  static std::shared_ptr<rt::MovieClip> createArt(Variant variant, const LobbyLook& look, bool newWorker = false);
  // Draws the variant into its picture and places it.
  static Picture build(Variant variant, const LobbyLook& look, double upscale, bool newWorker = false);
  // The take-order and hand-over stations' counter, tinted.
  static std::shared_ptr<rt::MovieClip> createCountertop(uint32_t top);
  // The frame that shows a saved wallpaper or flooring number on parts of
  // that many frames: the number itself, or 1 when there is no such frame.
  static int partFrame(double number, int frames);
};

}  // namespace slush

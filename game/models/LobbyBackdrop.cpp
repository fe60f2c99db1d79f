/*
 * Builds a lobby picture by setting up a vector symbol with the profile's look and drawing it once
 * into a bitmap. The variant picks the symbol, the size and the place, and createArt sets frames,
 * tints and masks before build draws the result. The drawing is enlarged by the display scale and
 * the bitmap shrunk by the same factor, so sizes and positions stay in design units. The counter
 * of the counter stations is made apart, as a live tinted clip.
 */
#include "models/LobbyBackdrop.h"

#include <cmath>
#include <exception>
#include <string>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "rt/value.h"

namespace slush {

namespace {

bool isLobby(LobbyBackdrop::Variant v) {
  return v == LobbyBackdrop::Variant::OrderStation || v == LobbyBackdrop::Variant::LobbyEditor;
}

// Parts are named from 1 up. The warning is tied to the first part, so one bad number is reported
// once and not for every part.
void stopParts(rt::Container& parts, const char* prefix, int count, double number, const char* what) {
  for (int i = 1; i <= count; ++i) {
    auto part = parts.childAs<rt::MovieClip>(prefix + std::to_string(i));
    const int frame = LobbyBackdrop::partFrame(number, part->totalFrames());
    if (i == 1 && frame != number)
      Tracer::warn(std::string("The lobby has no ") + what + " " + rt::numberToString(number) + "; it shows " + what +
                   " 1.");
    part->gotoAndStop(frame);
  }
}

}  // namespace

const char* LobbyBackdrop::symbolOf(Variant variant) {
  switch (variant) {
    case Variant::OrderStation:
    case Variant::LobbyEditor:
      return "lobbyBackdropMC";
    case Variant::CounterStation:
      return "orderBackdropMC";
    case Variant::EndOfDay:
    case Variant::WorkerEditor:
      break;
  }
  return "nowindowBackdropMC";
}

int LobbyBackdrop::partFrame(double number, int frames) {
  // Not a number, infinite, fractional and out-of-range values all end here, before the cast to
  // int: with 5 frames, 2.5, 0 and 6 each give 1.
  if (!std::isfinite(number) || number != std::floor(number) || number < 1 || number > frames) return 1;
  return static_cast<int>(number);
}

std::shared_ptr<rt::MovieClip> LobbyBackdrop::createArt(Variant variant, const LobbyLook& look, bool newWorker) {
  auto art = rt::Library::global()->createClip(symbolOf(variant));
  auto holder = art->childAs<rt::Container>("holder");
  // A new worker's picture resets wallpaper and flooring alone; trim and countertop still take the
  // look's colours.
  const bool plain = variant == Variant::WorkerEditor && newWorker;
  auto wallparts = holder->childAs<rt::Container>("wallparts");
  auto floorparts = holder->childAs<rt::Container>("floorparts");
  stopParts(*wallparts, "wall", WALL_PARTS, plain ? 1 : look.wallpaper, "wallpaper");
  stopParts(*floorparts, "floor", FLOOR_PARTS, plain ? 1 : look.flooring, "flooring");
  holder->child("trim")->setColorTransform(Worker::createColorTransform(look.trim));
  // Looked up with findChild because not every symbol has a countertop, whereas the trim is
  // expected in each.
  if (auto top = holder->findChild("countertop")) top->setColorTransform(Worker::createColorTransform(look.top));
  wallparts->setMask(holder->child("wallmask"));
  floorparts->setMask(holder->child("floormask"));
  return art;
}

LobbyBackdrop::Picture LobbyBackdrop::build(Variant variant, const LobbyLook& look, double upscale, bool newWorker) {
  // A zero, negative, infinite or NaN scale counts as 1, which also keeps the division by u below
  // valid.
  const double u = upscale > 0 && std::isfinite(upscale) ? upscale : 1;
  const bool lobby = isLobby(variant);
  const double w = lobby ? LOBBY_WIDTH : WIDE_WIDTH, h = lobby ? LOBBY_HEIGHT : WIDE_HEIGHT;
  // Centres the wide art on the 640-unit stage: 320 - 942 / 2 = -151.
  const double x = lobby ? 0 : 320 - w / 2;
  const double y = lobby ? 0 : variant == Variant::WorkerEditor ? -20 : -40;

  Picture picture;
  // Whole pixels are needed for the bitmap: at scale 1.5 the lobby is 1372.5 wide and becomes
  // 1373. A tiny scale such as 0.001 rounds the height 0.48 to 0 and takes the error branch.
  const double pw = MathUtility::roundHalfUp(w * u), ph = MathUtility::roundHalfUp(h * u);
  if (pw >= 1 && ph >= 1) {
    picture.pixels = rt::BitmapData::create(pw, ph, true, 0x00FFFFFF);
    auto art = createArt(variant, look, newWorker);
    // Each symbol's art starts at its own origin and fills the picture.
    picture.pixels->draw(*art, rt::Matrix(u, 0, 0, u, 0, 0), {}, rt::Rect(0, 0, pw, ph), true);
  } else {
    Tracer::error("The lobby backdrop has no size at a display scale of " + rt::numberToString(u) +
                  "; it shows a blank pixel.");
    // One transparent pixel still gives the caller a picture to place.
    picture.pixels = rt::BitmapData::create(1, 1, true, 0);
  }
  picture.bitmap = std::make_shared<rt::Bitmap>(picture.pixels, rt::PixelSnapping::Auto, true);
  picture.bitmap->setScale(1 / u);
  picture.bitmap->setPosition(x, y);
  return picture;
}

std::shared_ptr<rt::MovieClip> LobbyBackdrop::createCountertop(uint32_t top) {
  auto counter = rt::Library::global()->createClip("giveorder_countertop");
  counter->setColorTransform(Worker::createColorTransform(top));
  return counter;
}

}  // namespace slush

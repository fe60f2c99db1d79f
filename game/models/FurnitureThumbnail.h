// The picture of one lobby catalogue row (floor furniture, a poster, a
// wallpaper or a flooring) for a panel: the shop's offers, the lobby
// editor's inventory and the mini-game show's prize panel. Each of the three
// has its own box and scales (the Variant).
//
// The picture is live library art, not a bitmap:
// - flooring "floor" + N: two `flooring_chunk` clips side by side, both
//   stopped on frame N, the pair scaled by the variant's flooring scale;
// - wallpaper "wall" + N: two `wallpaper_holder` clips side by side on frame
//   N, each masked to its top 245 units, the pair scaled by the wallpaper
//   scale;
// - furniture and posters: the symbol named by the tag (stopped on frame 2
//   when it has several frames, except on the prize panel, where it runs its
//   own timeline), shrunk to fit the box with its proportions kept when it
//   is taller or wider than the box (never enlarged) and centred in it:
//   furniture stands on a line as far below the box's centre as the art is
//   half high, posters hang from a line as far above it.
//
// Usage: `holder` being a panel's `thumb`,
//   FurnitureThumbnail::replaceThumb(*thumb,
//       FurnitureThumbnail::create(library, row, FurnitureThumbnail::Variant::Shop));
// A tag without art, or a wallpaper or flooring number the clips have no
// frame for, throws (rt::UnknownSymbol from the library, std::out_of_range
// here): every catalogue row has its art.
#pragma once

#include <memory>
#include <string>

namespace rt {
class Container;
class DisplayObject;
class Library;
}  // namespace rt

namespace slush {

class FurniData;

class FurnitureThumbnail {
 public:
  enum class Variant {
    Shop,         // 73 by 70; flooring 0.3, wallpaper 0.28; several frames: frame 2
    LobbyEditor,  // 73 by 60; flooring 0.25, wallpaper 0.25; several frames: frame 2
    PrizePanel,   // 73 by 70; flooring 0.3, wallpaper 0.28; art left running
  };

  struct Box {
    double width;
    double height;
    double flooringScale;
    double wallpaperScale;
    bool stopOnFrame2;
  };

  // The height of wall that a wallpaper picture shows, before scaling.
  static constexpr double WALLPAPER_HEIGHT = 245;

  static Box boxFor(Variant variant);

  // A new picture of the row, not on the display tree, its box's top-left
  // corner at its origin.
  static std::shared_ptr<rt::DisplayObject> create(rt::Library& library, const FurniData& row, Variant variant);

  // Makes `picture` the only picture of a panel's thumb holder: the holder's
  // first child, if any, is removed (a failure is logged as "Error removing
  // thumb." and the picture is added all the same), then the picture goes in
  // at the holder's origin. A null picture only empties the holder.
  static void replaceThumb(rt::Container& holder, const std::shared_ptr<rt::DisplayObject>& picture);

  // The number after the prefix of a wallpaper or flooring tag ("wall12" ->
  // 12); 0 when the tag has no such number.
  static int surfaceNumber(const std::string& tag, const std::string& prefix);
};

}  // namespace slush

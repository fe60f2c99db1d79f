/*
 * Builds the picture of a catalogue row as live library art and swaps it into a panel's holder.
 * The variant first picks a box with its scales. Wallpaper and flooring then take their frame
 * number from the tag and become a scaled pair of clips, while other rows become a single symbol,
 * measured, shrunk if too large and positioned in the box. The result has no parent until the
 * caller hands it on, and nothing is kept between calls.
 */
#include "models/FurnitureThumbnail.h"

#include <stdexcept>

#include "api/utils/Tracer.h"
#include "data/FurniData.h"
#include "rt/display.h"
#include "rt/library.h"
#include "rt/movieclip.h"

namespace slush {

namespace {

constexpr const char* FLOORING_CLIP = "flooring_chunk";
constexpr const char* WALLPAPER_CLIP = "wallpaper_holder";

// One piece of wall or floor, stopped on the row's frame.
std::shared_ptr<rt::MovieClip> surfacePiece(rt::Library& library, const char* symbol, int number,
                                            const std::string& tag) {
  auto piece = library.createClip(symbol);
  // Frames count from 1, so the 0 that surfaceNumber gives for a malformed tag is rejected here
  // along with numbers past the last frame.
  if (number < 1 || number > piece->totalFrames())
    throw std::out_of_range(std::string(symbol) + " has no frame for " + tag);
  piece->gotoAndStop(number);
  return piece;
}

// Two pieces side by side in a new container, the wallpaper's each cut to
// the top of the wall.
std::shared_ptr<rt::DisplayObject> surfacePair(rt::Library& library, const char* symbol, int number,
                                               const std::string& tag, bool cutToWall, double scale) {
  auto pair = std::make_shared<rt::MovieClip>();
  double x = 0;
  for (int i = 0; i < 2; ++i) {
    auto piece = surfacePiece(library, symbol, number, tag);
    piece->setPosition(x, 0);
    pair->addChild(piece);
    // Read before the mask is attached; the same figure sizes the mask and moves the next piece
    // along.
    const double width = piece->width();
    if (cutToWall) {
      auto window = std::make_shared<rt::Shape>();
      window->graphics().beginFill(0xFFFFFF);
      window->graphics().drawRect(0, 0, width, FurnitureThumbnail::WALLPAPER_HEIGHT);
      window->graphics().endFill();
      // The mask is a sibling of its piece, so it needs the same x to cover it. It is drawn in
      // unscaled units: 245 at the shop's 0.28 shows as 68.6.
      window->setPosition(x, 0);
      pair->addChild(window);
      piece->setMask(window);
    }
    x += width;
  }
  pair->setScaleX(scale);
  pair->setScaleY(scale);
  return pair;
}

}  // namespace

FurnitureThumbnail::Box FurnitureThumbnail::boxFor(Variant variant) {
  switch (variant) {
    case Variant::LobbyEditor:
      return {73, 60, 0.25, 0.25, true};
    case Variant::PrizePanel:
      return {73, 70, 0.3, 0.28, false};
    case Variant::Shop:
    default:
      return {73, 70, 0.3, 0.28, true};
  }
}

int FurnitureThumbnail::surfaceNumber(const std::string& tag, const std::string& prefix) {
  if (tag.size() <= prefix.size() || tag.compare(0, prefix.size(), prefix) != 0) return 0;
  int n = 0;
  for (size_t i = prefix.size(); i < tag.size(); ++i) {
    const char c = tag[i];
    // One bad character voids the whole tag: "wall1a" gives 0, not 1. Testing n before it grows
    // keeps it at 1000009 at the most, well inside an int.
    if (c < '0' || c > '9' || n > 100000) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::shared_ptr<rt::DisplayObject> FurnitureThumbnail::create(rt::Library& library, const FurniData& row,
                                                              Variant variant) {
  const Box box = boxFor(variant);
  if (row.type == FurniData::TYPE_FLOORING)
    return surfacePair(library, FLOORING_CLIP, surfaceNumber(row.tag, "floor"), row.tag, false, box.flooringScale);
  if (row.type == FurniData::TYPE_WALLPAPER)
    return surfacePair(library, WALLPAPER_CLIP, surfaceNumber(row.tag, "wall"), row.tag, true, box.wallpaperScale);

  std::shared_ptr<rt::DisplayObject> art = library.create(row.tag);
  // The frame has to be chosen before the bounds are read, since another frame may have another
  // size.
  if (box.stopOnFrame2)
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(art); clip && clip->totalFrames() > 1)
      clip->gotoAndStop(2);

  // Fitted at scale 1 to begin with; only art too large for the box shrinks.
  const rt::Rect b = art->localBounds();
  double scale = 1;
  if (b.height > box.height || b.width > box.width)
    scale = b.height > b.width ? box.height / b.height : box.width / b.width;
  art->setScaleX(scale);
  art->setScaleY(scale);
  const double w = b.width * scale, h = b.height * scale;
  const double marginX = (box.width - w) / 2, marginY = (box.height - h) / 2;
  // The art's own edges, not its origin, go onto the margins: outlines that
  // reach past the origin do not push the picture off centre.
  const double x = marginX - b.left() * scale;
  // Art 40 by 30 in a 73 by 70 box has a marginY of 20: a poster's top goes to 20, furniture's
  // bottom to 50, which is the same height on the panel.
  const double y =
      row.type == FurniData::TYPE_POSTER ? marginY - b.top() * scale : box.height - marginY - b.bottom() * scale;
  art->setPosition(x, y);
  return art;
}

void FurnitureThumbnail::replaceThumb(rt::Container& holder, const std::shared_ptr<rt::DisplayObject>& picture) {
  try {
    if (holder.numChildren() > 0) holder.removeChildAt(0);
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error removing thumb. ") + e.what());
  }
  if (picture) holder.addChild(picture);
}

}  // namespace slush

#include "models/FurnitureItem.h"

#include <cmath>
#include <exception>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "data/FurniData.h"
#include "models/LobbyGrid.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "rt/movieclip.h"

namespace slush {

FurnitureHost::~FurnitureHost() = default;

namespace {

constexpr const char* WINDOW_TAGS[] = {"poster_window", "poster_window2", "poster_window3", "poster_window4"};

}  // namespace

bool FurnitureItem::isWindow(const std::string& tag) {
  for (const char* window : WINDOW_TAGS)
    if (tag == window) return true;
  return false;
}

bool FurnitureItem::isMusic(const FurniData& row) {
  return row.special == FurniData::SPECIAL_MUSIC &&
         (row.scoreType == "jukebox" || row.scoreType == "phonograph" || row.scoreType == "boombox");
}

FurnitureItem::FurnitureItem(FurnitureHost& host, std::shared_ptr<rt::Container> layer, const FurniData& row,
                             int column, int row_, bool dragging, bool lobby, bool hilite)
    : container(std::move(layer)),
      data(row),
      xtile(column),
      ytile(row_),
      isDragging(dragging),
      isLobby(lobby),
      shouldHilite(hilite),
      lastXtile(column),
      lastYtile(row_),
      host_(host) {
  clip = createClip();
  if (container) container->addChild(clip);
  // Both screens that make items pass isDragging false: every item starts
  // standing on its cell (carrying one belongs to the editor's mode).
  standOnCell();
  if (!shouldHilite) hasBeenPlacedOnce = true;

  if (isLobby && isMusic(data)) {
    clip->setButtonMode(true);
    clip->setUseHandCursor(true);
    pointerListener_ = clip->listen(rt::EventType::POINTER_UP, [this](rt::Event&) { toggleMusicVolume(); });
  } else if (isLobby) {
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
  }

  if (isWindow(data.tag)) {
    if (!isLobby) {
      // The editor cuts no hole for the sky: a pane stands in for it.
      auto pane = std::make_shared<rt::Shape>();
      pane->graphics().beginFill(WINDOW_PANE, 1);
      pane->graphics().drawRect(0, 0, tileWidth * data.width, tileWidth * data.depth);
      pane->graphics().endFill();
      clip->addChildAt(pane, 0);
    }
    updateWindowTint();
  }
}

FurnitureItem::~FurnitureItem() {
  destroy();
}

std::shared_ptr<rt::MovieClip> FurnitureItem::createClip() {
  std::shared_ptr<rt::Library> library = rt::Library::global();
  if (data.type == FurniData::TYPE_POSTER) return library->createClip(data.tag);

  // Furniture: drawn once at the display's pixel scale, shown at its inverse.
  std::shared_ptr<rt::DisplayObject> art = library->create(data.tag);
  const double u = host_.upscaleAmount() > 0 ? host_.upscaleAmount() : 1;
  const double sx = art->scaleX() * u, sy = art->scaleY() * u;
  const rt::Rect b = art->localBounds();
  const double w = MathUtility::roundHalfUp(sx * b.width), h = MathUtility::roundHalfUp(sy * b.height);
  auto holder = std::make_shared<rt::MovieClip>();
  if (w >= 1 && h >= 1 && std::isfinite(w) && std::isfinite(h)) {
    bitmap = rt::BitmapData::create(w, h, true, 0);
    bitmap->draw(*art, rt::Matrix(sx, 0, 0, sy, -sx * b.x, -sy * b.y), {}, std::nullopt, true);
  } else {
    Tracer::error("The furniture " + data.tag + " has no picture to draw; it shows a blank pixel.");
    bitmap = rt::BitmapData::create(1, 1, true, 0);
  }
  picture_ = std::make_shared<rt::Bitmap>(bitmap, rt::PixelSnapping::Auto, true);
  picture_->setScale(1 / u);
  picture_->setPosition(b.width > 0 ? b.x : 0, b.height > 0 ? b.y : 0);
  holder->addChild(picture_);
  return holder;
}

void FurnitureItem::standOnCell() {
  const rt::Point at =
      data.type == FurniData::TYPE_POSTER ? LobbyGrid::wallCell(xtile, ytile) : LobbyGrid::floorCell(xtile, ytile);
  clip->setPosition(at.x, at.y);
}

void FurnitureItem::updateWindowTint() {
  if (!clip || !isWindow(data.tag)) return;
  if (auto trim = clip->findChild("trim")) trim->setColorTransform(Worker::createColorTransform(host_.lobbyTrim()));
}

void FurnitureItem::setContainer(const std::shared_ptr<rt::Container>& layer) {
  if (!layer || !clip) return;
  if (layer != container) container = layer;
  layer->addChild(clip);  // on top, whether it was there already or not
}

void FurnitureItem::toggleMusicVolume() {
  try {
    host_.toggleMusicMute(data.tag);
  } catch (const std::exception&) {
    Tracer::error("Error with toggling volume on furni.");
  }
}

void FurnitureItem::destroy() {
  pointerListener_.remove();
  if (picture_) {
    if (auto* parent = picture_->parent()) parent->removeChild(*picture_);
    picture_.reset();
  }
  if (bitmap) {
    bitmap->dispose();
    bitmap.reset();
  }
  if (clip) {
    if (auto* parent = clip->parent()) parent->removeChild(*clip);
    clip.reset();
  }
  container.reset();
}

}  // namespace slush

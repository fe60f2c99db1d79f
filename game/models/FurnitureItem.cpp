/*
 * Shows one piece of lobby decoration, either fixed in the lobby or movable in the layout editor.
 * In the editor a press runs selectFurni, which picks the piece up and starts the per-frame
 * updateFurni; that keeps it on the free cell under the pointer, or floating beside it, until
 * clickFurni places it, puts it away or sends it back. The same frame handler also runs the glide
 * back, with isDragging and isTweeningBack telling the two apart. The editor decides which cells
 * are free, so xtile and ytile change only after it has accepted a placement.
 */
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
FurnitureEditor::~FurnitureEditor() = default;

namespace {

constexpr const char* WINDOW_TAGS[] = {"poster_window", "poster_window2", "poster_window3", "poster_window4"};

}  // namespace

bool FurnitureItem::isWindow(const std::string& tag) {
  for (const char* window : WINDOW_TAGS)
    if (tag == window) return true;
  return false;
}

// Both fields must match: a piece marked as music with some other score type gets no volume toggle
// and takes no presses in the lobby.
bool FurnitureItem::isMusic(const FurniData& row) {
  return row.special == FurniData::SPECIAL_MUSIC &&
         (row.scoreType == "jukebox" || row.scoreType == "phonograph" || row.scoreType == "boombox");
}

// Here row is the furniture's data record and row_ is the grid row. The last cell starts out as
// the given cell, so a piece sent back has a target from the beginning.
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
  // standing on its cell.
  editor_ = isLobby ? nullptr : host_.furnitureEditor();
  if (isDragging && editor_) {
    floatAtPointer(editor_->pointer());
    setFollowing(true);
  } else {
    standOnCell();
  }
  // A piece that comes without the highlight counts as already placed, so a refused move sends it
  // back to its last cell instead of into the inventory, and it is not graded as a new piece.
  if (!shouldHilite) hasBeenPlacedOnce = true;

  if (isLobby && isMusic(data)) {
    clip->setButtonMode(true);
    clip->setUseHandCursor(true);
    pointerListener_ = clip->listen(rt::EventType::POINTER_UP, [this](rt::Event&) { toggleMusicVolume(); });
  } else if (isLobby) {
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
  } else if (editor_) {
    clip->setButtonMode(true);
    clip->setUseHandCursor(true);
    clip->setMouseChildren(false);
    pointerListener_ = clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event& e) { selectFurni(&e); });
  }

  if (isWindow(data.tag)) {
    if (!isLobby) {
      // The editor cuts no hole for the sky: a pane stands in for it.
      auto pane = std::make_shared<rt::Shape>();
      pane->graphics().beginFill(WINDOW_PANE, 1);
      pane->graphics().drawRect(0, 0, tileWidth * data.width, tileWidth * data.depth);
      pane->graphics().endFill();
      // Index 0 puts the pane behind the window's own artwork.
      clip->addChildAt(pane, 0);
    }
    updateWindowTint();
  }

  // A new piece from the editor's inventory places itself on its own cell
  // at once (this may put it away again when the profile refuses it).
  if (shouldHilite && editor_) clickFurni(nullptr);
}

FurnitureItem::~FurnitureItem() {
  destroy();
}

std::shared_ptr<rt::MovieClip> FurnitureItem::createClip() {
  std::shared_ptr<rt::Library> library = rt::Library::global();
  if (data.type == FurniData::TYPE_POSTER) return library->createClip(data.tag);

  // Furniture: drawn once at the display's pixel scale, shown at its inverse.
  std::shared_ptr<rt::DisplayObject> art = library->create(data.tag);
  // A scale of zero or less falls back to 1, which also keeps the division 1 / u below valid.
  const double u = host_.upscaleAmount() > 0 ? host_.upscaleAmount() : 1;
  const double sx = art->scaleX() * u, sy = art->scaleY() * u;
  const rt::Rect b = art->localBounds();
  const double w = MathUtility::roundHalfUp(sx * b.width), h = MathUtility::roundHalfUp(sy * b.height);
  auto holder = std::make_shared<rt::MovieClip>();
  // The comparisons also reject NaN, so art with empty or broken bounds ends up as the blank pixel
  // instead of a bitmap of impossible size.
  if (w >= 1 && h >= 1 && std::isfinite(w) && std::isfinite(h)) {
    bitmap = rt::BitmapData::create(w, h, true, 0);
    // The offset moves the top left of the art's bounds to the bitmap's corner, and the position
    // set below undoes it. Art at scale 1 with bounds from x -20, 40 wide, and u = 2 gives a
    // bitmap 80 wide drawn with offset 40, then shown at half scale from x -20.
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

bool FurnitureItem::isPoster() const {
  return data.type == FurniData::TYPE_POSTER;
}

rt::Point FurnitureItem::cellPosition(int column, int row) const {
  return isPoster() ? LobbyGrid::wallCell(column, row) : LobbyGrid::floorCell(column, row);
}

void FurnitureItem::standOnCell() {
  const rt::Point at = cellPosition(xtile, ytile);
  clip->setPosition(at.x, at.y);
}

// ------------------------------------------------------------ editor mode

void FurnitureItem::setFollowing(bool on) {
  if (!on) {
    frameListener_.remove();
    return;
  }
  // Calling this while already following changes nothing, so updateFurni runs once a frame at
  // most.
  if (frameListener_.active() || !clip) return;
  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateFurni(); });
}

void FurnitureItem::floatAtPointer(rt::Point p) {
  clip->setAlpha(0.5);
  if (isPoster())
    clip->setPosition(p.x + posterOffsetX, p.y + posterOffsetY);
  else
    clip->setPosition(p.x + furniOffsetX, p.y + furniOffsetY);
}

bool FurnitureItem::cellIsFree(const LobbyGrid::Cell& cell) const {
  // Without an editor, or for a type that is neither poster nor furniture, no cell counts as free
  // and the piece cannot be placed.
  if (!editor_) return false;
  if (isPoster()) return editor_->isWallGridFree(cell.column, cell.row, data.width, data.depth);
  if (data.type == FurniData::TYPE_FURNI)
    return editor_->isFloorGridFree(cell.column, cell.row, data.width, data.depth);
  return false;
}

std::shared_ptr<rt::Container> FurnitureItem::layerOfCell(int row) const {
  // Posters share one wall layer, while floor pieces get the layer of their row. Callers must have
  // checked editor_ first.
  return isPoster() ? editor_->wallLayer() : editor_->floorLayer(row);
}

std::optional<LobbyGrid::Cell> FurnitureItem::getGridTile(bool underPointer) const {
  rt::Point p;
  if (underPointer) {
    if (!editor_) return std::nullopt;
    p = editor_->pointer();
  } else {
    // Without the pointer, the piece's own cell is turned into a position and back into a cell, so
    // a new piece passes the same grid checks as a dropped one.
    p = cellPosition(xtile, ytile);
  }
  if (isPoster()) return LobbyGrid::wallCellAt(p);
  if (data.type == FurniData::TYPE_FURNI) return LobbyGrid::floorCellAt(p);
  return std::nullopt;
}

void FurnitureItem::selectFurni(rt::Event* event) {
  // One piece moves at a time: a press is ignored while this one is carried or gliding, or while
  // the editor has any active piece.
  if (!editor_ || !clip || isDragging || isTweeningBack || editor_->activeFurni()) return;
  editor_->playSound("grabtopping.wav");
  isDragging = true;
  editor_->pickupFurni(data, xtile, ytile);
  editor_->setActiveFurni(this);
  setFollowing(true);
  editor_->setShouldShowPutAway(true);
  editor_->closeColorPopups();
  editor_->showFurniHUD(*this);
  // While carried the piece lets presses through to what lies beneath it
  // (the tray's open button, the put-away button).
  clip->setMouseEnabled(false);
  if (event) event->stopPropagation();
}

void FurnitureItem::updateFurni() {
  if (!editor_ || !clip) return;
  if (isTweeningBack) {
    const rt::Point target = cellPosition(xtile, ytile);
    const double gapX = target.x - clip->x(), gapY = target.y - clip->y();
    clip->setAlpha(0.9);
    // Each step covers only a fraction of the gap, so the glide slows down and would not land
    // exactly by itself; within one unit on both axes it snaps. If tweenBackSpeed were 4, a gap of
    // 80 would shrink to 60, then 45.
    if (std::abs(gapX) <= 1 && std::abs(gapY) <= 1) {
      clip->setPosition(target.x, target.y);
      clip->setAlpha(1);
      isTweeningBack = false;
      setFollowing(false);
      editor_->playSound("droptopping.wav");
    } else {
      clip->setPosition(clip->x() + gapX / tweenBackSpeed, clip->y() + gapY / tweenBackSpeed);
    }
    return;
  }
  if (!isDragging) return;
  const std::optional<LobbyGrid::Cell> cell = getGridTile(true);
  if (!cell) {
    floatAtPointer(editor_->pointer());
    setContainer(editor_->movingLayer());
    return;
  }
  if (cellIsFree(*cell)) {
    const rt::Point at = cellPosition(cell->column, cell->row);
    clip->setAlpha(0.9);
    clip->setPosition(at.x, at.y);
  } else {
    // Over an occupied cell the piece floats half transparent at the pointer, yet still takes the
    // layer of that cell's row below.
    floatAtPointer(editor_->pointer());
  }
  setContainer(layerOfCell(cell->row));
}

void FurnitureItem::clickFurni(const rt::Event* event) {
  if (!editor_ || !clip) return;
  // This reference stays usable after putAwayFurni, whatever that call does to the item and its
  // members.
  FurnitureEditor& editor = *editor_;
  editor.hideFurniHUD(nullptr, true);
  // The HUD is closed even when the piece is not being carried. A null event is the constructor's
  // placing of a new piece, which goes on without a drag.
  if (!isDragging && event) return;

  const std::optional<LobbyGrid::Cell> cell = getGridTile(event != nullptr);
  if (cell && cellIsFree(*cell)) {
    const rt::Point at = cellPosition(cell->column, cell->row);
    clip->setAlpha(1);
    clip->setPosition(at.x, at.y);
    if (!editor.placeFurni(data, cell->column, cell->row)) {
      // Nothing may look placed that the layout does not hold: a new piece
      // goes back to the inventory, a moved one back to its last cell.
      Tracer::error("The lobby refused " + data.tag + " at " + std::to_string(cell->column) + ", " +
                    std::to_string(cell->row) + "; it goes back.");
      // A piece placed before skips this return and falls through to the glide back at the end of
      // the method.
      if (!hasBeenPlacedOnce) {
        editor.setShouldShowPutAway(false);
        if (editor.activeFurni() == this) editor.setActiveFurni(nullptr);
        editor.putAwayFurni(*this);
        return;
      }
    } else {
      if (!hasBeenPlacedOnce) {
        const double pointX = clip->x() + clip->width() / 2;
        // The point lies one height below a poster's origin but one height above that of a floor
        // piece: at y 100 and height 40, it is 140 or 60.
        const double pointY = isPoster() ? clip->y() + clip->height() : clip->y() - clip->height();
        editor.gradeLayout(&data, pointX, pointY);
        hasBeenPlacedOnce = true;
      } else {
        editor.gradeLayout();
      }
      if (!clip) return;  // graded away (never by the editor; kept safe)
      // The accepted cell also becomes the one to return to if the next move fails. It must be set
      // before setContainer, which picks the layer from ytile.
      xtile = lastXtile = cell->column;
      ytile = lastYtile = cell->row;
      if (editor.activeFurni() == this) editor.setActiveFurni(nullptr);
      setContainer(layerOfCell(ytile));
      setFollowing(false);
      isDragging = false;
      clip->setMouseEnabled(true);
      editor.setShouldShowPutAway(false);
      editor.closeColorPopups();
      editor.reportPlacedFurniture();
      editor.playSound("droptopping.wav");
      return;
    }
  } else if (clip->x() < editor.putAwayTrayRight() && editor.shouldShowPutAway()) {
    // Reached only when there is no free cell under the piece, so a valid cell wins over the tray
    // even where the two overlap.
    editor.playSound("set_empty_cup.wav");
    editor.putAwayFurni(*this);
    editor.setShouldShowPutAway(false);
    return;
  }

  // Back to the last cell, placed again at once while the piece glides.
  isTweeningBack = true;
  if (!editor.placeFurni(data, lastXtile, lastYtile)) {
    Tracer::error("The lobby refused " + data.tag + " back at its cell; it is put away.");
    // Cleared so that a piece being put away is not left marked as gliding, a state in which
    // selectFurni ignores presses.
    isTweeningBack = false;
    if (editor.activeFurni() == this) editor.setActiveFurni(nullptr);
    editor.setShouldShowPutAway(false);
    editor.putAwayFurni(*this);
    return;
  }
  xtile = lastXtile;
  ytile = lastYtile;
  if (editor.activeFurni() == this) editor.setActiveFurni(nullptr);
  setContainer(layerOfCell(ytile));
  isDragging = false;
  clip->setMouseEnabled(true);
  // After a drag the listener is already on; a new piece whose own cell was taken was never
  // dragged and needs it started here for the glide.
  setFollowing(true);
  editor.setShouldShowPutAway(false);
  editor.closeColorPopups();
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
  // Runs inside a pointer listener, so a failure is logged here and does not travel up into the
  // event dispatch.
  try {
    host_.toggleMusicMute(data.tag);
  } catch (const std::exception&) {
    Tracer::error("Error with toggling volume on furni.");
  }
}

void FurnitureItem::destroy() {
  // Listeners go first, because their handlers use this object and its clip. The picture then
  // leaves the display before its pixels are disposed. Every handle is reset, so the destructor
  // finds nothing left to do after an explicit call.
  pointerListener_.remove();
  frameListener_.remove();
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

// One poster or piece of furniture of the lobby, standing on its cell of the
// wall or floor grid. A poster is its library clip, kept as vector art; a
// piece of furniture is drawn once into a bitmap at the display's pixel scale
// and shown through a holder clip that keeps the art's registration point
// (a customer playing at an arcade cabinet stands inside that holder).
// Window posters tint their trim with the lobby's trim colour.
//
// Lobby mode is the order station's: the item stands on its cell for the
// whole shift, waiting customers use it (isOccupied marks a cabinet that has
// a player), and only the three kinds of music furniture react to the
// pointer: a release over one silences its kind's track for the shift or
// plays it again.
//
// Editor mode is the lobby editor's: a press picks the item up (its cells
// are freed and its entry leaves the layout), it then follows the pointer,
// snapping half see-through onto free cells of its grid and floating more
// transparent where it does not fit; a release drops it onto the cell under
// the pointer, puts it away over the put-away tray, or lets it glide back to
// the cell it came from. There the item also draws the sky-blue pane behind a
// window.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "models/LobbyGrid.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class FurniData;
class FurnitureItem;

// What an item in editor mode needs of the lobby editor.
class FurnitureEditor {
 public:
  virtual ~FurnitureEditor();
  // The pointer in the editor clip's space (the space of its layers).
  virtual rt::Point pointer() const = 0;
  virtual std::shared_ptr<rt::Container> wallLayer() = 0;
  // The layer of floor row 0, 1 or 2 (any other row: the front one).
  virtual std::shared_ptr<rt::Container> floorLayer(int row) = 0;
  virtual std::shared_ptr<rt::Container> movingLayer() = 0;
  // The right edge of the put-away tray (its x plus its width).
  virtual double putAwayTrayRight() const = 0;

  virtual FurnitureItem* activeFurni() const = 0;
  virtual void setActiveFurni(FurnitureItem* item) = 0;
  virtual bool shouldShowPutAway() const = 0;
  virtual void setShouldShowPutAway(bool show) = 0;
  // Closes both colour popups.
  virtual void closeColorPopups() = 0;

  virtual bool isWallGridFree(int x, int y, int width, int height) const = 0;
  virtual bool isFloorGridFree(int x, int y, int width, int height = 1) const = 0;
  virtual void pickupFurni(const FurniData& data, int x, int y) = 0;
  // False when the profile refused the placing (nothing was marked).
  virtual bool placeFurni(const FurniData& data, int x, int y) = 0;
  // Destroys the item; the editor keeps it alive to the end of the frame.
  virtual void putAwayFurni(FurnitureItem& item) = 0;
  virtual void showFurniHUD(FurnitureItem& item) = 0;
  virtual void hideFurniHUD(FurnitureItem* item = nullptr, bool force = false) = 0;
  virtual void gradeLayout(const FurniData* data = nullptr, double x = -1, double y = -1) = 0;
  virtual void playSound(const std::string& name) = 0;
  // The first piece the save slot ever placed: reported once.
  virtual void reportPlacedFurniture() = 0;
};

// What an item needs of the screen it stands on.
class FurnitureHost {
 public:
  virtual ~FurnitureHost();
  // Device pixels per design unit: furniture is drawn at it.
  virtual double upscaleAmount() const = 0;
  // The lobby's trim colour (0xRRGGBB) for the windows.
  virtual uint32_t lobbyTrim() const = 0;
  // A music piece of the lobby was touched; throws when nothing can take it.
  virtual void toggleMusicMute(const std::string& tag) = 0;
  // The lobby editor, for items in editor mode; none on other screens.
  virtual FurnitureEditor* furnitureEditor() { return nullptr; }
};

class FurnitureItem {
 public:
  static constexpr uint32_t WINDOW_PANE = 0xCDE6FF;

  // Makes the clip, adds it to the container and stands it on its cell.
  FurnitureItem(FurnitureHost& host, std::shared_ptr<rt::Container> container, const FurniData& data, int xtile = 0,
                int ytile = 0, bool isDragging = true, bool isLobby = false, bool shouldHilite = false);
  ~FurnitureItem();
  FurnitureItem(const FurnitureItem&) = delete;
  FurnitureItem& operator=(const FurnitureItem&) = delete;

  // One of the four window posters.
  static bool isWindow(const std::string& tag);
  // A music row of one of the three kinds ("jukebox", "phonograph", "boombox").
  static bool isMusic(const FurniData& data);

  // A poster's library clip, or for furniture a holder with its picture.
  std::shared_ptr<rt::MovieClip> createClip();
  // Tints a window's trim with the current trim colour; other items ignore it.
  void updateWindowTint();
  // Moves the clip on top of another layer (or on top of its own).
  void setContainer(const std::shared_ptr<rt::Container>& layer);
  // A music piece touched in the lobby.
  void toggleMusicVolume();

  // --- editor mode
  // Press on the item: picks it up unless it is carried or gliding or the
  // editor holds another item.
  void selectFurni(rt::Event* event = nullptr);
  // Each frame while carried or gliding back.
  void updateFurni();
  // The drop: on a free cell under the pointer (without an event, the
  // item's own cell), over the put-away tray, or back to the last cell.
  void clickFurni(const rt::Event* event = nullptr);
  // The cell under the editor's pointer, or with false the cell at the
  // item's own cell position; none off its grid.
  std::optional<LobbyGrid::Cell> getGridTile(bool underPointer = true) const;
  // Where the item stands on a cell of its grid.
  rt::Point cellPosition(int column, int row) const;
  bool isPoster() const;
  // Releases the picture, the listener and the clip; safe to call twice.
  void destroy();

  std::shared_ptr<rt::MovieClip> clip;
  std::shared_ptr<rt::BitmapData> bitmap;
  std::shared_ptr<rt::Container> container;
  const FurniData& data;
  int xtile = 0;
  int ytile = 0;
  bool isDragging = true;
  double posterOffsetX = -16, posterOffsetY = -16;
  double furniOffsetX = -16, furniOffsetY = 16;
  double wallX = 117, wallY = 13;
  double tileWidth = 32;
  bool isLobby = false;
  bool isOccupied = false;
  bool shouldHilite = false;
  int lastXtile = 0;
  int lastYtile = 0;
  bool isTweeningBack = false;
  double tweenBackSpeed = 1.2;
  bool hasBeenPlacedOnce = false;

 private:
  void standOnCell();
  void floatAtPointer(rt::Point p);
  void setFollowing(bool on);
  bool cellIsFree(const LobbyGrid::Cell& cell) const;
  std::shared_ptr<rt::Container> layerOfCell(int row) const;
  FurnitureHost& host_;
  FurnitureEditor* editor_ = nullptr;
  std::shared_ptr<rt::Bitmap> picture_;
  rt::ListenerHandle pointerListener_;
  rt::ListenerHandle frameListener_;
};

}  // namespace slush

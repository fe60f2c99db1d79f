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
// plays it again. Editor mode is the lobby editor's: there the item also
// draws the sky-blue pane behind a window; the editor adds picking up,
// carrying and dropping on top of the same set-up.
#pragma once

#include <memory>
#include <string>

#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class FurniData;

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
  FurnitureHost& host_;
  std::shared_ptr<rt::Bitmap> picture_;
  rt::ListenerHandle pointerListener_;
};

}  // namespace slush

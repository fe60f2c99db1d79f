// One order ticket: the numbered paper on which a customer's order is
// written at the take-order station, row by row as it is spoken. It drops in
// onto the hanger at the top right, is pushed aside onto the rail along the
// top edge when the next order comes, can be dragged between hanger and rail
// at any station, and is finally dropped onto the tray of a finished cup,
// which sends the cup out to the customer.
//
// A finished ticket is one bitmap drawn at the display's scale and shown at
// the inverse scale, sharp and cheap to move and scale. The ticket moves on
// its own per-frame event (only while dragged or easing), also while the
// game is paused; presses on it are refused while paused. Every ticket of
// the day stays in the ticket manager's list until the day ends.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/CustomerOrder.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class OrderCup;
class TicketHost;
class TicketManager;

class Ticket : public std::enable_shared_from_this<Ticket> {
 public:
  // The number of row holders on the paper ("topping0" to "topping8").
  static constexpr int ROWS = 9;
  static constexpr const char* SYMBOL = "ticketMC";

  // Makes the ticket for a customer and drops it in onto the hanger.
  static std::shared_ptr<Ticket> create(TicketManager& manager, TicketHost& host, int customerType, int ticketNumber);
  ~Ticket();
  Ticket(const Ticket&) = delete;
  Ticket& operator=(const Ticket&) = delete;

  // The number as printed: "01" to "09", then "10", "11", ...
  static std::string numberText(int ticketNumber);

  // --- moves (each eases on the ticket's own frames)
  void moveToHanger();
  // To the rail at x, held within the rail's ends; without x to a random
  // spot near the rail's right end.
  void moveToLine(std::optional<double> x = std::nullopt);
  // Onto the tray of the topping station's cup, keeping its place on screen.
  void moveToTray();

  // --- the pointer
  void clickTicket();
  void releaseTicket();
  // Once a frame while dragged or moving: the drag scale or the easing.
  void updateTicketPosition();
  bool canClickInTraining() const;
  // A cup waits for a ticket: the topping station is shown and its cup has
  // a free tray and is not on its way out.
  bool cupWaitsForTicket() const;

  // --- writing
  // Writes one order step: a one-item row (slot -1), or one slot of a row of
  // placeable pieces.
  void drawTicketDetails(int row, int slot = -1);
  // Rasterises the written ticket and lets it be grabbed.
  void finishDrawingTicket();

  // Releases the bitmap, every listener and the clip; safe to call twice.
  void destroy();
  bool destroyed() const { return destroyed_; }

  TicketHost& host;
  TicketManager& manager;
  std::shared_ptr<rt::MovieClip> clip;
  // The clip's parent: the ticket layer, or a cup's tray once on a tray.
  std::shared_ptr<rt::Container> container;
  OrderArray order;
  int customerType;
  int ticketNumber;

  double targetX = 0, targetY = 0, targetScale = 0;
  bool isDragging = false;
  bool isMoving = false;
  bool isDrawingOrder = true;
  bool isOnTray = false;
  std::shared_ptr<rt::BitmapData> bmp;
  std::shared_ptr<rt::Bitmap> bitmap;

  // --- geometry, in design units (the edge-relative ones from the visible
  // area when the ticket was made)
  double hangerX, hangerY = 58, hangerScale = 1;
  double lineStartX, lineEndX, lineY = 20, lineScale = 0.25;
  double trayX = 40, trayY = 32, trayScale = 0.45;
  double minGrabScale = 0.25, maxGrabScale = 1;
  double minGrabY = 15, maxGrabY = 180;
  double minGrabX, maxGrabX, maxGrabBoundsY = 320;
  double minGrabZoomX;
  double tweenSpeed = 2;
  double startingY = -242;
  double trayBoundsLeftX = 313, trayBoundsRightX = 383, trayBoundsTopY = 200;
  // How close to a free tray the dragged ticket starts to shrink.
  double trayShrinkDistance = 150;

 private:
  Ticket(TicketManager& manager, TicketHost& host, int customerType, int ticketNumber);
  void setup();
  void startMoving();
  void startFrames();
  void stopFrames();
  void settle();
  // The point on the waiting cup's tray where a ticket lies, in the ticket
  // layer; nothing when no cup waits.
  std::optional<rt::Point> trayPoint() const;

  rt::ListenerHandle pressListener_;
  rt::ListenerHandle frameListener_;
  rt::ListenerHandle releaseListener_;
  // The cup whose tray the ticket is easing onto.
  std::shared_ptr<OrderCup> trayCup_;
  bool destroyed_ = false;
};

}  // namespace slush

/*
 * Runs one order ticket from writing to delivery. It glides to the hanger, is filled in through
 * drawTicketDetails and is flattened to a bitmap by finishDrawingTicket, which also makes it
 * grabbable. A press starts a drag; the release sends it to the hanger, the rail or the cup's
 * tray. Drags and glides share one frame listener that runs updateTicketPosition, and the flags
 * isDrawingOrder, isDragging, isMoving and isOnTray decide what a frame or a press may do. Once on
 * the tray it attaches itself to the cup and starts the delivery.
 */
#include "models/Ticket.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "managers/TicketManager.h"
#include "models/OrderCup.h"
#include "models/TicketHost.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/text.h"

namespace slush {

namespace {

std::string rowName(int row) {
  return "topping" + std::to_string(row);
}

// Goes to a frame label the clip has; a missing one is logged and passed over.
void showLabel(rt::MovieClip& clip, const std::string& label, const char* where) {
  if (clip.hasLabel(label))
    clip.gotoAndStop(label);
  else
    Tracer::error(std::string("Ticket ") + where + " has no picture for \"" + label + "\"");
}

}  // namespace

// Tickets must be owned by a shared_ptr, because releaseTicket and settle call shared_from_this.
std::shared_ptr<Ticket> Ticket::create(TicketManager& manager, TicketHost& host, int customerType, int ticketNumber) {
  std::shared_ptr<Ticket> ticket(new Ticket(manager, host, customerType, ticketNumber));
  ticket->setup();
  return ticket;
}

Ticket::Ticket(TicketManager& owner, TicketHost& game, int customer, int number)
    : host(game), manager(owner), customerType(customer), ticketNumber(number) {
  const double left = game.offscreenLeft(), right = game.offscreenRight();
  // Places hang on the screen edges: with 0 and 640 the hanger is at 558, the rail runs from 22 to
  // 433 and zooming starts at 458.
  hangerX = right - 82;
  lineStartX = left + 22;
  lineEndX = right - 207;
  minGrabX = left + 22;
  maxGrabX = right - left;
  minGrabZoomX = right - 182;
}

Ticket::~Ticket() {
  destroy();
}

std::string Ticket::numberText(int number) {
  return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

void Ticket::setup() {
  clip = rt::Library::global()->createClip(SYMBOL);
  clip->stop();
  for (int row = 0; row < ROWS; ++row)
    if (auto holder = clip->findChild(rowName(row))) holder->setVisible(false);
  if (auto number = clip->findChildAs<rt::TextField>("number_txt")) number->setText(numberText(ticketNumber));
  order = host.customerOrder(customerType);

  container = host.ticketLayer();
  if (container) container->addChild(clip);
  clip->setPosition(hangerX, startingY);
  clip->setScale(1);

  pressListener_ = clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickTicket(); });
  clip->setButtonMode(true);
  clip->setUseHandCursor(true);
  clip->setMouseChildren(false);

  // Stays set until finishDrawingTicket; meanwhile clickTicket ignores presses, and another ticket
  // dropped at the hanger goes to the rail.
  isDrawingOrder = true;
  moveToHanger();
}

// --- moves --------------------------------------------------------------------------

void Ticket::moveToHanger() {
  targetX = hangerX, targetY = hangerY, targetScale = hangerScale;
  startMoving();
}

// A given x is kept within the rail; without one the ticket lands at a random place in its last 30
// units.
void Ticket::moveToLine(std::optional<double> x) {
  if (x)
    targetX = std::clamp(*x, lineStartX, lineEndX);
  else
    targetX = lineEndX - std::floor(rt::randomUniform() * 30);
  targetY = lineY, targetScale = lineScale;
  startMoving();
}

void Ticket::moveToTray() {
  std::shared_ptr<OrderCup> cup = host.toppingCup();
  std::shared_ptr<rt::Container> tray = cup ? cup->ticketHolderClip() : nullptr;
  if (!tray) {
    moveToLine(clip->x());
    return;
  }
  // Into the tray, where it was on screen.
  const rt::Point onScreen =
      container ? container->localToLocal({clip->x(), clip->y()}, *tray) : rt::Point{clip->x(), clip->y()};
  tray->addChild(clip);
  clip->setPosition(onScreen.x, onScreen.y);
  container = tray;

  targetX = trayX, targetY = trayY, targetScale = trayScale;
  isOnTray = true;
  trayCup_ = cup;
  // Until arrival the pending mark keeps cupWaitsForTicket false, so no second ticket can be
  // dropped on this cup.
  cup->setTicketPending();
  startMoving();

  host.finishTrainingStep(24);
  host.hideToppingTrashButton();
  host.disableStationButtons();
}

void Ticket::startMoving() {
  isMoving = true;
  startFrames();
}

void Ticket::startFrames() {
  // An active listener is left alone, so a ticket never takes two steps in a frame.
  if (!frameListener_.active() && clip)
    frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateTicketPosition(); });
}

void Ticket::stopFrames() {
  frameListener_.remove();
}

// --- the pointer --------------------------------------------------------------------

bool Ticket::canClickInTraining() const {
  return !host.training() || host.isTraining(24);
}

bool Ticket::cupWaitsForTicket() const {
  if (host.currentStation() != "topping") return false;
  std::shared_ptr<OrderCup> cup = host.toppingCup();
  return cup && cup->ticketHolderClip() && !cup->hasAttachedTicket() && !cup->ticketPending() &&
         !cup->isMovingToCustomer();
}

std::optional<rt::Point> Ticket::trayPoint() const {
  if (!cupWaitsForTicket() || !container) return std::nullopt;
  std::shared_ptr<rt::Container> tray = host.toppingCup()->ticketHolderClip();
  return tray->localToLocal({trayX, trayY}, *container);
}

void Ticket::clickTicket() {
  if (destroyed_ || host.isGamePaused() || isDragging || isMoving || isDrawingOrder || isOnTray ||
      !canClickInTraining())
    return;
  // Frees the hanger at the press, so that another ticket can take it while this one is dragged.
  if (manager.hangerTicket.get() == this) manager.hangerTicket.reset();
  isDragging = true;
  isMoving = false;
  clip->startDrag(true, rt::Rect(minGrabX, minGrabY, maxGrabX, maxGrabBoundsY));
  startFrames();
  if (container && clip->parent() == container.get()) container->setChildIndex(*clip, container->numChildren() - 1);
  releaseListener_ =
      host.pointerReleaseSource().listen(rt::EventType::POINTER_UP, [this](rt::Event&) { releaseTicket(); });
  host.removeTicketHint();
  host.playSound("grabticket.wav");
}

void Ticket::releaseTicket() {
  if (!isDragging) return;
  isDragging = false;
  isMoving = false;
  clip->stopDrag();
  host.playSound("dropticket.wav");
  releaseListener_.remove();

  const double x = clip->x(), y = clip->y();
  if (x > hangerX - 90 && x < hangerX + 70 && y < hangerY + 227) {
    // The hanger takes a dropped ticket unless the next order is being
    // written there; a finished ticket on it moves over to the rail.
    std::shared_ptr<Ticket> onHanger = manager.hangerTicket;
    if (!onHanger || !onHanger->isDrawingOrder) {
      // onHanger holds its own reference, so the old ticket survives when hangerTicket is
      // overwritten next.
      if (onHanger) onHanger->moveToLine();
      manager.hangerTicket = shared_from_this();
      moveToHanger();
    } else {
      moveToLine();
    }
  } else if (cupWaitsForTicket() && x >= trayBoundsLeftX && x <= trayBoundsRightX && y >= trayBoundsTopY) {
    moveToTray();
  } else {
    moveToLine(x);
    if (manager.hangerTicket.get() == this) manager.hangerTicket.reset();
  }
}

void Ticket::updateTicketPosition() {
  if (destroyed_) return;
  if (isDragging) {
    auto grow = [&](double t) { return minGrabScale + (maxGrabScale - minGrabScale) * std::clamp(t, 0.0, 1.0); };
    const double x = clip->x(), y = clip->y();
    // Size follows place: the larger of two growths wins, one from moving down and one from
    // nearing the hanger. The horizontal one spans 100 units, so 50 units past minGrabZoomX gives
    // the middle of the scale range.
    double scale =
        std::max(grow((y - minGrabY) / (maxGrabY - minGrabY)), grow((x - minGrabZoomX) / (hangerX - minGrabZoomX)));
    if (std::optional<rt::Point> tray = trayPoint()) {
      const double d = std::hypot(x - tray->x, y - tray->y);
      // Closing in on the tray shrinks the ticket, down to minGrabScale at distance 0; taking the
      // smaller value means the tray never enlarges it.
      if (d < trayShrinkDistance) scale = std::min(scale, grow(d / trayShrinkDistance));
    }
    clip->setScale(scale);
    return;
  }
  if (!isMoving) {
    stopFrames();
    return;
  }
  const double dx = targetX - clip->x(), dy = targetY - clip->y(), ds = targetScale - clip->scaleX();
  // Each frame covers 1 / tweenSpeed of what is left, a step that keeps shrinking; the snaps
  // within 1 unit, and within 0.05 of scale, finish the glide. They also let the exact comparison
  // with the target hold.
  double x = clip->x() + dx / tweenSpeed, y = clip->y() + dy / tweenSpeed, scale = clip->scaleX() + ds / tweenSpeed;
  if (std::abs(dx) < 1) x = targetX;
  if (std::abs(dy) < 1) y = targetY;
  if (std::abs(ds) < 0.05) scale = targetScale;
  clip->setPosition(x, y);
  clip->setScale(scale);
  if (x == targetX && y == targetY) {
    // Position alone decides arrival, so a scale still on its way is set outright.
    clip->setScale(targetScale);
    isMoving = false;
    stopFrames();
    if (isOnTray) settle();
  }
}

void Ticket::settle() {
  // Moving the cup out empties trayCup_, so a second call does nothing. The ticket is attached
  // before the cup sets off.
  std::shared_ptr<OrderCup> cup = std::move(trayCup_);
  if (!cup) return;
  cup->attachTicket(shared_from_this());
  cup->startDeliveringCup();
}

// --- writing ------------------------------------------------------------------------

void Ticket::drawTicketDetails(int row, int slot) {
  if (destroyed_ || row < 0 || row >= ROWS || row >= static_cast<int>(order.size()) || !order[static_cast<size_t>(row)])
    return;
  auto holder = clip->findChildAs<rt::MovieClip>(rowName(row));
  if (!holder) {
    Tracer::error("Ticket has no row " + std::to_string(row));
    return;
  }
  holder->setVisible(true);
  const OrderRow& items = *order[static_cast<size_t>(row)];
  if (items.size() == 1) {
    showLabel(*holder, items[0], "row");
    // The optional picture beside the item's name.
    if (auto extras = holder->findChildAs<rt::MovieClip>("extras"))
      if (extras->hasLabel(items[0])) extras->gotoAndStop(items[0]);
    return;
  }
  // Set before the slot is tested, so an empty or invalid slot still leaves the row in its multi
  // layout.
  showLabel(*holder, "multi", "row");
  if (slot < 0 || slot >= static_cast<int>(items.size()) || items[static_cast<size_t>(slot)].empty()) return;
  if (auto part = holder->findChildAs<rt::MovieClip>("part" + std::to_string(slot)))
    showLabel(*part, items[static_cast<size_t>(slot)], "slot");
}

void Ticket::finishDrawingTicket() {
  if (destroyed_ || !isDrawingOrder) return;
  const double u = host.upscaleAmount();
  const rt::Rect bounds = clip->localBounds();
  try {
    bmp = rt::BitmapData::create(std::round(clip->width()) * u, std::round(clip->height()) * u, true, 0);
    // The shift moves the bounds' corner to pixel 0: with u = 2 and bounds.x = -50, the left edge
    // lands at -100 + 100 = 0. Drawing must come before the rows are hidden, or they would be
    // absent from the picture.
    bmp->draw(*clip, rt::Matrix(u, 0, 0, u, -u * bounds.x, -u * bounds.y), {}, std::nullopt, true);
    bitmap = std::make_shared<rt::Bitmap>(bmp, rt::PixelSnapping::Auto, true);
    bitmap->setScale(1 / u);
    bitmap->setPosition(bounds.x, bounds.y);
    clip->addChild(bitmap);
    for (int row = 0; row < ROWS; ++row)
      if (auto holder = clip->findChild(rowName(row))) holder->setVisible(false);
    if (auto number = clip->findChildAs<rt::TextField>("number_txt")) {
      number->setText("");
      number->setVisible(false);
    }
  } catch (const std::exception& e) {
    // The written rows stay as they are: the ticket is still whole.
    Tracer::error(std::string("Error drawing ticket to a bitmap: ") + e.what());
    if (bmp) bmp->dispose();
    bmp.reset();
    bitmap.reset();
  }
  // Reached after a failure too; otherwise the ticket could never be grabbed.
  isDrawingOrder = false;
}

// --- teardown -----------------------------------------------------------------------

void Ticket::destroy() {
  if (destroyed_) return;
  // Lets an explicit call be followed by the destructor's, which then does nothing. The listeners
  // hold a bare this, so they must go before the ticket does.
  destroyed_ = true;
  pressListener_.remove();
  frameListener_.remove();
  releaseListener_.remove();
  trayCup_.reset();
  if (!clip) return;
  if (isDragging) clip->stopDrag();
  isDragging = isMoving = false;
  if (bitmap && bitmap->parent()) bitmap->parent()->removeChild(*bitmap);
  if (bmp) bmp->dispose();
  bitmap.reset();
  bmp.reset();
  // destroy also runs from the destructor, where an escaping exception would end the program.
  try {
    if (auto parent = clip->parent()) parent->removeChild(*clip);
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error removing ticket from parent: ") + e.what());
  }
  clip.reset();
  container.reset();
}

}  // namespace slush

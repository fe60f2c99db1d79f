/*
 * Carries one sundae cup from the build counter through mixing and topping to the customer. A move
 * method sets a flag for its purpose and calls startMove; animateCup then shifts the clip frame by
 * frame, and arrive reads the flags to tell the stations or change the screen. Poured pieces and
 * ice cream add up to a height, which setupBlendingAnimation turns into a masked, scrolling
 * picture that updateCupBlending ages. In the mixing station the pointer takes over through
 * clickCup and releaseCup. After destroy the clip is null, which the move methods check before
 * they act.
 */
#include "models/Cup.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "api/utils/Tracer.h"
#include "data/FoodData.h"
#include "models/CupDocks.h"
#include "models/CupHost.h"
#include "models/CupRegistry.h"
#include "models/IceCreamStream.h"
#include "models/Ingredient.h"
#include "models/MixSyrup.h"
#include "models/PlaceableTopping.h"
#include "models/PouredIngredient.h"
#include "rt/library.h"

namespace slush {

namespace {

// Does nothing for a null object or one without a parent, so it can be called on something already
// taken off.
void takeOff(const std::shared_ptr<rt::DisplayObject>& obj) {
  if (!obj) return;
  if (auto parent = obj->parentShared()) parent->removeChild(*obj);
}

std::shared_ptr<rt::MovieClip> newClip(const std::string& symbol) {
  return rt::Library::global()->createClip(symbol);
}

}  // namespace

// The given position is both the first target and the place where setupCup puts the clip, so a new
// cup starts at rest. The size text picks the limits and also completes the symbol name, as in
// "cup_small".
Cup::Cup(CupHost& cupHost, CupRegistry* registry, std::shared_ptr<rt::Container> startContainer, std::string cupSize,
         double x, double y)
    : host(cupHost),
      container(std::move(startContainer)),
      targetX(x),
      targetY(y),
      size(std::move(cupSize)),
      registry_(registry) {
  if (size == "small") {
    targetFillAmount = TARGET_FILL_SMALL;
    maxMixRiseAmount = MAX_MIX_RISE_SMALL;
    cupHeight = CUP_HEIGHT_SMALL;
  } else if (size == "medium") {
    targetFillAmount = TARGET_FILL_MEDIUM;
    maxMixRiseAmount = MAX_MIX_RISE_MEDIUM;
    cupHeight = CUP_HEIGHT_MEDIUM;
  } else if (size == "large") {
    targetFillAmount = TARGET_FILL_LARGE;
    maxMixRiseAmount = MAX_MIX_RISE_LARGE;
    cupHeight = CUP_HEIGHT_LARGE;
  }
  setupCup();
}

// The listeners capture a bare this, so they must be gone before the cup is. Taking the clip off
// the screen is left to destroy.
Cup::~Cup() {
  moveHandler_.remove();
  pressHandler_.remove();
  releaseHandler_.remove();
  trayHandler_.remove();
}

// --- construction and removal --------------------------------------------------

void Cup::setupCup() {
  Tracer::log("Creating new " + size + " cup.");
  clip = newClip("cup_" + size);
  holder = clip->childAs<rt::MovieClip>("inside");
  auto masker = clip->child("masker");
  // What is poured shows only inside the masker's shape, so nothing spills past the cup's sides.
  holder->setMask(masker);
  masker->setVisible(false);
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  holder->setTabEnabled(false);

  // Streams, mix-ins and syrups are drawn in this holder. It is added before the ice cream clip,
  // so the rising ice cream covers them.
  buildPartsHolder = std::make_shared<rt::MovieClip>();
  buildPartsHolder->setName("buildparts");
  holder->addChild(buildPartsHolder);
  iceCreamClip = newClip("icecream_riserMC");
  holder->addChild(iceCreamClip);
  // Hidden until increaseIceCreamAmount brings in the first ice cream.
  iceCreamClip->setVisible(false);
  iceCreamClip->gotoAndPlay("wavy");

  blendingClipHolder = clip->childAs<rt::Container>("mixinside");
  blendingClipHolder->setMouseEnabled(false);
  blendingClipHolder->setMouseChildren(false);
  toppingHolder = clip->childAs<rt::Container>("topping_front");
  placeablesHolder = clip->childAs<rt::Container>("topping_back");
  for (auto* layer : {&toppingHolder, &placeablesHolder}) {
    (*layer)->setMouseEnabled(false);
    (*layer)->setMouseChildren(false);
  }
  auto front = clip->child("front");
  front->setMouseEnabled(false);
  // The front shape alone decides where the cup can be pressed, whatever sticks out above it.
  clip->setHitArea(front);
  footprint_ = clip->child("footprint");
  footprint_->setMouseEnabled(false);

  clip->setPosition(targetX, targetY);
  // A cup made without a container stays off the screen until moveClipTo gives it a parent.
  if (container) container->addChild(clip);
  clip->child("spoon")->setVisible(false);
  enablePointer(false);
}

void Cup::destroy() {
  if (destroyed_) return;
  // Set before the clean-up, so a call that comes back here through the host returns at once.
  destroyed_ = true;
  if (topper) {
    // A failure here is logged and the rest goes on; otherwise the listeners and the clip would be
    // left behind.
    try {
      host.destroyTopper(*topper);
    } catch (const std::exception& e) {
      Tracer::error("Error destroying the cup's toppings: ", e.what());
    }
    topper.reset();
  }
  detachMoveHandler();
  pressHandler_.remove();
  releaseHandler_.remove();
  if (clip && isDragging) clip->stopDrag();
  stopAllPours();
  // Pieces still falling stop with the cup.
  for (auto& piece : placeablesClips) piece->destroy();
  if (ticketHolderClip) {
    trayHandler_.remove();
    takeOff(ticketHolderClip);
    ticketHolderClip.reset();
  }
  takeOff(clip);
  clip.reset();
  container.reset();
  // Last, so that no member is touched once the registry has let go of the cup.
  if (registry_) registry_->release(*this);
}

void Cup::stopAllPours() {
  if (currentStream) {
    currentStream->destroy();
    currentStream.reset();
  }
  for (auto& stream : oldStreams) stream->destroy();
  oldStreams.clear();
  // The pieces are stopped but stay in the list, because their types and heights are still read
  // later, for instance by getUsedSyrup and getNextIngredientHeight.
  for (auto& piece : ingredients) piece->destroy();
}

// --- moves -----------------------------------------------------------------------

void Cup::playSound(const char* name) {
  host.playSound(name);
}

void Cup::attachMoveHandler() {
  // One listener at most: a cup sent elsewhere in mid-move goes on with the same one instead of
  // stepping twice a frame.
  if (!clip || moveHandler_.active()) return;
  moveHandler_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animateCup(); });
}

void Cup::detachMoveHandler() {
  moveHandler_.remove();
}

// The caller sets the flag that tells arrive what the move was for. A constant-speed move changes
// x only and runs to the right, so its y must already be the clip's own; otherwise the vertical
// gap never closes and the cup never arrives.
void Cup::startMove(double x, double y, bool constant) {
  isMoving = true;
  targetX = x;
  targetY = y;
  useConstantSpeed = constant;
  attachMoveHandler();
}

void Cup::moveClipTo(const std::shared_ptr<rt::Container>& to, bool keepScreenPosition) {
  if (!clip || !to) return;
  if (clip->parent() != to.get()) {
    // The position goes through screen coordinates, so the cup does not jump when it changes
    // layers: with unscaled parents, (10, 20) in a parent at (100, 50) is (110, 70) on screen, and
    // (80, 70) in a parent at (30, 0). The scale is not adjusted; callers set it themselves.
    if (keepScreenPosition && clip->parent()) {
      const rt::Point onScreen = clip->parent()->localToGlobal({clip->x(), clip->y()});
      const rt::Point there = to->globalToLocal(onScreen);
      clip->setPosition(there.x, there.y);
    }
    to->addChild(clip);
  }
  container = to;
}

void Cup::enablePointer(bool on) {
  if (!clip) return;
  clip->setMouseEnabled(on);
  clip->setButtonMode(on);
  clip->setUseHandCursor(on);
  // Switching the pointer on leaves the children as they are, so they stay deaf after the first
  // switch-off.
  if (!on) clip->setMouseChildren(false);
}

void Cup::moveToBuildStation() {
  BuildDock* build = host.buildStation();
  isMovingToBuild = true;
  startMove(build ? build->cupX() : 242, build ? build->cupY() : 400, false);
  playSound("set_empty_cup.wav");
  playSound("trayslide.wav");
}

void Cup::leaveBuildStation() {
  BuildDock* build = host.buildStation();
  isMovingToMixing = true;
  // Keeping the clip's own y leaves no vertical gap, so the cup counts as arrived once x gets
  // there.
  startMove(build ? build->offscreenX() : 710, clip ? clip->y() : targetY, true);
  playSound("trayslide.wav");
}

void Cup::moveToBuildTrash() {
  BuildDock* build = host.buildStation();
  // A cup still easing onto the spot forgets that move and slides off level
  // from where it is, so it always counts as arrived in the trash.
  isMovingToBuild = false;
  isBuildTrashing = true;
  startMove(build ? build->offscreenX() : 710, clip ? clip->y() : targetY, true);
  playSound("trayslide.wav");
  // The slide has already begun, so a pour that fails to stop must not keep the cup from reaching
  // the trash.
  try {
    stopAllPours();
  } catch (const std::exception& e) {
    Tracer::error("Error stopping the pours of a trashed cup: ", e.what());
  }
}

void Cup::moveToMixStation() {
  MixDock* mix = host.mixStation();
  if (!mix || !clip) return;
  isMovingToMixing = false;
  isArrivingAtMixing = true;
  // The old place on screen means nothing here: the clip is put at the offscreen end of the
  // waiting track and eases in from there.
  moveClipTo(mix->backholder(), false);
  clip->setScale(MIX_STATION_SCALE);
  clip->setPosition(mix->waitingTargetOffscreenX(), mix->waitingTargetY());
  startMove(mix->waitingTargetX(), mix->waitingTargetY(), false);
  // The listener outlives single moves, so a cup that comes in again must not add a second one and
  // be grabbed twice by one press.
  if (!pressHandler_.active())
    pressHandler_ = clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickCup(); });
  enablePointer(true);
  playSound("trayslide.wav");
}

void Cup::returnToMixWaiting() {
  MixDock* mix = host.mixStation();
  if (!mix || !clip) return;
  // These moves are tested earlier in arrive, so a flag left over from one of them would be taken
  // for the purpose of this move.
  isArrivingAtMixing = false;
  isMovingToMixing = false;
  isLeavingMixWaiting = false;
  isReturningToMixWaiting = true;
  moveClipTo(mix->backholder(), true);
  clip->setScale(MIX_STATION_SCALE);
  startMove(mix->waitingTargetX(), mix->waitingTargetY(), false);
  if (onWhichBlender > 0) onWhichBlender = 0;
  Cup* waiting = mix->waitingSpotCup();
  // The spot holds one cup. The cup standing there slides out and goes to the head of the queue
  // before this one is entered in its place.
  if (waiting != this) {
    if (waiting) {
      waiting->leaveMixWaiting();
      mix->putFirstInQueue(*waiting);
    }
  }
  mix->setWaitingSpotCup(this);
}

void Cup::leaveMixWaiting() {
  MixDock* mix = host.mixStation();
  if (!mix || !clip) return;
  // Leftover flags for arriving or returning would win over isLeavingMixWaiting in arrive, and the
  // clip would stay on screen.
  isArrivingAtMixing = false;
  isMovingToMixing = false;
  isReturningToMixWaiting = false;
  isLeavingMixWaiting = true;
  moveClipTo(mix->backholder(), false);
  clip->setScale(MIX_STATION_SCALE);
  clip->setPosition(mix->waitingTargetX(), mix->waitingTargetY());
  startMove(mix->waitingTargetOffscreenX(), mix->waitingTargetY(), false);
  playSound("trayslide.wav");
}

void Cup::moveToBlender(int n) {
  MixDock* mix = host.mixStation();
  if (!mix || !clip) return;
  auto blender = mix->blenderClip(n);
  auto spot = mix->blenderCupholder(n);
  // Checked before any flag changes, so a wrong number leaves the cup as it was.
  if (!blender || !spot) {
    Tracer::error("No blender ", n, " to move a cup to.");
    return;
  }
  isMovingToBlender = true;
  moveClipTo(mix->backholder(), true);
  // The holder's position is relative to its blender, so the two are added: a blender at x 300
  // with its holder at 20 gives a target of 320.
  startMove(blender->x() + spot->x(), blender->y() + spot->y(), false);
  onWhichBlender = n;
  mix->putCupOnBlender(*this, n);
  // The spot is emptied before checkForWaitingCup, so that the next cup can be called into it.
  if (mix->waitingSpotCup() == this) mix->setWaitingSpotCup(nullptr);
  mix->checkForWaitingCup();
}

void Cup::returnToBlender() {
  moveToBlender(onWhichBlender);
}

void Cup::moveToMixTrash() {
  MixDock* mix = host.mixStation();
  if (!mix || !clip) return;
  isMixTrashing = true;
  // The cup jumps to the start of the trash track wherever it was dropped, then slides away;
  // arrive destroys it at the far end.
  moveClipTo(mix->topholder(), false);
  clip->setScale(MIX_STATION_SCALE);
  clip->setPosition(mix->trashTargetX(), mix->trashTargetY());
  startMove(mix->trashTargetOffscreenX(), mix->trashTargetY(), false);
  playSound("trayslide.wav");
}

void Cup::leaveMixStation() {
  MixDock* mix = host.mixStation();
  if (!mix || !clip) return;
  isMovingToTopping = true;
  // The parent stays the one used for dragging; the cup snaps to the start of the track and leaves
  // at constant speed.
  clip->setPosition(mix->nextTargetX(), mix->nextTargetY());
  startMove(mix->nextTargetOffscreenX(), mix->nextTargetY(), true);
  playSound("trayslide.wav");
}

void Cup::moveToToppingStation() {
  ToppingDock* topping = host.toppingStation();
  if (!topping || !clip) return;
  isMovingToTopping = false;
  isArrivingAtTopping = true;
  moveClipTo(topping->cupholder(), false);
  clip->setScale(1);
  clip->setPosition(topping->offscreenLeftX(), topping->cupY());
  startMove(topping->cupX(), topping->cupY(), false);
  // A cup being topped must not be grabbed, so the press listener from the mixing station goes
  // together with the pointer.
  pressHandler_.remove();
  enablePointer(false);
  setupCupForTopping();
  playSound("trayslide.wav");
}

void Cup::moveToToppingTrash() {
  ToppingDock* topping = host.toppingStation();
  if (!clip) return;
  isToppingTrashing = true;
  if (topping) moveClipTo(topping->cupholder(), true);
  startMove(topping ? topping->offscreenRightX() : 952, clip->y(), true);
  playSound("trayslide.wav");
}

void Cup::startDeliveringCup() {
  ToppingDock* topping = host.toppingStation();
  if (!clip) return;
  Tracer::log("Start Delivering Cup.");
  isMovingToCustomer = true;
  startMove(topping ? topping->offscreenRightX() : 952, clip->y(), true);
  playSound("trayslide.wav");
}

// The frame listener is left running on purpose of the caller: clickCup sets isDragging next, and
// animateCup then follows the drag instead of easing.
void Cup::cancelMovement() {
  isMoving = false;
  isMovingToBuild = false;
  isMovingToMixing = false;
  isArrivingAtMixing = false;
  isMovingToTopping = false;
  isArrivingAtTopping = false;
  isMovingToCustomer = false;
  isReturningToMixWaiting = false;
  isLeavingMixWaiting = false;
  isMovingToBlender = false;
  isMixTrashing = false;
  isToppingTrashing = false;
}

// --- the per-frame move and the arrivals -----------------------------------------------

void Cup::animateCup() {
  if (!clip) return;
  if (isDragging) {
    dragHover();
    return;
  }
  // The gaps are measured before the step, so the arrival is noticed on the frame after the cup
  // has come within one pixel.
  const double dx = targetX - clip->x();
  const double dy = targetY - clip->y();
  if (useConstantSpeed) {
    // The last step is cut short so the cup lands exactly: with a speed of 10 and 7 left, it moves
    // 7. A target to the left gives a negative gap and is reached in a single step.
    if (dx < constantSpeed)
      clip->setX(targetX);
    else
      clip->setX(clip->x() + constantSpeed);
  } else {
    // Each frame covers a fixed share of what is left: with a tweenSpeed of 5, a gap of 100
    // becomes 80, then 64. The cup slows down near the target and may stop a fraction of a pixel
    // short.
    clip->setX(clip->x() + dx / tweenSpeed);
    clip->setY(clip->y() + dy / tweenSpeed);
  }
  if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
    // Detached first, because arrive may start a new move, whose listener would otherwise be the
    // one removed.
    detachMoveHandler();
    arrive();
  }
}

void Cup::arrive() {
  // The first flag found set decides, and one arrival handles one flag, so the order of these
  // branches ranks moves whose flags overlap.
  if (isMovingToBuild) {
    isMovingToBuild = false;
    if (BuildDock* build = host.buildStation()) build->cupIsReady(*this);
  } else if (isMovingToMixing) {
    isMovingToMixing = false;
    if (MixDock* mix = host.mixStation()) mix->addToWaitingCups(*this);
    if (BuildDock* build = host.buildStation()) build->cupLeftStation(*this);
    // Only the picture leaves the screen; the cup keeps its clip so that moveToMixStation can show
    // it again.
    takeOff(clip);
    host.startTransition("mix");
  } else if (isMovingToTopping) {
    isMovingToTopping = false;
    MixDock* mix = host.mixStation();
    if (ToppingDock* topping = host.toppingStation()) topping->addToWaitingCups(*this);
    if (mix) mix->removeCupInMotion(*this);
    takeOff(clip);
    // The view moves on only when no blender is in use and the waiting spot is empty, so the
    // player is not pulled away from cups that still need mixing. Without a mixing station it
    // changes at once.
    if (!mix || (mix->getBlendersInUse() == 0 && mix->waitingSpotCup() == nullptr)) host.startTransition("topping");
  } else if (isMixTrashing) {
    isMixTrashing = false;
    // The station lists are told last; keep this cup alive until then.
    auto self = shared_from_this();
    destroy();
    if (MixDock* mix = host.mixStation()) mix->removeCupInMotion(*this);
  } else if (isToppingTrashing) {
    isToppingTrashing = false;
    auto self = shared_from_this();
    destroy();
    if (ToppingDock* topping = host.toppingStation()) topping->removeCupInMotion(*this);
  } else if (isBuildTrashing) {
    isBuildTrashing = false;
    auto self = shared_from_this();
    destroy();
    if (BuildDock* build = host.buildStation()) build->removeCupInMotion(*this);
  } else if (isArrivingAtMixing) {
    isArrivingAtMixing = false;
  } else if (isArrivingAtTopping) {
    isArrivingAtTopping = false;
    if (ToppingDock* topping = host.toppingStation()) topping->showFinishButton();
  } else if (isReturningToMixWaiting) {
    isReturningToMixWaiting = false;
  } else if (isLeavingMixWaiting) {
    isLeavingMixWaiting = false;
    // The cup is back in the queue, not gone, so the clip is taken off but kept.
    takeOff(clip);
  } else if (isMovingToBlender) {
    isMovingToBlender = false;
    if (MixDock* mix = host.mixStation()) mix->turnOnBlender(onWhichBlender, size);
    setupCupOnBlender();
  } else if (isMovingToCustomer) {
    isMovingToCustomer = false;
    host.startTransition("giveOrder");
  }
}

void Cup::setupCupOnBlender() {
  MixDock* mix = host.mixStation();
  auto spot = mix ? mix->blenderCupholder(onWhichBlender) : nullptr;
  if (!clip || !spot) return;
  clip->setPosition(0, 0);
  setupBlendingAnimation();
  // As a child of the blender's holder the cup sits at its origin and goes along with whatever the
  // blender does.
  moveClipTo(spot, false);
  clip->setPosition(0, 0);
  // Hidden while on the blender; clickCup shows it again when the cup is lifted off.
  clip->child("back")->setVisible(false);
  isBlending = true;
}

// --- ticket tray and hand-over ------------------------------------------------------

void Cup::finishSundae() {
  if (!clip) return;
  auto spoon = clip->childAs<rt::MovieClip>("spoon");
  spoon->setVisible(true);
  // The size doubles as the frame label, since the spoon sits differently in each cup.
  spoon->gotoAndPlay(size);
  isDoneTopping = true;
  addTicketHolder();
}

void Cup::addTicketHolder() {
  // A tray already there is kept, so finishing twice adds no second one.
  if (ticketHolderClip || !clip) return;
  ticketHolderClip = newClip("ticketHolderMC");
  ticketHolderClip->setPosition(ticketHolderStartX, ticketHolderTargetY);
  clip->addChild(ticketHolderClip);
  trayHandler_ = ticketHolderClip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { animateTicketHolder(); });
}

void Cup::animateTicketHolder() {
  if (!ticketHolderClip) return;
  const double d = ticketHolderTargetX - ticketHolderClip->x();
  ticketHolderClip->setX(ticketHolderClip->x() + d / ticketHolderSpeed);
  // Unlike the cup's own easing, the tray is snapped to its exact target once the gap is within
  // one pixel.
  if (d >= -1 && d <= 1) {
    ticketHolderClip->setX(ticketHolderTargetX);
    trayHandler_.remove();
  }
}

void Cup::attachTicket(std::shared_ptr<Ticket> ticket) {
  host.disableStationButtons();
  attachedTicket = std::move(ticket);
}

void Cup::moveToGiveOrder(std::shared_ptr<rt::Container> customerHolder) {
  if (!clip || !customerHolder) return;
  customerHolder->addChild(clip);
  clip->setScale(1);
  clip->setPosition(0, 301);
  // The tray and the spoon are hidden, not removed; destroy still takes the tray off.
  if (ticketHolderClip) ticketHolderClip->setVisible(false);
  clip->child("spoon")->setVisible(false);
  playSound("trayslide.wav");
  container = std::move(customerHolder);
}

// --- ice cream --------------------------------------------------------------------------

void Cup::addIceCreamStream(double meterPercent) {
  // The running stream is ended first, so one stream at most is pouring at a time.
  stopIceCreamStream();
  if (destroyed_) return;
  currentStream = std::make_shared<IceCreamStream>(*this, buildPartsHolder, meterPercent);
}

void Cup::stopIceCreamStream() {
  if (!currentStream) return;
  currentStream->startDropping();
  // The ice cream already in the air still has to land, so the stream is kept here until
  // removeIceCreamStream takes it out.
  oldStreams.push_back(std::move(currentStream));
  currentStream.reset();
}

void Cup::removeIceCreamStream(IceCreamStream& stream) {
  auto it = std::find_if(oldStreams.begin(), oldStreams.end(), [&](const auto& s) { return s.get() == &stream; });
  if (it == oldStreams.end()) {
    Tracer::error("Did not remove Ice Cream Stream -- may still be wavy on top.");
    return;
  }
  // The stream may be removing itself from its own step: keep it to the end.
  std::shared_ptr<IceCreamStream> keep = *it;
  keep->destroy();
  oldStreams.erase(it);
  // Stepping back a frame also halts the clip, which ends the wave that increaseIceCreamAmount set
  // going.
  if (iceCreamClip) iceCreamClip->prevFrame();
}

void Cup::increaseIceCreamAmount(double amount) {
  // The height counts even after blending has done away with the clip. Up is negative, so a height
  // of 40 puts the surface at y -40.
  iceCreamHeight += amount;
  if (!iceCreamClip) return;
  iceCreamClip->setY(-iceCreamHeight);
  iceCreamClip->setVisible(true);
  iceCreamClip->play();
}

// --- mix-ins and syrups ---------------------------------------------------------------------

void Cup::addIngredient(const std::string& type, double x, double y, double meterPercent, bool isSyrup) {
  if (destroyed_ || !clip) return;
  // Pieces land at least 20 inside the rim: for a mouth 100 wide the limit is 30, and a drop 45 to
  // the right of the middle is pulled in to 30.
  const double half = MOUTH_WIDTH / 2 - 20;
  const double startX = std::clamp(std::round(x - clip->x()), -half, half);
  const double startY = std::round(y - clip->y());
  // Taken before the new piece joins the list, so the piece does not count its own height: ice
  // cream at 40.6 with 12 of pieces gives -40 - 12 = -52.
  const double layerLine = -std::floor(iceCreamHeight) - getNextIngredientHeight();
  if (isSyrup) {
    ingredients.push_back(
        std::make_shared<MixSyrup>(*this, type, buildPartsHolder, layerLine, startX, startY, meterPercent));
    syrupMeterPercent = meterPercent;
  } else {
    ingredients.push_back(
        std::make_shared<Ingredient>(*this, type, buildPartsHolder, layerLine, startX, startY, meterPercent));
    mixableMeterPercent = meterPercent;
  }
}

// Mix-ins and syrups both count, since they pile up on one another.
double Cup::getNextIngredientHeight() const {
  double total = 0;
  for (const auto& piece : ingredients) total += piece->getHeight();
  return total;
}

// The first mix-in poured is the answer, even when others followed; syrups are passed over.
std::string Cup::getUsedMixable() const {
  for (const auto& piece : ingredients)
    if (FoodData::isMixable(piece->type)) return piece->type;
  return "none";
}

std::string Cup::getUsedSyrup() const {
  for (const auto& piece : ingredients)
    if (FoodData::isMixingSyrup(piece->type)) return piece->type;
  return "none";
}

// --- blending --------------------------------------------------------------------------------

void Cup::setupBlendingAnimation() {
  // The mask doubles as the mark that this has been done: a cup lifted off and put back on a
  // blender keeps its half-blended picture.
  if (iceCreamMaskClip || !blendingClipHolder) return;
  iceCreamMaskClip = std::make_shared<rt::MovieClip>();
  iceCreamMaskClip->setName("blendmask");
  blendingClipHolder->addChild(iceCreamMaskClip);
  currentRiseAmount = 0;
  // Drawn at the present height, so the blended picture starts level with the ice cream it
  // replaces.
  drawMaskToHeight(iceCreamHeight);

  blendingClip = newClip("icecream_blendingclip");
  blendingClipHolder->addChild(blendingClip);
  blendingClip->setMask(iceCreamMaskClip);
  iceCreamMaskClip->setVisible(false);

  takeOff(iceCreamClip);
  iceCreamClip.reset();

  auto band = blendingClip->childAs<rt::Container>("holder");
  std::vector<std::string> seen;
  bool hasSyrup = false;
  for (const auto& piece : ingredients) {
    // One kind is drawn once however often it was poured; three pieces of the same type give a
    // single pair of copies.
    if (std::find(seen.begin(), seen.end(), piece->type) != seen.end()) continue;
    seen.push_back(piece->type);
    const bool syrup = FoodData::isMixingSyrup(piece->type);
    hasSyrup = hasSyrup || syrup;
    // Two copies 200 apart let the band jump back by 200 while scrolling without a visible break.
    for (double x : {200.0, 0.0}) {
      auto copy = newClip("mix_" + piece->type);
      copy->gotoAndStop(1);
      copy->setX(x);
      if (syrup)
        band->addChildAt(copy, 0);
      else
        band->addChild(copy);
    }
  }
  // Without a syrup there would be no base beneath the mix-ins, so the vanilla one is laid at the
  // bottom.
  if (!hasSyrup) {
    for (double x : {200.0, 0.0}) {
      auto copy = newClip("mix_vanillasyrup");
      copy->gotoAndStop(1);
      copy->setX(x);
      band->addChildAt(copy, 0);
    }
  }
}

void Cup::drawMaskToHeight(double height) {
  if (!iceCreamMaskClip) return;
  const double halfBase = BASE_WIDTH / 2;
  const double growth = MOUTH_WIDTH / 2 - halfBase;
  // The sides spread evenly from base to mouth: with a base of 60, a mouth of 100 and a cup 100
  // high, a height of 50 gives a half width of 30 + 20 * 0.5 = 40. A cup height of zero gives
  // straight sides instead of a division by zero.
  const double w = cupHeight > 0 ? halfBase + growth * height / cupHeight : halfBase;
  rt::Graphics& g = iceCreamMaskClip->graphics();
  g.clear();
  g.beginFill(0xFF00FF);
  g.moveTo(-halfBase, 0);
  g.lineTo(halfBase, 0);
  g.lineTo(w, -height);
  g.lineTo(-w, -height);
  g.lineTo(-halfBase, 0);
  g.endFill();
}

void Cup::updateCupBlending(double units) {
  totalTimeBlended += units;

  // The mix swells by half a pixel a call, whatever the units, so a faster blender does not raise
  // it sooner. The cap keeps it from climbing past the limit for the cup's size.
  if (currentRiseAmount < RAISE_FOR_MIXING) {
    currentRiseAmount += 0.5;
    drawMaskToHeight(std::min(iceCreamHeight + currentRiseAmount, maxMixRiseAmount));
  }

  if (buildPartsHolder) {
    // The unblended pieces sink one pixel a call: with 30 of piece height they go down 50, and the
    // next call removes them. Only their pictures go; the list still tells what was poured.
    if (buildPartsHolder->y() < getNextIngredientHeight() + 20) {
      buildPartsHolder->setY(buildPartsHolder->y() + 1);
    } else {
      for (auto& piece : ingredients) piece->removeClip();
      takeOff(buildPartsHolder);
      buildPartsHolder.reset();
    }
  }

  if (blendingClip) {
    // On the first day the band scrolls at one fixed pace; the blending time above still grows by
    // the full units.
    const double step = host.currentDay() == 1 ? 1 : units;
    if (auto band = blendingClip->findChildAs<rt::Container>("holder")) {
      band->setX(band->x() - 5 * step);
      // A jump of 200, the distance between the copies, puts a copy where its twin just was.
      if (band->x() <= -300) band->setX(band->x() + 200);
      const double p = getPercentBlended();
      for (const auto& child : band->children()) {
        auto mix = std::dynamic_pointer_cast<rt::MovieClip>(child);
        if (!mix) continue;
        // Progress picks the frame, and the last one is reached only at full blend: of 11 frames,
        // 0.5 shows frame 6 and 1.0 shows frame 11.
        const int frame = static_cast<int>(std::floor(p * (mix->totalFrames() - 1))) + 1;
        if (frame != mix->currentFrame()) mix->gotoAndStop(frame);
      }
    }
  }

  // The step ends after two divisions of the blending time: 200 of a total of 800 split into 8.
  if (host.isTraining({14}) && totalTimeBlended >= TOTAL_TIME_BLENDING / TIME_DIVISIONS * 2)
    host.finishTrainingStep(14);
}

double Cup::getPercentBlended() const {
  // The share stops at 1, but totalTimeBlended keeps growing, so blending for too long can still
  // be told from blending enough.
  return std::min(1.0, totalTimeBlended / TOTAL_TIME_BLENDING);
}

double Cup::getTopEdge() const {
  // The same sum that sets the mask in updateCupBlending, so this matches the surface the player
  // sees.
  return std::min(iceCreamHeight + currentRiseAmount, maxMixRiseAmount);
}

// --- toppings and pieces -------------------------------------------------------------------

void Cup::setupCupForTopping() {
  // Made once and kept until destroy, so calling this again does not wipe the toppings.
  if (!topper) topper = host.createTopper(*this);
  if (clip) {
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
  }
}

void Cup::updateCupTopping() {
  if (topper) host.stepTopper(*topper);
}

void Cup::addPlaceableTopping(std::shared_ptr<PlaceableTopping> piece) {
  if (!piece) return;
  placeablesClips.push_back(std::move(piece));
  // Counted after the piece is in the list, so the third cherry itself completes the step.
  checkCherriesForTraining();
}

void Cup::checkCherriesForTraining() {
  if (!host.isTraining({22})) return;
  int cherries = 0;
  for (const auto& piece : placeablesClips)
    if (host.pieceType(*piece) == FoodData::PLACE_CHERRY) ++cherries;
  if (cherries >= 3) host.finishTrainingStep(22);
}

std::vector<std::string> Cup::getPlaceablesTypes() const {
  std::vector<std::string> types;
  for (const auto& piece : placeablesClips) types.push_back(host.pieceType(*piece));
  return types;
}

// Lists what the cup holds that the order also names: pours first, then the size, the topping
// layers and the placed pieces. Repeats stay, so two cherries give the name twice even if the
// order has it once; anything not ordered is left out.
std::vector<std::string> Cup::getToppingsAndIngredientNames(const std::vector<std::vector<std::string>>& order) const {
  std::vector<std::string> ordered;
  for (const auto& row : order)
    for (const auto& id : row)
      if (!id.empty()) ordered.push_back(id);
  auto wanted = [&](const std::string& id) { return std::find(ordered.begin(), ordered.end(), id) != ordered.end(); };

  std::vector<std::string> names;
  for (const auto& piece : ingredients)
    if (wanted(piece->type)) names.push_back(piece->type);
  if (wanted(size)) names.push_back(size);
  if (topper)
    for (const auto& layer : host.topperLayerTypes(*topper))
      if (wanted(layer)) names.push_back(layer);
  for (const auto& type : getPlaceablesTypes())
    if (wanted(type)) names.push_back(type);
  Tracer::log("Get toppings/ingredients for cup: ", names);
  return names;
}

// --- dragging ----------------------------------------------------------------------------

void Cup::clickCup() {
  if (!clip) return;
  // In training a cup may be lifted in steps 13 and 15 only; in step 14, while it blends, a press
  // brings a warning instead.
  const bool mayGrab = !host.training() || host.isTraining({13, 15});
  if (!mayGrab) {
    if (host.isTraining({14})) {
      playSound("droptopping.wav");
      host.showTrainingWarning("waitmove");
    }
    return;
  }
  // A cup on its way onto a blender, or sliding out of the waiting spot
  // back into the queue, cannot be grabbed.
  if (isMovingToBlender || isLeavingMixWaiting) return;
  MixDock* mix = host.mixStation();
  if (!mix) return;

  // Old flags must go, or the next arrival would act on the move that the grab broke off.
  cancelMovement();
  // A cup grabbed on its way down a track is no longer on its way out.
  mix->removeCupInMotion(*this);
  isDragging = true;
  if (isBlending) {
    // The blender stops, but onWhichBlender is kept, so that releaseCup can free the blender or
    // send the cup back to it.
    mix->turnOffBlender(onWhichBlender);
    clip->child("back")->setVisible(true);
    isBlending = false;
  }
  moveClipTo(mix->topholder(), true);
  clip->startDrag(false);
  playSound("grabtopping.wav");
  attachMoveHandler();
  // Heard from the host's source rather than the clip, so a release counts even when the pointer
  // is no longer over the cup.
  if (rt::EventDispatcher* source = host.pointerReleases(); source && !releaseHandler_.active())
    releaseHandler_ = source->listen(rt::EventType::POINTER_UP, [this](rt::Event&) { releaseCup(); });
}

bool Cup::footprintOverlaps(const rt::DisplayObject* other) const {
  // A missing target counts as no overlap, so callers can pass a dock's clip without checking it.
  if (!footprint_ || !other) return false;
  return footprint_->hitTestObject(*other);
}

void Cup::dragHover() {
  if (host.currentStation() != "mix") return;
  MixDock* mix = host.mixStation();
  if (!mix) return;
  for (int n = 1; n <= 4; ++n) {
    if (!mix->isBlenderFree(n, this)) continue;
    if (footprintOverlaps(mix->blenderCupholder(n).get()))
      mix->rolloverBlender(n, this);
    else
      mix->rolloutBlender(n, this);
  }
}

void Cup::releaseCup() {
  if (clip) clip->stopDrag();
  // From here on isMoving means that a target has taken the cup: startMove sets it, and the later
  // tests are then skipped. The order is blenders, next track, waiting track, trash, and last the
  // way back.
  isMoving = false;
  isDragging = false;
  releaseHandler_.remove();
  if (!clip) return;

  MixDock* mix = host.mixStation();
  if (host.currentStation() != "mix" || !mix) {
    Tracer::error("Release-Cup event, but NOT in the mixing station -- shouldn't be draggable anywhere else!");
    detachMoveHandler();
    return;
  }

  if (onWhichBlender > 0) mix->removeCupFromBlender(*this);
  for (int n = 1; n <= 4; ++n) mix->rolloutBlender(n, nullptr);

  for (int n = 1; n <= 4 && !isMoving; ++n) {
    if (!mix->isBlenderFree(n, this) || !footprintOverlaps(mix->blenderCupholder(n).get())) continue;
    if (!host.training()) {
      moveToBlender(n);
    } else if (mix->isBlenderFree(2, this)) {
      // In training every cup goes onto the second blender, when it is free.
      moveToBlender(2);
    }
    // The lowest-numbered free blender under the footprint wins when it covers two. In training,
    // with the second blender taken, no move starts and the cup falls through to the tests below.
    break;
  }
  if (!isMoving && footprintOverlaps(mix->nextTrack().get())) {
    leaveMixStation();
    mix->addToCupsInMotion(*this);
    mix->launchNextCoaster();
  }
  if (!isMoving && !host.training() && footprintOverlaps(mix->waitTrack().get())) returnToMixWaiting();
  if (!isMoving && footprintOverlaps(mix->trashTrack().get())) {
    // Training refuses the trash; as no move has started, the fallback below takes the cup back.
    if (host.training()) {
      playSound("droptopping.wav");
      host.showTrainingWarning("garbage");
    } else {
      moveToMixTrash();
      mix->addToCupsInMotion(*this);
      mix->launchTrashCoaster();
    }
  }
  if (!isMoving) {
    // Its blender may have taken another cup while this one was away.
    if (onWhichBlender > 0 && mix->isBlenderFree(onWhichBlender, this))
      returnToBlender();
    else
      returnToMixWaiting();
  }
}

// Gives the dock only while this is the cup being built there, so a caller working for a cup that
// has moved on or been destroyed gets null.
BuildDock* Cup::buildStationOfThisCup() {
  if (destroyed_) return nullptr;
  BuildDock* build = host.buildStation();
  return build && build->isCurrentCup(*this) ? build : nullptr;
}

}  // namespace slush

/*
 * Turns a customer's order into a timed list of steps and works through it, showing each step in
 * the bubble and writing it on the ticket. activateScreen fetches the customer, and
 * initializeOrder fills stepArray and takes a new ticket. updateScreen then counts frames and
 * moves whichStep through the list and past its end, until finishPlacingOrder asks for the
 * transition. deactivateScreen writes whatever was not spoken and lets go of customer and ticket.
 * After destroy, the station protocol calls do nothing.
 */
#include "screens/TakeOrderScreen.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "core/GameTakeOrderHost.h"
#include "managers/TicketManager.h"
#include "models/CounterCustomer.h"
#include "models/Ticket.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "rt/text.h"
#include "screens/TakeOrderHost.h"

namespace slush {

namespace {

// The customer figure plays from a label it has.
void playFigure(const std::shared_ptr<CounterCustomer>& customer, const char* label) {
  // A missing customer, a customer without a clip, or a clip without the label leaves the figure
  // as it is.
  auto figure = customer ? customer->clip() : nullptr;
  if (figure && figure->hasLabel(label)) figure->gotoAndPlay(label);
}

}  // namespace

// ownedHost_ is declared before host in the class, so it is already built when host is bound to
// it.
TakeOrderScreen::TakeOrderScreen(GameModule* gameObj)
    : ownedHost_(std::make_unique<GameTakeOrderHost>(*gameObj)), host(*ownedHost_) {
  setupScreen();
}

TakeOrderScreen::TakeOrderScreen(TakeOrderHost& game) : host(game) {
  setupScreen();
}

TakeOrderScreen::~TakeOrderScreen() {
  destroy();
}

void TakeOrderScreen::setupScreen() {
  clip = rt::Library::global()->createClip(SYMBOL);
  clip->stop();
  worker = CounterDecor::counterWorker(host, *clip, -10);
}

// Steps keep the row's index in the order, so a skipped null row does not shift the rows written
// on the ticket. A row holding {"a", "", "b"} at index 2 gives steps {2, 0} and {2, 2}; an empty
// row gives none.
std::vector<TakeOrderScreen::Step> TakeOrderScreen::buildSteps(const OrderArray& order) {
  std::vector<Step> steps;
  for (size_t row = 0; row < order.size(); ++row) {
    if (!order[row]) continue;
    const OrderRow& items = *order[row];
    if (items.size() == 1) {
      steps.push_back({static_cast<int>(row), -1});
      continue;
    }
    for (size_t slot = 0; slot < items.size(); ++slot)
      if (!items[slot].empty()) steps.push_back({static_cast<int>(row), static_cast<int>(slot)});
  }
  return steps;
}

// Any level outside 1 to 3 gets the slowest spacing, that of level 0.
int TakeOrderScreen::spacingForAward(int awardLevel) const {
  switch (awardLevel) {
    case 1:
      return seal1Spacing;
    case 2:
      return seal2Spacing;
    case 3:
      return seal3Spacing;
    default:
      return seal0Spacing;
  }
}

// --- the station protocol ------------------------------------------------------------

void TakeOrderScreen::activateScreen() {
  if (destroyed_) return;
  if (auto stage = host.gameStage(); stage && clip->parent() != stage.get()) stage->addChild(clip);
  // Held until deactivateScreen, because each spoken step reads the order from this customer
  // again.
  currentCustomer = host.firstInOrderLine();
  if (currentCustomer) {
    currentCustomer->moveToTakeOrder();
    initializeOrder();
  } else {
    // Nobody to take an order from: straight back to the lobby.
    Tracer::error("Take-order station opened with no customer in the order line");
    finishPlacingOrder();
  }
  host.switchMusic("order");
  // Set on the path without a customer too, so that deactivateScreen still runs its full clean-up.
  isActive = true;
}

void TakeOrderScreen::initializeOrder() {
  isPlacingOrder = true;
  stepTimer = 0;
  // One before the first step: updateScreen increments it before use, and writeRemainingSteps
  // starts at whichStep + 1.
  whichStep = -1;
  stepArray = buildSteps(currentCustomer->order());

  auto bubble = clip->findChildAs<rt::MovieClip>("bubble");
  if (bubble) {
    bubble->setVisible(false);
    if (auto item = bubble->findChildAs<rt::MovieClip>("clip")) item->gotoAndStop(1);
  }

  const int customer = currentCustomer->customerType();
  // Without a ticket manager currentTicket is not assigned here, which is why the later uses test
  // it.
  if (TicketManager* tickets = host.ticketManager()) currentTicket = tickets->addTicket(customer);
  host.playSound("dropticket.wav");

  if (auto name = clip->findChildAs<rt::TextField>("customername_txt")) name->setText(currentCustomer->customerName());
  const int award = static_cast<int>(host.customerSeal(customer));
  if (auto stars = clip->findChildAs<rt::Container>("stars"))
    CounterDecor::showStars(*stars, static_cast<int>(host.customerStars(customer)), award);
  if (bubble) bubble->gotoAndStop(currentCustomer->isCloser() ? "closer" : "normal");
  CounterDecor::showSky(*clip, host);
  if (worker) worker->playAnimation("starttakeorder");
  timingSpacing = spacingForAward(award);

  // At most one hint is shown per order. A closer of type 1 gets "critic" first, and "closer" only
  // on an order taken after that.
  if (customer == 1 && !host.hasTrained("critic")) {
    host.showContextTraining("critic");
    host.setTrained("critic");
  } else if (currentCustomer->isCloser() && !host.hasTrained("closer")) {
    host.showContextTraining("closer");
    host.setTrained("closer");
  }
}

void TakeOrderScreen::updateScreen() {
  if (destroyed_) return;
  // The timer advances only while an order is being spoken on a shown station. With a first wait
  // of 15 and a spacing of 30, two items are spoken on updates 15 and 45, the figure stands at 75
  // and the transition is asked for at 90.
  if (isPlacingOrder && isActive && ++stepTimer >= useTimingSpacing) {
    ++whichStep;
    stepTimer = 0;
    const int steps = static_cast<int>(stepArray.size());
    auto bubble = clip->findChildAs<rt::MovieClip>("bubble");
    if (whichStep < steps) {
      useTimingSpacing = timingSpacing;
      // The talking animation starts once and runs on through the later items.
      if (whichStep == 0) playFigure(currentCustomer, "takeorder");
      speakStep(stepArray[static_cast<size_t>(whichStep)]);
    } else if (whichStep == steps) {
      playFigure(currentCustomer, "stand");
      if (bubble) bubble->setVisible(false);
      useTimingSpacing = shorterTimingSpacing;
    } else if (whichStep == steps + 1) {
      // This clears isPlacingOrder, so the step counter stops here and the transition is requested
      // once.
      finishPlacingOrder();
    }
  }
  if (isActive && worker) worker->animateModel();
}

void TakeOrderScreen::speakStep(const Step& step) {
  // The local copy keeps the row and id references below valid for the whole call.
  const OrderArray order = currentCustomer->order();
  const OrderRow& items = *order[static_cast<size_t>(step.row)];
  // Slot -1 marks a one-item row, whose id sits at index 0; the ticket still receives the -1.
  const std::string& id = items[static_cast<size_t>(step.slot < 0 ? 0 : step.slot)];
  if (auto bubble = clip->findChildAs<rt::MovieClip>("bubble")) {
    bubble->setVisible(true);
    if (auto item = bubble->findChildAs<rt::MovieClip>("clip")) {
      if (item->hasLabel(id))
        item->gotoAndStop(id);
      else
        Tracer::error("The order bubble has no picture for \"" + id + "\"");
    }
    for (const char* pop : {"bg", "bg2"})
      if (auto part = bubble->findChildAs<rt::MovieClip>(pop)) part->gotoAndPlay(1);
  }
  host.playSound("talkbubble.wav");
  if (currentTicket) currentTicket->drawTicketDetails(step.row, step.slot);
}

void TakeOrderScreen::writeRemainingSteps() {
  if (!currentTicket) return;
  // Starts after the last spoken step: with whichStep 1 and four steps, steps 2 and 3 are written.
  // Once whichStep has reached the end of the list nothing is left to write.
  for (size_t i = static_cast<size_t>(std::max(whichStep + 1, 0)); i < stepArray.size(); ++i)
    currentTicket->drawTicketDetails(stepArray[i].row, stepArray[i].slot);
}

void TakeOrderScreen::finishPlacingOrder() {
  isPlacingOrder = false;
  host.startTransition("order");
}

void TakeOrderScreen::deactivateScreen() {
  if (destroyed_) return;
  if (clip->parent()) clip->parent()->removeChild(*clip);
  if (!isActive) return;  // left twice, or never shown
  // Left before the order was all spoken: the ticket still gets every row.
  if (isPlacingOrder) writeRemainingSteps();
  isPlacingOrder = false;
  if (currentCustomer) currentCustomer->moveToLeaveLine();
  currentCustomer.reset();
  // Runs after writeRemainingSteps, so the ticket has its rows before it is finished.
  if (currentTicket) currentTicket->finishDrawingTicket();
  currentTicket.reset();
  isActive = false;
  host.runGarbageCollection();
}

void TakeOrderScreen::initStationUpgrades() {
  if (!destroyed_) decor.build(*clip, host);
}

void TakeOrderScreen::destroy() {
  if (destroyed_) return;
  // Set first, so a station call made during the teardown returns at once. Customer and ticket are
  // merely let go of here, without the hand-over that deactivateScreen does.
  destroyed_ = true;
  decor.remove();
  if (worker) worker->destroy();
  worker.reset();
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  currentCustomer.reset();
  currentTicket.reset();
  isActive = false;
}

}  // namespace slush

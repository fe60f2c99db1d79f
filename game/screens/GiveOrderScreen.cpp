/*
 * Runs the hand-over of a finished cup: it fetches the cup and its customer, grades the order,
 * plays the reaction and tip in timed steps, then picks the next station. All grading and the
 * day's totals are settled on arrival in startPresentation; the steps that updateScreen advances
 * only reveal them. The stars, award and ribbon are the exception, written by recordReaction
 * either at the reaction or on leaving, whichever comes first. deactivateScreen then releases the
 * cup and customer, while the meter and prize tickets carry on in updateScreen.
 */
#include "screens/GiveOrderScreen.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "core/GameGiveOrderHost.h"
#include "models/CounterCustomer.h"
#include "models/Grading.h"
#include "models/OrderCup.h"
#include "models/ServeOutcome.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/text.h"
#include "rt/value.h"
#include "screens/GiveOrderHost.h"

namespace slush {

namespace {

// A null clip is ignored, so callers can pass the result of a lookup directly and missing art is
// skipped.
void stopAt(const std::shared_ptr<rt::MovieClip>& clip, int frame) {
  if (clip) clip->gotoAndStop(frame);
}
void playFrom(const std::shared_ptr<rt::MovieClip>& clip, int frame) {
  if (clip) clip->gotoAndPlay(frame);
}
// Does nothing when no text field sits at the path.
void setText(const rt::Container& parent, const std::string& path, const std::string& text) {
  if (auto field = parent.findChildAs<rt::TextField>(path)) field->setText(text);
}
std::string whole(double v) {
  return rt::numberToString(v);
}

}  // namespace

// host is bound to the adapter that ownedHost_ keeps alive, so ownedHost_ has to be initialized
// before host.
GiveOrderScreen::GiveOrderScreen(GameModule* gameObj)
    : ownedHost_(std::make_unique<GameGiveOrderHost>(*gameObj)), host(*ownedHost_) {
  setupScreen();
}

// Here ownedHost_ stays empty and the caller keeps the host, which must outlive the screen.
GiveOrderScreen::GiveOrderScreen(GiveOrderHost& game) : host(game) {
  setupScreen();
}

// destroy returns at once on a second run, so an earlier explicit call does no harm.
GiveOrderScreen::~GiveOrderScreen() {
  destroy();
}

void GiveOrderScreen::setupScreen() {
  clip = rt::Library::global()->createClip(SYMBOL);
  clip->stop();
  worker = CounterDecor::counterWorker(host, *clip, -40);
  auto bar = clip->findChild("ticketmeter.bar");
  if (bar) {
    if (auto masker = clip->findChild("ticketmeter.masker")) bar->setMask(masker);
    // The meter starts empty; updateMeter widens the bar from here by its horizontal scale.
    bar->setScaleX(0);
  }
  for (const char* ball : {"ticketmeter.ball1", "ticketmeter.ball2", "ticketmeter.ball3"}) stopAt(part(ball), 1);
}

std::shared_ptr<rt::MovieClip> GiveOrderScreen::part(const std::string& path) const {
  return clip ? clip->findChildAs<rt::MovieClip>(path) : nullptr;
}

// Gives -1 when nobody is being served.
int GiveOrderScreen::customerIndex() const {
  return currentCustomer ? currentCustomer->customerType() : -1;
}

// --- arrival --------------------------------------------------------------------------

void GiveOrderScreen::activateScreen() {
  if (destroyed_) return;
  // The clip is added only when it is not on the stage already, so a repeated activation leaves
  // its layer order alone.
  if (auto stage = host.gameStage(); stage && clip->parent() != stage.get()) stage->addChild(clip);
  isActive = true;
  currentCup = host.toppingCup();
  const int index = currentCup ? currentCup->ticketCustomerType() : -1;
  // Only an index above 0 can name a customer. A missing cup gives -1, so a customer found here
  // also means that currentCup is set, which the code below relies on.
  currentCustomer = index > 0 ? host.waitingCustomer(index) : nullptr;
  if (!currentCustomer) {
    // Nobody to hand the cup to: no presentation, the player goes on at once.
    Tracer::error("Hand-over station opened with no customer for customer index " + std::to_string(index));
    host.switchMusic("none");
    // isActive is already true, so leaving the station still goes through the full release in
    // deactivateScreen.
    finishGivingOrder(host.outOfCustomers());
    return;
  }
  currentCustomer->moveToReceiveOrder();
  auto figure = currentCustomer->clip();
  auto hands = figure ? figure->findChildAs<rt::Container>("cupholder") : nullptr;
  if (hands)
    currentCup->moveToGiveOrder(hands);
  else
    Tracer::error("The served customer has no cupholder");

  shouldAnimateMeter = false;
  for (const char* still : {"tipjar", "tips", "starburst"}) stopAt(part(still), 1);
  // Has to run before startPresentation, which books the new tip: the jar shows the earlier tips
  // until the "tip" step ends and fills it again.
  adjustJarCoins();
  startPresentation();
  host.switchMusic("none");
  // Ends a drumroll left from before, since the next line overwrites the only handle to it.
  stopDrumroll();
  drumrollSound = host.playSound("giveorder_drumroll.wav");
}

void GiveOrderScreen::startPresentation() {
  isPresentingOrder = true;
  currentStep = "look";
  waitTimer = 0;
  earnStarNumber = loseStarNumber = 0;
  // Cleared for each arrival so that recordReaction writes once for this customer.
  reactionRecorded_ = false;

  const int index = customerIndex();
  if (worker) worker->playAnimation("turnaround");
  if (auto figure = currentCustomer->clip(); figure && figure->hasLabel("looksundae"))
    figure->gotoAndPlay("looksundae");
  setText(*clip, "customername_txt", currentCustomer->customerName());
  // Stars and award are read before grading, so the display starts from what the customer had
  // before this order.
  const int award = static_cast<int>(host.customerSeal(index));
  if (auto stars = clip->findChildAs<rt::Container>("stars")) {
    CounterDecor::showStars(*stars, static_cast<int>(host.customerStars(index)), award);
    stopAt(stars->findChildAs<rt::MovieClip>("ribbon"), 1);
  }
  CounterDecor::showSky(*clip, host);
  const double speeds[] = {seal0WaitPercent, seal1WaitPercent, seal2WaitPercent, seal3WaitPercent};
  // The award picks the pace, and the clamp keeps an out-of-range award inside the four entries.
  useWaitPercent = speeds[std::clamp(award, 0, 3)];
  currentWaitMax = stepLength(waitLookMax);

  determineAccuracy();
  host.recordCustomerVisit(index);
  host.trackCustomMetric("Order_Served", "Events");
}

// Scales a step by the customer's pace and rounds down: 45 frames at 0.5 give 22.
int GiveOrderScreen::stepLength(int frames) const {
  return static_cast<int>(std::floor(frames * useWaitPercent));
}

// --- grading --------------------------------------------------------------------------

std::optional<CustomerOrder> GiveOrderScreen::orderData() {
  std::optional<CustomerOrder> order = host.customerOrderData(customerIndex());
  // A missing order is only logged; each grading method then scores 0 and the presentation still
  // runs.
  if (!order) Tracer::error("No order to grade for customer index " + std::to_string(customerIndex()));
  return order;
}

// Every grading method asks for the order itself, so they can run in any sequence; a missing order
// or cup scores 0.
void GiveOrderScreen::gradeBuilding() {
  std::optional<CustomerOrder> order = orderData();
  buildScore = order && currentCup ? Grading::building(*order, currentCup->gradedCup(), host) : 0;
}

void GiveOrderScreen::gradeWaiting() {
  std::optional<CustomerOrder> order = orderData();
  if (!order || !currentCustomer) {
    waitScore = 0;
    return;
  }
  const Grading::Waits waits{currentCustomer->timeEntered(), currentCustomer->timeOrderTaken(),
                             currentCustomer->customersAlreadyWaiting(), host.gameplayTimer()};
  waitScore = Grading::waiting(waits, order->blend, host);
}

void GiveOrderScreen::gradeMixing() {
  std::optional<CustomerOrder> order = orderData();
  mixScore = order && currentCup ? Grading::mixing(order->blend, currentCup->gradedCup().totalTimeBlended, host) : 0;
}

void GiveOrderScreen::gradeTopping() {
  std::optional<CustomerOrder> order = orderData();
  toppingScore = order && currentCup ? Grading::topping(*order, currentCup->gradedCup(), host) : 0;
}

// Needs currentCustomer to be set. It turns the four scores into one quality, and derives
// reaction, stars, points and tip from that quality. Stars are only decided here and not yet
// written to the profile.
void GiveOrderScreen::determineAccuracy() {
  gradeBuilding();
  gradeWaiting();
  gradeMixing();
  gradeTopping();
  const int index = customerIndex();
  const std::string name = currentCustomer->customerName();
  const double quality =
      Grading::orderQuality(buildScore, mixScore, waitScore, toppingScore, currentCustomer->isCloser(), name, host);
  totalScore = quality;

  const double award = host.customerSeal(index);
  customerReaction = ServeOutcome::reactionFor(quality);
  // "worried" and "upset" use variant 1 without drawing from a pool; the other reactions draw one.
  customerReactionNumber =
      customerReaction == "worried" || customerReaction == "upset" ? 1 : getCustomerReactionNumber(customerReaction);
  const ServeOutcome::Stars stars = ServeOutcome::starsFor(quality, static_cast<int>(host.customerStars(index)));
  earnStarNumber = stars.earn;
  loseStarNumber = stars.lose;
  // The fifth star affects both the points and the tip, so the stars must be worked out before
  // them.
  const bool fifthStar = earnStarNumber == 5;
  const double points = ServeOutcome::points(quality, award, fifthStar);
  // Replaces the quality stored above: from here on totalScore means points, which is what
  // recordServeOrder receives.
  totalScore = points;
  const bool poster = host.hasBonusFurniture("customer", "ruduza") && ServeOutcome::pleasedByPoster(name);
  tip = ServeOutcome::tip(quality, ServeOutcome::tipAllowance(award, host.hasRibbon(), poster), fifthStar);
  coinFrame = ServeOutcome::coinFrame(quality);
  tipText = ServeOutcome::tipText(tip);

  // The order is booked before the running quality is asked for, so that the meter's target can
  // count it.
  host.addToDailyScore(waitScore, toppingScore, mixScore, buildScore, points, tip);
  targetMeterPercent = host.currentPercentQuality(host.lineupSize());

  if (auto bubbles = part("bubbles")) {
    setText(*bubbles, "order_score.score_txt", whole(waitScore) + "%");
    setText(*bubbles, "mix_score.score_txt", whole(mixScore) + "%");
    setText(*bubbles, "build_score.score_txt", whole(buildScore) + "%");
    setText(*bubbles, "topping_score.score_txt", whole(toppingScore) + "%");
    setText(*bubbles, "total_score.score_txt", whole(points) + " POINTS");
    bubbles->gotoAndStop(1);
    const bool perfect = waitScore == 100 && mixScore == 100 && buildScore == 100 && toppingScore == 100;
    // Set both ways, so a badge shown for an earlier perfect cup is hidden again.
    if (auto badge = bubbles->findChild("perfect")) badge->setVisible(perfect);
    if (perfect) host.trackCustomMetric("Order_100Percent_Perfect", "Events");
  }
  setText(*clip, "starburst.burst.money", tipText);
  Tracer::log("Served " + name + ": quality " + whole(quality) + ", " + whole(points) + " points, tip " + tipText);
}

// Draws variants without repeats while the pool lasts. With a pool of 1, 2, 3 and a random value
// of 0.5, floor(1.5) picks position 1, so variant 2 is returned and 1 and 3 remain. The min keeps
// the position valid even if the random value were 1.
int GiveOrderScreen::getCustomerReactionNumber(const std::string& reaction) {
  std::vector<int>& pool = reactionPools[reaction];
  if (!pool.empty()) {
    const size_t pick = std::min(pool.size() - 1, static_cast<size_t>(std::floor(rt::randomUniform() * pool.size())));
    const int variant = pool[pick];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    return variant;
  }
  // Once the pool is empty variants may repeat, as it is not refilled here. With 3 variants and
  // 0.5 the result is 1 + 1 = 2.
  const int variants = ServeOutcome::reactionVariants(reaction);
  return 1 + std::min(variants - 1, static_cast<int>(std::floor(rt::randomUniform() * variants)));
}

// --- the presentation -----------------------------------------------------------------

void GiveOrderScreen::updateScreen() {
  if (destroyed_) return;
  // Tickets and meter are moved before the presentation test, so they finish even after the
  // station has been left.
  if (shouldAnimateTickets) updatePrizeTickets();
  if (shouldAnimateMeter) updateMeter();
  if (!isPresentingOrder) return;
  if (worker) worker->animateModel();
  // The counter is raised before the comparison, so a step with currentWaitMax 22 ends on its 23rd
  // frame.
  if (++waitTimer > currentWaitMax) endStep();
}

// Moves the presentation one step on: look, bubbles, react, tip, tipTotal, returning. Each branch
// starts what the next step shows and sets its length; waitTimer restarts for all of them.
void GiveOrderScreen::endStep() {
  waitTimer = 0;
  if (currentStep == "look") {
    if (auto bubbles = part("bubbles"); bubbles && bubbles->hasLabel("reveal")) bubbles->gotoAndPlay("reveal");
    currentStep = "bubbles";
    currentWaitMax = stepLength(waitBubblesMax);
  } else if (currentStep == "bubbles") {
    react();
    currentStep = "react";
    currentWaitMax = stepLength(waitReactMax);
  } else if (currentStep == "react") {
    stopAt(part("tips"), coinFrame);
    // Frame 1 stays silent, 2 and 3 sound a single coin, and 4 or more sound several.
    if (coinFrame == 2 || coinFrame == 3)
      host.playSound("singlecoin.wav");
    else if (coinFrame >= 4)
      host.playSound("multicoin.wav");
    currentStep = "tip";
    currentWaitMax = stepLength(waitTipMax);
  } else if (currentStep == "tip") {
    adjustJarCoins();
    playFrom(part("tipjar"), 2);
    playFrom(part("starburst"), 2);
    host.playSound("boing.wav");
    currentStep = "tipTotal";
    // This last wait is not scaled by the customer's award, unlike the others.
    currentWaitMax = waitTipTotalMax;
  } else if (currentStep == "tipTotal") {
    // No branch matches "returning", so the sequence cannot start over; finishGivingOrder also
    // stops the step timer.
    currentStep = "returning";
    finishGivingOrder(host.outOfCustomers());
  }
}

void GiveOrderScreen::react() {
  // The label joins reaction and variant, so "worried" with variant 1 plays "lookworried1", if the
  // figure has it.
  const std::string label = "look" + customerReaction + std::to_string(customerReactionNumber);
  if (auto figure = currentCustomer ? currentCustomer->clip() : nullptr; figure && figure->hasLabel(label))
    figure->gotoAndPlay(label);
  recordReaction(true);
  host.playSound("customer_" + customerReaction + ".wav");
  stopDrumroll();
  // Held back until now so that the meter does not give the result away before the reaction.
  shouldAnimateMeter = true;
}

// Writes the order's outcome to the profile and badges, at most once per customer. With onScreen
// false the star lookups give null, so the animations and star sounds drop out while every host
// call is still made.
void GiveOrderScreen::recordReaction(bool onScreen) {
  if (reactionRecorded_ || !currentCustomer) return;
  reactionRecorded_ = true;
  const int index = customerIndex();
  auto stars = onScreen ? clip->findChildAs<rt::Container>("stars") : nullptr;
  auto starClip = [&](int n) {
    return stars ? stars->findChildAs<rt::MovieClip>("star" + std::to_string(n)) : nullptr;
  };
  auto starsPart = [&](const char* name) { return stars ? stars->findChildAs<rt::MovieClip>(name) : nullptr; };
  if (earnStarNumber > 0) {
    stopAt(starClip(earnStarNumber), 3);
    if (onScreen) host.playSound("getstar.wav");
    host.earnCustomerStar(index, earnStarNumber);
    if (earnStarNumber == 5) {
      // The fifth star turns into the next award (none beyond gold).
      const double award = host.customerSeal(index);
      // With award 1, the fifth star gives award 2, stops the seal on frame 2 and sets the stars
      // back to 0. At award 3 the stars still go back to 0, but no award follows.
      if (award < 3) host.earnCustomerSeal(index, award + 1);
      host.earnCustomerStar(index, 0);
      playFrom(starsPart("fireworks"), 2);
      if (award < 3) {
        stopAt(starsPart("award.seal"), static_cast<int>(award) + 1);
        playFrom(starsPart("award"), 2);
      }
    }
  } else if (loseStarNumber > 0) {
    // Marks stars 1 to loseStarNumber as lost; the profile's count is then set to 0, not lowered
    // by one.
    for (int n = 1; n <= loseStarNumber; ++n) stopAt(starClip(n), 4);
    if (onScreen) host.playSound("grabtopping.wav");
    host.earnCustomerStar(index, 0);
  }
  // Only the customer with index 1 decides the ribbon, and any star earned from this order wins
  // it.
  if (index == 1) {
    if (earnStarNumber > 0) {
      host.earnBlueRibbon();
      host.trackCustomMetric("Earned_Blue_Ribbon", "Events");
      playFrom(starsPart("fireworks"), 2);
      playFrom(starsPart("ribbon"), 2);
    } else {
      host.trackCustomMetric("Missed_Blue_Ribbon", "Events");
    }
  }
  // Needs the customer's order, so this must happen before deactivateScreen lets the customer go.
  const std::vector<std::string> served =
      currentCup ? currentCup->getToppingsAndIngredientNames(currentCustomer->order()) : std::vector<std::string>{};
  host.recordServeOrder(currentCustomer->customerName(), index, waitScore, buildScore, mixScore, toppingScore,
                        totalScore, served);
}

// Dropping the handle makes further calls harmless, which matters because reacting, leaving and
// destroying all call this.
void GiveOrderScreen::stopDrumroll() {
  if (drumrollSound) drumrollSound->stop();
  drumrollSound.reset();
}

// --- the tip jar, the meter and the prize tickets -------------------------------------

void GiveOrderScreen::adjustJarCoins() {
  stopAt(part("tipjar.clip.coins"), ServeOutcome::jarCoinsFrame(host.tipsToday()));
}

// Stacks new tickets above the view, 50 apart, and leaves the falling to updatePrizeTickets. A
// ticket that cannot be created is logged and skipped; the others still drop.
void GiveOrderScreen::addPrizeTickets(int count) {
  if (count <= 0) return;
  auto holder = clip->findChildAs<rt::Container>("gameticketholder");
  for (int j = 0; j < count; ++j) {
    std::shared_ptr<rt::MovieClip> ticket;
    try {
      ticket = rt::Library::global()->createClip(PRIZE_TICKET_SYMBOL);
    } catch (const std::exception& e) {
      Tracer::error(std::string("Error making a prize ticket: ") + e.what());
      continue;
    }
    // The horizontal offset is a whole number from -3 to 3, which makes the pile look uneven.
    ticket->setPosition(-3 + std::floor(rt::randomUniform() * 7), -366 - 50.0 * j);
    prizeTickets.push_back(ticket);
    if (holder) holder->addChild(ticket);
  }
  shouldAnimateTickets = true;
}

void GiveOrderScreen::updatePrizeTickets() {
  bool moved = false;
  for (size_t k = 0; k < prizeTickets.size(); ++k) {
    rt::MovieClip& ticket = *prizeTickets[k];
    // Each ticket rests 4 higher than the one before: the first at 0, the third at -8. The min
    // below stops a ticket from falling past its place.
    const double rest = -4.0 * static_cast<double>(k);
    if (ticket.y() < rest) {
      ticket.setY(std::min(rest, ticket.y() + prizeTicketSpeed));
      moved = true;
    }
  }
  // Switches the per-frame work off once all tickets rest; addPrizeTickets switches it on again.
  if (!moved) shouldAnimateTickets = false;
}

void GiveOrderScreen::updateMeter() {
  auto bar = clip->findChild("ticketmeter.bar");
  if (!bar) return;
  const double target = targetMeterPercent / 100;
  // The bar only grows: a target below the present fill leaves it where it is.
  if (bar->scaleX() < target) bar->setScaleX(std::min(target, bar->scaleX() + meterSpeed));
  const double fill = bar->scaleX();
  // Pays at fills of 0.3, 0.6 and 0.9, one ticket per call. A bar already at 0.95 with nothing
  // paid gives its three tickets over three frames. ticketsEarned is not reset between customers,
  // so no threshold pays twice.
  const bool pay =
      (fill >= 0.3 && ticketsEarned == 0) || (fill >= 0.6 && ticketsEarned < 2) || (fill >= 0.9 && ticketsEarned < 3);
  if (!pay) return;
  ++ticketsEarned;
  addPrizeTickets(1);
  // The ticket is credited here whether or not its clip could be created.
  host.earnExtraDailyTicket(1);
  if (auto ball = part("ticketmeter.ball" + std::to_string(ticketsEarned)); ball && ball->hasLabel("earn"))
    ball->gotoAndPlay("earn");
}

// --- routing and leaving --------------------------------------------------------------

void GiveOrderScreen::finishGivingOrder(bool endOfDay) {
  isPresentingOrder = false;
  if (endOfDay) {
    // The day is marked as over before the last fade is asked for.
    host.endDay();
    host.startTransition("ending");
    return;
  }
  // The first match wins: ringing blenders come first, then cups waiting for toppings, running
  // blenders, a cup being built, and last the order counter.
  if (host.timersGoingOff() > 0)
    host.startTransition("mix");
  else if (host.cupsWaitAtTopping())
    host.startTransition("topping");
  else if (host.blendersInUse() > 0)
    host.startTransition("mix");
  else if (host.cupAtBuildStation())
    host.startTransition("build");
  else
    host.startTransition("order");
}

void GiveOrderScreen::deactivateScreen() {
  if (destroyed_) return;
  // Done before the isActive test, so the clip leaves the stage even when there is nothing else to
  // release.
  if (clip->parent()) clip->parent()->removeChild(*clip);
  // Left twice (or never shown): the served cup and customer went already.
  if (!isActive) return;
  // Left before the customer reacted: what the order earns is still written.
  recordReaction(false);
  // Leaving mid-presentation skips the remaining steps, so the meter is started here in case react
  // never ran; the tickets it pays are thus not lost.
  if (isPresentingOrder) {
    isPresentingOrder = false;
    shouldAnimateMeter = true;
    stopDrumroll();
  }
  host.restoreAfterServing();
  currentCup.reset();
  // The customer goes only after recordReaction has read the name, index and order.
  if (currentCustomer) host.deleteCustomer(currentCustomer);
  currentCustomer.reset();
  isActive = false;
  host.runGarbageCollection();
}

void GiveOrderScreen::initStationUpgrades() {
  if (!destroyed_) decor.build(*clip, host);
}

// Takes the screen apart without writing any result: an order whose reaction was not recorded
// stays unrecorded. destroyed_ is set first, and the station calls test it before touching the
// clip.
void GiveOrderScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (worker) worker->destroy();
  worker.reset();
  decor.remove();
  // Tickets may hang in a holder inside the clip, so each one is detached before the list is
  // emptied.
  for (const auto& ticket : prizeTickets)
    if (ticket->parent()) ticket->parent()->removeChild(*ticket);
  prizeTickets.clear();
  stopDrumroll();
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  // Only the references are dropped; unlike deactivateScreen, this does not ask the host to delete
  // the customer or restore the topping station.
  currentCustomer.reset();
  currentCup.reset();
  isActive = isPresentingOrder = false;
}

}  // namespace slush

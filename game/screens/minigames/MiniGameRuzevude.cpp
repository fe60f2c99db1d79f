/*
 * Runs the rounds as a state machine that updateScreen() moves on by one step per call. A round
 * goes from createNewCustomer() through the walk to the counter, createTickets(), a press handled
 * by clickTicket() and the exit slide to decideNextRound(), which starts the next round or reports
 * the result. The ticket slides share ticketTweenTimer and ticketPositions, so only one slide runs
 * at a time, and both are set afresh before each. A ticket has the same index in tickets, in
 * ticketPositions and in its press handler.
 */
#include "screens/minigames/MiniGameRuzevude.h"

#include <algorithm>
#include <cmath>

#include "api/utils/QuadraticEase.h"
#include "api/utils/Tracer.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/text.h"
#include "screens/MiniGameHost.h"
#include "screens/MiniGameScreen.h"
#include "screens/minigames/MiniGameRegistry.h"

namespace slush {

void MiniGameRuzevude::join(MiniGameRegistry& registry) {
  registry.add(TYPE_RUZEVUDE, [](MiniGameScreen& screen, std::shared_ptr<rt::MovieClip> holder) {
    return MiniGame::create<MiniGameRuzevude>(screen, std::move(holder));
  });
}

MiniGameRuzevude::~MiniGameRuzevude() {
  destroy();
}

std::shared_ptr<rt::MovieClip> MiniGameRuzevude::part(const std::string& name) const {
  return clip->childAs<rt::MovieClip>(name);
}

CustomerData* MiniGameRuzevude::roster() const {
  return &screen.gameObj.customerData();
}

void MiniGameRuzevude::playSound(const std::string& name) {
  screen.gameObj.playSound(name);
}

void MiniGameRuzevude::setupScreen() {
  clip = rt::Library::global()->createClip("minigameRuzevudeMC");
  container->addChild(clip);
  screen.setTitle("Ziruvozu Zorirovu");
  setupPrizes(usePrizes);
  screen.setPrizesAlreadyWon(getPrizesAlreadyWon(), static_cast<int>(usePrizes.size()));
  UserData& user = screen.gameObj.profile();
  // Has to exist before decideDifficulty(), which writes the level into it. The callbacks hold a
  // reference to the profile and the this pointer, so both must stay alive as long as they can be
  // called.
  orders = std::make_unique<RuzevudeOrders>([&user](const std::string& id) { return user.hasTopping(id, true); },
                                            [this](std::int64_t seed) {
                                              CustomerData* r = roster();
                                              return r ? r->getFoodCriticOrder(seed) : CustomerOrder();
                                            });
  decideDifficulty();
  fantasmoClip = rt::Library::global()->createClip("ruzevude_fantasmo");
  // The negative horizontal scale mirrors the figure.
  fantasmoClip->setScaleX(-0.77);
  fantasmoClip->setScaleY(0.77);
  fantasmoClip->setPosition(95, 277);
  clip->childAs<rt::Container>("fantasmoholder")->addChild(fantasmoClip);
  fantasmoClip->gotoAndPlay("stand");
  clip->child("talktext")->setVisible(false);
  for (int i = 1; i <= maxRounds; ++i) part("light" + std::to_string(i))->gotoAndStop(1);
  // createNewCustomer() indexes the lineup without a check, so a lineup shorter than the rounds
  // must stop here. An empty customer pool leads to this.
  if (customerLineup.size() < static_cast<size_t>(maxRounds) || !roster()) {
    endWithNothing("no customers to serve");
    return;
  }
  createNewCustomer();
}

// Plays one level above the starting level, capped at MAX_LEVEL, and draws a customer per round,
// removing each from the pool. With customers 4 and 9 in the pool, rounds 1 and 2 use both in
// random order, rounds 3 and 4 use both again, and round 5 uses one of them.
void MiniGameRuzevude::decideDifficulty() {
  const int n = getStartingLevel();
  whichDifficulty = n < MAX_LEVEL ? n + 1 : MAX_LEVEL;
  orders->whichDifficulty = whichDifficulty;
  std::vector<int> pool = screen.gameObj.profile().getCustomerPool(5, true);
  customerLineup.clear();
  if (pool.empty()) return;
  // A short pool serves its customers again rather than leaving a round empty.
  const std::vector<int> all = pool;
  for (int i = 0; i < maxRounds; ++i) {
    if (pool.empty()) pool = all;
    // A draw of 0.5 from five customers gives floor(2.5) = 2. The cap keeps the index valid even
    // if the draw came out as 1.
    auto at = std::min(pool.size() - 1,
                       static_cast<size_t>(std::floor(rt::randomUniform() * static_cast<double>(pool.size()))));
    customerLineup.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

// Only marks the report as due. The next updateScreen() sends it, so the game does not end while
// setupScreen() is still running.
void MiniGameRuzevude::endWithNothing(const std::string& why) {
  Tracer::error("The right-ticket game cannot be played: " + why + "; it ends with nothing won");
  clearPrize();
  pendingReport = true;
}

std::shared_ptr<rt::MovieClip> MiniGameRuzevude::buildCustomer(int index) {
  auto figure = rt::Library::global()->createClip("customerMC");
  if (CustomerData* r = roster()) r->buildCustomer(index, *figure, false);
  figure->gotoAndPlay("stand");
  return figure;
}

// Empties the caller's own pointer, so a repeated call does nothing. A failure in the roster's
// cleanup is logged and not passed on, so the figure still leaves the display and destroy() can
// carry on.
void MiniGameRuzevude::clearCustomer(std::shared_ptr<rt::MovieClip>& figure) {
  if (!figure) return;
  try {
    if (CustomerData* r = roster()) r->clearCustomer(*figure);
  } catch (const std::exception& e) {
    Tracer::error(std::string("Clearing a customer figure: ") + e.what());
  }
  if (figure->parent()) figure->parent()->removeChild(*figure);
  figure.reset();
}

// Brings in the customer of whichRound and sends the one just served away. The figure from the
// round before must be cleared first, because its pointer is overwritten below. In round 1 there
// is no current customer, so nobody walks off.
void MiniGameRuzevude::createNewCustomer() {
  const int customer = customerLineup[static_cast<size_t>(whichRound - 1)];
  clearCustomer(previousCustomer);
  auto previousholder = part("previousholder");
  auto customerholder = part("customerholder");
  if (currentCustomer) {
    previousCustomer = currentCustomer;
    previousholder->addChild(previousCustomer);
    previousCustomer->gotoAndPlay("walk");
    // The holder goes back to the centre, where the customer stood, so the figure does not jump
    // when it changes holders.
    previousholder->setX(centerScreen);
  }
  currentCustomer = buildCustomer(customer);
  customerholder->addChild(currentCustomer);
  currentCustomer->gotoAndPlay("walk");
  customerholder->setX(offScreenRight);
  clip->childAs<rt::TextField>("talktext.customername_txt")->setText(roster()->getCustomerName(customer));
  clip->child("talktext")->setVisible(false);
  fantasmoClip->gotoAndPlay("okaytostand");
  isHuge = roster()->isHuge(customer);
}

void MiniGameRuzevude::updateScreen() {
  if (pendingReport) {
    pendingReport = false;
    finished = true;
    reportResult();
    return;
  }
  if (!clip || finished) return;
  auto previousholder = part("previousholder");
  auto customerholder = part("customerholder");
  // The way from 280 to -90 at 8 a call takes 47 calls. The new customer needs 52, so the old one
  // is out of sight before the tickets appear.
  if (previousCustomer && previousholder->x() > offScreenLeft) {
    previousholder->setX(previousholder->x() - walkSpeed);
    if (previousholder->x() <= offScreenLeft) previousCustomer->stop();
  }
  if (customerholder->x() > centerScreen) {
    customerholder->setX(customerholder->x() - walkSpeed);
    if (customerholder->x() <= centerScreen) {
      // From 690 the 52nd step lands on 274, so the holder is put back to 280. It is then no
      // longer right of the centre, which makes this block run once per customer.
      customerholder->setX(centerScreen);
      currentCustomer->gotoAndPlay("stand");
      createTickets();
      ticketsEntering = true;
      fantasmoClip->gotoAndPlay("talk");
      clip->child("talktext")->setVisible(true);
    }
  }
  if (ticketsEntering) {
    if (ticketTweenTimer < ticketTweenMax) {
      ticketTweenTimer += 1;
      // ticketPositions holds where the slide began, not where the ticket is now. A ticket with
      // its resting place at 200 starts at 840 and eases by -640 over 30 calls.
      for (size_t i = 0; i < tickets.size(); ++i)
        tickets[i]->setX(
            QuadraticEase::easeOut(ticketTweenTimer, ticketPositions[i], -ticketOffscreenPad, ticketTweenMax));
    }
    // Presses count only from here on, once the tickets are at rest.
    if (ticketTweenTimer >= ticketTweenMax) {
      canClick = true;
      ticketsEntering = false;
    }
  } else if (ticketsLeaving) {
    if (ticketTweenTimer < ticketTweenOutMax) {
      ticketTweenTimer += 1;
      // The right ticket reaches the middle in 15 calls and the others are off after 30. Their
      // capped times hold them there until call 60, so the player sees the answer even after a
      // wrong pick.
      for (size_t i = 0; i < tickets.size(); ++i) {
        if (static_cast<int>(i) == whichTicketIsCorrect)
          tickets[i]->setX(QuadraticEase::easeOut(std::min(ticketTweenTimer, 15), ticketPositions[i],
                                                  correctTicketDistToCenter, 15));
        else
          tickets[i]->setX(QuadraticEase::easeOut(std::min(ticketTweenTimer, ticketTweenMax), ticketPositions[i],
                                                  -ticketOffscreenPad, ticketTweenMax));
      }
    }
    if (ticketTweenTimer >= ticketTweenOutMax) {
      ticketsLeaving = false;
      // The end points become the start points of the next slide. The right ticket is at 320 now,
      // and the last slide takes it to -320.
      for (size_t i = 0; i < tickets.size(); ++i) ticketPositions[i] = tickets[i]->x();
      decideNextRound();
    }
  } else if (lastTicketLeaving && ticketTweenTimer < ticketTweenMax) {
    // This takes 30 calls while the next customer walks for 52, so the ticket is gone before
    // createTickets() removes it.
    ticketTweenTimer += 1;
    const auto at = static_cast<size_t>(choseWhichTicket);
    if (at < tickets.size())
      tickets[at]->setX(
          QuadraticEase::easeOut(ticketTweenTimer, ticketPositions[at], -ticketOffscreenPad, ticketTweenMax));
    if (ticketTweenTimer >= ticketTweenMax) lastTicketLeaving = false;
  }
}

// Builds the tickets for the customer at the counter. Without an available order an empty one is
// used, and without a complete order the available one stands in, so createTicketSet() gets both
// in each case.
void MiniGameRuzevude::createTickets() {
  const int customer = customerLineup[static_cast<size_t>(whichRound - 1)];
  CustomerData& r = *roster();
  const std::optional<CustomerOrder> right = r.getAvailableOrder(customer, true);
  const auto complete = r.getCustomerCompleteOrderData(customer);
  const CustomerOrder rightOrder = right ? *right : CustomerOrder();
  const RuzevudeOrders::TicketSet set =
      orders->createTicketSet(rightOrder, complete ? *complete : rightOrder, whichRound, customer);
  // The loop below appends to the lists, so they must be empty for index i to match the position
  // in the set.
  clearTickets();
  lastTicketLeaving = false;
  const int n = static_cast<int>(set.orders.size());
  auto holder = clip->childAs<rt::Container>("holder");
  for (int i = 0; i < n; ++i) {
    auto ticket = rt::Library::global()->createClip("ticketMC");
    ticket->childAs<rt::TextField>("number_txt")->setText("0" + std::to_string(whichRound));
    ticket->setScale(0.65);
    ticket->setY(90);
    ticket->setButtonMode(true);
    ticket->setMouseChildren(false);
    // This call appends the ticket to tickets, and its start is appended to ticketPositions below.
    // Both must happen once per pass, or the index given to clickTicket() would point at another
    // ticket.
    createOrderPanels(set.orders[static_cast<size_t>(i)], ticket);
    const double start = RuzevudeOrders::ticketRestX(n, i) + ticketOffscreenPad;
    ticket->setX(start);
    ticketPositions.push_back(start);
    holder->addChild(ticket);
    ticketPresses_.push_back(ticket->listen(rt::EventType::POINTER_DOWN, [this, i](rt::Event&) { clickTicket(i); }));
  }
  whichTicketIsCorrect = set.whichTicketIsCorrect;
  ticketTweenTimer = 0;
  canClick = false;
  playSound("trayslide.wav");
}

void MiniGameRuzevude::createOrderPanels(const CustomerOrder& order, const std::shared_ptr<rt::MovieClip>& ticket) {
  // Rows are shown again only as the order fills them, so an order with four rows leaves rows 4 to
  // 8 hidden.
  for (int i = 0; i < 9; ++i)
    if (auto row = ticket->findChild("topping" + std::to_string(i))) row->setVisible(false);
  // A label the row has not got, or a missing part, leaves that piece out.
  auto show = [](rt::MovieClip& clipToSet, const std::string& label) {
    if (clipToSet.hasLabel(label))
      clipToSet.gotoAndStop(label);
    else
      Tracer::error("A ticket row has no picture for \"" + label + "\"");
  };
  const OrderArray rows = order.getOrderAsArray();
  for (size_t i = 0; i < rows.size() && i < 9; ++i) {
    auto row = ticket->findChildAs<rt::MovieClip>("topping" + std::to_string(i));
    if (!row) continue;
    row->setVisible(true);
    const OrderRow& ids = *rows[i];
    // A single id picks the row's own picture. Otherwise the row turns to "multi" and up to three
    // ids go to its parts, where an empty id leaves its part untouched.
    if (ids.size() == 1) {
      show(*row, ids[0]);
      // Extras are optional, so a missing label is passed over without an error here.
      if (auto extras = row->findChildAs<rt::MovieClip>("extras"))
        if (extras->hasLabel(ids[0])) extras->gotoAndStop(ids[0]);
    } else {
      show(*row, "multi");
      for (size_t s = 0; s < ids.size() && s < 3; ++s) {
        if (ids[s].empty()) continue;
        if (auto piece = row->findChildAs<rt::MovieClip>("part" + std::to_string(s))) show(*piece, ids[s]);
      }
    }
  }
  tickets.push_back(ticket);
}

void MiniGameRuzevude::clearTickets() {
  // The handlers capture this and an index, so they are removed before the tickets they refer to.
  for (auto& handle : ticketPresses_) handle.remove();
  ticketPresses_.clear();
  for (auto& ticket : tickets)
    if (ticket->parent()) ticket->parent()->removeChild(*ticket);
  tickets.clear();
  ticketPositions.clear();
}

// Judges the pick, shows the reactions and starts the exit slide. canClick goes false at the first
// press and returns only when the next tickets have come to rest, so a round takes one pick.
void MiniGameRuzevude::clickTicket(int position) {
  if (!canClick || finished) return;
  choseWhichTicket = position;
  clip->child("talktext")->setVisible(false);
  playSound("grabticket.wav");
  auto light = part("light" + std::to_string(whichRound));
  if (position == whichTicketIsCorrect) {
    light->gotoAndStop(2);
    if (whichRound == maxRounds)
      currentCustomer->gotoAndPlay("outsideoverjoyed");
    else
      currentCustomer->gotoAndPlay(rt::randomUniform() < 0.5 || isHuge ? "happygame" : "happy4");
    fantasmoClip->gotoAndPlay(whichRound == maxRounds ? "win" : "okay");
    // A wrong pick ends the game, so after a right one roundsWon equals whichRound.
    roundsWon += 1;
    playSound(roundsWon == maxRounds ? "customer_happy.wav" : "getstar.wav");
  } else {
    light->gotoAndStop(3);
    currentCustomer->gotoAndPlay("pissed3");
    fantasmoClip->gotoAndPlay("lose");
    playSound("customer_pissed.wav");
  }
  auto& right = tickets[static_cast<size_t>(whichTicketIsCorrect)];
  auto holder = clip->childAs<rt::Container>("holder");
  // The last child is drawn on top, so the right ticket passes over the others on its way to the
  // middle.
  holder->setChildIndex(*right, holder->numChildren() - 1);
  for (size_t i = 0; i < tickets.size(); ++i) ticketPositions[i] = tickets[i]->x();
  // A right ticket at 200 has to move by 120, one at 440 by -120.
  correctTicketDistToCenter = 320 - right->x();
  ticketTweenTimer = 0;
  ticketsLeaving = true;
  ticketsEntering = false;
  canClick = false;
}

void MiniGameRuzevude::decideNextRound() {
  if (choseWhichTicket == whichTicketIsCorrect && whichRound < maxRounds) {
    whichRound += 1;
    lastTicketLeaving = true;
    ticketTweenTimer = 0;
    // Lights of won rounds stay on frame 2 and the rest go to frame 1. After a loss this is not
    // reached, so the lost round keeps frame 3.
    for (int i = 1; i <= maxRounds; ++i) part("light" + std::to_string(i))->gotoAndStop(roundsWon >= i ? 2 : 1);
    createNewCustomer();
    return;
  }
  // The winnings must be settled before reportResult(), and finished stops further updates and
  // presses.
  checkSuccess();
  if (roundsWon == maxRounds) fantasmoClip->gotoAndPlay("wintostand");
  finished = true;
  reportResult();
}

// Five right picks give the prize, three give the tips for three rounds, and none clears the
// prize.
void MiniGameRuzevude::checkSuccess() {
  if (roundsWon >= maxRounds)
    choosePrize();
  else if (roundsWon > 0)
    winTips(RuzevudeOrders::tipsForRounds(roundsWon));
  else
    clearPrize();
}

// Can run twice, from the owner and again from the destructor, since the lists and pointers are
// left empty. Exceptions are caught because one leaving a destructor would end the program.
void MiniGameRuzevude::destroy() {
  try {
    clearTickets();
  } catch (const std::exception& e) {
    Tracer::error(std::string("Removing the tickets: ") + e.what());
  }
  clearCustomer(currentCustomer);
  clearCustomer(previousCustomer);
  fantasmoClip.reset();
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
}

}  // namespace slush

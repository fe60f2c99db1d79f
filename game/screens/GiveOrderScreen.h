// The hand-over station: the counter where a finished cup, sent out with
// its ticket on the tray, reaches its customer. The station puts the cup
// into the customer's hands, grades the order once (waiting, building,
// mixing, topping and the order quality) and plays a fixed presentation:
// the customer looks at the sundae, four score bubbles and the points are
// revealed, the customer reacts, a star is won or the stars are lost, tip
// coins drop and the tip jar fills. Beside it the day's quality meter fills
// and pays up to three prize tickets. When the presentation ends the player
// is sent to whichever station needs attention next, or the day ends after
// its last customer; the fade that leaves the station lets the cup and the
// customer go.
//
// Everything the order earns is written to the profile when the station
// opens (grades, points, tip, the day's tallies, the visit) and at the end
// of the score bubbles (stars, award, ribbon, badge progress); if the
// station is left before that, the writes are made as it is left, once.
//
// One per shift; it follows the station protocol (activateScreen,
// deactivateScreen, updateScreen every frame shown or not,
// initStationUpgrades, destroy).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CustomerOrder.h"
#include "rt/display.h"
#include "rt/sound.h"
#include "screens/CounterDecor.h"

namespace slush {

class CounterCustomer;
class GameModule;
class GiveOrderHost;
class OrderCup;
class Worker;

class GiveOrderScreen {
  // The game module's side of the station, when made with the game module.
  std::unique_ptr<GiveOrderHost> ownedHost_;

 public:
  static constexpr const char* SYMBOL = "giveOrderMC";
  static constexpr const char* PRIZE_TICKET_SYMBOL = "game_ticket_counter";

  // The game module's hand-over station.
  explicit GiveOrderScreen(GameModule* gameObj);
  // A hand-over station over any game (tests).
  explicit GiveOrderScreen(GiveOrderHost& host);
  ~GiveOrderScreen();
  GiveOrderScreen(const GiveOrderScreen&) = delete;
  GiveOrderScreen& operator=(const GiveOrderScreen&) = delete;

  // --- the station protocol
  void activateScreen();
  void deactivateScreen();
  void updateScreen();
  void initStationUpgrades();
  // Safe to call twice.
  void destroy();

  // Grades the order and starts the presentation.
  void startPresentation();
  // The four grades, the order quality and what it earns.
  void determineAccuracy();
  void gradeBuilding();
  void gradeWaiting();
  void gradeMixing();
  void gradeTopping();
  // Sends the player on, or ends the day.
  void finishGivingOrder(bool endOfDay = false);
  // The tip jar's fill from today's tips.
  void adjustJarCoins();
  // New prize tickets falling onto the stack.
  void addPrizeTickets(int count = 1);
  // A variant of the reaction not yet shown this shift, while any is left.
  int getCustomerReactionNumber(const std::string& reaction);

  GiveOrderHost& host;
  std::shared_ptr<rt::MovieClip> clip;
  std::unique_ptr<Worker> worker;
  bool isActive = false;
  // Where the customer stands at the counter (the customer reads them).
  double customerX = 245, customerY = 109, customerScale = 1;
  std::shared_ptr<CounterCustomer> currentCustomer;
  std::shared_ptr<OrderCup> currentCup;

  bool isPresentingOrder = false;
  std::string currentStep = "look";
  int waitTimer = 0;
  int currentWaitMax = 90;
  int waitLookMax = 70, waitBubblesMax = 30, waitReactMax = 45, waitTipMax = 30, waitTipTotalMax = 60;
  double seal0WaitPercent = 1, seal1WaitPercent = 0.8, seal2WaitPercent = 0.6, seal3WaitPercent = 0.4;
  double useWaitPercent = 1;

  double waitScore = 0, buildScore = 0, mixScore = 0, toppingScore = 0, totalScore = 0;
  std::string customerReaction;
  int customerReactionNumber = 1;
  int earnStarNumber = 0, loseStarNumber = 0;
  int coinFrame = 0;
  double tip = 0;
  std::string tipText;

  double targetMeterPercent = 0, meterSpeed = 0.025;
  bool shouldAnimateMeter = false;
  int ticketsEarned = 0;
  std::vector<std::shared_ptr<rt::MovieClip>> prizeTickets;
  double prizeTicketSpeed = 18;
  bool shouldAnimateTickets = false;
  // Reaction variants not yet shown this shift.
  std::map<std::string, std::vector<int>> reactionPools = {{"overjoyed", {1, 2, 3}}, {"happy", {1, 2, 3}},
                                                           {"decent", {1, 2}},       {"worried", {1}},
                                                           {"upset", {1}},           {"pissed", {1, 2}}};
  rt::SoundChannelPtr drumrollSound;
  CounterDecor decor;

 private:
  void setupScreen();
  // The step's frames at the customer's speed.
  int stepLength(int frames) const;
  void endStep();
  // The end of the score bubbles: the reaction on screen and what it writes.
  void react();
  // Stars, award, ribbon and badge progress: written once per order.
  void recordReaction(bool onScreen);
  void updatePrizeTickets();
  void updateMeter();
  void stopDrumroll();
  std::optional<CustomerOrder> orderData();
  std::shared_ptr<rt::MovieClip> part(const std::string& path) const;
  int customerIndex() const;

  bool reactionRecorded_ = true;
  bool destroyed_ = false;
};

}  // namespace slush

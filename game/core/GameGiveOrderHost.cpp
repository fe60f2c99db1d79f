/*
 * Answers the hand-over station by passing its questions and orders to the part of the game module
 * that holds the answer. Nothing is cached: the module's pointers are read again on each call, so
 * a manager or screen that comes or goes between calls is seen at once. Apart from the topping
 * cup, which CupAtCounter looks up, a null part is no error: queries return a fixed fallback and
 * commands do nothing. Customers go out wrapped by waitingCustomer and come back through
 * deleteCustomer, which unwraps them for the manager.
 */
#include "core/GameGiveOrderHost.h"

#include "api/DovetackAPI.h"
#include "core/CupAtCounter.h"
#include "core/CustomerAtCounter.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/ChallengeManager.h"
#include "managers/CustomerManager.h"
#include "models/Cup.h"
#include "models/Customer.h"
#include "screens/BuildScreen.h"
#include "screens/GameHUD.h"
#include "screens/MixScreen.h"
#include "screens/ToppingScreen.h"
#include "utils/APIHelper.h"

namespace slush {

// --- the lobby ---------------------------------------------------------------------

double GameGiveOrderHost::lobbyPercent() const {
  // Without a profile the result is 1, while the other numbers read from the profile in these
  // calls fall back to 0.
  return game_.userData ? game_.userData->getLobbyPercent() : 1;
}
double GameGiveOrderHost::bonusWaitOffset() const {
  return game_.userData ? game_.userData->getBonusWaitOffset() : 0;
}
bool GameGiveOrderHost::hasBonusFurniture(std::string_view scoreType, std::string_view id) const {
  return game_.userData && game_.userData->hasBonusFurniture(scoreType, id);
}

// --- the cup and the customer --------------------------------------------------------

std::shared_ptr<OrderCup> GameGiveOrderHost::toppingCup() {
  return CupAtCounter::atToppingStation(game_);
}

std::shared_ptr<CounterCustomer> GameGiveOrderHost::waitingCustomer(int customerIndex) {
  if (!game_.customerManager) return nullptr;
  // The manager's Customer is wrapped anew on each call, so two calls for the same index give
  // different CounterCustomer pointers around it. Compare the customers inside, not the wrappers.
  std::shared_ptr<Customer> customer = game_.customerManager->getWaitingCustomer(customerIndex);
  return customer ? std::make_shared<CustomerAtCounter>(std::move(customer)) : nullptr;
}

void GameGiveOrderHost::deleteCustomer(const std::shared_ptr<CounterCustomer>& customer) {
  // Only a wrapper made by waitingCustomer's type can be unwrapped. The cast gives null for a null
  // pointer or for another kind of CounterCustomer, and the call then does nothing.
  auto* atCounter = dynamic_cast<CustomerAtCounter*>(customer.get());
  if (game_.customerManager && atCounter) game_.customerManager->deleteCustomer(atCounter->customer());
}

bool GameGiveOrderHost::outOfCustomers() const {
  // With no customer manager nobody can arrive, so the answer is true. A false here would leave a
  // caller waiting for customers.
  return !game_.customerManager || game_.customerManager->outOfCustomers();
}

double GameGiveOrderHost::lineupSize() const {
  return game_.customerManager ? static_cast<double>(game_.customerManager->customerLineup.size()) : 0;
}

std::optional<CustomerOrder> GameGiveOrderHost::customerOrderData(int customerIndex) {
  // An empty optional stands for a missing roster, so the caller has to test the result before
  // reading the order.
  return game_.customerData ? game_.customerData->getCustomerOrderData(customerIndex) : std::nullopt;
}

// --- the profile ----------------------------------------------------------------------

void GameGiveOrderHost::earnCustomerStar(int customerIndex, double stars) {
  if (game_.userData) game_.userData->earnCustomerStar(customerIndex, stars);
}
void GameGiveOrderHost::earnCustomerSeal(int customerIndex, double award) {
  if (game_.userData) game_.userData->earnCustomerSeal(customerIndex, award);
}
void GameGiveOrderHost::earnBlueRibbon() {
  if (game_.userData) game_.userData->earnBlueRibbon();
}
bool GameGiveOrderHost::hasRibbon() const {
  return game_.userData && game_.userData->hasRibbon();
}
void GameGiveOrderHost::recordCustomerVisit(int customerIndex) {
  if (game_.userData) game_.userData->recordCustomerVisit(customerIndex);
}
void GameGiveOrderHost::addToDailyScore(double waiting, double topping, double mixing, double building, double points,
                                        double tips) {
  // The profile's call takes a seventh value that the station does not supply, so it is fixed at
  // 0. The scores run waiting, topping, mixing, building here, unlike in recordServeOrder; as all
  // are doubles, a swap would compile unnoticed.
  if (game_.userData) game_.userData->addToDailyScore(waiting, topping, mixing, building, points, tips, 0);
}
double GameGiveOrderHost::currentPercentQuality(double lineup) const {
  return game_.userData ? game_.userData->getCurrentPercentQuality(lineup) : 0;
}
void GameGiveOrderHost::earnExtraDailyTicket(double n) {
  if (game_.userData) game_.userData->earnExtraDailyTicket(n);
}
double GameGiveOrderHost::tipsToday() const {
  return game_.userData ? game_.userData->getTipsToday() : 0;
}

// --- badges and metrics ---------------------------------------------------------------

void GameGiveOrderHost::recordServeOrder(const std::string& customerName, int customerIndex, double waiting,
                                         double building, double mixing, double topping, double points,
                                         const std::vector<std::string>& servedIds) {
  if (!game_.challengeManager) return;
  // The badge manager also wants the worker's clothing tags, which the station does not pass.
  // Without worker data the list is empty and the order is still recorded.
  const std::vector<std::string> clothing =
      game_.workerData ? game_.workerData->getClothingTags() : std::vector<std::string>{};
  // The customer index moves from second place to last, and the scores keep the order waiting,
  // building, mixing, topping.
  game_.challengeManager->recordServeOrder(customerName, waiting, building, mixing, topping, points, servedIds,
                                           clothing, customerIndex);
}

void GameGiveOrderHost::trackCustomMetric(const std::string& name, const std::string& category) {
  // Both the helper and the API object inside it may be null, and the helper has to be tested
  // first.
  if (game_.apiHelper && game_.apiHelper->api) game_.apiHelper->api->trackCustomMetric(name, category);
}

// --- what the kitchen stations hold ---------------------------------------------------

int GameGiveOrderHost::timersGoingOff() const {
  return game_.hud ? game_.hud->timersGoingOff : 0;
}
bool GameGiveOrderHost::cupsWaitAtTopping() const {
  return game_.toppingScreen && !game_.toppingScreen->waitingCups.empty();
}
int GameGiveOrderHost::blendersInUse() const {
  return game_.mixScreen ? game_.mixScreen->getBlendersInUse() : 0;
}
bool GameGiveOrderHost::cupAtBuildStation() const {
  // An existing build screen is not enough: the answer is true only while it has a current cup.
  return game_.buildScreen && game_.buildScreen->currentCup() != nullptr;
}

void GameGiveOrderHost::endDay() {
  // The flag is set even when there is no HUD. GameHUDHost::dayIsOver reads the same flag, so the
  // display learns of the day's end from here.
  game_.dayIsOver = true;
  if (game_.hud) game_.hud->disableStationButtons();
}

void GameGiveOrderHost::restoreAfterServing() {
  if (game_.toppingScreen) game_.toppingScreen->restoreAfterServing();
}

}  // namespace slush

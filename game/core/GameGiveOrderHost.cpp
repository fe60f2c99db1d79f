#include "core/GameGiveOrderHost.h"

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/ChallengeManager.h"
#include "screens/standins/GameHUD.h"
#include "utils/APIHelper.h"

namespace slush {

// --- the lobby ---------------------------------------------------------------------

double GameGiveOrderHost::lobbyPercent() const {
  return game_.userData ? game_.userData->getLobbyPercent() : 1;
}
double GameGiveOrderHost::bonusWaitOffset() const {
  return game_.userData ? game_.userData->getBonusWaitOffset() : 0;
}
bool GameGiveOrderHost::hasBonusFurniture(std::string_view scoreType, std::string_view id) const {
  return game_.userData && game_.userData->hasBonusFurniture(scoreType, id);
}

// --- the cup and the customer --------------------------------------------------------
// The kitchen stations hold no cups yet and no customers come to the
// counter, so the hand-over is never reached in a running shift.

std::shared_ptr<OrderCup> GameGiveOrderHost::toppingCup() {
  return nullptr;
}
std::shared_ptr<CounterCustomer> GameGiveOrderHost::waitingCustomer(int) {
  return nullptr;
}
void GameGiveOrderHost::deleteCustomer(const std::shared_ptr<CounterCustomer>&) {}
bool GameGiveOrderHost::outOfCustomers() const {
  return true;
}
double GameGiveOrderHost::lineupSize() const {
  return 0;
}

std::optional<CustomerOrder> GameGiveOrderHost::customerOrderData(int customerIndex) {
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
  const std::vector<std::string> clothing =
      game_.workerData ? game_.workerData->getClothingTags() : std::vector<std::string>{};
  game_.challengeManager->recordServeOrder(customerName, waiting, building, mixing, topping, points, servedIds,
                                           clothing, customerIndex);
}

void GameGiveOrderHost::trackCustomMetric(const std::string& name, const std::string& category) {
  if (game_.apiHelper && game_.apiHelper->api) game_.apiHelper->api->trackCustomMetric(name, category);
}

// --- routing --------------------------------------------------------------------------

int GameGiveOrderHost::timersGoingOff() const {
  return 0;
}
bool GameGiveOrderHost::cupsWaitAtTopping() const {
  return false;
}
int GameGiveOrderHost::blendersInUse() const {
  return 0;
}
bool GameGiveOrderHost::cupAtBuildStation() const {
  return false;
}

void GameGiveOrderHost::endDay() {
  game_.dayIsOver = true;
  if (game_.hud) game_.hud->disableStationButtons();
}

void GameGiveOrderHost::restoreAfterServing() {}

}  // namespace slush

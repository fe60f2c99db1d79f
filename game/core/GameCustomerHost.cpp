/*
 * Supplies the customer manager and its customers with time, training state, profile facts, roster
 * facts and the containers figures stand in. Each call reads the module afresh, and the adapter
 * keeps no state of its own. Where the profile, roster, a screen or the HUD is absent, queries
 * return a fixed fallback and commands do nothing, so callers need to know which values mean "no
 * data".
 */
#include "core/GameCustomerHost.h"

#include "api/utils/MathUtility.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "screens/GameHUD.h"
#include "screens/GiveOrderScreen.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"

namespace slush {

namespace {

// A station's child holder of that name; a station whose art has none (a
// stand-in) holds the figure on top of its own clip.
template <class Station>
std::shared_ptr<rt::Container> holderOf(const std::shared_ptr<Station>& station, const char* name) {
  // Null covers both a station that is absent and one that has no clip yet, so callers must be
  // ready for no holder at all.
  if (!station || !station->clip) return nullptr;
  // The template keyword is required because the clip's type depends on Station; without it the
  // compiler would read the angle bracket as a comparison.
  if (auto holder = station->clip->template findChildAs<rt::Container>(name)) return holder;
  return station->clip;
}

}  // namespace

std::int64_t GameCustomerHost::gameplayTimer() const {
  return game_.controls ? game_.controls->gameplayTimer : 0;
}
bool GameCustomerHost::isGamePaused() const {
  return game_.isGamePaused();
}
double GameCustomerHost::timePerDay() const {
  return game_.timePerDay;
}
bool GameCustomerHost::training() const {
  return game_.training;
}
bool GameCustomerHost::isTraining(int step) const {
  return game_.isTraining(step);
}
double GameCustomerHost::random() {
  return MathUtility::random();
}

double GameCustomerHost::currentDay() const {
  // Day 1 and rank 1 are the starting values used without a profile, so calculations based on them
  // do not begin at zero.
  return game_.userData ? game_.userData->currentDay : 1;
}
double GameCustomerHost::rank() const {
  return game_.userData ? game_.userData->getRank() : 1;
}
// An empty pool is possible, so callers must not pick from it without checking its size.
std::vector<int> GameCustomerHost::customerPool(int places) {
  return game_.userData ? game_.userData->getCustomerPool(places) : std::vector<int>{};
}
int GameCustomerHost::newestCustomer() {
  // The fallback here is index 0, whereas the closer below falls back to index 1.
  return game_.userData ? game_.userData->getNewestCustomer() : 0;
}
int GameCustomerHost::closerOfTheDay() {
  return game_.userData ? game_.userData->getCloserCustomer() : 1;
}
bool GameCustomerHost::alreadyEarnedCustomer(int index) {
  // The profile test comes first, so the call is skipped and the answer is false when there is
  // none.
  return game_.userData && game_.userData->alreadyEarnedCustomer(index);
}
std::string GameCustomerHost::toppingToReveal() {
  return game_.userData ? game_.userData->getToppingToReveal() : "none";
}
void GameCustomerHost::addToCustomersToday(int index) {
  if (game_.userData) game_.userData->addToCustomersToday(index);
}

bool GameCustomerHost::customerHasTopping(int index, const std::string& ingredient) {
  return game_.customerData && game_.customerData->customersHaveTopping(index, ingredient);
}
int GameCustomerHost::customerWithTopping(const std::string& ingredient, const std::vector<int>& customers) {
  // Without a roster the result is -1, which must not be used as a customer index.
  return game_.customerData ? game_.customerData->getCustomerWithTopping(ingredient, customers) : -1;
}
std::string GameCustomerHost::customerName(int index) {
  return game_.customerData ? game_.customerData->getCustomerName(index) : "Some Guy";
}
OrderArray GameCustomerHost::customerOrder(int index) {
  return game_.customerData ? game_.customerData->getCustomerOrder(index) : OrderArray{};
}
bool GameCustomerHost::isCloser(int index) {
  return game_.customerData && game_.customerData->isCloser(index);
}
bool GameCustomerHost::isHuge(int index) {
  return game_.customerData && game_.customerData->isHuge(index);
}
// Each call makes a new clip, which the roster then dresses in place. Without a roster the clip is
// returned as the library made it. With one, the clip is dereferenced at once, so the library must
// be able to supply "customerMC".
std::shared_ptr<rt::MovieClip> GameCustomerHost::createCustomerFigure(int index) {
  auto figure = rt::Library::global()->createClip("customerMC");
  if (game_.customerData) game_.customerData->buildCustomer(index, *figure, true);
  return figure;
}

std::shared_ptr<rt::Container> GameCustomerHost::lineHolder(const std::string& name) {
  return holderOf(game_.orderScreen, name.c_str());
}
double GameCustomerHost::offScreenX() const {
  // Without the order screen, the distance between the two off-screen edges is used. With edges at
  // -50 and 690, for example, that gives 690 - (-50) = 740.
  return game_.orderScreen ? game_.orderScreen->offScreenX : game_.OFFSCREEN_RIGHT - game_.OFFSCREEN_LEFT;
}
void GameCustomerHost::showTakeOrderBubble(bool closer) {
  if (game_.orderScreen) game_.orderScreen->showTakeOrderBubble(closer);
}
void GameCustomerHost::resetClicksToStation() {
  if (game_.orderScreen) game_.orderScreen->clicksToStation = 0;
}
void GameCustomerHost::turnOpenSign() {
  if (game_.orderScreen) game_.orderScreen->turnOpenSign();
}
// The vector is returned by value, so adding or removing entries does not alter the screen's list,
// but the pointers still refer to the screen's own furniture items.
std::vector<std::shared_ptr<FurnitureItem>> GameCustomerHost::lobbyFurniture() {
  return game_.orderScreen ? game_.orderScreen->furniItems : std::vector<std::shared_ptr<FurnitureItem>>{};
}

// Both counter stations look for the same child name, so art for either one needs a
// "customer_holder" to place the figure below other parts of the clip.
std::shared_ptr<rt::Container> GameCustomerHost::takeOrderHolder() {
  return holderOf(game_.takeOrderScreen, "customer_holder");
}
std::shared_ptr<rt::Container> GameCustomerHost::handOverHolder() {
  return holderOf(game_.giveOrderScreen, "customer_holder");
}

void GameCustomerHost::showCustomerAlert() {
  if (game_.hud) game_.hud->showCustomerAlert();
}

}  // namespace slush

/*
 * Answers the order station's calls by reading the game module's parts afresh each time, so a part
 * that appears or goes away between calls is picked up at once and nothing is cached here. The
 * HUD, controls, managers, profile and catalogue are each tested for null: without them a query
 * falls back to a fixed value such as 0, 1, nullopt or an empty list, and a command does nothing.
 * The calls about the worker at the end have no such fallback, so the clothing data and the worker
 * look must exist before they are made.
 */
#include "core/GameOrderHost.h"

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "data/ClothingData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "managers/TicketManager.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "screens/GameHUD.h"
#include "utils/APIHelper.h"

namespace slush {

namespace {

// The number of the ticket on the hanger; 0 with none hanging.
int hangerNumber(const TicketManager& tickets) {
  return tickets.hangerTicket ? tickets.hangerTicket->ticketNumber : 0;
}

}  // namespace

std::shared_ptr<rt::Container> GameOrderHost::gameStage() {
  return game_.gameStage;
}
double GameOrderHost::offscreenLeft() const {
  return game_.OFFSCREEN_LEFT;
}
double GameOrderHost::offscreenRight() const {
  return game_.OFFSCREEN_RIGHT;
}
double GameOrderHost::upscaleAmount() const {
  return game_.upscaleAmount;
}

std::int64_t GameOrderHost::gameplayTimer() const {
  return game_.controls ? game_.controls->gameplayTimer : 0;
}
double GameOrderHost::timePerDay() const {
  return game_.timePerDay;
}
// Without a profile the answer is day 1, not 0, unlike the timer above.
double GameOrderHost::currentDay() const {
  return game_.userData ? game_.userData->currentDay : 1;
}
void GameOrderHost::finishTrainingStep(std::initializer_list<int> steps) {
  game_.finishTrainingStep(steps);
}

// Only a missing HUD or HUD clip is tolerated. The clip must hold a MovieClip child named
// doorchime_alert, because the lookup's result is used directly.
void GameOrderHost::hideDoorChimeAlert() {
  if (!game_.hud || !game_.hud->clip) return;
  auto alert = game_.hud->clip->childAs<rt::MovieClip>("doorchime_alert");
  alert->setVisible(false);
  alert->stop();
}
void GameOrderHost::showContextTraining(const std::string& hint) {
  if (game_.hud) game_.hud->showContextTraining(hint);
}
// The absence of a HUD is reported as the word "none", so callers compare against that word.
std::string GameOrderHost::contextTraining() const {
  return game_.hud ? game_.hud->whichContextTraining : "none";
}
void GameOrderHost::removeContextTraining() {
  if (game_.hud) game_.hud->removeContextTraining();
}
void GameOrderHost::startTransition(const std::string& station) {
  if (game_.hud) game_.hud->startTransition(station);
}

// The emptiness test has to come before front(), which is undefined on an empty container. A
// missing manager and an empty line both give nullopt, so the caller cannot tell them apart.
std::optional<OrderHost::LineHead> GameOrderHost::orderLineHead() const {
  if (!game_.customerManager || game_.customerManager->orderline.empty()) return std::nullopt;
  const Customer& head = *game_.customerManager->orderline.front();
  return LineHead{head.isWalking, head.currentLine, head.isCloser};
}
// The cast narrows the container's unsigned size to the interface's int: three customers in
// orderline give 3, and a missing manager gives 0.
int GameOrderHost::orderLineLength() const {
  return game_.customerManager ? static_cast<int>(game_.customerManager->orderline.size()) : 0;
}
int GameOrderHost::waitLineLength() const {
  return game_.customerManager ? static_cast<int>(game_.customerManager->waitline.size()) : 0;
}
int GameOrderHost::customersSpawned() const {
  return game_.customerManager ? game_.customerManager->totalCustomers : 0;
}
int GameOrderHost::lineupLength() const {
  return game_.customerManager ? static_cast<int>(game_.customerManager->customerLineup.size()) : 0;
}
std::int64_t GameOrderHost::lastSpawnTime() const {
  return game_.customerManager ? game_.customerManager->lastSpawnTime : 0;
}
double GameOrderHost::spawnTiming() const {
  return game_.customerManager ? game_.customerManager->spawnTiming : 0;
}
void GameOrderHost::spawnCustomer() {
  if (game_.customerManager) game_.customerManager->spawnCustomer();
}
void GameOrderHost::updateCustomersForBonuses() {
  if (game_.customerManager) game_.customerManager->updateCustomersForBonuses();
}

// Two cases end in 0: no ticket manager, caught here, and an empty hanger, caught in hangerNumber.
int GameOrderHost::hangerTicketNumber() const {
  return game_.ticketManager ? hangerNumber(*game_.ticketManager) : 0;
}

// The && stops at a null profile, so the answer is then false and the profile is not touched.
bool GameOrderHost::hasRibbon() const {
  return game_.userData && game_.userData->hasRibbon();
}
bool GameOrderHost::hasTrained(const std::string& hint) const {
  return game_.userData && game_.userData->hasTrained(hint);
}
void GameOrderHost::setTrained(const std::string& hint) {
  if (game_.userData) game_.userData->setTrained(hint);
}
double GameOrderHost::lobbyFreshness() const {
  return game_.userData ? game_.userData->getLobbyFreshness() : 1;
}
double GameOrderHost::lobbyPercent() const {
  return game_.userData ? game_.userData->getLobbyPercent() : 0.667;
}
double GameOrderHost::lobbyMaxPoints() const {
  return game_.userData ? game_.userData->getLobbyMaxPoints() : 0;
}
// Returned by value, so a caller that edits the list does not change the profile's. The fallback
// names its type because bare braces cannot stand as a branch of a conditional expression.
std::vector<LobbyRow> GameOrderHost::lobbyPlacement() const {
  return game_.userData ? game_.userData->lobbyPlacement : std::vector<LobbyRow>{};
}
double GameOrderHost::lobbyWallpaper() const {
  return game_.userData ? game_.userData->lobbyWallpaper : 1;
}
double GameOrderHost::lobbyFlooring() const {
  return game_.userData ? game_.userData->lobbyFlooring : 1;
}
uint32_t GameOrderHost::lobbyTrim() const {
  return game_.userData ? game_.userData->lobbyTrim : 0xFFFFFF;
}
uint32_t GameOrderHost::lobbyTop() const {
  return game_.userData ? game_.userData->lobbyTop : 0xFFFFFF;
}
bool GameOrderHost::isFurniInLobby(const std::string& tag) const {
  return game_.userData && game_.userData->isFurniInLobby(tag);
}

// A borrowed pointer into data the caller does not own. It is null when there is no catalogue, so
// test it before use.
const FurniData* GameOrderHost::furniFromTag(const std::string& tag) const {
  return game_.gameData ? game_.gameData->getFurniFromTag(tag) : nullptr;
}
int GameOrderHost::skyStartingFrame() const {
  return game_.gameData ? game_.gameData->getSkyStartingFrame() : 1;
}
std::string GameOrderHost::musicTag(const std::string& kind) const {
  return game_.gameData ? game_.gameData->musicTag(kind) : "";
}

void GameOrderHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}
void GameOrderHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}
// The channel is null when there is no sound manager, so callers must test it before using it.
rt::SoundChannelPtr GameOrderHost::musicTrack(const std::string& kind) {
  return game_.soundManager ? game_.soundManager->musicTrack(kind) : nullptr;
}

// The first two services are dereferenced untested, while the third is a plain pointer that may be
// null. It is null both when the helper is missing and when the helper holds no api, since get()
// on an empty smart pointer gives null.
Worker::Services GameOrderHost::workerServices() {
  return {*rt::Library::global(), *game_.clothingData, game_.apiHelper ? game_.apiHelper->api.get() : nullptr};
}
WorkerData& GameOrderHost::workerData() {
  return *game_.workerData;
}

}  // namespace slush

/*
 * Serves four screens of the day cycle through one object: the day animations, the results, the
 * between-days panel and the unlock cards. Calls that move the day along are passed straight to
 * the module, which opens and removes the screens. Sound, badge and stage calls tolerate an absent
 * target, while the menu calls dereference the API helper directly. The helper must therefore
 * exist before the results or the panel open.
 */
#include "core/GameDayCycleHost.h"

#include <cmath>

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "core/GameModule.h"
#include "data/ClothingData.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/ChallengeManager.h"
#include "managers/CustomerManager.h"
#include "managers/SoundManager.h"
#include "rt/library.h"
#include "rt/stage.h"
#include "screens/EmbeddedEditor.h"
#include "utils/APIHelper.h"

namespace slush {

namespace {

// These labels tell the API which screen a call is meant for. They must match the labels the
// screens are registered under, or the title, button and slide-out calls will not reach them.
constexpr const char* RESULTS = "EndOfDay";
constexpr const char* PANEL = "StartDayPanel";

}  // namespace

// --- shared ---------------------------------------------------------------------

std::shared_ptr<rt::Container> GameDayCycleHost::gameOverlay() {
  return game_.gameOverlay;
}
// This reference and the two below have no fallback, so the module must have loaded its data
// before a day-cycle screen asks for it.
UserData& GameDayCycleHost::profile() {
  return *game_.userData;
}
CustomerData& GameDayCycleHost::customerData() {
  return *game_.customerData;
}
WorkerData& GameDayCycleHost::workerData() {
  return *game_.workerData;
}
Worker::Services GameDayCycleHost::workerServices() {
  return {*rt::Library::global(), *game_.clothingData, game_.apiHelper ? game_.apiHelper->api.get() : nullptr};
}
void GameDayCycleHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}
void GameDayCycleHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}

// --- the animations --------------------------------------------------------------

std::string GameDayCycleHost::stageQuality() const {
  rt::Stage* stage = game_.displayStage();
  // Without a stage the module's default quality is reported, so a caller that reads the value to
  // put it back later still has a usable string.
  return stage ? stage->quality() : game_.defaultQuality;
}
void GameDayCycleHost::setStageQuality(const std::string& quality) {
  if (rt::Stage* stage = game_.displayStage()) stage->setQuality(quality);
}
void GameDayCycleHost::setFrameRate(double fps) {
  if (rt::Stage* stage = game_.displayStage()) stage->setFrameRate(fps);
}
double GameDayCycleHost::currentDay() const {
  // Asks getDay(), while the cup and customer adapters read the currentDay member directly. Check
  // both before changing how the day is counted.
  return game_.userData ? game_.userData->getDay() : 1;
}

// Hands out a copy, so a screen that reorders or trims the lineup leaves the manager's list as it
// was.
std::vector<int> GameDayCycleHost::customerLineup() {
  return game_.customerManager ? game_.customerManager->customerLineup : std::vector<int>{};
}

void GameDayCycleHost::startGame() {
  game_.startGame();
}
void GameDayCycleHost::removeStartDayScreen() {
  game_.removeStartDayScreen();
}
// Only raises the flag. Moving on to the results is a separate request through startEndOfDay().
void GameDayCycleHost::setDayIsOver() {
  game_.dayIsOver = true;
}
void GameDayCycleHost::startEndOfDay() {
  game_.startEndOfDay();
}
void GameDayCycleHost::removeFinishDayScreen() {
  game_.removeFinishDayScreen();
}

// --- the results ---------------------------------------------------------------------

void GameDayCycleHost::recordServiceQuality(double percent) {
  if (game_.challengeManager) game_.challengeManager->recordServiceQuality(percent);
}
// Unlike the small digits of the worker editor, this has no null fallback: game data must be
// present.
std::shared_ptr<rt::Bitmap> GameDayCycleHost::largeRankText(double rank) {
  return game_.gameData->getTextSheet("large", rank);
}
// Both tests are needed. If the only "EndOfDay" entry is still being built, its gameClass is empty
// and the answer is false; if a finished one is also listed, the answer is true. Testing the label
// alone would make a new results screen find itself.
bool GameDayCycleHost::resultsScreenOpen() const {
  // The screen being built is listed already, but has no results yet.
  for (const auto& screen : game_.apiHelper->api->screenSet)
    if (screen->getLabel() == RESULTS && screen->gameClass) return true;
  return false;
}
void GameDayCycleHost::setScreenTitle(const std::string& title) {
  game_.apiHelper->api->setScreenTitle(title, RESULTS);
}
// This overload names no screen. The one further down is limited to the panel and a list of
// captions, and each is required by a different host interface, so both must stay.
void GameDayCycleHost::enableButtons() {
  game_.apiHelper->api->enableButtons();
}
void GameDayCycleHost::slideResultsOut() {
  game_.apiHelper->api->transitionScreenOut(RESULTS);
}
void GameDayCycleHost::trackLevelMetric(const std::string& name, double level, const std::string& kind, double value) {
  game_.apiHelper->api->trackLevelMetric(name, level, kind, value);
}
void GameDayCycleHost::trackingForceSend() {
  game_.apiHelper->api->trackingForceSend();
}
// Scores and the leaderboard go through the helper itself, not through its api member like the
// calls above.
void GameDayCycleHost::submitScore(double points) {
  game_.apiHelper->submitScore(points);
}
void GameDayCycleHost::closeLeaderboard() {
  game_.apiHelper->closeLeaderboard();
}
void GameDayCycleHost::showMiniGameScreen() {
  game_.showMiniGameScreen();
}
void GameDayCycleHost::showSplashScreen() {
  game_.showSplashScreen();
}

// --- the panel -------------------------------------------------------------------------

std::shared_ptr<rt::Container> GameDayCycleHost::topLayer() {
  // The panel's top layer is a different container from the game overlay handed out above, so the
  // two are not interchangeable as parents.
  return game_.resizerClip;
}

double GameDayCycleHost::offscreenLeft() const {
  return game_.OFFSCREEN_LEFT;
}
double GameDayCycleHost::offscreenRight() const {
  return game_.OFFSCREEN_RIGHT;
}

// The editor comes back as a HostedScreen, so the panel can use it only through that interface.
std::shared_ptr<HostedScreen> GameDayCycleHost::createEmbeddedEditor(const std::shared_ptr<rt::MovieClip>& holder) {
  // In its statistics view: no parameters.
  return EmbeddedEditor::create(&game_, holder, rt::Value(), "on the between-days panel");
}

// Does nothing without a sound manager, unlike the button calls below, which need the API helper.
void GameDayCycleHost::restoreSoundAfterAd() {
  if (game_.soundManager) game_.soundManager->restoreSoundAfterAd();
}
void GameDayCycleHost::enableButtons(const std::vector<std::string>& captions) {
  game_.apiHelper->api->enableButtons(PANEL, captions);
}
void GameDayCycleHost::disableButtons() {
  game_.apiHelper->api->disableButtons();
}
void GameDayCycleHost::slidePanelOut() {
  game_.apiHelper->api->transitionScreenOut(PANEL);
}
void GameDayCycleHost::showUnlockScreen() {
  game_.showUnlockScreen();
}
void GameDayCycleHost::showShopScreen() {
  game_.showShopScreen();
}
void GameDayCycleHost::showLobbyEditorScreen() {
  game_.showLobbyEditorScreen();
}
void GameDayCycleHost::showParadeScreen() {
  // The host interface has no argument for this, so the module's flag is fixed to true here.
  game_.showParadeScreen(true);
}
void GameDayCycleHost::removeStartDayPanel() {
  game_.removeStartDayPanel();
}
void GameDayCycleHost::quitToTitle() {
  game_.quitToTitle();
}

// --- the cards ----------------------------------------------------------------------------

std::optional<int> GameDayCycleHost::newCustomerToShow() {
  const auto& manager = game_.customerManager;
  // The number is read only when the flag is set. An empty result covers both no manager and no
  // new customer, which keeps customer index 0 distinct from "nobody".
  if (manager && manager->showNewCustomer) return manager->showNewCustomerNum;
  return std::nullopt;
}
void GameDayCycleHost::recordPayDay() {
  if (game_.challengeManager) game_.challengeManager->recordPayDay();
}
void GameDayCycleHost::recordUnlockTopping() {
  if (game_.challengeManager) game_.challengeManager->recordUnlockTopping();
}
// The name is passed on as given, so the caller has to look it up first.
void GameDayCycleHost::recordUnlockCustomer(const std::string& name) {
  if (game_.challengeManager) game_.challengeManager->recordUnlockCustomer(name);
}
void GameDayCycleHost::showStartDayScreen() {
  game_.showStartDayScreen();
}
void GameDayCycleHost::removeUnlockScreen() {
  game_.removeUnlockScreen();
}

}  // namespace slush

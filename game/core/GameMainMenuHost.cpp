/*
 * Lets the information menu reach the game module's data, API, sound, stations and screen changes.
 * The profile, customer data, badges and API calls expect their objects to exist, so the menu may
 * use them only once the module has set these up. Sound and station calls test their pointers and
 * do without a missing one.
 */
#include "core/GameMainMenuHost.h"

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "managers/ChallengeManager.h"
#include "managers/SoundManager.h"
#include "screens/BuildScreen.h"
#include "screens/EmbeddedEditor.h"
#include "screens/MixScreen.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"
#include "screens/ToppingScreen.h"
#include "utils/APIHelper.h"

namespace slush {

// The base class's destructor is defined here, so whatever links a MainMenuHost needs this source
// too.
MainMenuHost::~MainMenuHost() = default;

UserData& GameMainMenuHost::profile() {
  // Returns the module's own object, not a copy, so the menu's changes are made to the open
  // career.
  return *game_.userData;
}
CustomerData& GameMainMenuHost::customerData() {
  return *game_.customerData;
}
ChallengeManager& GameMainMenuHost::challenges() {
  return *game_.challengeManager;
}
double GameMainMenuHost::upscaleAmount() const {
  return game_.upscaleAmount;
}

double GameMainMenuHost::offscreenLeft() const {
  return game_.OFFSCREEN_LEFT;
}
double GameMainMenuHost::offscreenRight() const {
  return game_.OFFSCREEN_RIGHT;
}

std::shared_ptr<HostedScreen> GameMainMenuHost::createEmbeddedEditor(const std::shared_ptr<rt::MovieClip>& holder) {
  // In its view for the worker of the open career.
  return EmbeddedEditor::create(&game_, holder, rt::Value::object({{"inMenu", true}}), "in the information menu");
}

void GameMainMenuHost::setScreenTitle(const std::string& title) {
  // Only the menu's own screen: a screen open beneath it keeps its title.
  game_.apiHelper->api->setScreenTitle(title, "MainMenu");
}
void GameMainMenuHost::disableButtons() {
  game_.apiHelper->api->disableButtons();
}
void GameMainMenuHost::enableButtons() {
  game_.apiHelper->api->enableButtons();
}
void GameMainMenuHost::trackCustomMetric(const std::string& name, const std::string& category, bool unique) {
  game_.apiHelper->api->trackCustomMetric(name, category, unique);
}
void GameMainMenuHost::goToLink(const std::string& url, const std::string& trackingName, const std::string& category) {
  game_.apiHelper->api->goToLink(url, trackingName, category);
}
void GameMainMenuHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}
void GameMainMenuHost::switchMusic(const std::string& key) {
  if (game_.soundManager) game_.soundManager->switchMusic(key);
}

std::string GameMainMenuHost::activeStation() const {
  // The first active screen in this order wins, and an empty string means none of these five is
  // active. The spelling is "takeorder" here, whereas GameHUDHost's stations use "takeOrder", so
  // the result cannot be passed on there unchanged.
  if (game_.orderScreen && game_.orderScreen->isActive) return "order";
  if (game_.takeOrderScreen && game_.takeOrderScreen->isActive) return "takeorder";
  if (game_.mixScreen && game_.mixScreen->isActive) return "mix";
  if (game_.buildScreen && game_.buildScreen->isActive) return "build";
  if (game_.toppingScreen && game_.toppingScreen->isActive) return "topping";
  return "";
}
void GameMainMenuHost::playFurniMusic() {
  if (game_.orderScreen) game_.orderScreen->playFurniMusic();
}

void GameMainMenuHost::removeMenuScreen() {
  game_.removeMenuScreen();
}
void GameMainMenuHost::removeGame() {
  game_.removeGame();
}
void GameMainMenuHost::showSplashScreen() {
  game_.showSplashScreen();
}

}  // namespace slush

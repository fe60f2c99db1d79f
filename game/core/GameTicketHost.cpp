/*
 * Serves the tickets by reading the module's HUD, stage, training state, roster and topping screen
 * at each call. Where something is missing it falls back to another layer or event source, an
 * empty order or the station name "none", and requests to the HUD or sound manager are dropped.
 */
#include "core/GameTicketHost.h"

#include "core/CupAtCounter.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "managers/SoundManager.h"
#include "rt/stage.h"
#include "screens/GameHUD.h"
#include "screens/ToppingScreen.h"

namespace slush {

// Tries three layers in order: the HUD's ticket_holder child, then the HUD clip itself, then the
// game overlay when there is no HUD clip.
std::shared_ptr<rt::Container> GameTicketHost::ticketLayer() {
  if (game_.hud && game_.hud->clip) {
    if (auto layer = game_.hud->clip->findChildAs<rt::Container>("ticket_holder")) return layer;
    return game_.hud->clip;
  }
  return game_.gameOverlay;
}

// Must return a reference, so the module itself stands in when there is no display stage. The
// answer can change once a stage appears, so remove a listener from the source it was added to.
rt::EventDispatcher& GameTicketHost::pointerReleaseSource() {
  if (rt::Stage* stage = game_.displayStage()) return *stage;
  return game_;
}

double GameTicketHost::offscreenLeft() const {
  return game_.OFFSCREEN_LEFT;
}
double GameTicketHost::offscreenRight() const {
  return game_.OFFSCREEN_RIGHT;
}
double GameTicketHost::upscaleAmount() const {
  return game_.upscaleAmount;
}

bool GameTicketHost::isGamePaused() const {
  return game_.isGamePaused();
}
bool GameTicketHost::training() const {
  return game_.training;
}
bool GameTicketHost::isTraining(int step) const {
  return game_.isTraining(step);
}
void GameTicketHost::finishTrainingStep(int step) {
  game_.finishTrainingStep(step);
}

OrderArray GameTicketHost::customerOrder(int customerIndex) {
  return game_.customerData ? game_.customerData->getCustomerOrder(customerIndex) : OrderArray{};
}

std::string GameTicketHost::currentStation() const {
  return game_.hud ? game_.hud->currentStation : "none";
}

std::shared_ptr<OrderCup> GameTicketHost::toppingCup() {
  return CupAtCounter::atToppingStation(game_);
}

void GameTicketHost::hideToppingTrashButton() {
  if (game_.toppingScreen && game_.toppingScreen->clip)
    if (auto trash = game_.toppingScreen->clip->findChild("trash_btn")) trash->setVisible(false);
}

void GameTicketHost::disableStationButtons() {
  if (game_.hud) game_.hud->disableStationButtons();
}

// Removes the hint only while it is the "ticket" one, so another hint on show stays up.
void GameTicketHost::removeTicketHint() {
  if (game_.hud && game_.hud->whichContextTraining == "ticket") game_.hud->removeContextTraining();
}

void GameTicketHost::playSound(const std::string& name) {
  if (game_.soundManager) game_.soundManager->playSound(name);
}

}  // namespace slush

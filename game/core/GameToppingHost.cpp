/*
 * Gives the topping station its layer, pointer, sounds, training state and topping images from the
 * module. Each call looks its part up anew. Without the part, queries return null, false or a
 * default Point, and commands to the HUD or sound manager do nothing.
 */
#include "core/GameToppingHost.h"

#include "core/GameModule.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"
#include "rt/random.h"
#include "rt/stage.h"
#include "screens/GameHUD.h"

namespace slush {

std::shared_ptr<rt::Container> GameToppingHost::gameStage() {
  return game_.gameStage;
}

// Both coordinates are read from gameStage, the same layer that gameStage() hands out.
rt::Point GameToppingHost::pointer() const {
  return game_.gameStage ? rt::Point{game_.gameStage->mouseX(), game_.gameStage->mouseY()} : rt::Point{};
}

// Falls back to the module when there is no display stage, so the result is never null. Keep the
// returned pointer for removing a listener, as a later call may give the other source.
rt::EventDispatcher* GameToppingHost::releaseSource() {
  if (rt::Stage* stage = game_.displayStage()) return stage;
  return &game_;
}

double GameToppingHost::upscaleAmount() const {
  return game_.upscaleAmount;
}

void GameToppingHost::runGarbageCollection() {
  game_.runGarbageCollection();
}

// The channel is null without a sound manager, so a caller that keeps it to stop a loop must test
// it first.
rt::SoundChannelPtr GameToppingHost::playSound(const std::string& name, bool loop) {
  return game_.soundManager ? game_.soundManager->playSound(name, loop) : nullptr;
}

void GameToppingHost::switchMusic(const std::string& track) {
  if (game_.soundManager) game_.soundManager->switchMusic(track);
}

bool GameToppingHost::isGamePaused() const {
  return game_.isGamePaused();
}
bool GameToppingHost::training() const {
  return game_.training;
}
bool GameToppingHost::isTraining(int step) const {
  return game_.isTraining(step);
}
void GameToppingHost::finishTrainingStep(int step) {
  game_.finishTrainingStep(step);
}
void GameToppingHost::showTrainingWarning(const std::string& label) {
  if (game_.hud) game_.hud->showTrainingWarning(label);
}

bool GameToppingHost::hasTopping(const std::string& id) const {
  return game_.userData && game_.userData->hasTopping(id);
}

// Null without a catalogue, in which case placeableOffset still returns a usable default Point, so
// test the bitmap and not the offset.
std::shared_ptr<rt::BitmapData> GameToppingHost::placeableBitmap(const std::string& name) const {
  return game_.gameData ? game_.gameData->getPlaceableBitmap(name) : nullptr;
}

rt::Point GameToppingHost::placeableOffset(const std::string& name) const {
  if (!game_.gameData) return {};
  return {game_.gameData->getPlaceableOffsetX(name), game_.gameData->getPlaceableOffsetY(name)};
}

// The station draws its random numbers through the host, so another host can supply a fixed
// sequence.
double GameToppingHost::random() {
  return rt::randomUniform();
}

}  // namespace slush

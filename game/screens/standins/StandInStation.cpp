/*
 * Runs the common life of a station: the constructor dresses a backdrop clip, activation puts it
 * on the game stage and switches the music, deactivation takes it off again. Each step is also
 * written to StandInLog under the station's name.
 */
#include "screens/standins/StandInStation.h"

#include "core/GameModule.h"
#include "managers/SoundManager.h"
#include "screens/standins/StandInKit.h"
#include "screens/standins/StandInLog.h"

namespace slush {

StandInStation::StandInStation(GameModule* gameObj, std::string stationName, std::string music, uint32_t tint)
    : gameObj(gameObj), stationName(std::move(stationName)), music(std::move(music)) {
  clip = StandInKit::clip("standin_station");
  // Read through `this`, because the parameter of the same name was emptied by the move above.
  StandInKit::setText(*clip, "title_txt", this->stationName);
  StandInKit::setText(*clip, "message_txt", "This station opens in a later build of the game.");
  if (auto back = clip->findChild("backdrop")) back->setColorTransform(rt::ColorTransform::tint(tint));
  record("new");
}

StandInStation::~StandInStation() = default;

void StandInStation::record(const char* method) const {
  StandInLog::record(stationName + "." + method);
}

void StandInStation::activateScreen() {
  record("activateScreen");
  isActive = true;
  if (gameObj && gameObj->gameStage && clip) gameObj->gameStage->addChild(clip);
  if (gameObj && gameObj->soundManager) gameObj->soundManager->switchMusic(music);
}

void StandInStation::deactivateScreen() {
  record("deactivateScreen");
  isActive = false;
  StandInKit::takeOff(clip);
}

void StandInStation::updateScreen() {
  // Counts whether or not the station is active.
  record("updateScreen");
  ++framesUpdated;
}

void StandInStation::restartLoop(const char* sound) {
  record("restoreSoundAfterAd");
  // The old channel is stopped first, or two loops would run at once. Without a sound manager the
  // field ends up null.
  if (loopSound) loopSound->stop();
  loopSound = gameObj && gameObj->soundManager ? gameObj->soundManager->playSound(sound, true, 0) : nullptr;
}

void StandInStation::initStationUpgrades() {
  record("initStationUpgrades");
}

void StandInStation::destroy() {
  record("destroy");
  if (loopSound) loopSound->stop();
  loopSound.reset();
  StandInKit::takeOff(clip);
  // With the clip gone, a later activateScreen() adds nothing to the stage.
  clip.reset();
}

}  // namespace slush

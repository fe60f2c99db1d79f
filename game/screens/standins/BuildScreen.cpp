#include "screens/standins/BuildScreen.h"

#include "core/GameModule.h"
#include "managers/SoundManager.h"

namespace slush {

BuildScreen::BuildScreen(GameModule* gameObj) : StandInStation(gameObj, "Build station", "build", 0xA7D8F0) {}

void BuildScreen::restoreSoundAfterAd() {
  record("restoreSoundAfterAd");
  if (loopSound) loopSound->stop();
  loopSound = gameObj && gameObj->soundManager ? gameObj->soundManager->playSound("icecream_pour.wav", true, 0) : nullptr;
}

}  // namespace slush

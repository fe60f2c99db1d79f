#include "screens/standins/MixScreen.h"

#include "core/GameModule.h"
#include "managers/SoundManager.h"

namespace slush {

MixScreen::MixScreen(GameModule* gameObj) : StandInStation(gameObj, "Mix station", "grill", 0xA8E6CF) {}

void MixScreen::restoreSoundAfterAd() {
  record("restoreSoundAfterAd");
  if (loopSound) loopSound->stop();
  loopSound = gameObj && gameObj->soundManager ? gameObj->soundManager->playSound("blender_boosting.wav", true, 0) : nullptr;
}

}  // namespace slush

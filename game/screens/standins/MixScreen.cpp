/*
 * Configures the shared station base and restarts the blender loop on request.
 */
#include "screens/standins/MixScreen.h"

namespace slush {

MixScreen::MixScreen(GameModule* gameObj) : StandInStation(gameObj, "Mix station", "grill", 0xA8E6CF) {}

void MixScreen::restoreSoundAfterAd() {
  restartLoop("blender_boosting.wav");
}

}  // namespace slush

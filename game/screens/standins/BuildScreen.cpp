/*
 * Leaves everything to StandInStation except which sound loop restarts after an ad.
 */
#include "screens/standins/BuildScreen.h"

namespace slush {

BuildScreen::BuildScreen(GameModule* gameObj) : StandInStation(gameObj, "Build station", "build", 0xA7D8F0) {}

void BuildScreen::restoreSoundAfterAd() {
  restartLoop("icecream_pour.wav");
}

}  // namespace slush

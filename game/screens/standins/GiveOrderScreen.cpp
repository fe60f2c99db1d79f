/*
 * Configures the shared station base with this station's caption, key and colour.
 */
#include "screens/standins/GiveOrderScreen.h"

namespace slush {

GiveOrderScreen::GiveOrderScreen(GameModule* gameObj)
    : StandInStation(gameObj, "Hand-over station", "none", 0xC9B6E4) {}

}  // namespace slush

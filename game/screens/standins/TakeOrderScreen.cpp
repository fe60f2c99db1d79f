/*
 * Sets the name, music and backdrop tint; StandInStation does the rest.
 */
#include "screens/standins/TakeOrderScreen.h"

namespace slush {

TakeOrderScreen::TakeOrderScreen(GameModule* gameObj)
    : StandInStation(gameObj, "Take-order station", "order", 0xFFC8A2) {}

}  // namespace slush

/*
 * Sets the name, music and backdrop tint; StandInStation does the rest.
 */
#include "screens/standins/ToppingScreen.h"

namespace slush {

ToppingScreen::ToppingScreen(GameModule* gameObj) : StandInStation(gameObj, "Topping station", "topping", 0xF7A1B5) {}

}  // namespace slush

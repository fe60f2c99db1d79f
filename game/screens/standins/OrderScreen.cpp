/*
 * Configures the shared station base with this station's caption, key and colour.
 */
#include "screens/standins/OrderScreen.h"

namespace slush {

OrderScreen::OrderScreen(GameModule* gameObj) : StandInStation(gameObj, "Order station", "order", 0xFFE9B8) {}

}  // namespace slush

/*
 * Keeps the game pointer and logs its own creation and destroy() call in StandInLog.
 */
#include "screens/standins/TicketManager.h"

#include "screens/standins/StandInLog.h"

namespace slush {

TicketManager::TicketManager(GameModule* gameObj) : gameObj(gameObj) {
  StandInLog::record("TicketManager.new");
}

void TicketManager::destroy() {
  StandInLog::record("TicketManager.destroy");
}

}  // namespace slush

#include "core/GameTakeOrderHost.h"

#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/TicketManager.h"
#include "screens/standins/GameHUD.h"

namespace slush {

TicketManager* GameTakeOrderHost::ticketManager() {
  return game_.ticketManager.get();
}

std::shared_ptr<CounterCustomer> GameTakeOrderHost::firstInOrderLine() {
  // No customers come to the counter yet.
  return nullptr;
}

bool GameTakeOrderHost::hasTrained(const std::string& hint) const {
  return game_.userData && game_.userData->hasTrained(hint);
}

void GameTakeOrderHost::setTrained(const std::string& hint) {
  if (game_.userData) game_.userData->setTrained(hint);
}

void GameTakeOrderHost::showContextTraining(const std::string& hint) {
  if (game_.hud) game_.hud->showContextTraining(hint);
}

}  // namespace slush

/*
 * Supplies the take-order station with the ticket manager, the customer at the head of the line
 * and the training hints, tolerating a missing part in each call.
 */
#include "core/GameTakeOrderHost.h"

#include "core/CustomerAtCounter.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "managers/TicketManager.h"
#include "screens/GameHUD.h"

namespace slush {

TicketManager* GameTakeOrderHost::ticketManager() {
  return game_.ticketManager.get();
}

// Each call wraps the head customer in a new CustomerAtCounter, so two results for the same
// customer are different pointers and must not be compared by address.
std::shared_ptr<CounterCustomer> GameTakeOrderHost::firstInOrderLine() {
  if (!game_.customerManager || game_.customerManager->orderline.empty()) return nullptr;
  return std::make_shared<CustomerAtCounter>(game_.customerManager->orderline.front());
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

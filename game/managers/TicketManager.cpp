/*
 * Creates the day's tickets and keeps them in the order made; the one on the hanger is also in the
 * list, so the list still holds it after the hanger lets go.
 */
#include "managers/TicketManager.h"

#include "core/GameTicketHost.h"
#include "models/Ticket.h"

namespace slush {

TicketManager::TicketManager(GameModule* gameObj)
    : ownedHost_(std::make_unique<GameTicketHost>(*gameObj)), host(*ownedHost_) {}

TicketManager::TicketManager(TicketHost& game) : host(game) {}

TicketManager::~TicketManager() {
  destroy();
}

std::shared_ptr<Ticket> TicketManager::addTicket(int customerType) {
  if (hangerTicket) hangerTicket->moveToLine();
  // The count rises after create returns, so the first ticket gets 0 + 1 = 1.
  std::shared_ptr<Ticket> ticket = Ticket::create(*this, host, customerType, ticketNumber + 1);
  tickets.push_back(ticket);
  ++ticketNumber;
  hangerTicket = ticket;
  return ticket;
}

void TicketManager::destroy() {
  for (const std::shared_ptr<Ticket>& ticket : tickets) ticket->destroy();
  tickets.clear();
  hangerTicket.reset();
}

}  // namespace slush

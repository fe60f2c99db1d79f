// The day's order tickets: numbers them from 1, knows which one hangs on the
// hanger, and keeps every ticket of the day, served ones included, until the
// day ends. One per shift, made by the day's set-up and destroyed with the
// day's objects.
#pragma once

#include <memory>
#include <vector>

namespace slush {

class GameModule;
class Ticket;
class TicketHost;

class TicketManager {
  // The game module's side of the tickets, when made with the game module.
  std::unique_ptr<TicketHost> ownedHost_;

 public:
  // The game module's ticket manager.
  explicit TicketManager(GameModule* gameObj);
  // A ticket manager over any game (tests).
  explicit TicketManager(TicketHost& host);
  ~TicketManager();
  TicketManager(const TicketManager&) = delete;
  TicketManager& operator=(const TicketManager&) = delete;

  // The hanger's ticket moves to a random spot on the rail, and a new ticket
  // numbered one more than the last drops onto the hanger for the customer.
  std::shared_ptr<Ticket> addTicket(int customerType);
  // Destroys every ticket of the day; safe to call twice.
  void destroy();

  TicketHost& host;
  // The ticket on the hanger (also while it is written); null when the
  // hanger is empty or its ticket has been grabbed.
  std::shared_ptr<Ticket> hangerTicket;
  // Tickets made today, and the number of the last.
  int ticketNumber = 0;
  std::vector<std::shared_ptr<Ticket>> tickets;
};

}  // namespace slush
